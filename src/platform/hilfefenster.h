#pragma once
// The help viewer: the HTML help file opened by topic number in a window of its own.
// Topic n is the section with the anchor "kontext<n>". The file is looked at anew on
// every request, so a file copied in later or edited meanwhile is shown as it is now.

#include <QDateTime>
#include <QWidget>

#include <filesystem>

class QLabel;
class QListWidget;
class QTextBrowser;

namespace ohmex::plattform {

class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    Hilfefenster(std::filesystem::path datei, QWidget* eltern);

    // Shows topic `kontext`. A file that cannot be read is reported in a message box and
    // nothing opens (false); a topic the file lacks opens the file at its start with a note.
    bool kontextZeigen(int kontext);

    // The topic last asked for, 0 before the first.
    int kontext() const { return m_kontext; }
    // Whether the file holds the section of the topic last asked for.
    bool themaGefunden() const { return m_gefunden; }
    QTextBrowser* browser() const { return m_browser; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void springen(const QString& anker);
    void randSetzen();
    void inhaltAufbauen();
    void inhaltNachfuehren();

    std::filesystem::path m_datei;
    QDateTime m_stand;
    int m_kontext = 0;
    bool m_gefunden = false;
    QTextBrowser* m_browser;
    QListWidget* m_inhalt;
    QLabel* m_notiz;
};

} // namespace ohmex::plattform
