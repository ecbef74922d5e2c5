// The page "konst. Stromquelle": the four circuits in both drawings, the fields with their
// ranges, the results with the note for a too small supply, the transfers and the section [kStrom].

#include "harness.h"
#include "texte.h"

#include "ui/bilder.h"
#include "ui/radiogruppe.h"
#include "ui/seiten/konstantstromseite.h"
#include "ui/seitenreiter.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>
#include <gtest/gtest.h>

namespace {

const QString Ohm = QString::fromUtf8("\u2126");
const char* const Bilder[] = {"I_2Trans_npn", "I_2Trans_pnp", "I_2Dioden_npn", "I_2Dioden_pnp",
                              "I_JFET_n",     "I_JFET_p",     "I_ZDiode_npn",  "I_ZDiode_pnp"};

struct Seite {
    explicit Seite(Programmlauf& lauf) : lauf(lauf) {}
    Programmlauf& lauf;

    KonstantstromSeite* seite() const { return lauf.finde<KonstantstromSeite>("TabSheet10"); }
    RadioGruppe* schaltung() const { return lauf.finde<RadioGruppe>("RG_kStrom_Schaltung"); }
    RadioGruppe* bildwahl() const { return lauf.finde<RadioGruppe>("RG_kStrom_npnpnp"); }
    QString text(const char* name) const
    {
        if (auto* e = lauf.finde<QLineEdit>(name))
            return e->text();
        return lauf.finde<QLabel>(name)->text();
    }
    // Field and unit label of a result, e.g. " 9,60|kΩ".
    QString ergebnis(const char* r) const
    {
        return text(qPrintable(QStringLiteral("kStrom_E_") + r)) + "|"
               + text(qPrintable(QStringLiteral("kStrom_C_") + r));
    }
    bool sichtbar(const char* name) const { return lauf.finde<QWidget>(name)->isVisibleTo(seite()); }
    // The names of the shown circuit pictures.
    QStringList gezeigteBilder() const
    {
        QStringList s;
        for (const char* b : Bilder)
            if (sichtbar(b))
                s << b;
        return s;
    }
    // Paints the window as the screen would.
    void zeichnen() const { lauf.fenster()->grab(); }
    int seitenIndex() const { return lauf.finde<Seitenreiter>("PageControl1")->currentIndex(); }
};

} // namespace

TEST(KonstantstromSeite, ErsterStartZeigtZweiTransistorenNpn)
{
    for (char d : {',', '.'}) {
        SCOPED_TRACE(d);
        Programmlauf lauf(d);
        Seite s(lauf);
        EXPECT_EQ(s.seitenIndex(), 6);
        EXPECT_EQ(s.text("kStrom_E_U"), mit(d, "12,00 V"));
        EXPECT_EQ(s.text("kStrom_E_I"), mit(d, "10,00 mA"));
        EXPECT_EQ(s.text("kStrom_E_Iq"), mit(d, "1,00 mA"));
        // The view writes the prefix text and then " V".
        EXPECT_EQ(s.text("kStrom_E_Uf"), mit(d, "1,20  V"));
        EXPECT_EQ(s.ergebnis("R1"), mit(d, " 120,00|") + Ohm);
        EXPECT_EQ(s.ergebnis("R2"), mit(d, " 9,60|k") + Ohm);
        EXPECT_EQ(s.ergebnis("RL"), mit(d, " 980,00|") + Ohm);
        EXPECT_EQ(s.schaltung()->ItemIndex(), 0);
        EXPECT_EQ(s.bildwahl()->ItemIndex(), 0);
        // The circuit was chosen without its click, so the drawing items keep their design captions.
        EXPECT_EQ(s.bildwahl()->eintrag(0)->text(), "npn Transistor");
        EXPECT_EQ(s.gezeigteBilder(), QStringList{"I_2Trans_npn"});
        const auto k = s.seite()->kStrom;
        EXPECT_EQ(k.Trans, 1.2);
        EXPECT_EQ(k.Dioden, 1.4);
        EXPECT_EQ(k.JFET, 3.2);
        EXPECT_EQ(k.ZDiode, 2.5);
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join("\n").toStdString();
    }
}

