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
#include <QElapsedTimer>
#include <QFrame>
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
    programmBeenden = [] { QCoreApplication::exit(0); };

    connect(Update_B_Download, &QPushButton::clicked, this, &TForm9::Update_B_DownloadClick);
    connect(Update_B_Install, &QPushButton::clicked, this, &TForm9::Update_B_InstallClick);
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Timer1, &QTimer::timeout, this, &TForm9::Timer1Timer);
    connect(m_updater, &plattform::Kindprogramm::beendet, this, &TForm9::updaterBeendet);
}

void TForm9::setProgrammOrdner(const fs::path& ordner) { m_programmOrdner = ordner; }

void TForm9::setEinstellungen(const Updateeinstellungen& e) { IdHTTP1.setZiel(e.Server, e.CAFile); }

bool TForm9::neuereVersionAufServer() const
{
    return UpdateVerfuegbar(Versionsnummer_lesen(IdHTTP1.textHolen(VersionsdateiPfad)));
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
        const std::string text = IdHTTP1.textHolen(VersionsdateiPfad);
        DownloadOrdner = plattform::Downloadordner();
        ProgrammOrdner = m_programmOrdner;
        // Only a number of digits is kept: the text becomes part of paths and of a program name.
        const int nummer = Versionsnummer_lesen(text);
        VersionaufServer = text;
        if (!UpdateVerfuegbar(nummer)) {
            Update_L_Verfuegbar->setText(QStringLiteral("Programm ist aktuell"));
            Update_B_Download->setEnabled(false);
            Update_CB_ProgStart->setEnabled(false);
        } else {
            Update_L_Verfuegbar->setText(QStringLiteral("Update ist verf\u00FCgbar"));
        }
    } catch (const std::exception& fehler) {
        plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    }
}

void TForm9::Update_B_DownloadClick()
{
    try {
        Versionsnummer_lesen(VersionaufServer);
        fs::create_directories(DownloadOrdner);
        const fs::path archiv = DownloadOrdner / Archivname(VersionaufServer);

        // The bar follows the transfer; the window keeps painting, but takes no input meanwhile.
        int teiler = 1;
        QElapsedTimer seitMalen;
        seitMalen.start();
        plattform::Fortschritt fortschritt;
        fortschritt.beginn = [&](std::int64_t erwartet) {
            while (erwartet / teiler > INT_MAX)
                teiler *= 1024;
            Update_PB_Download->setMaximum(static_cast<int>(erwartet / teiler));
            Update_PB_Download->setValue(0);
        };
        fortschritt.schritt = [&](std::int64_t empfangen) {
            Update_PB_Download->setValue(static_cast<int>(std::min<std::int64_t>(empfangen / teiler,
                                                                                 Update_PB_Download->maximum())));
            if (seitMalen.elapsed() >= 30) {
                seitMalen.restart();
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        };
        fortschritt.ende = [&] { Update_PB_Download->setValue(0); };

        Update_B_Download->setEnabled(false);
        m_laedt = true;
        struct Freigeben {
            TForm9* dialog;
            ~Freigeben()
            {
                dialog->m_laedt = false;
                dialog->Update_B_Download->setEnabled(true);
            }
        } freigeben{this};
        try {
            IdHTTP1.dateiHolen(Archivpfad(VersionaufServer), archiv, fortschritt);
        } catch (const plattform::HttpFehler& fehler) {
            plattform::Mitteilung(this, QStringLiteral("HTTP-Fehler: %1").arg(fehler.status));
        }
        plattform::Archiv_entpacken(archiv, DownloadOrdner);
        Update_I_Download->hide();
        Update_I_DownloadOK->show();
        Update_B_Install->setEnabled(true);
    } catch (const std::exception& fehler) {
        plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    }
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
        if (Update_CB_ProgStart->isChecked())
            Timer1->start();
    }
    if (m_loeschenAusstehend) {
        m_loeschenAusstehend = false;
        plattform::DelDir(DownloadOrdner);
    }
}

void TForm9::Timer1Timer()
{
    Timer1->stop();
    const int code = plattform::Programm_starten(ProgrammOrdner / Programmname(VersionaufServer));
    if (code >= 32) {
        programmBeenden();
        return;
    }
    plattform::Mitteilung(this, startfehlerText("Fehler Start: ", code));
}

void TForm9::closeEvent(QCloseEvent* ereignis)
{
    // The window keeps painting during a download; it cannot be closed over it.
    if (m_laedt) {
        ereignis->ignore();
        return;
    }
    FormClose();
    ereignis->accept();
}

void TForm9::FormClose()
{
    if (DownloadOrdner.empty())
        return;
    // The updater still copies from the folder: it goes when the updater has ended.
    if (m_updater->laeuft())
        m_loeschenAusstehend = true;
    else
        plattform::DelDir(DownloadOrdner);
}

void TForm9::Button1Click() { close(); }
