#include "ui/tform9.h"

#include "platform/archiv.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/prozess.h"
#include "ui/bilder.h"
#include "ui/schrift.h"
#include "ui/steuerelemente.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <climits>

namespace fs = std::filesystem;
using namespace ohmex;

namespace {

constexpr QSize BildGroesse{32, 32};

QLabel* Bild(const QString& name, QWidget* eltern, QPoint ort)
{
    auto* b = new QLabel(eltern);
    b->setObjectName(name);
    b->setGeometry(QRect(ort, BildGroesse));
    return b;
}

// The server answered, but not with the version file.
struct KeineVersionsangabe : plattform::Netzfehler {
    using plattform::Netzfehler::Netzfehler;
};

QString startfehlerText(const char* vorn, int code)
{
    return QString::fromUtf8(vorn) + qs(ShellExecuteErrorMessage(code));
}

} // namespace

TForm9::TForm9(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window)
{
    setObjectName("TForm9");
    setWindowTitle(QStringLiteral("Update"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(400, 282);
    setFont(Schrift(QStringLiteral("Microsoft Sans Serif"), 13));
    IdHTTP1.setZiel(Updateeinstellungen{}.Server, {});

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::Box);
    panel->setGeometry(8, 8, 384, 222);

    Update_L_Verfuegbar = Beschriftung("Update_L_Verfuegbar", QStringLiteral("           ---"), panel, {16, 10, 352, 34});
    Update_L_Verfuegbar->setFont(Schrift(QStringLiteral("Arial"), 21, true));
    Update_L_Hinweis = Beschriftung("Update_L_Hinweis", {}, panel, {16, 40, 352, 16});

    Update_B_Download = new QPushButton(QStringLiteral("Download"), panel);
    Update_B_Download->setObjectName("Update_B_Download");
    Update_B_Download->setGeometry(16, 58, 130, 30);
    Update_I_Download = Bild("Update_I_Download", panel, {160, 57});
    Update_I_DownloadOK = Bild("Update_I_DownloadOK", panel, {160, 57});
    Update_I_DownloadOK->hide();
    Update_PB_Download = new QProgressBar(panel);
    Update_PB_Download->setObjectName("Update_PB_Download");
    Update_PB_Download->setGeometry(16, 98, 352, 16);
    Update_PB_Download->setRange(0, 100);
    Update_PB_Download->setValue(0);
    Update_PB_Download->setTextVisible(false);

    Update_B_Install = new QPushButton(QStringLiteral("Installieren"), panel);
    Update_B_Install->setObjectName("Update_B_Install");
    Update_B_Install->setGeometry(16, 132, 130, 30);
    Update_B_Install->setEnabled(false);
    Update_I_Install = Bild("Update_I_Install", panel, {160, 131});
    Update_I_InstallOK = Bild("Update_I_InstallOK", panel, {160, 131});
    Update_I_InstallOK->hide();

    Update_CB_ProgStart = new QCheckBox(QStringLiteral("Programm starten"), panel);
    Update_CB_ProgStart->setObjectName("Update_CB_ProgStart");
    Update_CB_ProgStart->setGeometry(16, 182, 200, 22);

    Button1 = new QPushButton(QStringLiteral("Fertig"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(302, 242, 90, 30);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    Timer1->setSingleShot(true);

    m_updater = new plattform::Kindprogramm(this);
    if (hauptfenster)
        hauptfenster->installEventFilter(this);
    programmBeenden = [] { QCoreApplication::exit(0); };

    // Return on a focused button presses it, as in a dialog.
    for (QPushButton* knopf : {Update_B_Download, Update_B_Install, Button1})
        knopf->setAutoDefault(true);

    connect(Update_B_Download, &QPushButton::clicked, this, &TForm9::Update_B_DownloadClick);
    connect(Update_B_Install, &QPushButton::clicked, this, &TForm9::Update_B_InstallClick);
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Timer1, &QTimer::timeout, this, &TForm9::Timer1Timer);
    connect(m_updater, &plattform::Kindprogramm::beendet, this, &TForm9::updaterBeendet);
}

void TForm9::setProgrammOrdner(const fs::path& ordner) { m_programmOrdner = ordner; }

void TForm9::setEinstellungen(const Updateeinstellungen& e) { IdHTTP1.setZiel(e.Server, e.CAFile); }

void TForm9::setGrenzen(const Updategrenzen& g) { IdHTTP1.setGrenzen(g); }

bool TForm9::neuereVersionAufServer() const
{
    try {
        return UpdateVerfuegbar(Versionsnummer_lesen(versionHolen()));
    } catch (const plattform::Abbruchfehler&) {
        return false; // the program is closing
    }
}

bool TForm9::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The main window closes while a check waits: the check ends instead of holding the program.
    if (objekt == parent() && ereignis->type() == QEvent::Close && m_wartet)
        m_abbrechen = true;
    return QWidget::eventFilter(objekt, ereignis);
}

std::string TForm9::versionHolen() const
{
    std::string text;
    m_abbrechen = false;
    m_wartet = true;
    struct Ende {
        bool& wartet;
        ~Ende() { wartet = false; }
    } ende{m_wartet};
    try {
        plattform::ImHintergrund([&] { text = IdHTTP1.textHolen(VersionsdateiPfad, 4096, &m_abbrechen); });
    } catch (const plattform::HttpFehler& fehler) {
        throw KeineVersionsangabe("Die Versionsangabe ist auf dem Update-Server nicht abrufbar ("
                                    + std::string(fehler.what()) + ").");
    }
    return text;
}

void TForm9::bilderZeichnen()
{
    if (m_bilderGezeichnet)
        return;
    m_bilderGezeichnet = true;
    Update_I_Download->setPixmap(SvgBild(QStringLiteral(":/bilder/update_download.svg"), BildGroesse));
    Update_I_DownloadOK->setPixmap(SvgBild(QStringLiteral(":/bilder/update_ok.svg"), BildGroesse));
    Update_I_Install->setPixmap(SvgBild(QStringLiteral(":/bilder/update_install.svg"), BildGroesse));
    Update_I_InstallOK->setPixmap(SvgBild(QStringLiteral(":/bilder/update_ok.svg"), BildGroesse));
    // The updater may ask for administrator rights: the button says so with a shield.
    Update_B_Install->setIcon(QIcon(SvgBild(QStringLiteral(":/bilder/update_schild.svg"), {16, 16})));
}

void TForm9::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    bilderZeichnen();
    if (!ereignis->spontaneous())
        FormShow();
}