TEST(KonstantstromSeite, SchaltungenUndAnsichten)
{
    Programmlauf lauf(',');
    Seite s(lauf);
    s.zeichnen();
    // Only the picture on screen has been drawn.
    for (const char* b : Bilder)
        EXPECT_EQ(!lauf.finde<SvgBildfeld>(b)->gezeichnet(), QString(b) != "I_2Trans_npn") << b;

    const struct {
        int eintrag;
        const char *punkt0, *punkt1, *npn, *pnp, *bezeichnung, *index;
        int links;
        bool querstrom, r2;
        const char *uf, *R1, *R2, *RL;
    } faelle[] = {
        {1, "npn-Transistor", "pnp-Transistor", "I_2Dioden_npn", "I_2Dioden_pnp", "2 x Dioden U", "f", 112, true, true,
         "1,40  V", " 70,00|", " 10,60|k", " 1,03|k"},
        {2, "n-Kanal FET", "p-Kanal FET", "I_JFET_n", "I_JFET_p", "J-FET U", "GS", 86, false, false, "3,20  V",
         " 320,00|", nullptr, " 680,00|"},
        {3, "npn-Transistor", "pnp-Transistor", "I_ZDiode_npn", "I_ZDiode_pnp", "Z-Diode U", "Z", 98, true, true,
         "2,50  V", " 180,00|", " 9,50|k", " 920,00|"},
        {0, "npn-Transistore", "pnp-Transistore", "I_2Trans_npn", "I_2Trans_pnp", "Spannung U", "BE", 110, true, true,
         "1,20  V", " 120,00|", " 9,60|k", " 980,00|"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        lauf.klicken(QStringLiteral("RG_kStrom_Schaltung_%1").arg(f.eintrag));
        for (int bild : {0, 1}) {
            lauf.klicken(QStringLiteral("RG_kStrom_npnpnp_%1").arg(bild));
            EXPECT_EQ(s.seite()->kStrom1 + s.seite()->kStrom2, 10 * f.eintrag + bild);
            EXPECT_EQ(s.gezeigteBilder(), QStringList{bild ? f.pnp : f.npn});
            EXPECT_EQ(s.bildwahl()->eintrag(0)->text(), f.punkt0);
            EXPECT_EQ(s.bildwahl()->eintrag(1)->text(), f.punkt1);
            EXPECT_EQ(s.text("Label176"), f.bezeichnung);
            EXPECT_EQ(s.text("Label162"), f.index);
            EXPECT_EQ(lauf.finde<QLabel>("Label162")->x(), f.links);
            for (const char* w : {"Label164", "Label165", "kStrom_E_Iq"})
                EXPECT_EQ(s.sichtbar(w), f.querstrom) << w;
            for (const char* w : {"Label21", "kStrom_E_R2", "kStrom_C_R2", "BitBtn6"})
                EXPECT_EQ(s.sichtbar(w), f.r2) << w;
            EXPECT_EQ(s.text("kStrom_E_Uf"), f.uf);
            EXPECT_EQ(s.ergebnis("R1"), f.R1 + Ohm);
            if (f.R2) {
                EXPECT_EQ(s.ergebnis("R2"), f.R2 + Ohm);
            }
            EXPECT_EQ(s.ergebnis("RL"), f.RL + Ohm);
        }
        lauf.klicken("RG_kStrom_npnpnp_0");
    }
    Bild_speichern(lauf.fenster(), "kstrom_2trans_npn");
    for (const char* name : {"RG_kStrom_Schaltung_2", "RG_kStrom_npnpnp_1"})
        lauf.klicken(name);
    Bild_speichern(lauf.fenster(), "kstrom_jfet_p");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(KonstantstromSeite, SpannungDerSchaltungGehoertIhrerSchaltung)
{
    Programmlauf lauf(',');
    Seite s(lauf);
    lauf.klicken("RG_kStrom_Schaltung_3");
    lauf.eingeben("kStrom_E_Uf", "1.5");
    EXPECT_EQ(s.text("kStrom_E_Uf"), "1,50 V");
    EXPECT_EQ(s.seite()->kStrom.ZDiode, 1.5);
    EXPECT_EQ(s.seite()->kStrom.Dioden, 1.4);
    EXPECT_EQ(s.ergebnis("R1"), " 80,00|" + Ohm);
    lauf.klicken("RG_kStrom_Schaltung_1");
    EXPECT_EQ(s.text("kStrom_E_Uf"), "1,40  V");
    EXPECT_EQ(s.ergebnis("R1"), " 70,00|" + Ohm);
    lauf.klicken("RG_kStrom_Schaltung_3");
    EXPECT_EQ(s.text("kStrom_E_Uf"), "1,50  V");

    // The calculation takes the record, never the field's text.
    lauf.tippen(lauf.finde<QLineEdit>("kStrom_E_Uf"), "0,9");
    lauf.eingeben("kStrom_E_U", "12");
    EXPECT_EQ(s.ergebnis("R1"), " 80,00|" + Ohm);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(KonstantstromSeite, AbgelehnteEingaben)
{
    Programmlauf lauf(',');
    Seite s(lauf);
    const struct {
        const char* feld;
        const char* text;
        const char* meldung;
    } faelle[] = {
        {"kStrom_E_U", "0", "Die Eingabe 0  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 100nV bis 999kV"},
        {"kStrom_E_U", "1M", "Die Eingabe 1M  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 100nV bis 999kV"},
        {"kStrom_E_I", "100M", "Die Eingabe 100M  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 1\u00B5A bis "
                               "99,9MA"},
        {"kStrom_E_Iq", "0,5u", "Die Eingabe 0,5u  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 1\u00B5A bis "
                                "99,9MA"},
        {"kStrom_E_Uf", "2,1", "Die Eingabe  2,1V  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 400mV bis 2V"},
        {"kStrom_E_Uf", "399m", "Die Eingabe  399mV  ist au\u00DFerhalb\r\rdes g\u00FCltigen Wertebereiches: 400mV bis "
                                "2V"},
        {"kStrom_E_I", "zehn", "Die eingegebene Zahl zehn  ist keine Gleitkommazahl !"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString vorher = s.text(f.feld);
        const QString r1 = s.ergebnis("R1"), rl = s.ergebnis("RL");
        const auto k = s.seite()->kStrom;
        lauf.protokoll.leeren();
        lauf.eingeben(f.feld, f.text);
        EXPECT_EQ(lauf.protokoll.texte(), QStringList{QString::fromUtf8(f.meldung)});
        EXPECT_EQ(s.text(f.feld), vorher);
        EXPECT_EQ(s.ergebnis("R1"), r1);
        EXPECT_EQ(s.ergebnis("RL"), rl);
        EXPECT_EQ(s.seite()->kStrom.Trans, k.Trans);
    }
    // The limits themselves are accepted.
    lauf.protokoll.leeren();
    lauf.eingeben("kStrom_E_Uf", "0,4");
    lauf.eingeben("kStrom_E_Uf", "2");
    lauf.eingeben("kStrom_E_U", "999k");
    lauf.eingeben("kStrom_E_I", "1u");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join("\n").toStdString();
    EXPECT_EQ(s.text("kStrom_E_Uf"), "2,00 V");
    EXPECT_EQ(s.text("kStrom_E_I"), QString::fromUtf8("1,00 \u00B5A"));
}

TEST(KonstantstromSeite, UnbestaetigterTextEinesAnderenFeldes)
{
    Programmlauf lauf(',');
    Seite s(lauf);
    lauf.tippen(lauf.finde<QLineEdit>("kStrom_E_I"), "viel");
    lauf.klicken("RG_kStrom_Schaltung_1");
    ASSERT_EQ(lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains("\"konst. Strom I\"")) << lauf.protokoll.texte()[0].toStdString();
    EXPECT_TRUE(lauf.protokoll.meldungen[0].text.contains("\"viel\""));
    EXPECT_EQ(s.ergebnis("R1"), " 120,00|" + Ohm);

    // A hidden cross-current field is no part of the J-FET calculation.
    lauf.protokoll.leeren();
    lauf.eingeben("kStrom_E_I", "10m");
    lauf.tippen(lauf.finde<QLineEdit>("kStrom_E_Iq"), "?");
    lauf.klicken("RG_kStrom_Schaltung_2");
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    EXPECT_EQ(s.ergebnis("R1"), " 320,00|" + Ohm);
}

TEST(KonstantstromSeite, ZuKleineSpannungGibtHinweisUndNichtsZuUebergeben)
{
    Programmlauf lauf(',');
    Seite s(lauf);
    lauf.eingeben("kStrom_E_U", "2");
    EXPECT_EQ(s.ergebnis("R1"), " 120,00|" + Ohm);
    EXPECT_EQ(s.ergebnis("R2"), "U zu klein|");
    EXPECT_EQ(s.ergebnis("RL"), "U zu klein|");
    auto* knopf = lauf.finde<QPushButton>("BitBtn6");
    EXPECT_FALSE(knopf->isEnabled());
    lauf.klicken("BitBtn6");
    EXPECT_EQ(s.seitenIndex(), 6);
    Bild_speichern(lauf.fenster(), "kstrom_zu_klein");

    // Diodes below the base-emitter drop leave nothing for R1.
    lauf.klicken("RG_kStrom_Schaltung_1");
    lauf.eingeben("kStrom_E_Uf", "0,5");
    EXPECT_EQ(s.ergebnis("R1"), "Uf zu klein|");
    EXPECT_FALSE(lauf.finde<QPushButton>("BitBtn5")->isEnabled());

    lauf.eingeben("kStrom_E_U", "12");
    EXPECT_TRUE(knopf->isEnabled());
    EXPECT_EQ(s.ergebnis("R2"), " 11,50|k" + Ohm);
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(KonstantstromSeite, UebergabeAnDieToleranzseite)
{
    const struct {
        const char* knopf;
        const char* wert;
    } faelle[] = {{"BitBtn5", "120,00 \u2126"}, {"BitBtn6", "9,60 k\u2126"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Programmlauf lauf(',');
        Seite s(lauf);
        lauf.klicken(f.knopf);
        EXPECT_EQ(s.seitenIndex(), 1);
        EXPECT_EQ(lauf.finde<QLineEdit>("Toleranz_E_Wert")->text(), QString::fromUtf8(f.wert));
        EXPECT_EQ(lauf.finde<RadioGruppe>("RG_Toleranzen_Auswahl")->ItemIndex(), 0);
    }
}

TEST(KonstantstromSeite, WerteUeberstehenDenNeustart)
{
    for (char d : {',', '.'}) {
        SCOPED_TRACE(d);
        Programmlauf lauf(d);
        Seite s(lauf);
        lauf.klicken("RG_kStrom_Schaltung_3");
        lauf.klicken("RG_kStrom_npnpnp_1");
        lauf.eingeben("kStrom_E_Uf", "1,8");
        lauf.eingeben("kStrom_E_U", "24");
        lauf.tippen(lauf.finde<QLineEdit>("kStrom_E_I"), "5 mA");
        lauf.neuStarten();

        Seite t(lauf);
        EXPECT_EQ(t.schaltung()->ItemIndex(), 3);
        EXPECT_EQ(t.bildwahl()->ItemIndex(), 1);
        EXPECT_EQ(t.bildwahl()->eintrag(1)->text(), "pnp-Transistor");
        EXPECT_EQ(t.gezeigteBilder(), QStringList{"I_ZDiode_pnp"});
        EXPECT_EQ(t.seite()->kStrom.ZDiode, 1.8);
        EXPECT_EQ(t.text("kStrom_E_U"), mit(d, "24,00 V"));
        EXPECT_EQ(t.text("kStrom_E_I"), "5 mA"); // saved as typed
        EXPECT_EQ(t.text("kStrom_E_Uf"), mit(d, "1,80  V"));
        // R1 = (1.8 - 0.7) / 5 mA, computed from the unconfirmed but readable text.
        EXPECT_EQ(t.ergebnis("R1"), mit(d, " 220,00|") + Ohm);
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty()) << lauf.protokoll.texte().join("\n").toStdString();

        std::ifstream datei(lauf.ordner() / "OhmexV121.ini", std::ios::binary);
        const std::string ini{std::istreambuf_iterator<char>(datei), {}};
        const std::string erwartet = mit(d, "[kStrom]\r\nEingabe_U=24,00 V\r\nEingabe_I=5 mA\r\nEingabe_Iq=1,00 mA\r\n"
                                            "Eingabe_Uf=1,80 V\r\nSchaltung=3\r\nnpn_pnp=1\r\n")
                                         .toStdString();
        EXPECT_NE(ini.find(erwartet), std::string::npos) << ini;
    }
}

TEST(KonstantstromSeite, EinstellungenMitFehlendenOderUnsinnigenSchluesseln)
{
    Programmlauf lauf(',');
    lauf.beenden();
    std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
        << "[kStrom]\r\nSchaltung=-4\r\nnpn_pnp=7\r\n[Dezimalseparator]\r\nDezimals=.\r\n";
    lauf.starten();
    Seite s(lauf);
    EXPECT_EQ(s.schaltung()->ItemIndex(), 0);
    EXPECT_EQ(s.bildwahl()->ItemIndex(), 1);
    EXPECT_EQ(s.text("kStrom_E_U"), "12,00");
    EXPECT_EQ(s.text("kStrom_E_I"), "0,01");
    EXPECT_EQ(s.gezeigteBilder(), QStringList{"I_2Trans_pnp"});
    // Without a unit the texts are volts and amperes: R1 = 1.2 V / 10 mA.
    EXPECT_EQ(s.ergebnis("R1"), " 120,00|" + Ohm);
}

TEST(KonstantstromSeite, UnbestaetigterUnlesbarerTextWirdNichtGespeichert)
{
    // A text left without Enter that the field cannot take is not what the file keeps: the
    // last accepted text is, so the next start neither complains nor loses the pages after it.
    Programmlauf lauf(',');
    lauf.eingeben("kStrom_E_U", "15");
    lauf.tippen(lauf.finde<QLineEdit>("kStrom_E_U"), "zwoelf");
    lauf.neuStarten();
    EXPECT_TRUE(lauf.protokoll.meldungen.empty()) << lauf.protokoll.texte().join("\n").toStdString();
    EXPECT_EQ(lauf.finde<QLineEdit>("kStrom_E_U")->text(), "15,00 V");
    // A text it can take is kept as it stands, confirmed or not.
    lauf.tippen(lauf.finde<QLineEdit>("kStrom_E_U"), "9");
    lauf.neuStarten();
    EXPECT_TRUE(lauf.protokoll.meldungen.empty()) << lauf.protokoll.texte().join("\n").toStdString();
    EXPECT_EQ(lauf.finde<QLineEdit>("kStrom_E_U")->text(), "9");
}

TEST(KonstantstromSeite, SchaltbildErstWennDieSeiteErscheint)
{
    Programmlauf lauf(',');
    Seite s(lauf);
    lauf.klicken("RG_kStrom_Schaltung_1");
    lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(1);
    lauf.neuStarten();
    s.zeichnen();
    for (const char* b : Bilder)
        EXPECT_FALSE(lauf.finde<SvgBildfeld>(b)->gezeichnet()) << b;
    lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(6);
    s.zeichnen();
    for (const char* b : Bilder)
        EXPECT_EQ(!lauf.finde<SvgBildfeld>(b)->gezeichnet(), QString(b) != "I_2Dioden_npn") << b;
}
