// The page "SMD-Codes": codes typed give the value, values typed give every code, refused
// codes leave everything as it was, and the page comes back after a restart.

#include "harness.h"
#include "texte.h"

#include "ui/farbcode/smdzeichnung.h"
#include "ui/radiogruppe.h"
#include "ui/seitenreiter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <fstream>
#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Seite {
    explicit Seite(char dezimal = ',') : lauf(dezimal), d(dezimal) { zeigen(); }
    void zeigen()
    {
        lauf.finde<Seitenreiter>("PageControl1")->setCurrentIndex(0);
        lauf.finde<Seitenreiter>("PageControl2")->setCurrentIndex(3);
        QCoreApplication::processEvents();
    }
    QString text(const char* name) const
    {
        if (auto* e = lauf.finde<QLineEdit>(name))
            return e->text();
        return lauf.finde<QLabel>(name)->text();
    }
    QString aufdruck() const { return lauf.finde<SmdZeichnung>("SMD_Bauteil")->aufdruck(); }
    int bauteil() const { return lauf.finde<RadioGruppe>("SMD_RG_Bauteil")->ItemIndex(); }
    Programmlauf lauf;
    char d;
};

} // namespace

TEST(SmdSeite, ErsterStartZeigt472)
{
    for (char d : {',', '.'}) {
        Seite s(d);
        EXPECT_EQ(s.bauteil(), 0);
        EXPECT_EQ(s.text("SMD_E_Code"), "472");
        EXPECT_EQ(s.text("SMD_E_Wert"), mit(d, "4,70 k\u2126"));
        EXPECT_EQ(s.text("SMD_L_Codes"), "472   4701");
        EXPECT_EQ(s.aufdruck(), "472");
        EXPECT_TRUE(s.lauf.finde<QTextEdit>("E_Reihe_SMD")->toPlainText().contains("E 12"));
    }
}

TEST(SmdSeite, CodeGibtWertUndAlleCodesDiesesWertes)
{
    const struct {
        int bauteil;
        const char* code;
        const char* wert;
        const char* codes;
        const char* toleranz;
    } faelle[] = {
        {0, "01C", "10,00 k\u2126", "103   1002   01C", ""},
        {0, "4r7", "4,70 \u2126", "4R7   4R70", ""},
        {0, "000", "0,00 \u2126", "0   00   000", ""},
        {0, "68X", "49,90 \u2126", "49R9   68X", ""},
        {1, "104K", "100,00 nF", "104   100n", "Toleranz: \u00B110 %"},
        {1, "4n7", "4,70 nF", "472   4n7", ""},
        {1, "479C", "4,70 pF", "479   4p7", "Toleranz: \u00B10,25 pF"},
    };
    for (char d : {',', '.'}) {
        Seite s(d);
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.code);
            s.lauf.klicken(QStringLiteral("SMD_RG_Bauteil_%1").arg(f.bauteil));
            s.lauf.eingeben("SMD_E_Code", f.code);
            EXPECT_TRUE(s.lauf.protokoll.meldungen.isEmpty());
            EXPECT_EQ(s.text("SMD_E_Wert"), mit(d, f.wert));
            EXPECT_EQ(s.text("SMD_L_Codes"), f.codes);
            EXPECT_EQ(s.text("SMD_L_Toleranz"), mit(d, f.toleranz));
            EXPECT_EQ(s.aufdruck(), f.code);
        }
    }
}

TEST(SmdSeite, FalscherCodeMeldetSichUndAendertNichts)
{
    Seite s;
    s.lauf.eingeben("SMD_E_Code", "01C");
    for (const char* code : {"12Q", "4R7R", "97A", ""}) {
        SCOPED_TRACE(code);
        s.lauf.protokoll.leeren();
        s.lauf.eingeben("SMD_E_Code", code);
        ASSERT_EQ(s.lauf.protokoll.meldungen.size(), 1);
        const QString m = s.lauf.protokoll.meldungen[0].text;
        EXPECT_TRUE(m.startsWith(QStringLiteral("Der Aufdruck \"%1\" ist kein bekannter SMD-Code").arg(code))) << m.toStdString();
        EXPECT_TRUE(m.contains("EIA-96")) << m.toStdString();
        EXPECT_EQ(s.text("SMD_E_Code"), "01C");
        EXPECT_EQ(s.text("SMD_E_Wert"), QString::fromUtf8("10,00 k\u2126"));
        EXPECT_EQ(s.aufdruck(), "01C");
    }
    // The same text is a capacitor code: the kind decides what is accepted.
    s.lauf.klicken("SMD_RG_Bauteil_1");
    s.lauf.protokoll.leeren();
    s.lauf.eingeben("SMD_E_Code", "4R7");
    ASSERT_EQ(s.lauf.protokoll.meldungen.size(), 1);
    EXPECT_TRUE(s.lauf.protokoll.meldungen[0].text.contains("Kondensatoren"));
    EXPECT_EQ(s.text("SMD_E_Code"), "104");
}

