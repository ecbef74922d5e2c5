// The page "NE555 Berechnung": the three views, the inputs with their limits, the results,
// the duty ratio in the caption and the settings section [NE555].

#include "harness.h"
#include "texte.h"

#include <QCoreApplication>

#include "ui/bilder.h"
#include "ui/radiogruppe.h"
#include "ui/seiten/ne555seite.h"
#include "ui/seitenreiter.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr char Separatoren[] = {',', '.'};

// A text written with "," in the separator of the run.

// The three results as the page shows them: mantissa field and prefix label.
struct Ergebnisse {
    QString t1, t1e, t2, t2e, F, Fe;
    bool operator==(const Ergebnisse&) const = default;
};

void PrintTo(const Ergebnisse& e, std::ostream* os)
{
    *os << '[' << e.t1.toStdString() << '|' << e.t1e.toStdString() << "] [" << e.t2.toStdString() << '|'
        << e.t2e.toStdString() << "] [" << e.F.toStdString() << '|' << e.Fe.toStdString() << ']';
}

struct Seite {
    explicit Seite(char dezimal = ',') : dezimal(dezimal), lauf(dezimal) { zeigen(); }
    char dezimal;
    Programmlauf lauf;

    Ne555Seite* seite() const { return lauf.finde<Ne555Seite>("TabSheet9"); }
    const Ne555Seite::Daten& daten() const { return seite()->NE555; }
    void zeigen() const { lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(5); }
    RadioGruppe* gruppe(const char* name) const { return lauf.finde<RadioGruppe>(name); }
    int art() const { return gruppe("RG_NE555_Multiart")->ItemIndex(); }
    int tast() const { return gruppe("RG_NE555_Tast")->ItemIndex(); }
    QString tastText() const { return lauf.finde<QRadioButton>("RG_NE555_Tast_0")->text(); }
    QString text(const char* name) const
    {
        if (auto* e = lauf.finde<QLineEdit>(name))
            return e->text();
        return lauf.finde<QLabel>(name)->text();
    }
    bool sichtbar(const char* name) const { return lauf.finde<QWidget>(name)->isVisible(); }
    Ergebnisse ergebnisse() const
    {
        return {text("NE555_E_t1"), text("NE555_C_t1"), text("NE555_E_t2"),
                text("NE555_C_t2"), text("NE555_E_F"),  text("NE555_C_F")};
    }
    void astabil(const char* R1, const char* R2, const char* C)
    {
        lauf.klicken("RG_NE555_Multiart_0");
        lauf.klicken("RG_NE555_Tast_0");
        lauf.eingeben("NE555_E_R1", mit(dezimal, R1));
        lauf.eingeben("NE555_E_R2", mit(dezimal, R2));
        lauf.eingeben("NE555_E_C", mit(dezimal, C));
    }
    Ergebnisse erwartet(const char* t1, const char* t1e, const char* t2, const char* t2e, const char* F,
                        const char* Fe = "Hz") const
    {
        return {mit(dezimal, t1), QString::fromUtf8(t1e), mit(dezimal, t2), QString::fromUtf8(t2e), mit(dezimal, F),
                QString::fromUtf8(Fe)};
    }
};

// Which of the three views the page shows; "" when the elements disagree.
QString ansicht(const Seite& s)
{
    const struct {
        const char* name;
        bool beliebig, halb, mono;
    } tabelle[] = {
        {"RG_NE555_Tast", true, true, false},   {"I_asta_Multi", true, false, false},
        {"I_asta_Multi2", false, true, false},  {"I_monosta_Multi", false, false, true},
        {"Label59", true, false, false},        {"NE555_E_R2", true, false, false},
        {"Label147", true, true, false},        {"NE555_E_F", true, true, false},
        {"NE555_C_F", true, true, false},       {"Label156", true, true, false},
        {"NE555_E_t2", true, true, false},      {"NE555_C_t2", true, true, false},
        {"Label149", true, true, true},         {"NE555_E_t1", true, true, true},
        {"NE555_E_R1", true, true, true},       {"NE555_E_C", true, true, true},
    };
    bool beliebig = s.text("Label50") == "Widerstand R1", halb = s.text("Label50") == "Widerstand R1, R2";
    bool mono = beliebig;
    for (const auto& z : tabelle) {
        const bool v = s.sichtbar(z.name);
        beliebig = beliebig && v == z.beliebig;
        halb = halb && v == z.halb;
        mono = mono && v == z.mono;
    }
    return beliebig ? "beliebig" : halb ? "50" : mono ? "mono" : "";
}

} // namespace

