// The page "Toleranz (E-Reihen)": value field, series and kind choice, the two result
// lists, transfers from other pages and the settings section [Toleranz].

#include "harness.h"
#include "texte.h"

#include "ui/radiogruppe.h"
#include "ui/seiten/toleranzseite.h"
#include "ui/seitenreiter.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <fstream>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const QString Ohm = QString::fromUtf8("\u2126");
const QColor Gruen(0, 128, 0);
const QColor Dunkelrot(128, 0, 0);

// A text written with "," in the separator of the run.

// Everything the page shows, to compare before and after.
struct Anzeige {
    QString feld, unten, oben, titelParallel, titelReihe, parallel, reihe, fett;
    int reihenIndex, art;
    bool operator==(const Anzeige&) const = default;
};

struct Toleranzseite {
    explicit Toleranzseite(Programmlauf& lauf) : lauf(lauf) {}
    Programmlauf& lauf;

    ToleranzSeite* seite() const { return lauf.finde<ToleranzSeite>("TabSheet5"); }
    QLineEdit* feld() const { return lauf.finde<QLineEdit>("Toleranz_E_Wert"); }
    RadioGruppe* reihen() const { return lauf.finde<RadioGruppe>("RG_Toleranzen_EReihen"); }
    RadioGruppe* arten() const { return lauf.finde<RadioGruppe>("RG_Toleranzen_Auswahl"); }
    QTextEdit* parallel() const { return lauf.finde<QTextEdit>("RE_Toleranz_parallel"); }
    QTextEdit* reihe() const { return lauf.finde<QTextEdit>("RE_Toleranz_seriell"); }
    QString text(const char* label) const { return lauf.finde<QLabel>(label)->text(); }
    QString titel(const char* kasten) const { return lauf.finde<QGroupBox>(kasten)->title(); }
    Seitenreiter* reiter() const { return lauf.finde<Seitenreiter>("PageControl1"); }

    void zeigen() const { reiter()->setCurrentIndex(1); }

    // "1" per bold series button, E3 first.
    QString fett() const
    {
        QString s;
        for (int i = 0; i < 6; ++i)
            s += reihen()->eintragFett(i) ? '1' : '0';
        return s;
    }

    Anzeige anzeige() const
    {
        return {feld()->text(),        text("Tol_unten"),         text("Tol_oben"),
                titel("GB_Toleranzen_Parallel"), titel("GB_Toleranzen_Reihe"), parallel()->toPlainText(),
                reihe()->toPlainText(), fett(), reihen()->ItemIndex(), arten()->ItemIndex()};
    }
};

QStringList zeilen(const QTextEdit* e)
{
    return e->toPlainText().split('\n', Qt::SkipEmptyParts);
}

QList<QColor> farben(const QTextEdit* e)
{
    QList<QColor> f;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            f << b.begin().fragment().charFormat().foreground().color();
    return f;
}

// The deviation column of a line ("-1,32%") as a number.
double abweichung(const QString& zeile, char dezimal)
{
    QString t = zeile.section('\t', 3).chopped(1);
    t.replace(QChar(dezimal), '.');
    return t.toDouble();
}

QString kombinationen(const char* art, int n)
{
    return QString::fromUtf8(" %1 =  %2 mögliche Kombinationen ").arg(art).arg(n);
}

} // namespace

