#include "ui/tform3.h"

#include "ui/bedienung.h"
#include "ui/schrift.h"
#include "ui/steuerelemente.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

namespace {

QTextEdit* Memo(const QString& name, const QStringList& zeilen, QWidget* eltern, QRect lage)
{
    auto* m = new QTextEdit(eltern);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setLineWrapMode(QTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setPlainText(zeilen.join('\n'));
    m->setGeometry(lage);
    return m;
}

} // namespace

TForm3::TForm3(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window)
{
    setObjectName("TForm3");
    setWindowTitle(QStringLiteral(" Info   Ohmex V1.2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(401, 532);
    setFont(Schrift(QStringLiteral("Microsoft Sans Serif"), 13));

    auto* kopf = new QFrame(this);
    kopf->setObjectName("Panel1");
    kopf->setGeometry(8, 8, 385, 150);
    kopf->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    kopf->setAutoFillBackground(true);
    QPalette hinweisfarbe = kopf->palette();
    hinweisfarbe.setColor(QPalette::Window, QColor(255, 255, 225)); // tooltip background
    hinweisfarbe.setColor(QPalette::WindowText, Qt::black);
    kopf->setPalette(hinweisfarbe);

    auto* firma = Beschriftung("StaticText1", QStringLiteral("Varnoks"), kopf, {10, 8, 120, 20});
    firma->setFont(Schrift(QStringLiteral("Arial"), 15, true));
    auto* name = Beschriftung("StaticText2", QStringLiteral("Ohmex"), kopf, {0, 30, 385, 56});
    name->setFont(Schrift(QStringLiteral("Arial"), 46, true));
    name->setAlignment(Qt::AlignCenter);
    auto* version = Beschriftung("StaticText3", QStringLiteral("Programmversion 1.2.1"), kopf, {0, 88, 385, 22});
    version->setFont(Schrift(QStringLiteral("Arial"), 16));
    version->setAlignment(Qt::AlignCenter);
    StaticText4 = Beschriftung("StaticText4", {}, kopf, {200, 122, 175, 20});
    StaticText4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* autor = Beschriftung("Label1", QStringLiteral("Programmautor:  Varnok"), this, {10, 168, 381, 20});
    autor->setFont(Schrift(QStringLiteral("Arial"), 14, true));
    auto* nutzung = Beschriftung(
        "Label2",
        QStringLiteral("Die Nutzung dieses Programms ist kostenlos. Es wird ohne jede Gew\u00E4hr angeboten; "
                       "f\u00FCr Sch\u00E4den, die aus seiner Nutzung entstehen, haftet der Autor nicht. "
                       "Die Weitergabe ist erlaubt, solange das Programm unver\u00E4ndert bleibt."),
        this, {10, 192, 381, 64});
    nutzung->setWordWrap(true);
    nutzung->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Credits = new QPushButton(QStringLiteral("Credits"), this);
    Credits->setObjectName("Credits");
    Credits->setGeometry(10, 262, 75, 25);
    const QRect memoLage{10, 292, 381, 132}; // room for every line of the credits
    Memo2 = Memo("Memo2",
                 {QStringLiteral(" Programm und Idee:  Varnok"), QStringLiteral(" Schaltbilder und Grafiken:  Varnok"),
                  QString(), QStringLiteral(" Mit Dank an die Entwickler von"),
                  QStringLiteral("   Qt 6 (Oberfl\u00E4che)"), QStringLiteral("   libcurl und OpenSSL (HTTPS)"),
                  QStringLiteral("   libzip und zlib (ZIP-Archive)"), QStringLiteral("   GoogleTest (Tests)")},
                 this, memoLage);
    Memo1 = Memo("Memo1",
                 {QStringLiteral(" Dieses Programm ist leider nicht fehlerfrei!"), QString(),
                  QStringLiteral(" Fehlermeldungen oder Anregungen zur Verbesserung "),
                  QStringLiteral(" des Programms bitte, per E-Mail, an den Autor "), QStringLiteral(" senden."),
                  QString()},
                 this, memoLage);
    Memo1->raise(); // both are there at start, the notice on top

    auto* updates = new QPushButton(QStringLiteral("nach Updates sehen"), this);
    updates->setObjectName("Info_B_Updates");
    updates->setGeometry(10, 428, 150, 28);

    Info_L_WebSeite = new Verweis("Info_L_WebSeite", QStringLiteral("Web Seite des Programmautors"), this,
                                  {10, 462, 240, 20});
    Info_L_EMail = new Verweis("Info_L_EMail", QStringLiteral("E-Mail an den Autor senden"), this, {10, 488, 240, 20});
    connect(Info_L_WebSeite, &Verweis::geklickt, this, &TForm3::Info_L_WebSeiteClick);
    connect(Info_L_EMail, &Verweis::geklickt, this, &TForm3::Info_L_EMailClick);

    auto* ok = new QPushButton(QStringLiteral("Schliessen"), this);
    ok->setObjectName("OK");
    ok->setGeometry(301, 490, 90, 30);

    connect(Credits, &QPushButton::clicked, this, &TForm3::CreditsClick);
    escSchliesst(this);
    connect(updates, &QPushButton::clicked, this, &TForm3::Info_B_UpdatesClick);
    connect(ok, &QPushButton::clicked, this, &TForm3::OKClick);
}

void TForm3::setEinstellungen(const ohmex::Updateeinstellungen& e) { m_einstellungen = e; }

void TForm3::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    FormShow();
}

void TForm3::FormShow() { StaticText4->setText(qs(ohmex::BuildText)); }

void TForm3::CreditsClick()
{
    Memos = !Memos;
    Memo1->setVisible(!Memos);
    Memo2->setVisible(Memos);
    Credits->setText(Memos ? QStringLiteral("Hinweis") : QStringLiteral("Credits"));
}

// Whether a browser or mail program opens is not checked: without one nothing happens.
void TForm3::Info_L_WebSeiteClick() { QDesktopServices::openUrl(QUrl(qs(m_einstellungen.WebSeite))); }

void TForm3::Info_L_EMailClick() { QDesktopServices::openUrl(QUrl(qs(ohmex::MailURI(m_einstellungen.EMail)))); }

void TForm3::OKClick() { close(); }