TEST(Ne555Seite, ErsterStart)
{
    for (char d : Separatoren) {
        SCOPED_TRACE(d);
        Programmlauf lauf(d);
        // Opens elsewhere, so nothing of this page has been drawn yet.
        for (const char* bild : {"I_asta_Multi", "I_asta_Multi2", "I_monosta_Multi", "Image4"})
            EXPECT_FALSE(lauf.finde<SvgBildfeld>(bild)->gezeichnet()) << bild;
        Seite s(d);
        s.lauf.beenden();
        s.lauf.starten();
        s.zeigen();
        EXPECT_EQ(s.daten().asta_R1, 120000);
        EXPECT_EQ(s.daten().mono_R1, 10000);
        EXPECT_EQ(s.daten().asta_C, 1.5e-8);
        EXPECT_EQ(s.daten().mono_C, 8.2e-9);
        EXPECT_EQ(s.art(), 0);
        EXPECT_EQ(s.tast(), 0);
        EXPECT_EQ(ansicht(s), "beliebig");
        EXPECT_EQ(s.text("NE555_E_R1"), mit(d, "120,00 kΩ"));
        EXPECT_EQ(s.text("NE555_E_R2"), mit(d, "47,00 Ω"));
        EXPECT_EQ(s.text("NE555_E_C"), mit(d, "15,00 nF"));
        // R2 of 47 Ω: a short pause after a long pulse.
        EXPECT_EQ(s.ergebnisse(), s.erwartet(" 1,25", "ms", " 489,27", "ns", " 799,89"));
        EXPECT_EQ(s.tastText(), mit(d, "99,96 : 0,04%"));
        EXPECT_TRUE(s.lauf.finde<SvgBildfeld>("I_asta_Multi")->gezeichnet());
        EXPECT_TRUE(s.lauf.finde<SvgBildfeld>("Image4")->gezeichnet());
        EXPECT_FALSE(s.lauf.finde<SvgBildfeld>("I_asta_Multi2")->gezeichnet());
        EXPECT_FALSE(s.lauf.finde<SvgBildfeld>("I_monosta_Multi")->gezeichnet());
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(Ne555Seite, HinweiseUndTexteDerAuswahl)
{
    Seite s;
    const struct {
        const char *name, *text, *hinweis;
    } knoepfe[] = {
        {"RG_NE555_Multiart_0", "astabil", "NE555 als astabiler Multivibrator"},
        {"RG_NE555_Multiart_1", "monostabil", "NE555 als monostabiler Multivibrator"},
        {"RG_NE555_Tast_1", "50% : 50%", "Impuls- und Pausendauer fest eingestellt"},
        {"RG_NE555_Tast_0", nullptr, "Impuls- und Pausendauer einstellbar"},
    };
    for (const auto& k : knoepfe) {
        auto* b = s.lauf.finde<QRadioButton>(k.name);
        if (k.text) {
            EXPECT_EQ(b->text(), k.text);
        }
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(k.hinweis));
        // The caption fits, also the duty ratio in item 0.
        EXPECT_LE(b->sizeHint().width(), b->width()) << k.name;
    }
    EXPECT_EQ(s.gruppe("RG_NE555_Multiart")->title(), " Multivibrator ");
    EXPECT_EQ(s.gruppe("RG_NE555_Tast")->title(), " Impuls- Pausendauer ");
    EXPECT_EQ(s.lauf.finde<QGroupBox>("GB_NE555_Gehaeuse")->title(), QString::fromUtf8(" Gehäuseansicht (Draufsicht) "));
}

TEST(Ne555Seite, AstabilBeliebig)
{
    const struct {
        const char *R1, *R2, *C;
        const char *t1, *t1e, *t2, *t2e, *F, *Fe, *tast;
    } faelle[] = {
        {"120k", "47k", "15n", " 1,74", "ms", " 489,27", "µs", " 448,89", "Hz", "78,04 : 21,96%"},
        {"10k", "10k", "1u", " 13,88", "ms", " 6,94", "ms", " 48,03", "Hz", "66,67 : 33,33%"},
        {"5", "999k", "0,999", " 692,62", "ks", " 692,61", "ks", " 721,90", "nHz", "50,00 : 50,00%"},
        {"5", "5", "1n", " 6,94", "ns", " 3,47", "ns", " 96,06", "MHz", "66,67 : 33,33%"},
    };
    for (char d : Separatoren) {
        Seite s(d);
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.tast) + " " + d);
            s.astabil(f.R1, f.R2, f.C);
            EXPECT_EQ(s.ergebnisse(), s.erwartet(f.t1, f.t1e, f.t2, f.t2e, f.F, f.Fe));
            EXPECT_EQ(s.tastText(), mit(d, f.tast));
        }
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(Ne555Seite, HalbeHalbeBehaeltDieLetzteBeschriftung)
{
    Seite s;
    s.astabil("120k", "47k", "15n");
    s.lauf.klicken("RG_NE555_Tast_1");
    EXPECT_EQ(ansicht(s), "50");
    EXPECT_EQ(s.ergebnisse(), s.erwartet(" 1,25", "ms", " 1,25", "ms", " 400,26"));
    EXPECT_EQ(s.tastText(), "78,04 : 21,96%");
    // R2 is not used here; R1 stands for both resistors.
    s.lauf.eingeben("NE555_E_R1", "10k");
    EXPECT_EQ(s.ergebnisse(), s.erwartet(" 104,10", "µs", " 104,10", "µs", " 4,80", "kHz"));
    EXPECT_EQ(s.tastText(), "78,04 : 21,96%");
    s.lauf.klicken("RG_NE555_Tast_0");
    EXPECT_EQ(ansicht(s), "beliebig");
    EXPECT_EQ(s.tastText(), "54,81 : 45,19%");
}