TEST(ToleranzSeite, ErsterStartSuchtHundertfuenfzigOhmInE12)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Toleranzseite t(lauf);
        EXPECT_EQ(t.feld()->text(), mit(dezimal, "150,00 ") + Ohm);
        EXPECT_EQ(t.reihen()->ItemIndex(), 2);
        EXPECT_EQ(t.arten()->ItemIndex(), 0);
        EXPECT_DOUBLE_EQ(t.seite()->maxF, 10);
        EXPECT_EQ(t.fett(), "011101");
        EXPECT_EQ(t.text("Tol_unten"), mit(dezimal, "120,00 ") + Ohm);
        EXPECT_EQ(t.text("Tol_oben"), mit(dezimal, "180,00 ") + Ohm);
        const QStringList p = zeilen(t.parallel()), r = zeilen(t.reihe());
        ASSERT_FALSE(p.isEmpty());
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(t.titel("GB_Toleranzen_Parallel"), kombinationen("Parallelsch.", p.size()));
        EXPECT_EQ(t.titel("GB_Toleranzen_Reihe"), kombinationen("Reihensch.", r.size()));
        // The search ran while the page was the active one: values below 1000 carry the unit.
        EXPECT_TRUE(p.join("").contains(Ohm));
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(ToleranzSeite, HinweiseUndBeschriftungen)
{
    Programmlauf lauf;
    Toleranzseite t(lauf);
    struct Hinweis {
        const char* name;
        const char* text;
    };
    for (const Hinweis& h :
         {Hinweis{"Toleranz_E_Wert", "Eingabe der Wertes des Bauteils"},
          {"Tol_unten", "nächst kleinerer Wert in der eingestellten E-Reihe"},
          {"Tol_oben", "nächst größerer Wert in der eingestellten E-Reihe"},
          {"RG_Toleranzen_EReihen", "E-Reihe auswählen - fett gedruckt = Bauteilwert in dieser E-Reihe enthalten"},
          {"RG_Toleranzen_Auswahl", "Widerstand, Spule oder Kondensator auswählen"},
          {"RG_Toleranzen_EReihen_0", ">20%"}, {"RG_Toleranzen_EReihen_5", "1%"},
          {"RG_Toleranzen_Auswahl_1", "Spulen auswählen"},
          {"I_Toleranz_par_L", "Parallelschaltung von zwei Bauteilen"},
          {"I_Toleranz_ser_C", "Reihenschaltung von zwei Bauteilen"}}) {
        auto* w = lauf.finde<QWidget>(h.name);
        ASSERT_NE(w, nullptr) << h.name;
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(h.text)) << h.name;
    }
    EXPECT_EQ(t.reihen()->title(), " E-Reihen ");
    EXPECT_EQ(t.arten()->title(), " Auswahl ");
    const QStringList reihen = {"E 3", "E 6", "E 12", "E 24", "E 48", "E 96"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.reihen()->eintrag(i)->text(), reihen[i]);
    EXPECT_EQ(t.arten()->eintrag(2)->text(), "C");
    EXPECT_EQ(t.feld()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(t.parallel()->isReadOnly());
    EXPECT_TRUE(t.reihe()->isReadOnly());
    EXPECT_EQ(t.parallel()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(ToleranzSeite, EingabeMarkiertReihenUndZeigtDieNachbarwerte)
{
    struct Fall {
        const char* getippt;
        const char* feld;
        const char* fett;
        const char* unten;
        const char* oben;
    };
    // Kind R in E12; only the digits of the typed text decide the bold series.
    const Fall faelle[] = {
        {"4,7k", "4,70 k", "111100", "3,90 k", "5,60 k"},
        {"4.7k", "4,70 k", "111100", "3,90 k", "5,60 k"},
        {"5k", "5,00 k", "000000", "4,70 k", "5,60 k"},
        {"100", "100,00 ", "111111", "82,00 ", "120,00 "},
        {"1000", "1,00 k", "111111", "820,00 ", "1,20 k"},
        {"0,1", "100,00 m", "111111", "82,00 m", "120,00 m"},
        {"470", "470,00 ", "111100", "390,00 ", "560,00 "},
        {"4,7e3", "4,70 k", "000000", "3,90 k", "5,60 k"},
        {"1e27", "1000,00 Y", "000011", "820,00 Y", "1200,00 Y"},
        {"1e-27", "1,00E-27 ", "000011", "8,20E-28 ", "1,20E-27 "},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Toleranzseite t(lauf);
        t.zeigen();
        for (const Fall& f : faelle) {
            lauf.eingeben(t.feld(), QString::fromUtf8(f.getippt));
            EXPECT_EQ(t.feld()->text(), mit(dezimal, f.feld) + Ohm) << f.getippt;
            EXPECT_EQ(t.fett(), f.fett) << f.getippt;
            EXPECT_EQ(t.text("Tol_unten"), mit(dezimal, f.unten) + Ohm) << f.getippt;
            EXPECT_EQ(t.text("Tol_oben"), mit(dezimal, f.oben) + Ohm) << f.getippt;
            EXPECT_FALSE(zeilen(t.parallel()).isEmpty()) << f.getippt;
            EXPECT_FALSE(zeilen(t.reihe()).isEmpty()) << f.getippt;
        }
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(ToleranzSeite, AndereReiheAendertListenNachbarnUndTitelAberNichtDieMarken)
{
    struct Fall {
        int reihe;
        double maxF;
        const char* unten;
        const char* oben;
    };
    const Fall faelle[] = {
        {5, 1, "4,64 k", "4,75 k"}, {0, 36, "2,20 k", "10,00 k"}, {3, 5, "4,30 k", "5,10 k"},
        {4, 2, "4,64 k", "4,87 k"}, {1, 20, "3,30 k", "6,80 k"},   {2, 10, "3,90 k", "5,60 k"},
    };
    Programmlauf lauf;
    Toleranzseite t(lauf);
    t.zeigen();
    lauf.eingeben(t.feld(), "4,7k");
    Anzeige vorher = t.anzeige();
    for (const Fall& f : faelle) {
        lauf.klicken(QStringLiteral("RG_Toleranzen_EReihen_%1").arg(f.reihe));
        const Anzeige jetzt = t.anzeige();
        EXPECT_EQ(jetzt.reihenIndex, f.reihe);
        EXPECT_EQ(jetzt.fett, "111100") << f.reihe;
        EXPECT_EQ(jetzt.feld, QString::fromUtf8("4,70 k") + Ohm);
        EXPECT_EQ(jetzt.unten, QString::fromUtf8(f.unten) + Ohm) << f.reihe;
        EXPECT_EQ(jetzt.oben, QString::fromUtf8(f.oben) + Ohm) << f.reihe;
        EXPECT_NE(jetzt.parallel, vorher.parallel) << f.reihe;
        EXPECT_NE(jetzt.titelParallel, vorher.titelParallel) << f.reihe;
        EXPECT_NE(jetzt.titelReihe, vorher.titelReihe) << f.reihe;
        // Every listed pair lies inside the tolerance of the chosen series.
        for (const QTextEdit* e : {t.parallel(), t.reihe()})
            for (const QString& z : zeilen(e))
                EXPECT_LT(std::fabs(abweichung(z, ',')), f.maxF) << f.reihe << " " << z.toStdString();
        vorher = jetzt;
    }
    // The finest series keeps its tolerance for a new value; nothing else resets it.
    lauf.klicken("RG_Toleranzen_EReihen_5");
    lauf.eingeben(t.feld(), "10k");
    lauf.klicken("RG_Toleranzen_Auswahl_1");
    lauf.klicken("RG_Toleranzen_Auswahl_0");
    for (const QTextEdit* e : {t.parallel(), t.reihe()})
        for (const QString& z : zeilen(e))
            EXPECT_LT(std::fabs(abweichung(z, ',')), 1) << z.toStdString();
}

TEST(ToleranzSeite, ZeilenSindGruenInnerhalbDerHalbenToleranzSonstDunkelrot)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Toleranzseite t(lauf);
        t.zeigen();
        lauf.eingeben(t.feld(), "4,7k");
        bool gruen = false, rot = false;
        for (const QTextEdit* e : {t.parallel(), t.reihe()}) {
            const QStringList z = zeilen(e);
            const QList<QColor> f = farben(e);
            ASSERT_EQ(z.size(), f.size());
            for (int i = 0; i < z.size(); ++i) {
                const double a = std::fabs(abweichung(z[i], dezimal));
                // Two decimals show ±5,00 % for deviations on either side of the border.
                if (std::fabs(a - 5) < 0.006)
                    continue;
                EXPECT_EQ(f[i], a < 5 ? Gruen : Dunkelrot) << z[i].toStdString();
                gruen |= f[i] == Gruen;
                rot |= f[i] == Dunkelrot;
            }
        }
        EXPECT_TRUE(gruen && rot);
    }
}

TEST(ToleranzSeite, ArtwahlZeigtDenWertJederArtMitBildernUndUeberschriften)
{
    Programmlauf lauf;
    Toleranzseite t(lauf);
    t.zeigen();
    lauf.eingeben(t.feld(), "4,7k");
    const QStringList rReihe = zeilen(t.reihe());

    struct Art {
        int index;
        const char* getippt;
        const char* feld;
        const char* kopf;
    };
    // First a value of the first start, then the one typed for the kind.
    const Art arten[] = {{1, "10u", "10,00 µH", "L1 L2 Lges F"}, {2, "4,7k", "4,70 kF", "C1 C2 Cges F"}};
    const char* vorher[] = {"75,00 nH", "30,00 pF"};
    for (const Art& a : arten) {
        lauf.klicken(QStringLiteral("RG_Toleranzen_Auswahl_%1").arg(a.index));
        EXPECT_EQ(t.feld()->text(), QString::fromUtf8(vorher[a.index - 1]));
        lauf.eingeben(t.feld(), a.getippt);
        EXPECT_EQ(t.feld()->text(), QString::fromUtf8(a.feld));
    }
    // Capacitors add up in parallel as resistors do in series.
    QStringList cParallel = zeilen(t.parallel());
    cParallel.replaceInStrings("F\t", Ohm + "\t");
    EXPECT_EQ(cParallel, rReihe);

    struct Sicht {
        int art;
        const char* feld;
        const char* parallelBild;
        const char* reiheBild;
        const char* parallelKopf;
        const char* reiheKopf;
        const char* worte;
    };
    const Sicht sichten[] = {
        {0, "4,70 k\u2126", "I_Toleranz_par_R", "I_Toleranz_ser_R", "Label58", "Label53", "R1 R2 Rges F"},
        {1, "10,00 µH", "I_Toleranz_par_L", "I_Toleranz_ser_L", "Label71", "Label73", "L1 L2 Lges F"},
        {2, "4,70 kF", "I_Toleranz_par_C", "I_Toleranz_ser_C", "Label72", "Label74", "C1 C2 Cges F"},
    };
    for (int art : {0, 2, 1, 0}) {
        lauf.klicken(QStringLiteral("RG_Toleranzen_Auswahl_%1").arg(art));
        EXPECT_EQ(t.feld()->text(), QString::fromUtf8(sichten[art].feld));
        for (const Sicht& s : sichten) {
            const bool sichtbar = s.art == art;
            for (const char* name : {s.parallelBild, s.reiheBild, s.parallelKopf, s.reiheKopf})
                EXPECT_EQ(lauf.finde<QWidget>(name)->isVisible(), sichtbar) << name << " bei " << art;
            for (const char* kopf : {s.parallelKopf, s.reiheKopf})
                EXPECT_EQ(t.text(kopf).simplified(), s.worte);
        }
    }
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
}

TEST(ToleranzSeite, FalscheEingabeWirdGemeldetUndAendertNichts)
{
    struct Fall {
        int art;
        const char* getippt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {0, "abc", "Die eingegebene Zahl %1  ist keine Gleitkommazahl !"},
        {0, "", "Die eingegebene Zahl %1  ist keine Gleitkommazahl !"},
        {0, "2e27", "Die Eingabe %1  ist außerhalb\r\rdes gültigen Wertebereiches: 1  \u2126 bis 1000Y\u2126"},
        {0, "0", "Die Eingabe %1  ist außerhalb\r\rdes gültigen Wertebereiches: 1  \u2126 bis 1000Y\u2126"},
        {0, "-4,7k", "Die Eingabe %1  ist außerhalb\r\rdes gültigen Wertebereiches: 1  \u2126 bis 1000Y\u2126"},
        {2, "0,5e-27", "Die Eingabe %1  ist außerhalb\r\rdes gültigen Wertebereiches: 1  F bis 1000YF"},
        {1, "1e28", "Die Eingabe %1  ist außerhalb\r\rdes gültigen Wertebereiches: 1  H bis 1000YH"},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Toleranzseite t(lauf);
        t.zeigen();
        for (const Fall& f : faelle) {
            lauf.klicken(QStringLiteral("RG_Toleranzen_Auswahl_%1").arg(f.art));
            lauf.eingeben(t.feld(), "4,7k");
            const Anzeige vorher = t.anzeige();
            const ToleranzSeite::Daten werte = t.seite()->Toleranz;
            lauf.protokoll.leeren();
            const QString getippt = mit(dezimal, f.getippt);
            lauf.eingeben(t.feld(), getippt);
            EXPECT_EQ(lauf.protokoll.texte(), QStringList{QString::fromUtf8(f.meldung).arg(getippt)});
            EXPECT_EQ(t.anzeige(), vorher) << f.getippt;
            EXPECT_EQ(t.seite()->Toleranz.Toleranz_R, werte.Toleranz_R);
            EXPECT_EQ(t.seite()->Toleranz.Toleranz_L, werte.Toleranz_L);
            EXPECT_EQ(t.seite()->Toleranz.Toleranz_C, werte.Toleranz_C);
        }
    }
}

TEST(ToleranzSeite, UebernommenerWiderstandWirdGezeigtUndGesucht)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Toleranzseite t(lauf);
        t.zeigen();
        lauf.klicken("RG_Toleranzen_Auswahl_1");
        lauf.klicken("RG_Toleranzen_EReihen_3");
        t.reiter()->setCurrentIndex(6);

        t.seite()->Wert_uebernehmen(220);
        EXPECT_EQ(t.reiter()->currentIndex(), 1);
        EXPECT_EQ(t.arten()->ItemIndex(), 0);
        EXPECT_EQ(t.reihen()->ItemIndex(), 3);
        EXPECT_EQ(t.feld()->text(), mit(dezimal, "220,00 ") + Ohm);
        EXPECT_EQ(t.fett(), "111100");
        EXPECT_EQ(t.text("Tol_unten"), mit(dezimal, "200,00 ") + Ohm);
        EXPECT_EQ(t.text("Tol_oben"), mit(dezimal, "240,00 ") + Ohm);
        EXPECT_TRUE(zeilen(t.parallel()).join("").contains(Ohm));
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());

        // The value is R's own now and survives a change of kind and a restart.
        lauf.klicken("RG_Toleranzen_Auswahl_2");
        lauf.klicken("RG_Toleranzen_Auswahl_0");
        EXPECT_EQ(t.feld()->text(), mit(dezimal, "220,00 ") + Ohm);
        lauf.neuStarten();
        lauf.klicken("RG_Toleranzen_Auswahl_0");
        EXPECT_EQ(t.feld()->text(), mit(dezimal, "220,00 ") + Ohm);
    }
}