TEST(SmdSeite, WertGibtCodesOderDieNaechsten)
{
    Seite s;
    s.lauf.eingeben("SMD_E_Wert", "10k");
    EXPECT_EQ(s.text("SMD_E_Wert"), QString::fromUtf8("10,00 k\u2126"));
    EXPECT_EQ(s.text("SMD_L_Codes"), "103   1002   01C");
    EXPECT_EQ(s.text("SMD_E_Code"), "103");
    EXPECT_EQ(s.aufdruck(), "103");

    s.lauf.eingeben("SMD_E_Wert", "4812");
    EXPECT_TRUE(s.text("SMD_L_Codes").startsWith(QString::fromUtf8("kein Code für genau diesen Wert\n")));
    EXPECT_TRUE(s.text("SMD_L_Codes").contains("E24: 472"));
    EXPECT_TRUE(s.text("SMD_L_Codes").contains("E96: 67B"));
    EXPECT_EQ(s.text("SMD_E_Code"), "");
    EXPECT_EQ(s.aufdruck(), "");

    s.lauf.protokoll.leeren();
    s.lauf.eingeben("SMD_E_Wert", "100G");
    ASSERT_EQ(s.lauf.protokoll.meldungen.size(), 1);
    EXPECT_EQ(s.lauf.protokoll.meldungen[0].text,
              QString::fromUtf8("Die Eingabe 100G  ist außerhalb\r\rdes gültigen Wertebereiches: 0 \u2126 bis 99G\u2126"));
    EXPECT_TRUE(s.lauf.protokoll.meldungen.size() == 1);
}

TEST(SmdSeite, WiderstandGehtAnDieToleranzseite)
{
    Seite s;
    s.lauf.eingeben("SMD_E_Code", "68X");
    s.lauf.klicken("SMD_B_Uebernahme");
    EXPECT_EQ(s.lauf.finde<Seitenreiter>("PageControl1")->currentIndex(), 1);
    EXPECT_EQ(s.text("Toleranz_E_Wert"), QString::fromUtf8("49,90 \u2126"));
    s.zeigen();
    s.lauf.klicken("SMD_RG_Bauteil_1");
    EXPECT_FALSE(s.lauf.finde<QPushButton>("SMD_B_Uebernahme")->isEnabled());
}

TEST(SmdSeite, UeberstehtNeustartUndAlteDateiOhneAbschnitt)
{
    Seite s('.');
    s.lauf.eingeben("SMD_E_Code", "01C");
    s.lauf.klicken("SMD_RG_Bauteil_1");
    s.lauf.eingeben("SMD_E_Code", "4n7J");
    Bild_speichern(s.lauf.fenster(), "smd_kondensator");
    s.lauf.neuStarten();
    s.zeigen();
    EXPECT_EQ(s.bauteil(), 1);
    EXPECT_EQ(s.text("SMD_E_Code"), "4n7J");
    EXPECT_EQ(s.text("SMD_E_Wert"), "4.70 nF");
    EXPECT_EQ(s.text("SMD_L_Toleranz"), QString::fromUtf8("Toleranz: ±5 %"));
    s.lauf.klicken("SMD_RG_Bauteil_0");
    EXPECT_EQ(s.text("SMD_E_Code"), "01C");
    EXPECT_EQ(s.text("SMD_E_Wert"), QString::fromUtf8("10.00 k\u2126"));
    Bild_speichern(s.lauf.fenster(), "smd_widerstand");

    // A settings file from before this page: first-start values, nothing else touched.
    s.lauf.beenden();
    const auto ini = s.lauf.ordner() / "OhmexV121.ini";
    std::ofstream(ini, std::ios::binary) << "\xEF\xBB\xBF[Widerstand]\r\n4_Ringe=4700\r\n[Register2]\r\nKarte=3\r\n";
    s.lauf.starten();
    EXPECT_EQ(s.bauteil(), 0);
    EXPECT_EQ(s.text("SMD_E_Code"), "472");
    EXPECT_EQ(s.lauf.finde<Seitenreiter>("PageControl2")->currentIndex(), 3);
}