TEST(Ne555Seite, MonostabilUndJedeArtBehaeltIhreWerte)
{
    Seite s;
    s.astabil("120k", "47k", "15n");
    const Ergebnisse astabil = s.ergebnisse();
    s.lauf.klicken("RG_NE555_Multiart_1");
    EXPECT_EQ(ansicht(s), "mono");
    EXPECT_EQ(s.text("NE555_E_R1"), "10,00 kΩ");
    EXPECT_EQ(s.text("NE555_E_C"), "8,20 nF");
    Ergebnisse e = astabil;
    e.t1 = " 90,20";
    e.t1e = QString::fromUtf8("µs");
    EXPECT_EQ(s.ergebnisse(), e); // t2 and F hidden and unchanged

    s.lauf.eingeben("NE555_E_R1", "22k");
    s.lauf.eingeben("NE555_E_C", "1u");
    EXPECT_EQ(s.daten().mono_R1, 22000);
    EXPECT_EQ(s.daten().mono_C, 1e-6);
    EXPECT_EQ(s.daten().asta_R1, 120000);
    EXPECT_EQ(s.daten().asta_C, 15e-9);
    EXPECT_EQ(s.text("NE555_E_t1"), " 24,20");
    EXPECT_EQ(s.text("NE555_C_t1"), "ms");

    s.lauf.klicken("RG_NE555_Multiart_0");
    EXPECT_EQ(ansicht(s), "beliebig");
    EXPECT_EQ(s.text("NE555_E_R1"), "120,00 kΩ");
    EXPECT_EQ(s.text("NE555_E_C"), "15,00 nF");
    EXPECT_EQ(s.ergebnisse(), astabil);

    // Back from monostable into the 50 % view: diode picture, R2 stays hidden.
    s.lauf.klicken("RG_NE555_Tast_1");
    s.lauf.klicken("RG_NE555_Multiart_1");
    EXPECT_EQ(ansicht(s), "mono");
    EXPECT_EQ(s.text("NE555_E_R1"), "22,00 kΩ");
    s.lauf.klicken("RG_NE555_Multiart_0");
    EXPECT_EQ(ansicht(s), "50");
    EXPECT_EQ(s.text("NE555_E_t1"), " 1,25");
    EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
}