void TForm9::FormShow()
{
    try {
        Update_L_Hinweis->setText(QStringLiteral("Frage den Update-Server \u2026"));
        const std::string text = versionHolen();
        try {
            DownloadOrdner = plattform::Downloadordner();
        } catch (const std::exception&) {
            nichtsZuLaden(QStringLiteral("Kein Download-Ordner"));
            throw;
        }
        ProgrammOrdner = m_programmOrdner;
        // Only a number of digits is kept: the text becomes part of paths and of a program name.
        int nummer = 0;
        try {
            nummer = Versionsnummer_lesen(text);
        } catch (const Versionsfehler&) {
            nichtsZuLaden(QStringLiteral("Version unlesbar"));
            throw;
        }
        VersionaufServer = text;
        if (!UpdateVerfuegbar(nummer)) {
            Update_L_Verfuegbar->setText(QStringLiteral("Programm ist aktuell"));
            Update_L_Hinweis->setText(QStringLiteral("Version auf dem Server: %1").arg(qs(text)));
            Update_B_Download->setEnabled(false);
            Update_CB_ProgStart->setEnabled(false);
        } else {
            Update_L_Verfuegbar->setText(QStringLiteral("Update ist verf\u00FCgbar"));
            Update_L_Hinweis->setText(QStringLiteral("Neue Version: %1").arg(qs(text)));
            Update_B_Download->setEnabled(true);
            Update_CB_ProgStart->setEnabled(true);
        }
    } catch (const plattform::Abbruchfehler&) {
        nichtsZuLaden(QStringLiteral("Abfrage abgebrochen"));
    } catch (const Versionsfehler& fehler) {
        plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    } catch (const KeineVersionsangabe& fehler) {
        nichtsZuLaden(QStringLiteral("Keine Versionsangabe"));
        plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    } catch (const plattform::Netzfehler& fehler) {
        nichtsZuLaden(QStringLiteral("Server nicht erreichbar"));
        plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    } catch (const std::exception& fehler) {
        plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    }
    if (m_schliessenAusstehend) {
        m_schliessenAusstehend = false;
        close();
    }
}

