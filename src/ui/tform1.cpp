#include "ui/tform1.h"

#include "core/fensterlage.h"
#include "core/update.h"
#include "platform/hilfefenster.h"
#include "platform/meldung.h"
#include "platform/signalton.h"
#include "ui/hinweisanzeige.h"
#include "ui/rechnerseite.h"
#include "ui/schrift.h"
#include "ui/seiten/drosselseite.h"
#include "ui/seiten/kondensatorseite.h"
#include "ui/seiten/konstantstromseite.h"
#include "ui/seiten/ledseite.h"
#include "ui/seiten/lm317seite.h"
#include "ui/seiten/ne555seite.h"
#include "ui/seiten/normwerteseite.h"
#include "ui/seiten/smdseite.h"
#include "ui/seiten/sterndreieckseite.h"
#include "ui/seiten/teilerseite.h"
#include "ui/seiten/toleranzseite.h"
#include "ui/seiten/widerstandseite.h"
#include "ui/seitenreiter.h"
#include "ui/sitzung.h"
#include "ui/tform2.h"
#include "ui/tform3.h"
#include "ui/tform4.h"
#include "ui/tform9.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <climits>

namespace {

const QString Hilfedatei = QStringLiteral("OhmexV121.html");

// The designed client area, and the strip of the three buttons at its bottom.
constexpr QSize Entwurf(670, 617);
constexpr int Knopfleiste = 50;

// The window's place in the settings file, written after every other section.
constexpr std::string_view Lageabschnitt = "Fenster";

} // namespace