TEST(Ne555Seite, BilderLiegenAufeinanderUndWerdenBeimErstenZeigenGezeichnet)
{
    Seite s;
    auto* a = s.lauf.finde<SvgBildfeld>("I_asta_Multi");
    auto* b = s.lauf.finde<SvgBildfeld>("I_asta_Multi2");
    auto* m = s.lauf.finde<SvgBildfeld>("I_monosta_Multi");
    EXPECT_EQ(a->geometry(), b->geometry());
    EXPECT_EQ(a->geometry(), m->geometry());
    EXPECT_FALSE(b->gezeichnet());
    s.lauf.klicken("RG_NE555_Tast_1");
    QCoreApplication::processEvents(); // the picture is drawn when it is painted
    EXPECT_TRUE(b->gezeichnet());
    EXPECT_FALSE(m->gezeichnet());
    s.lauf.klicken("RG_NE555_Multiart_1");
    QCoreApplication::processEvents();
    EXPECT_TRUE(m->gezeichnet());
    for (auto* bild : {a, b, m, s.lauf.finde<SvgBildfeld>("Image4")})
        EXPECT_TRUE(bild->gezeichnet()) << bild->objectName().toStdString();
}

TEST(Ne555Seite, GrenzenUndMeldungen)
{
    const QString bereichR = QString::fromUtf8("  ist außerhalb\r\rdes gültigen Wertebereiches: 5Ω bis 999kΩ");
    const QString bereichC = QString::fromUtf8("  ist außerhalb\r\rdes gültigen Wertebereiches: 1nF bis 999mF");
    const struct {
        const char *feld, *text, *danach;
        QString meldung;
    } faelle[] = {
        {"NE555_E_C", "1n", "1,00 nF", {}},
        {"NE555_E_C", "0,999", "999,00 mF", {}},
        {"NE555_E_C", "1", nullptr, "Die Eingabe 1" + bereichC},
        {"NE555_E_C", "999p", nullptr, "Die Eingabe 999p" + bereichC},
        {"NE555_E_R2", "4", nullptr, "Die Eingabe 4" + bereichR},
        {"NE555_E_R2", "5", "5,00 Ω", {}},
        {"NE555_E_R1", "999k", "999,00 kΩ", {}},
        {"NE555_E_R1", "1M", nullptr, "Die Eingabe 1M" + bereichR},
        {"NE555_E_R1", "4,99", nullptr, "Die Eingabe 4,99" + bereichR},
        {"NE555_E_R1", "abc", nullptr, "Die eingegebene Zahl abc  ist keine Gleitkommazahl !"},
        {"NE555_E_C", "", nullptr, "Die eingegebene Zahl   ist keine Gleitkommazahl !"},
    };
    Seite s;
    s.astabil("120k", "47k", "15n");
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.text);
        const QString vorher = s.text(f.feld);
        const Ergebnisse ergebnisse = s.ergebnisse();
        const QString tast = s.tastText();
        s.lauf.protokoll.leeren();
        s.lauf.eingeben(f.feld, QString::fromUtf8(f.text));
        if (f.danach) {
            EXPECT_EQ(s.text(f.feld), QString::fromUtf8(f.danach));
            EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
            s.astabil("120k", "47k", "15n"); // back to the example
        } else {
            ASSERT_EQ(s.lauf.protokoll.meldungen.size(), 1);
            EXPECT_EQ(s.lauf.protokoll.meldungen[0].text, f.meldung);
            EXPECT_EQ(s.lauf.protokoll.meldungen[0].titel, "Fehler");
            EXPECT_EQ(s.text(f.feld), vorher);
            EXPECT_EQ(s.ergebnisse(), ergebnisse);
            EXPECT_EQ(s.tastText(), tast);
        }
    }
    EXPECT_EQ(s.daten().asta_R1, 120000);
    EXPECT_EQ(s.daten().asta_C, 15e-9);
    // Either separator key gives the regional one.
    s.lauf.eingeben("NE555_E_C", "2.2u");
    EXPECT_EQ(s.text("NE555_E_C"), QString::fromUtf8("2,20 µF"));
}

