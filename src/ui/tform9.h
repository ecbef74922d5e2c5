#pragma once
// Updatedialog; created once at start, only shown and hidden afterwards. Asks the update
// server for the version, downloads and unpacks a newer release, starts the updater and,
// when it has copied the files, the new version.

#include "core/update.h"
#include "platform/https.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace ohmex::plattform {
class Kindprogramm;
}

class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(QWidget* hauptfenster);

    // The folder the updater and the new version are started from (the program's folder).
    void setProgrammOrdner(const std::filesystem::path& ordner);
    // Server and trusted authorities of the update server.
    void setEinstellungen(const ohmex::Updateeinstellungen& e);

    // Asks the server for its version: whether it is newer than this one. Throws on any failure.
    bool neuereVersionAufServer() const;

    // Ends the program after the new version was started, without the close handlers.
    // Tests replace it.
    std::function<void()> programmBeenden;

    void FormShow();
    void FormClose();
    void Update_B_DownloadClick();
    void Update_B_InstallClick();
    void Timer1Timer();
    void Button1Click();

    std::string VersionaufServer;
    std::filesystem::path DownloadOrdner;
    std::filesystem::path ProgrammOrdner;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void updaterBeendet(bool erfolg, int startfehler);
    void bilderZeichnen();

    ohmex::plattform::Webclient IdHTTP1;
    ohmex::plattform::Kindprogramm* m_updater = nullptr;
    std::filesystem::path m_programmOrdner;
    bool m_loeschenAusstehend = false;
    bool m_bilderGezeichnet = false;
    bool m_laedt = false; // a download runs: the folder must stay

    QLabel* Update_L_Verfuegbar = nullptr;
    QPushButton* Update_B_Download = nullptr;
    QLabel* Update_I_Download = nullptr;
    QLabel* Update_I_DownloadOK = nullptr;
    QProgressBar* Update_PB_Download = nullptr;
    QPushButton* Update_B_Install = nullptr;
    QLabel* Update_I_Install = nullptr;
    QLabel* Update_I_InstallOK = nullptr;
    QCheckBox* Update_CB_ProgStart = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;
};