TForm1::TForm1(const std::filesystem::path& programmOrdner) : QWidget(nullptr), m_programmOrdner(programmOrdner)
{
    setObjectName("TForm1");
    setWindowTitle(QStringLiteral("  Ohmex V1.2       by  Varnok"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // No place of its own: the window system places it, or the stored place at start.
    setFont(Schrift(QStringLiteral("Microsoft Sans Serif"), 13));
    m_hinweise = new Hinweisanzeige(this);

    FormCreate();
    seitenAnlegen();
    knoepfeAnlegen();
    blaetternVerbinden();
    einpassen(false);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &TForm1::FormKeyDown);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    // The program never changes the default locale, so this is the system's separator.
    // Files and conversions know only ',' and '.': any other one (Arabic U+066B) counts as '.',
    // instead of becoming a NUL byte in every stored number.
    A = QLocale().decimalPoint().startsWith(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    PunktKomma = QString(A);
}

void TForm1::seitenAnlegen()
{
    // The pages lie in a scroll area that shows bars only when the screen is too small.
    m_seitenbereich = new QScrollArea(this);
    m_seitenbereich->setObjectName(QStringLiteral("Seitenbereich"));
    m_seitenbereich->setFrameShape(QFrame::NoFrame);
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Seiteninhalt"));
    inhalt->setFixedSize(Entwurf.width(), Entwurf.height() - Knopfleiste);
    PageControl1 = new Seitenreiter(QStringLiteral("PageControl1"), inhalt);
    PageControl1->setGeometry(4, 4, 657, 561);
    auto* farbcode = new QWidget;
    farbcode->setObjectName("TabSheet4");
    PageControl2 = new Seitenreiter(QStringLiteral("PageControl2"), farbcode);
    PageControl2->setGeometry(0, 0, 649, 505);
    PageControl1->addTab(farbcode, QStringLiteral("Farbcode"));
    m_seitenbereich->setWidget(inhalt);

    struct Zeile {
        Rechnerseite* seite;
        Seitenreiter* reiter;
        const char* titel;
        bool zeigenBeimLaden = false;
        bool abschnittNachDenFenstern = false;
    };
    // The page list, in the order of the tabs, the start-up and the settings file.
    const Zeile seitenliste[] = {
        {new WiderstandSeite(A, nullptr), PageControl2, "Widerst\u00E4nde", true},
        {new DrosselSeite(A, nullptr), PageControl2, "Drosseln", true},
        {new KondensatorSeite(A, nullptr), PageControl2, "Kondensatore", true},
        {new SmdSeite(A, nullptr), PageControl2, "SMD-Codes", true, true},
        {new ToleranzSeite(A, nullptr), PageControl1, "Toleranz (E-Reihen)", true},
        {new TeilerSeite(A, nullptr), PageControl1, "Spannungs-/ Stromteiler"},
        {new LedSeite(A, nullptr), PageControl1, "LED-Vorwiderstand"},
        {new Lm317Seite(A, nullptr), PageControl1, "LM317 Berechnung"},
        {new Ne555Seite(A, nullptr), PageControl1, "NE555 Berechnung"},
        {new KonstantstromSeite(A, nullptr), PageControl1, "konst. Stromquelle"},
        {new SternDreieckSeite(A, nullptr), PageControl1, "Stern-/Dreieckwandlung"},
        {new NormwerteSeite(A, nullptr), PageControl1, "Normwerte", false, true},
    };
    std::vector<Seiteneintrag> eintraege;
    for (const auto& z : seitenliste) {
        const int index = z.reiter->addTab(z.seite, QString::fromUtf8(z.titel));
        eintraege.push_back({z.seite, z.reiter, index, z.zeigenBeimLaden, z.abschnittNachDenFenstern});
        m_seiten.push_back(z.seite);
        z.seite->zugaenglichMachen();
        connect(z.seite, &Rechnerseite::hilfeAngefordert, this, &TForm1::Hilfe_anzeigen);
    }
    m_sitzung = std::make_unique<Sitzung>(this, m_programmOrdner, std::move(eintraege), PageControl1, PageControl2,
                                          std::array<int, 2>{KonstStrom, Widerstaende}, A.toLatin1());

    // The transfer buttons hand a resistance to the E-series page, which then shows itself.
    auto* toleranz = seite<ToleranzSeite>();
    connect(toleranz, &ToleranzSeite::anzeigenGewuenscht, this, [this] { PageControl1->setCurrentIndex(Toleranz); });
    connect(seite<TeilerSeite>(), &TeilerSeite::widerstandUebergeben, toleranz, &ToleranzSeite::Wert_uebernehmen);
    connect(seite<LedSeite>(), &LedSeite::widerstandUebergeben, toleranz, &ToleranzSeite::Wert_uebernehmen);
    connect(seite<Lm317Seite>(), &Lm317Seite::widerstandUebergeben, toleranz, &ToleranzSeite::Wert_uebernehmen);
    connect(seite<KonstantstromSeite>(), &KonstantstromSeite::widerstandUebergeben, toleranz,
            &ToleranzSeite::Wert_uebernehmen);
    connect(seite<SmdSeite>(), &SmdSeite::widerstandUebergeben, toleranz, &ToleranzSeite::Wert_uebernehmen);

    // The standard-value search: asked for by three pages, its choice goes back to them.
    auto* normwerte = seite<NormwerteSeite>();
    auto* teiler = seite<TeilerSeite>();
    auto* lm317 = seite<Lm317Seite>();
    auto* ne555 = seite<Ne555Seite>();
    connect(normwerte, &NormwerteSeite::anzeigenGewuenscht, this, [this] { PageControl1->setCurrentIndex(Normwerte); });
    connect(teiler, &TeilerSeite::normwerteGewuenscht, normwerte, &NormwerteSeite::teilerSuchen);
    connect(lm317, &Lm317Seite::normwerteGewuenscht, normwerte, &NormwerteSeite::lm317Suchen);
    connect(ne555, &Ne555Seite::normwerteGewuenscht, normwerte, &NormwerteSeite::ne555Suchen);
    connect(normwerte, &NormwerteSeite::teilerUebergeben, this, [this, teiler](double R1, double R2) {
        PageControl1->setCurrentIndex(Teiler);
        teiler->normwerteUebernehmen(R1, R2);
    });
    connect(normwerte, &NormwerteSeite::lm317Uebergeben, this, [this, lm317](double R1, double R2) {
        PageControl1->setCurrentIndex(Lm317);
        lm317->normwerteUebernehmen(R1, R2);
    });
    connect(normwerte, &NormwerteSeite::ne555Uebergeben, this, [this, ne555](double R1, double R2, double C) {
        PageControl1->setCurrentIndex(Ne555);
        ne555->normwerteUebernehmen(R1, R2, C);
    });
}

template <class Seite>
Seite* TForm1::seite() const
{
    for (Rechnerseite* s : m_seiten)
        if (auto* gesucht = qobject_cast<Seite*>(s))
            return gesucht;
    return nullptr;
}

void TForm1::fensterAnlegen()
{
    m_form2 = new TForm2(A, this);
    optionenVerbinden();
    m_form3 = new TForm3(this);
    m_form4 = new TForm4(this);
    m_form9 = new TForm9(this);
    m_form9->setProgrammOrdner(m_programmOrdner);
    connect(m_form3, &TForm3::Info_B_UpdatesClick, m_form9, [this] {
        m_form9->show();
        m_form9->raise();
    });
    connect(seite<SternDreieckSeite>(), &SternDreieckSeite::andereDarstellungen, m_form4, &TForm4::zeigen);

    // The update keys are plain texts that cannot fail; read first, they hold whatever follows.
    m_sitzung->vorabLesen([this](const ohmex::IniDatei& ini) {
        const auto update = ohmex::Updateeinstellungen_lesen(ini);
        m_form3->setEinstellungen(update);
        m_form9->setEinstellungen(update);
    });
    m_sitzung->abschnittAnhaengen({[this](const ohmex::IniDatei& ini, char c) { m_form2->einstellungenLesen(ini, c); },
                                   [this](ohmex::IniDatei& ini, char c) { m_form2->einstellungenSchreiben(ini, c); }});
    m_sitzung->abschnittAnhaengen({[this](const ohmex::IniDatei& ini, char) { lageLesen(ini); },
                                   [this](ohmex::IniDatei& ini, char) { lageSchreiben(ini); }},
                                  true);
}

void TForm1::optionenVerbinden()
{
    connect(m_form2, &TForm2::kurzhinweiseGeschaltet, m_hinweise, &Hinweisanzeige::setAn);
    connect(m_form2, &TForm2::vordergrundGeschaltet, this, [this](bool an) {
        // New window flags hide a shown window; it comes back at once.
        const bool sichtbar = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, an);
        if (sichtbar)
            show();
    });
    connect(m_form2, &TForm2::tjmaxGeaendert, seite<Lm317Seite>(), &Lm317Seite::setTjmax);
}

void TForm1::knoepfeAnlegen()
{
    const auto knopf = [this](const char* name, const char* text, QRect lage, int groesse, bool fett,
                              void (TForm1::*klick)()) {
        auto* k = new QPushButton(QString::fromLatin1(text), this);
        k->setObjectName(QString::fromLatin1(name));
        k->setGeometry(lage);
        k->setFont(Schrift(QStringLiteral("Arial"), groesse, fett));
        connect(k, &QPushButton::clicked, this, klick);
        return k;
    };
    m_knoepfe[0] = knopf("Button1", "Optionen", {8, 571, 75, 23}, 13, false, &TForm1::Button1Click);
    m_knoepfe[1] = knopf("Button2", "Info", {89, 571, 75, 23}, 13, false, &TForm1::Button2Click);
    m_knoepfe[2] = knopf("Button3", "OK", {573, 576, 89, 33}, 19, true, &TForm1::Button3Click);
}

void TForm1::einpassen(bool lageAuch)
{
    // Left where the window system put it, the window fits the screen it is on; a place of
    // its own chooses among all screens.
    std::vector<ohmex::Rechteck> bereiche;
    const QList<QScreen*> bildschirme = lageAuch ? QGuiApplication::screens() : QList<QScreen*>{screen()};
    for (const QScreen* s : bildschirme) {
        const QRect b = s->availableGeometry();
        bereiche.push_back({b.x(), b.y(), b.width(), b.height()});
    }
    // The frame is known only once the window is shown; until then it counts as none.
    const QRect aussen = frameGeometry();
    const QSize rahmen = aussen.size() - geometry().size();
    const auto eingepasst = [&](QSize innen) {
        return ohmex::Fenster_einpassen({aussen.x(), aussen.y(), innen.width() + rahmen.width(),
                                         innen.height() + rahmen.height()},
                                        bereiche);
    };
    QSize gewuenscht = Entwurf;
    auto r = eingepasst(gewuenscht);
    QSize innen(r.breite - rahmen.width(), r.hoehe - rahmen.height());
    // A scroll bar in one direction takes its room from the other.
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_seitenbereich);
    if (innen.height() < Entwurf.height())
        gewuenscht.rwidth() += balken;
    if (innen.width() < Entwurf.width())
        gewuenscht.rheight() += balken;
    if (gewuenscht != Entwurf) {
        r = eingepasst(gewuenscht);
        innen = QSize(r.breite - rahmen.width(), r.hoehe - rahmen.height());
    }
    innen = innen.expandedTo(QSize(Entwurf.width() / 2, Knopfleiste + 100));

    setFixedSize(innen);
    m_seitenbereich->setGeometry(0, 0, innen.width(), innen.height() - Knopfleiste);
    // The buttons keep their designed places relative to the bottom edge, "OK" to the right one.
    const int unten = innen.height() - Entwurf.height();
    m_knoepfe[0]->move(8, 571 + unten);
    m_knoepfe[1]->move(89, 571 + unten);
    m_knoepfe[2]->move(573 + innen.width() - Entwurf.width(), 576 + unten);
    if (lageAuch && (r.links != aussen.x() || r.oben != aussen.y()))
        move(r.links, r.oben);
}

