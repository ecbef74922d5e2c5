#include "ui/tform1.h"

#include "core/dateien.h"
#include "core/inidatei.h"
#include "core/zahlen.h"
#include "platform/hilfefenster.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/signalton.h"
#include "ui/hinweisanzeige.h"
#include "ui/radiogruppe.h"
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
#include "ui/tform2.h"
#include "ui/tform3.h"
#include "ui/tform4.h"
#include "ui/tform9.h"

#include <QCloseEvent>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

#include <array>
#include <vector>

namespace {

const QString Hilfedatei = QStringLiteral("OhmexV121.html");

// Help link of every page: label, icon, their places on the inner panel, topic number.
const Hilfeverweis HilfeWiderstand{"LHilfe_R", "IHilfe_R", {582, 442}, {609, 439}, 90};
const Hilfeverweis HilfeDrossel{"LHilfe_L", "IHilfe_L", {582, 442}, {609, 439}, 100};
const Hilfeverweis HilfeKondensator{"LHilfe_C", "IHilfe_C", {582, 442}, {609, 439}, 110};
const Hilfeverweis HilfeSmd{"LHilfe_SMD", "IHilfe_SMD", {582, 442}, {609, 439}, 190};
const Hilfeverweis HilfeToleranz{"LHilfe_Toleranz", "IHilfe_Toleranz", {590, 462}, {616, 458}, 120};
const Hilfeverweis HilfeTeiler{"LHilfe_SpannTeiler", "IHilfe_SpannTeiler", {590, 462}, {616, 458}, 130};
const Hilfeverweis HilfeLed{"LHilfe_LED", "IHilfe_LED", {590, 462}, {616, 458}, 140};
const Hilfeverweis HilfeLm317{"LHilfe_LM317", "ILHilfe_LM317", {590, 462}, {616, 458}, 150};
const Hilfeverweis HilfeNe555{"LHilfe_NE555", "IHilfe_NE555", {590, 462}, {616, 458}, 160};
const Hilfeverweis HilfeKonstStrom{"LHilfe_konstStrom", "IHilfe_konstStrom", {590, 462}, {616, 458}, 170};
const Hilfeverweis HilfeSternDreieck{"LHilfe_SternDreieck", "IHilfe_SternDreieck", {590, 462}, {616, 458}, 180};
const Hilfeverweis HilfeNormwerte{"LHilfe_Normwerte", "IHilfe_Normwerte", {590, 462}, {616, 458}, 200};

// Hints and places of single radio items, set once at start.
struct Radiovorbereitung {
    const char* gruppe;
    std::vector<const char*> hinweise;
    std::vector<int> links;
    std::vector<std::pair<int, int>> breiten; // item, width
};

const std::vector<Radiovorbereitung>& radiovorbereitungen()
{
    static const std::vector<Radiovorbereitung> tabelle = {
        {"RG_Toleranzen_EReihen", {">20%", "20%", "10%", "5%", "2%", "1%", "0,5%"}, {18, 80, 142, 204, 266, 328, 390},
         {{5, 50}, {6, 56}}},
        {"RG_Toleranzen_Auswahl",
         {"Widerstand ausw\u00E4hlen", "Spulen ausw\u00E4hlen", "Kondensator ausw\u00E4hlen"},
         {15, 60, 105},
         {{2, 40}}},
        {"SpT_RG_unbel_bel", {"ohne Last", "mit Last"}, {30, 150}, {{1, 85}}},
        {"SpT_RG_SpannungStrom", {}, {30, 150}, {{1, 70}}},
        {"RG_LED_Anzahl", {"1 LED", "2 LEDs", "3 LEDs", "4 LEDs", "5 LEDs", "beliebig viele LEDs"}, {}, {}},
        {"RG_LED_Farbe", {}, {20, 20, 95, 95, 170, 170}, {{4, 60}, {5, 60}}},
        {"RG_317ner_Reglerart",
         {"Regler als Spannungsstabilisator", "Regler als Stromstabilisator"},
         {30, 160},
         {{1, 65}}},
        {"RG_NE555_Multiart",
         {"NE555 als astabiler Multivibrator", "NE555 als monostabiler Multivibrator"},
         {30, 140},
         {{1, 95}}},
        {"RG_NE555_Tast",
         {"Impuls- und Pausendauer einstellbar", "Impuls- und Pausendauer fest eingestellt"},
         {20, 170},
         {{1, 80}}},
        {"RG_kStrom_Schaltung", {}, {30, 30, 155, 155}, {{0, 110}, {1, 100}, {2, 60}, {3, 80}}},
        {"RG_kStrom_npnpnp", {}, {25, 170}, {{0, 120}, {1, 120}}},
    };
    return tabelle;
}

} // namespace