TEST(ToleranzSeite, UebernommenerWertOhneBetragWirdAbgelehnt)
{
    const QString hinweis = QString::fromUtf8("\r\rBitte die Eingaben der Seite prüfen, von der der Wert kommt.");
    struct Fall {
        double ohm;
        const char* meldung;
    };
    const Fall faelle[] = {
        {0, "Der übernommene Widerstandswert 0,00 \u2126 ist nicht positiv und kann nicht gesucht werden."},
        {-0.0, "Der übernommene Widerstandswert 0,00 \u2126 ist nicht positiv und kann nicht gesucht werden."},
        {-4700, "Der übernommene Widerstandswert -4,70 k\u2126 ist nicht positiv und kann nicht gesucht werden."},
        {std::numeric_limits<double>::quiet_NaN(),
         "Der übernommene Widerstandswert ist keine endliche Zahl und kann nicht gesucht werden."},
        {std::numeric_limits<double>::infinity(),
         "Der übernommene Widerstandswert ist keine endliche Zahl und kann nicht gesucht werden."},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Toleranzseite t(lauf);
        t.zeigen();
        lauf.klicken("RG_Toleranzen_Auswahl_2");
        t.reiter()->setCurrentIndex(6);
        const Anzeige vorher = t.anzeige();
        for (const Fall& f : faelle) {
            lauf.protokoll.leeren();
            t.seite()->Wert_uebernehmen(f.ohm);
            EXPECT_EQ(lauf.protokoll.texte(), QStringList{mit(dezimal, f.meldung) + hinweis});
            EXPECT_EQ(t.reiter()->currentIndex(), 6);
            EXPECT_EQ(t.anzeige(), vorher);
            EXPECT_EQ(t.seite()->Toleranz.Toleranz_R, 150);
        }
    }
}