void TForm1::lageLesen(const ohmex::IniDatei& ini)
{
    const int links = ini.Ganzzahl_lesen(Lageabschnitt, "Links", INT_MIN);
    const int oben = ini.Ganzzahl_lesen(Lageabschnitt, "Oben", INT_MIN);
    if (links == INT_MIN || oben == INT_MIN)
        return;
    move(links, oben);
    m_lageGelesen = true;
    einpassen(true);
}

void TForm1::lageSchreiben(ohmex::IniDatei& ini) const
{
    ini.Ganzzahl_schreiben(Lageabschnitt, "Links", pos().x());
    ini.Ganzzahl_schreiben(Lageabschnitt, "Oben", pos().y());
}

void TForm1::blaetternVerbinden()
{
    // The usual keys for the next and the previous tab.
    const auto blaettern = [this](int schritt) {
        const int n = PageControl1->count();
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + schritt + n) % n);
    };
    for (const auto& [taste, schritt] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                         std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                         std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                         std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* kurz = new QShortcut(taste, this);
        kurz->setContext(Qt::WindowShortcut);
        connect(kurz, &QShortcut::activated, this, [blaettern, schritt = schritt] { blaettern(schritt); });
    }
}

void TForm1::Button1Click()
{
    m_form2->show();
    m_form2->raise();
}

