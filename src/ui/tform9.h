#pragma once
// Updatedialog; created once at start, only shown and hidden afterwards. Asks the update
// server for the version, downloads and unpacks a newer release, starts the updater and,
// when it has copied the files, the new version.

#include "core/update.h"
#include "platform/https.h"

#include <QWidget>

#include <atomic>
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

    // Sizes and times a download and an unpack may take; tests make them small.
    void setGrenzen(const ohmex::Updategrenzen& g);

    // Asks the server for its version: whether it is newer than this one. The windows keep
    // painting and taking input while it waits; false when the main window closes meanwhile.
    // Throws on any other failure.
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
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void updaterBeendet(bool erfolg, int startfehler);
    void bilderZeichnen();
    std::string versionHolen() const;
    void nichtsZuLaden(const QString& status);
    void herunterladenUndEntpacken(const std::filesystem::path& archiv);
    void downloadordnerLoeschen();

    // Set to stop the request or unpack that runs (closing the dialog does).
    mutable std::atomic<bool> m_abbrechen{false};
    mutable bool m_wartet = false; // a request or an unpack runs on its thread
    bool m_schliessenAusstehend = false;
    bool m_ordnerAngelegt = false; // the download folder is the one this dialog made

    ohmex::plattform::Webclient IdHTTP1;
    ohmex::plattform::Kindprogramm* m_updater = nullptr;
    std::filesystem::path m_programmOrdner;
    bool m_loeschenAusstehend = false;
    bool m_bilderGezeichnet = false;

    QLabel* Update_L_Verfuegbar = nullptr;
    QLabel* Update_L_Hinweis = nullptr; // the new version, and what happened or comes next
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