TEST(ToleranzSeite, WerteUndAuswahlUeberlebenDenNeustart)
{
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Toleranzseite t(lauf);
        t.zeigen();
        lauf.eingeben(t.feld(), "4,7k");
        lauf.klicken("RG_Toleranzen_Auswahl_1");
        lauf.eingeben(t.feld(), "10u");
        lauf.klicken("RG_Toleranzen_Auswahl_2");
        lauf.eingeben(t.feld(), "2,2n");
        lauf.klicken("RG_Toleranzen_EReihen_4");
        const Anzeige vorher = t.anzeige();
        t.reiter()->setCurrentIndex(6);
        lauf.neuStarten();

        std::ifstream datei(lauf.ordner() / "OhmexV121.ini", std::ios::binary);
        const std::string ini{std::istreambuf_iterator<char>(datei), {}};
        const std::string abschnitt = mit(dezimal, "[Toleranz]\r\nEingabe_R=4700\r\nEingabe_L=1E-5\r\n"
                                                   "Eingabe_C=2,2E-9\r\nAuswahl=2\r\nE-Reihe=4\r\n")
                                          .toStdString();
        EXPECT_NE(ini.find(abschnitt), std::string::npos) << ini;

        // The page was read while active, so the lists are those of an active page too.
        t.zeigen();
        EXPECT_EQ(t.anzeige(), vorher);
        lauf.klicken("RG_Toleranzen_Auswahl_0");
        EXPECT_EQ(t.feld()->text(), mit(dezimal, "4,70 k") + Ohm);
        lauf.klicken("RG_Toleranzen_Auswahl_1");
        EXPECT_EQ(t.feld()->text(), mit(dezimal, "10,00 µH"));
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(ToleranzSeite, EinstellungenMitFehlendenOderUnpassendenWerten)
{
    struct Fall {
        const char* abschnitt;
        int art, reihe;
        const char* feld;
    };
    // Written with ","; the stored separator converts for a "." run.
    const Fall faelle[] = {
        {"", 0, 2, "130,00 \u2126"},
        {"[Toleranz]\r\nAuswahl=1\r\n", 1, 2, "80,00 nH"},
        {"[Toleranz]\r\nEingabe_C=3,3E-11\r\nAuswahl=2\r\nE-Reihe=0\r\n", 2, 0, "33,00 pF"},
        {"[Toleranz]\r\nAuswahl=-1\r\nE-Reihe=-3\r\n", 0, 2, "130,00 \u2126"},
        {"[Toleranz]\r\nAuswahl=7\r\nE-Reihe=9\r\n", 2, 6, "30,00 pF"},
        {"[Toleranz]\r\nEingabe_R=2,2\r\nAuswahl=x\r\nE-Reihe=\r\n", 0, 2, "2,20 \u2126"},
    };
    for (char dezimal : {',', '.'}) {
        Programmlauf lauf(dezimal);
        Toleranzseite t(lauf);
        for (const Fall& f : faelle) {
            lauf.beenden();
            std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
                << "\xEF\xBB\xBF" << f.abschnitt << "[Register]\r\nKarte=6\r\n[Dezimalseparator]\r\nDezimals=,\r\n";
            lauf.starten();
            EXPECT_EQ(t.arten()->ItemIndex(), f.art) << f.abschnitt;
            EXPECT_EQ(t.reihen()->ItemIndex(), f.reihe) << f.abschnitt;
            EXPECT_EQ(t.feld()->text(), mit(dezimal, f.feld)) << f.abschnitt;
            EXPECT_FALSE(zeilen(t.parallel()).isEmpty()) << f.abschnitt;
            EXPECT_EQ(t.reiter()->currentIndex(), 6);
        }
        EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    }
}

TEST(ToleranzSeite, SpaltenStehenAufDenTabstoppsUndNichtsWirdAbgeschnitten)
{
    Programmlauf lauf;
    Toleranzseite t(lauf);
    t.zeigen();
    QWidget* innen = lauf.finde<QWidget>("TabSheet5_Innen");
    const QRect hilfe = lauf.finde<QWidget>("LHilfe_Toleranz")->geometry().united(
        lauf.finde<QWidget>("IHilfe_Toleranz")->geometry());
    struct Fall {
        const char* art;
        const char* reihe;
        const char* wert;
        const char* bild;
    };
    const Fall faelle[] = {
        {"0", "2", "4,7k", "toleranz_R_E12"}, {"1", "2", "75n", "toleranz_L_E12"},
        {"2", "2", "33p", "toleranz_C_E12"},  {"0", "5", "1000", "toleranz_R_E96"},
        {"2", "5", "150u", "toleranz_C_E96"}, {"1", "5", "2,2m", "toleranz_L_E96"},
    };
    for (const Fall& f : faelle) {
        lauf.klicken(QStringLiteral("RG_Toleranzen_Auswahl_%1").arg(f.art));
        lauf.klicken(QStringLiteral("RG_Toleranzen_EReihen_%1").arg(f.reihe));
        lauf.eingeben(t.feld(), f.wert);
        Bild_speichern(lauf.fenster(), f.bild);

        for (QTextEdit* e : {t.parallel(), t.reihe()}) {
            // Every line fits the box, and each column starts on its tab stop.
            EXPECT_LE(e->document()->idealWidth(), e->viewport()->width()) << f.bild;
            const QList<QTextOption::Tab> tabs = e->document()->defaultTextOption().tabs();
            ASSERT_EQ(tabs.size(), 3);
            QString verrutscht; // the first line with a column off its stop
            for (QTextBlock b = e->document()->begin(); b.isValid() && verrutscht.isEmpty(); b = b.next()) {
                const QTextLine zeile = b.layout()->lineAt(0);
                int spalte = 0;
                for (int i = 0; i < b.text().size(); ++i)
                    if (b.text()[i] == '\t'
                        && (spalte >= 3 || std::fabs(zeile.cursorToX(i + 1) - tabs[spalte++].position) > 0.5))
                        verrutscht = b.text();
            }
            EXPECT_EQ(verrutscht, "") << f.bild;
        }
        // Captions fit their boxes; no control leaves the panel or reaches into the help corner.
        for (const char* kasten : {"GB_Toleranzen_Parallel", "GB_Toleranzen_Reihe"}) {
            auto* k = lauf.finde<QGroupBox>(kasten);
            EXPECT_LT(k->fontMetrics().horizontalAdvance(k->title()) + 20, k->width()) << kasten;
        }
        for (const char* name : {"Tol_unten", "Tol_oben"}) {
            auto* l = lauf.finde<QLabel>(name);
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << name;
        }
        for (QWidget* w : innen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->objectName().startsWith("LHilfe") || w->objectName().startsWith("IHilfe")
                || w->objectName().endsWith("EnterHinweis"))
                continue;
            EXPECT_TRUE(innen->rect().contains(w->geometry())) << w->objectName().toStdString();
            EXPECT_FALSE(w->geometry().intersects(hilfe)) << w->objectName().toStdString();
        }
    }
}