TEST(Ne555Seite, UnbestaetigtesR2GibtEineMeldungUndLaesstDieErgebnisse)
{
    Seite s;
    s.astabil("120k", "47k", "15n");
    const Ergebnisse vorher = s.ergebnisse();
    s.lauf.tippen(s.lauf.finde<QLineEdit>("NE555_E_R2"), "zwei k");
    s.lauf.protokoll.leeren();
    s.lauf.eingeben("NE555_E_C", "22n");
    ASSERT_EQ(s.lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(s.lauf.protokoll.meldungen[0].text.contains("\"Widerstand R2\""))
        << s.lauf.protokoll.meldungen[0].text.toStdString();
    EXPECT_TRUE(s.lauf.protokoll.meldungen[0].text.contains("\"zwei k\""));
    EXPECT_EQ(s.ergebnisse(), vorher);
    EXPECT_EQ(s.tastText(), "78,04 : 21,96%");
    EXPECT_EQ(s.daten().asta_C, 22e-9); // the confirmed value is taken

    // The views that do not use R2 compute without complaint.
    s.lauf.protokoll.leeren();
    s.lauf.klicken("RG_NE555_Tast_1");
    EXPECT_EQ(s.text("NE555_E_t1"), " 1,83");
    s.lauf.klicken("RG_NE555_Multiart_1");
    EXPECT_EQ(s.text("NE555_E_t1"), " 90,20");
    EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    s.lauf.klicken("RG_NE555_Multiart_0");
    s.lauf.klicken("RG_NE555_Tast_0");
    EXPECT_EQ(s.lauf.protokoll.meldungen.size(), 1);
    EXPECT_EQ(s.text("NE555_E_R2"), "zwei k");
}

TEST(Ne555Seite, WerteUeberstehenDenNeustart)
{
    Seite s;
    s.astabil("33k", "4,7k", "100n");
    s.lauf.klicken("RG_NE555_Tast_1");
    s.lauf.klicken("RG_NE555_Multiart_1");
    s.lauf.eingeben("NE555_E_R1", "68k");
    s.lauf.eingeben("NE555_E_C", "2,2u");

    const auto pruefen = [](Seite& t, char d) {
        SCOPED_TRACE(d);
        t.zeigen();
        EXPECT_EQ(t.daten().asta_R1, 33000);
        EXPECT_EQ(t.daten().mono_R1, 68000);
        EXPECT_EQ(t.daten().asta_C, 1e-7);
        EXPECT_EQ(t.daten().mono_C, 2.2e-6);
        EXPECT_EQ(t.art(), 1);
        EXPECT_EQ(t.tast(), 1);
        EXPECT_EQ(ansicht(t), "mono");
        EXPECT_EQ(t.text("NE555_E_R1"), mit(d, "68,00 kΩ"));
        EXPECT_EQ(t.text("NE555_E_C"), mit(d, "2,20 µF"));
        EXPECT_EQ(t.text("NE555_E_t1"), mit(d, " 164,56"));
        EXPECT_EQ(t.text("NE555_C_t1"), "ms");
        EXPECT_EQ(t.text("NE555_E_R2"), mit(d, "4,70 kΩ"));
        EXPECT_EQ(t.tastText(), mit(d, "88,92 : 11,08%"));
        t.lauf.klicken("RG_NE555_Multiart_0");
        EXPECT_EQ(ansicht(t), "50");
        EXPECT_EQ(t.text("NE555_E_R1"), mit(d, "33,00 kΩ"));
        t.lauf.klicken("RG_NE555_Tast_0");
        EXPECT_EQ(t.ergebnisse(), t.erwartet(" 2,62", "ms", " 326,18", "µs", " 339,84"));
        EXPECT_TRUE(t.lauf.protokoll.meldungen.isEmpty());
    };
    s.lauf.neuStarten();
    pruefen(s, ',');
    s.lauf.klicken("RG_NE555_Tast_1");
    s.lauf.klicken("RG_NE555_Multiart_1");

    // Written under ",", read under ".".
    s.lauf.beenden();
    Seite punkt('.');
    punkt.lauf.beenden();
    std::filesystem::copy_file(s.lauf.ordner() / "OhmexV121.ini", punkt.lauf.ordner() / "OhmexV121.ini",
                               std::filesystem::copy_options::overwrite_existing);
    punkt.lauf.starten();
    pruefen(punkt, '.');
}

TEST(Ne555Seite, EinstellungenWerdenMitIhremFeldtextGeschrieben)
{
    Seite s;
    s.astabil("120k", "47k", "15n");
    s.lauf.tippen(s.lauf.finde<QLineEdit>("NE555_E_R1"), "noch nicht");
    s.lauf.beenden();
    std::ifstream ein(s.lauf.ordner() / "OhmexV121.ini", std::ios::binary);
    const std::string datei((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    const auto anfang = datei.find("[NE555]\r\n");
    ASSERT_NE(anfang, std::string::npos);
    const std::string abschnitt = datei.substr(anfang, datei.find("\r\n\r\n", anfang) - anfang);
    EXPECT_EQ(abschnitt, "[NE555]\r\nastabil_R1=120000\r\nmonostabil_R1=10000\r\nastabil_C=1,5E-8\r\n"
                         "monostabil_C=8,2E-9\r\nEingabe_R1=noch nicht\r\nEingabe_R2=47,00 k\u2126\r\n"
                         "Eingabe_C=15,00 nF\r\nTast=78,04 : 21,96%\r\nasta_mono=0\r\nTastverh=0");
}

TEST(Ne555Seite, EinstellungenMitFehlendenOderUngueltigenSchluesseln)
{
    const struct {
        const char* abschnitt;
        int art, tast;
        const char *R1, *C, *R2, *tastText, *t1, *t1e;
    } faelle[] = {
        // No section: monostable with its R1 and the stored defaults.
        {"", 1, 1, "10,00 kΩ", "15,00 nF", "47000,00", "30,00", " 165,00", "µs"},
        {"[NE555]\r\nasta_mono=-1\r\nTastverh=-1\r\n", 1, 0, "10,00 kΩ", "15,00 nF", "47000,00", "30,00", " 165,00",
         "µs"},
        {"[NE555]\r\nasta_mono=0\r\nTastverh=7\r\nTast=x\r\n", 0, 1, "120,00 kΩ", "8,20 nF", "47000,00", "x",
         " 682,90", "µs"},
        // The caption is read after the calculation and shows what was stored.
        {"[NE555]\r\nasta_mono=0\r\nTastverh=0\r\nEingabe_R2=1k\r\nTast=12,5\r\n", 0, 0, "120,00 kΩ", "8,20 nF", "1k",
         "12,5", " 688,59", "µs"},
        {"[NE555]\r\nasta_mono=9\r\nastabil_C=1e-6\r\nmonostabil_R1=1000\r\n", 1, 1, "1,00 kΩ", "15,00 nF", "47000,00",
         "30,00", " 16,50", "µs"},
    };
    Seite s;
    s.lauf.beenden();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abschnitt);
        std::ofstream(s.lauf.ordner() / "OhmexV121.ini", std::ios::binary)
            << "[Dezimalseparator]\r\nDezimals=,\r\n" << f.abschnitt;
        s.lauf.protokoll.leeren();
        s.lauf.starten();
        s.zeigen();
        EXPECT_EQ(s.art(), f.art);
        EXPECT_EQ(s.tast(), f.tast);
        EXPECT_EQ(s.text("NE555_E_R1"), QString::fromUtf8(f.R1));
        EXPECT_EQ(s.text("NE555_E_C"), QString::fromUtf8(f.C));
        EXPECT_EQ(s.text("NE555_E_R2"), QString::fromUtf8(f.R2));
        EXPECT_EQ(s.tastText(), QString::fromUtf8(f.tastText));
        EXPECT_EQ(s.text("NE555_E_t1"), f.t1);
        EXPECT_EQ(s.text("NE555_C_t1"), QString::fromUtf8(f.t1e));
        EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(Ne555Seite, JedeAnsichtPasstAufDieSeite)
{
    Seite s;
    s.astabil("120k", "47k", "15n");
    QWidget* innen = s.lauf.finde<QWidget>("TabSheet9_Innen");
    const QRect hilfe =
        s.lauf.finde<QWidget>("LHilfe_NE555")->geometry().united(s.lauf.finde<QWidget>("IHilfe_NE555")->geometry());
    const QRect enter = s.lauf.finde<QWidget>("TabSheet9_EnterHinweis")->geometry();
    for (const auto& [knopf, name] : {std::pair{"RG_NE555_Tast_0", "ne555_astabil"},
                                      std::pair{"RG_NE555_Tast_1", "ne555_astabil_5050"},
                                      std::pair{"RG_NE555_Multiart_1", "ne555_monostabil"}}) {
        s.lauf.klicken(knopf);
        Bild_speichern(s.lauf.fenster(), name);
        const QList<QWidget*> kinder = innen->findChildren<QWidget*>();
        for (QWidget* w : kinder) {
            if (!w->isVisible() || w->objectName().isEmpty() || w == innen)
                continue;
            const QRect lage(w->mapTo(innen, QPoint(0, 0)), w->size());
            const std::string n = w->objectName().toStdString();
            EXPECT_TRUE(innen->rect().contains(lage)) << n;
            if (!w->objectName().contains("Hilfe")) {
                EXPECT_FALSE(lage.intersects(hilfe)) << n;
                if (w->parentWidget() == innen && w->geometry() != enter) {
                    EXPECT_FALSE(lage.intersects(enter)) << n;
                }
            }
            // Captions and results are not cut off.
            if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull()) {
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << n;
            }
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()) + 8, e->width()) << n;
            }
            if (auto* k = qobject_cast<QGroupBox*>(w)) {
                EXPECT_LT(k->fontMetrics().horizontalAdvance(k->title()) + 16, k->width()) << n;
            }
        }
    }
}

TEST(Ne555Seite, NullImVonHandGeschriebenenAbschnittZeigtKeinINF)
{
    Programmlauf lauf;
    lauf.beenden();
    std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
        << "\xEF\xBB\xBF[NE555]\r\nastabil_R1=120000\r\nastabil_C=0\r\nasta_mono=0\r\nTastverh=0\r\n";
    lauf.protokoll.leeren();
    lauf.starten();
    for (const char* feld : {"NE555_E_F", "NE555_E_t1", "NE555_E_t2"}) {
        const QString t = lauf.finde<QLineEdit>(feld)->text();
        EXPECT_FALSE(t.contains("INF") || t.contains("NAN")) << feld << " " << t.toStdString();
    }
    EXPECT_EQ(lauf.finde<QLineEdit>("NE555_E_F")->text(), QString::fromUtf8("\u2014"));
    const QString tast = lauf.finde<QRadioButton>("RG_NE555_Tast_0")->text();
    EXPECT_FALSE(tast.contains("NAN") || tast.contains("INF")) << tast.toStdString();
}
