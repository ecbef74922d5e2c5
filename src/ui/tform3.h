#pragma once
// Infodialog; created once at start, only shown and hidden afterwards. Name, version and build,
// the notice or the credits, the author's web page and mail address, and the way to the update dialog.

#include "core/update.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class Verweis;

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* hauptfenster);

    // The author's web page and mail address.
    void setEinstellungen(const ohmex::Updateeinstellungen& e);

    void FormShow();
    void CreditsClick();
    void Info_L_WebSeiteClick();
    void Info_L_EMailClick();
    void OKClick();

    bool Memos = false; // true while the credits are shown instead of the notice

signals:
    // "nach Updates sehen": the update dialog is to show itself.
    void Info_B_UpdatesClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    ohmex::Updateeinstellungen m_einstellungen;
    QLabel* StaticText4 = nullptr;
    QPushButton* Credits = nullptr;
    QTextEdit* Memo1 = nullptr;
    QTextEdit* Memo2 = nullptr;
    Verweis* Info_L_WebSeite = nullptr;
    Verweis* Info_L_EMail = nullptr;
};