TForm1::TForm1(const std::filesystem::path& programmOrdner) : QWidget(nullptr), m_programmOrdner(programmOrdner)
{
    setObjectName("TForm1");
    setWindowTitle(QStringLiteral("  Ohmex V1.2       by  Varnok"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(670, 617);
    move(8, 231);
    setFont(Schrift(QStringLiteral("Microsoft Sans Serif"), 13));
    m_hinweise = new Hinweisanzeige(this);

    FormCreate();
    seitenAnlegen();
    knoepfeAnlegen();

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
    connect(m_sternDreieck, &SternDreieckSeite::andereDarstellungen, m_form4, &TForm4::zeigen);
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
    connect(m_form2, &TForm2::tjmaxGeaendert, this, [this](double tjmax) { m_lm317->LM317_Berechnungen.Tjmax = tjmax; });
}

void TForm1::seitenAnlegen()
{
    PageControl1 = new Seitenreiter(QStringLiteral("PageControl1"), this);
    PageControl1->setGeometry(4, 4, 657, 561);

    auto* farbcode = new QWidget;
    farbcode->setObjectName("TabSheet4");
    PageControl2 = new Seitenreiter(QStringLiteral("PageControl2"), farbcode);
    PageControl2->setGeometry(0, 0, 649, 505);
    m_widerstand = new WiderstandSeite(A, HilfeWiderstand, nullptr);
    m_drossel = new DrosselSeite(A, HilfeDrossel, nullptr);
    m_kondensator = new KondensatorSeite(A, HilfeKondensator, nullptr);
    PageControl2->addTab(m_widerstand, QStringLiteral("Widerst\u00E4nde"));
    PageControl2->addTab(m_drossel, QStringLiteral("Drosseln"));
    PageControl2->addTab(m_kondensator, QStringLiteral("Kondensatore"));
    m_smd = new SmdSeite(A, HilfeSmd, nullptr);
    PageControl2->addTab(m_smd, QStringLiteral("SMD-Codes"));

    m_toleranz = new ToleranzSeite(A, HilfeToleranz, nullptr);
    m_teiler = new TeilerSeite(A, HilfeTeiler, nullptr);
    m_led = new LedSeite(A, HilfeLed, nullptr);
    m_lm317 = new Lm317Seite(A, HilfeLm317, nullptr);
    m_ne555 = new Ne555Seite(A, HilfeNe555, nullptr);
    m_kStrom = new KonstantstromSeite(A, HilfeKonstStrom, nullptr);
    m_sternDreieck = new SternDreieckSeite(A, HilfeSternDreieck, nullptr);

    PageControl1->addTab(farbcode, QStringLiteral("Farbcode"));
    PageControl1->addTab(m_toleranz, QStringLiteral("Toleranz (E-Reihen)"));
    PageControl1->addTab(m_teiler, QStringLiteral("Spannungs-/ Stromteiler"));
    PageControl1->addTab(m_led, QStringLiteral("LED-Vorwiderstand"));
    PageControl1->addTab(m_lm317, QStringLiteral("LM317 Berechnung"));
    PageControl1->addTab(m_ne555, QStringLiteral("NE555 Berechnung"));
    PageControl1->addTab(m_kStrom, QStringLiteral("konst. Stromquelle"));
    PageControl1->addTab(m_sternDreieck, QStringLiteral("Stern-/Dreieckwandlung"));
    m_normwerte = new NormwerteSeite(A, HilfeNormwerte, nullptr);
    PageControl1->addTab(m_normwerte, QStringLiteral("Normwerte"));

    // The transfer buttons hand a resistance to the E-series page, which then shows itself.
    connect(m_toleranz, &ToleranzSeite::anzeigenGewuenscht, this, [this] { PageControl1->setCurrentIndex(1); });
    connect(m_teiler, &TeilerSeite::widerstandUebergeben, m_toleranz, &ToleranzSeite::Wert_uebernehmen);
    connect(m_led, &LedSeite::widerstandUebergeben, m_toleranz, &ToleranzSeite::Wert_uebernehmen);
    connect(m_lm317, &Lm317Seite::widerstandUebergeben, m_toleranz, &ToleranzSeite::Wert_uebernehmen);
    connect(m_kStrom, &KonstantstromSeite::widerstandUebergeben, m_toleranz, &ToleranzSeite::Wert_uebernehmen);
    connect(m_smd, &SmdSeite::widerstandUebergeben, m_toleranz, &ToleranzSeite::Wert_uebernehmen);

    // The standard-value search: asked for by three pages, its choice goes back to them.
    connect(m_normwerte, &NormwerteSeite::anzeigenGewuenscht, this, [this] { PageControl1->setCurrentIndex(8); });
    connect(m_teiler, &TeilerSeite::normwerteGewuenscht, m_normwerte, &NormwerteSeite::teilerSuchen);
    connect(m_lm317, &Lm317Seite::normwerteGewuenscht, m_normwerte, &NormwerteSeite::lm317Suchen);
    connect(m_ne555, &Ne555Seite::normwerteGewuenscht, m_normwerte, &NormwerteSeite::ne555Suchen);
    connect(m_normwerte, &NormwerteSeite::teilerUebergeben, this, [this](double R1, double R2) {
        PageControl1->setCurrentIndex(2);
        m_teiler->normwerteUebernehmen(R1, R2);
    });
    connect(m_normwerte, &NormwerteSeite::lm317Uebergeben, this, [this](double R1, double R2) {
        PageControl1->setCurrentIndex(4);
        m_lm317->normwerteUebernehmen(R1, R2);
    });
    connect(m_normwerte, &NormwerteSeite::ne555Uebergeben, this, [this](double R1, double R2, double C) {
        PageControl1->setCurrentIndex(5);
        m_ne555->normwerteUebernehmen(R1, R2, C);
    });

    for (auto* seite : findChildren<Rechnerseite*>())
        connect(seite, &Rechnerseite::hilfeAngefordert, this, &TForm1::Hilfe_anzeigen);
}

void TForm1::knoepfeAnlegen()
{
    auto* optionen = new QPushButton(QStringLiteral("Optionen"), this);
    optionen->setObjectName("Button1");
    optionen->setGeometry(8, 571, 75, 23);
    optionen->setFont(Schrift(QStringLiteral("Arial"), 13));
    connect(optionen, &QPushButton::clicked, this, &TForm1::Button1Click);

    auto* info = new QPushButton(QStringLiteral("Info"), this);
    info->setObjectName("Button2");
    info->setGeometry(89, 571, 75, 23);
    info->setFont(Schrift(QStringLiteral("Arial"), 13));
    connect(info, &QPushButton::clicked, this, &TForm1::Button2Click);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("Button3");
    ok->setGeometry(573, 576, 89, 33);
    ok->setFont(Schrift(QStringLiteral("Arial"), 19, true));
    connect(ok, &QPushButton::clicked, this, &TForm1::Button3Click);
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
    auto& led = m_led->LED_Vorwiderstand;
    auto& jc = m_lm317->LM317_Rthjc;
    auto& ja = m_lm317->LM317_Rthja;
    auto& k = m_kStrom->kStrom;
    return {&led.LED_Rot, &led.LED_Gruen, &led.LED_Gelb, &led.LED_Weiss, &led.LED_Blau, &led.LED_User,
            &jc.TO220, &jc.TO247, &jc.TO3, &jc.TO92, &jc.TO39, &jc.DIP_PS, &jc.DIP_D_PW, &jc.TO263, &jc.SOT252, &jc.SOT223,
            &ja.TO220, &ja.TO247, &ja.TO3, &ja.TO92, &ja.TO39, &ja.DIP_PS, &ja.DIP_D_PW, &ja.TO263, &ja.SOT252, &ja.SOT223,
            &k.Trans, &k.Dioden, &k.JFET, &k.ZDiode};
}

void TForm1::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    const char dezimal = A.toLatin1();
    const auto parameter = datenparameter();
    bool werteGesetzt = false; // settings read or first-start values filled
    try {
        iniPath = ohmex::plattform::Einstellungsordner(m_programmOrdner, ohmex::plattform::Programmeordner(),
                                                       ohmex::plattform::Anwendungsdatenordner());

        const auto dat = iniPath / ohmex::DatenfileName;
        const auto ini = iniPath / ohmex::IniDateiName;
        m_datGelesen = !std::filesystem::exists(dat);
        m_iniGelesen = !std::filesystem::exists(ini);
        if (!m_datGelesen) {
            m_datVorhanden = true;
            for (std::size_t i = 0; i < parameter.size(); ++i)
                m_vorDatenfile[i] = *parameter[i];
            ohmex::Datenfile_lesen(dat, parameter, dezimal);
            m_datGelesen = true;
        }

        if (!m_iniGelesen) {
            IniFileLaden();
            m_iniGelesen = true;
        } else {
            Eingabefelder_laden();
        }
        werteGesetzt = true;

        if (!std::filesystem::exists(m_programmOrdner / Hilfedatei.toStdString())) {
            ohmex::plattform::Fehlermeldung(
                this, QStringLiteral("Die Hilfe-Datei  \"%1\"  konnte leider nicht gefunden werden.\r\r"
                                     "Bitte diese Datei in den Programmordner kopieren und das Programm neu starten.")
                          .arg(Hilfedatei));
            Hilfe = false;
        }

        ohmex::plattform::WarntonAus();
        radioknoepfeVorbereiten();
        setWindowTitle(QStringLiteral("  Ohmex Version 1.2      by  Varnok"));
        if (m_form2->automatischNachUpdatesSehen() && m_form9->neuereVersionAufServer())
            m_form9->show();
    } catch (const std::exception& fehler) {
        // Settings not begun (the data file failed, or the settings file could not be loaded):
        // the first-start values instead of empty fields.
        if (!werteGesetzt && m_leseschritt < 0) {
            try {
                datenfileWerteBewahren([this] { Eingabefelder_laden(); });
            } catch (const std::exception&) {
                // The message below is the one that matters.
            }
        }
        QString text = QString::fromStdString(fehler.what());
        if (!m_datGelesen || !m_iniGelesen)
            text += QStringLiteral("\r\rDie Datei wird beim Beenden nicht einfach \u00FCberschrieben: Ihr bisheriger "
                                   "Inhalt bleibt als Kopie mit der Endung \".bak\" im selben Ordner erhalten.");
        ohmex::plattform::Fehlermeldung(this, text);
    }
}

void TForm1::radioknoepfeVorbereiten()
{
    for (const auto& v : radiovorbereitungen()) {
        auto* gruppe = findChild<RadioGruppe*>(QString::fromLatin1(v.gruppe));
        if (!gruppe)
            continue;
        for (int i = 0; i < static_cast<int>(v.hinweise.size()); ++i)
            gruppe->setEintragHinweis(i, QString::fromUtf8(v.hinweise[i]));
        for (int i = 0; i < static_cast<int>(v.links.size()); ++i) {
            int breite = -1;
            for (const auto& [eintrag, b] : v.breiten)
                if (eintrag == i)
                    breite = b;
            gruppe->setEintragLage(i, v.links[i], breite);
        }
    }
}

void TForm1::Eingabefelder_laden()
{
    m_drossel->ersteWerte();
    m_kondensator->ersteWerte();
    m_widerstand->ersteWerte();
    PageControl1->setCurrentIndex(1);
    m_toleranz->ersteWerte();
    PageControl1->setCurrentIndex(6);
    m_teiler->ersteWerte();
    m_led->ersteWerte();
    m_lm317->ersteWerte();
    m_ne555->ersteWerte();
    m_kStrom->ersteWerte();
    m_sternDreieck->ersteWerte();
    m_normwerte->ersteWerte();
    m_smd->ersteWerte();
    // Each colour-code page draws itself when its first selection is made on it.
    PageControl2->setCurrentIndex(1);
    m_drossel->ersteAuswahl();
    PageControl2->setCurrentIndex(2);
    m_kondensator->ersteAuswahl();
    PageControl2->setCurrentIndex(3);
    m_smd->ersteAuswahl();
    PageControl2->setCurrentIndex(0);
    m_widerstand->ersteAuswahl();
}

void TForm1::IniFileLaden()
{
    const auto datei = iniPath / ohmex::IniDateiName;
    const auto ini = ohmex::IniDatei::laden(datei);
    try {
        IniFileLaden(ini);
    } catch (const ohmex::Umwandlungsfehler& fehler) {
        datenfileWerteBewahren([&] { ersteWerteStattUngelesener(ini); });
        throw ohmex::Einstellungsfehler("Die Einstellungsdatei \"" + datei.string()
                                        + "\" konnte nicht vollst\u00E4ndig gelesen werden: " + fehler.what());
    } catch (const std::exception&) {
        datenfileWerteBewahren([&] { ersteWerteStattUngelesener(ini); });
        throw;
    }
}

std::vector<TForm1::Leseschritt> TForm1::leseschritte()
{
    // Each step of reading the settings with what the page gets at a first start instead.
    return {
        {[this](const ohmex::IniDatei& ini, char c) { PageControl2->setCurrentIndex(0); m_widerstand->einstellungenLesen(ini, c); },
         [this] { m_widerstand->ersteWerte(); PageControl2->setCurrentIndex(0); m_widerstand->ersteAuswahl(); }},
        {[this](const ohmex::IniDatei& ini, char c) { PageControl2->setCurrentIndex(1); m_drossel->einstellungenLesen(ini, c); },
         [this] { m_drossel->ersteWerte(); PageControl2->setCurrentIndex(1); m_drossel->ersteAuswahl(); }},
        {[this](const ohmex::IniDatei& ini, char c) { PageControl2->setCurrentIndex(2); m_kondensator->einstellungenLesen(ini, c); },
         [this] { m_kondensator->ersteWerte(); PageControl2->setCurrentIndex(2); m_kondensator->ersteAuswahl(); }},
        {[this](const ohmex::IniDatei& ini, char c) { PageControl2->setCurrentIndex(3); m_smd->einstellungenLesen(ini, c); },
         [this] { m_smd->ersteWerte(); PageControl2->setCurrentIndex(3); m_smd->ersteAuswahl(); }},
        {[this](const ohmex::IniDatei& ini, char c) { PageControl1->setCurrentIndex(1); m_toleranz->einstellungenLesen(ini, c); },
         [this] { PageControl1->setCurrentIndex(1); m_toleranz->ersteWerte(); }},
        {[this](const ohmex::IniDatei& ini, char c) { PageControl1->setCurrentIndex(6); m_teiler->einstellungenLesen(ini, c); },
         [this] { PageControl1->setCurrentIndex(6); m_teiler->ersteWerte(); }},
        {[this](const ohmex::IniDatei& ini, char c) { m_led->einstellungenLesen(ini, c); }, [this] { m_led->ersteWerte(); }},
        {[this](const ohmex::IniDatei& ini, char c) { m_lm317->einstellungenLesen(ini, c); }, [this] { m_lm317->ersteWerte(); }},
        {[this](const ohmex::IniDatei& ini, char c) { m_ne555->einstellungenLesen(ini, c); }, [this] { m_ne555->ersteWerte(); }},
        {[this](const ohmex::IniDatei& ini, char c) { m_kStrom->einstellungenLesen(ini, c); }, [this] { m_kStrom->ersteWerte(); }},
        {[this](const ohmex::IniDatei& ini, char c) { m_sternDreieck->einstellungenLesen(ini, c); },
         [this] { m_sternDreieck->ersteWerte(); }},
        {[this](const ohmex::IniDatei& ini, char c) { m_normwerte->einstellungenLesen(ini, c); },
         [this] { m_normwerte->ersteWerte(); }},
        {[this](const ohmex::IniDatei& ini, char) {
             PageControl1->setCurrentIndex(ini.Ganzzahl_lesen("Register", "Karte", 1));
             PageControl2->setCurrentIndex(ini.Ganzzahl_lesen("Register2", "Karte", 0));
         },
         [this] { PageControl1->setCurrentIndex(6); PageControl2->setCurrentIndex(0); }},
        {[this](const ohmex::IniDatei& ini, char c) { m_form2->einstellungenLesen(ini, c); }, [] {}},
    };
}

void TForm1::IniFileLaden(const ohmex::IniDatei& ini)
{
    const char aktuell = A.toLatin1();
    // The update keys are plain texts that cannot fail; read first, they hold whatever follows.
    const auto update = ohmex::Updateeinstellungen_lesen(ini);
    m_form3->setEinstellungen(update);
    m_form9->setEinstellungen(update);
    const auto schritte = leseschritte();
    for (m_leseschritt = 0; m_leseschritt < static_cast<int>(schritte.size()); ++m_leseschritt)
        schritte[m_leseschritt].lesen(ini, aktuell);
}

void TForm1::datenfileWerteBewahren(const std::function<void()>& fuellen)
{
    // The first-start values also hold the parameters of the data file. What the data file
    // gave stays (also what it gave before a line that failed), or the exit would overwrite
    // a sound data file with first-start values.
    const auto parameter = datenparameter();
    std::array<double, ohmex::DatenfileAnzahl> ausDatenfile{};
    for (std::size_t i = 0; i < parameter.size(); ++i)
        ausDatenfile[i] = *parameter[i];
    fuellen();
    if (m_datVorhanden)
        for (std::size_t i = 0; i < parameter.size(); ++i)
            if (m_datGelesen || ausDatenfile[i] != m_vorDatenfile[i])
                *parameter[i] = ausDatenfile[i];
}

void TForm1::ersteWerteStattUngelesener(const ohmex::IniDatei& ini)
{
    // Empty fields would be saved at exit and fail every later start. So the page whose
    // key failed keeps what it read before that key over its first-start values, and every
    // page after it gets its first-start values.
    const auto schritte = leseschritte();
    const int gescheitert = m_leseschritt;
    if (gescheitert < 0 || gescheitert >= static_cast<int>(schritte.size())) {
        Eingabefelder_laden();
        return;
    }
    try {
        schritte[gescheitert].ersteWerte();
        schritte[gescheitert].lesen(ini, A.toLatin1());
    } catch (const std::exception&) {
        // Stops at the same key again; what it read before stays.
    }
    for (int i = gescheitert + 1; i < static_cast<int>(schritte.size()); ++i)
        schritte[i].ersteWerte();
}

void TForm1::IniFileschreiben()
{
    const auto datei = iniPath / ohmex::IniDateiName;
    ungelesenSichern(datei, m_iniGelesen);
    // A file that could not be read is kept in its copy; the new one starts afresh.
    auto ini = m_iniGelesen ? ohmex::IniDatei::laden(datei) : ohmex::IniDatei();
    const char aktuell = A.toLatin1();
    m_widerstand->einstellungenSchreiben(ini, aktuell);
    m_drossel->einstellungenSchreiben(ini, aktuell);
    m_kondensator->einstellungenSchreiben(ini, aktuell);
    m_toleranz->einstellungenSchreiben(ini, aktuell);
    m_teiler->einstellungenSchreiben(ini, aktuell);
    m_led->einstellungenSchreiben(ini, aktuell);
    m_lm317->einstellungenSchreiben(ini, aktuell);
    m_ne555->einstellungenSchreiben(ini, aktuell);
    m_kStrom->einstellungenSchreiben(ini, aktuell);
    m_sternDreieck->einstellungenSchreiben(ini, aktuell);
    ini.Ganzzahl_schreiben("Register", "Karte", PageControl1->currentIndex());
    ini.Ganzzahl_schreiben("Register2", "Karte", PageControl2->currentIndex());
    m_form2->einstellungenSchreiben(ini, aktuell);
    ini.Trennzeichen_schreiben(aktuell);
    // Last, so the sections before keep the order files have always had.
    m_smd->einstellungenSchreiben(ini, aktuell);
    m_normwerte->einstellungenSchreiben(ini, aktuell);
    ini.speichern(datei);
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
    const int haupt = PageControl1->currentIndex();
    const int farbe = PageControl2->currentIndex();
    if (haupt == 0 && farbe >= 0 && farbe <= 2)
        Hilfekontext_oeffnen(90 + 10 * farbe);
    else if (haupt == 0 && farbe == 3)
        Hilfekontext_oeffnen(HilfeSmd.kontext); // came after the numbering of the topics
    else if (haupt >= 1 && haupt <= 7)
        Hilfekontext_oeffnen(110 + 10 * haupt);
    else if (haupt == 8)
        Hilfekontext_oeffnen(HilfeNormwerte.kontext);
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
    // Each file is tried on its own, so one that cannot be written does not cost the other.
    try {
        IniFileschreiben();
    } catch (const std::exception& fehler) {
        ohmex::plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    }
    try {
        const auto datei = iniPath / ohmex::DatenfileName;
        ungelesenSichern(datei, m_datGelesen);
        ohmex::Datenfile_schreiben(datei, datenparameter(), A.toLatin1());
    } catch (const std::exception& fehler) {
        ohmex::plattform::Fehlermeldung(this, QString::fromStdString(fehler.what()));
    }
}

void TForm1::ungelesenSichern(const std::filesystem::path& datei, bool gelesen)
{
    if (gelesen || !std::filesystem::exists(datei))
        return;
    try {
        ohmex::Sicherungskopie_anlegen(datei);
    } catch (const ohmex::Dateizugriffsfehler& f) {
        // Without its copy the file is not replaced.
        throw std::runtime_error("Von der Datei \"" + datei.string()
                                 + "\" konnte keine Sicherungskopie angelegt werden: " + f.what()
                                 + ". Sie wird deshalb nicht \u00FCberschrieben.");
    }
}