// "E 192" is the seventh item: its bold mark, its neighbours and pairs within half a percent.
TEST(ToleranzSeite, E192AlsSiebteReihe)
{
    Programmlauf lauf;
    Toleranzseite t(lauf);
    t.zeigen();
    ASSERT_EQ(t.reihen()->anzahl(), 7);
    EXPECT_EQ(t.reihen()->eintrag(6)->text(), "E 192");
    EXPECT_EQ(t.reihen()->eintrag(6)->toolTip(), "0,5%");
    lauf.eingeben("Toleranz_E_Wert", "9,2k");
    lauf.klicken("RG_Toleranzen_EReihen_6");
    EXPECT_EQ(t.reihen()->ItemIndex(), 6);
    EXPECT_EQ(t.fett(), "000000");
    EXPECT_TRUE(t.reihen()->eintragFett(6));
    EXPECT_EQ(t.text("Tol_unten"), QString::fromUtf8("9,09 k\u2126"));
    EXPECT_EQ(t.text("Tol_oben"), QString::fromUtf8("9,31 k\u2126"));
    const QStringList parallel = zeilen(t.parallel());
    ASSERT_FALSE(parallel.isEmpty());
    for (const QString& z : parallel)
        EXPECT_LE(std::fabs(abweichung(z, ',')), 0.5) << z.toStdString();
    EXPECT_TRUE(lauf.protokoll.meldungen.isEmpty());
    // The item index survives a restart.
    lauf.neuStarten();
    EXPECT_EQ(Toleranzseite(lauf).reihen()->ItemIndex(), 6);
}