void TForm9::nichtsZuLaden(const QString& status)
{
    // The version is not known: there is nothing to download.
    Update_L_Verfuegbar->setText(status);
    Update_L_Hinweis->clear();
    Update_B_Download->setEnabled(false);
    Update_CB_ProgStart->setEnabled(false);
}

void TForm9::Update_B_DownloadClick()
{
    if (m_wartet)
        return;
    Update_B_Download->setEnabled(false);
    bool fertig = false;
    try {
        Versionsnummer_lesen(VersionaufServer);
        // A download folder of this dialog's own: nothing planted there is written through.
        plattform::Downloadordner_anlegen(DownloadOrdner);
        m_ordnerAngelegt = true;
        herunterladenUndEntpacken(DownloadOrdner / Archivname(VersionaufServer));
        fertig = true;
        Update_I_Download->hide();
        Update_I_DownloadOK->show();
        Update_B_Install->setEnabled(true);
        Update_L_Hinweis->setText(QStringLiteral("Geladen. Weiter mit \u201EInstallieren\u201C."));
    } catch (const plattform::HttpFehler& fehler) {
        Update_L_Hinweis->setText(QStringLiteral("Download fehlgeschlagen."));
        plattform::Mitteilung(this, QStringLiteral("HTTP-Fehler: %1").arg(fehler.status));
    } catch (const plattform::Abbruchfehler&) {
        Update_L_Hinweis->setText(QStringLiteral("Download abgebrochen."));
    } catch (const std::exception& fehler) {
        Update_L_Hinweis->setText(QStringLiteral("Download fehlgeschlagen."));
        plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    }
    // What failed went with its files; the folder of this dialog goes with them.
    if (!fertig && m_ordnerAngelegt)
        downloadordnerLoeschen();
    Update_B_Download->setEnabled(!VersionaufServer.empty() && Versionsnummer(VersionaufServer)
                                  && UpdateVerfuegbar(*Versionsnummer(VersionaufServer)));
    if (m_schliessenAusstehend) {
        m_schliessenAusstehend = false;
        close();
    }
}