void TForm1::Button2Click()
{
    m_form3->show();
    m_form3->raise();
}

void TForm1::Button3Click()
{
    close();
}

ohmex::Datenparameter TForm1::datenparameter()
{
    return m_sitzung->datenparameter();
}

void TForm1::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
        // Once shown, the frame is known: fitted again with it, and moved inside where the
        // window system left it partly off its screen's free area.
        QTimer::singleShot(0, this, [this] {
            einpassen(m_lageGelesen || !screen()->availableGeometry().contains(frameGeometry()));
        });
        // Taken to another screen, the window takes the size that screen allows, once the
        // move that took it there is done.
        if (QWindow* w = windowHandle())
            connect(w, &QWindow::screenChanged, this,
                    [this] { QTimer::singleShot(0, this, [this] { einpassen(false); }); });
    }
}

void TForm1::FormShow()
{
    try {
        m_sitzung->dateienLesen();
        iniPath = m_sitzung->iniPath;

        if (!std::filesystem::exists(m_programmOrdner / Hilfedatei.toStdString())) {
            ohmex::plattform::Fehlermeldung(
                this, QStringLiteral("Die Hilfe-Datei  \"%1\"  konnte leider nicht gefunden werden.\r\r"
                                     "Bitte diese Datei in den Programmordner kopieren und das Programm neu starten.")
                          .arg(Hilfedatei));
            Hilfe = false;
        }

        ohmex::plattform::WarntonAus();
        for (Rechnerseite* s : m_seiten)
            s->radioknoepfeVorbereiten();
        setWindowTitle(QStringLiteral("  Ohmex Version 1.2      by  Varnok"));
        if (m_form2->automatischNachUpdatesSehen() && m_form9->neuereVersionAufServer())
            m_form9->show();
    } catch (const std::exception& fehler) {
        iniPath = m_sitzung->iniPath;
        ohmex::plattform::Fehlermeldung(this, m_sitzung->startfehler(fehler));
    }
}

void TForm1::Hilfe_anzeigen(int kontext)
{
    if (!Hilfe) {
        ohmex::plattform::Fehlermeldung(
            this, QStringLiteral("Die Hilfe-Datei  \"%1\"  konnte leider nicht gefunden werden. Es kann keine Hilfe "
                                 "angezeigt werden.\r\rBitte die Datei \"%1\" in den Programmordner kopieren und das "
                                 "Programm neu starten.")
                      .arg(Hilfedatei));
        return;
    }
    Hilfekontext_oeffnen(kontext);
}

void TForm1::FormKeyDown()
{
    // F1 does not look at Hilfe: with the file missing the viewer says so itself.
    QWidget* sichtbar = PageControl1->currentWidget();
    if (PageControl1->currentIndex() == Farbcode)
        sichtbar = PageControl2->currentWidget();
    if (auto* seite = qobject_cast<Rechnerseite*>(sichtbar))
        Hilfekontext_oeffnen(seite->hilfeKontext());
}

void TForm1::Hilfekontext_oeffnen(int kontext)
{
    if (!m_hilfefenster)
        m_hilfefenster = new ohmex::plattform::Hilfefenster(m_programmOrdner / Hilfedatei.toStdString(), this);
    m_hilfefenster->kontextZeigen(kontext);
}

void TForm1::closeEvent(QCloseEvent* ereignis)
{
    FormClose();
    for (QWidget* fenster : {static_cast<QWidget*>(m_form2), static_cast<QWidget*>(m_form3),
                             static_cast<QWidget*>(m_form4), static_cast<QWidget*>(m_form9),
                             static_cast<QWidget*>(m_hilfefenster)})
        if (fenster)
            fenster->hide();
    ereignis->accept();
}

void TForm1::FormClose()
{
    m_sitzung->dateienSchreiben();
}