void TForm9::herunterladenUndEntpacken(const fs::path& archiv)
{
    // Filled on the request's thread, shown by the bar on this one.
    std::atomic<std::int64_t> erwartet{-1}, empfangen{0};
    std::atomic<bool> begonnen{false};
    plattform::Fortschritt fortschritt;
    fortschritt.beginn = [&](std::int64_t e) {
        erwartet = e;
        begonnen = true;
    };
    fortschritt.schritt = [&](std::int64_t n) { empfangen = n; };
    int teiler = 1;
    bool gezeigt = false;
    auto balken = [&] {
        if (!begonnen)
            return;
        if (!gezeigt) {
            gezeigt = true;
            while (erwartet / teiler > INT_MAX)
                teiler *= 1024;
            Update_PB_Download->setMaximum(static_cast<int>(erwartet / teiler));
            Update_PB_Download->setValue(0);
        }
        Update_PB_Download->setValue(
            static_cast<int>(std::min<std::int64_t>(empfangen / teiler, Update_PB_Download->maximum())));
    };

    m_abbrechen = false;
    m_wartet = true;
    struct Ende {
        TForm9* dialog;
        ~Ende()
        {
            dialog->m_wartet = false;
            dialog->Update_PB_Download->setValue(0);
        }
    } ende{this};
    Update_L_Hinweis->setText(QStringLiteral("Download l\u00E4uft \u2026 \u201EFertig\u201C bricht ihn ab."));
    plattform::ImHintergrund([&] { IdHTTP1.dateiHolen(Archivpfad(VersionaufServer), archiv, fortschritt, &m_abbrechen); },
                             balken);
    Update_PB_Download->setValue(0);
    Update_L_Hinweis->setText(QStringLiteral("Entpacken \u2026"));
    const Updategrenzen grenzen = IdHTTP1.grenzen();
    plattform::ImHintergrund([&] { plattform::Archiv_entpacken(archiv, DownloadOrdner, grenzen, &m_abbrechen); });
}

void TForm9::downloadordnerLoeschen()
{
    // Only the folder this dialog made; one that was refused is not touched.
    if (!m_ordnerAngelegt)
        return;
    m_ordnerAngelegt = false;
    plattform::DelDir(DownloadOrdner);
}

void TForm9::Update_B_InstallClick()
{
    const fs::path updater = ProgrammOrdner / std::string(UpdaterName);
    // A folder the user may not write to needs the administrator, asked for by pkexec.
    const int code = m_updater->starten(updater, !plattform::OrdnerBeschreibbar(ProgrammOrdner));
    if (code < 32) {
        plattform::Mitteilung(this, startfehlerText("Fehler Updater: ", code));
        return;
    }
    // Until the updater has copied, nothing may start it again or start the new version.
    Update_B_Install->setEnabled(false);
}

void TForm9::updaterBeendet(bool erfolg, int startfehler)
{
    Update_B_Install->setEnabled(true);
    if (startfehler)
        plattform::Mitteilung(this, startfehlerText("Fehler Updater: ", startfehler));
    else if (!erfolg)
        plattform::Mitteilung(this, QStringLiteral("Fehler Updater: Geht nicht"));
    else {
        Update_I_Install->hide();
        Update_I_InstallOK->show();
        if (Update_CB_ProgStart->isChecked()) {
            Update_L_Hinweis->setText(QStringLiteral("Installiert. Die neue Version startet gleich."));
            Timer1->start();
        } else {
            Update_L_Hinweis->setText(QStringLiteral("Installiert. Bitte dieses Programm beenden und \u201E%1\u201C starten.")
                                          .arg(qs(Programmname(VersionaufServer))));
        }
    }
    if (m_loeschenAusstehend) {
        m_loeschenAusstehend = false;
        downloadordnerLoeschen();
    }
}

void TForm9::Timer1Timer()
{
    Timer1->stop();
    const int code = plattform::Programm_starten(ProgrammOrdner / Programmname(VersionaufServer));
    if (code >= 32) {
        // The updater has ended: what it copied from is no longer needed.
        downloadordnerLoeschen();
        programmBeenden();
        return;
    }
    plattform::Mitteilung(this, startfehlerText("Fehler Start: ", code));
}

void TForm9::closeEvent(QCloseEvent* ereignis)
{
    // Closing stops what runs; the window closes as soon as it has stopped and cleaned up.
    if (m_wartet) {
        m_abbrechen = true;
        m_schliessenAusstehend = true;
        ereignis->ignore();
        return;
    }
    FormClose();
    ereignis->accept();
}

void TForm9::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void TForm9::FormClose()
{
    // The updater still copies from the folder: it goes when the updater has ended.
    if (m_updater->laeuft())
        m_loeschenAusstehend = true;
    else
        downloadordnerLoeschen();
}

void TForm9::Button1Click() { close(); }
