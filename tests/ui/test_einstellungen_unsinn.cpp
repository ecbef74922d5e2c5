// Settings files that no exit ever wrote: extreme, zero and negative numbers must give a
// running program with rings from the colour table, never a crash or a hang.

#include "harness.h"

#include "core/farbcode.h"

#include <QTextEdit>

#include <fstream>
#include <gtest/gtest.h>

namespace {

bool inFarbtabelle(const QColor& c)
{
    for (const auto& zeile : ohmex::FarbenWiderstand)
        if (QColor(zeile.ring.r, zeile.ring.g, zeile.ring.b) == c)
            return true;
    return false;
}

} // namespace

TEST(Einstellungsdatei, UnsinnigeZahlenStartenTrotzdem)
{
    const char* werte[][4] = {
        {"1e300", "-1e300", "1e-300", "0"},
        {"1E308", "5E-324", "-0", "99999999999999999999"},
        {"-1", "1e-9", "1e12", "3"},
    };
    for (const auto& w : werte) {
        for (int ringzahl : {0, 1}) {
            Programmlauf lauf;
            lauf.beenden();
            std::ofstream(lauf.ordner() / "OhmexV121.ini", std::ios::binary)
                << "\xEF\xBB\xBF[Widerstand]\r\n4_Ringe=" << w[0] << "\r\n5_Ringe=" << w[1] << "\r\n4_Toleranz=" << w[2]
                << "\r\n5_Toleranz=" << w[3] << "\r\n4_Spannung=" << w[0] << "\r\nRingzahl=" << ringzahl
                << "\r\n[Toleranz]\r\nEingabe_R=" << w[1] << "\r\nEingabe_L=" << w[2] << "\r\nEingabe_C=" << w[3]
                << "\r\nAuswahl=" << ringzahl << "\r\nE-Reihe=99\r\n[Register]\r\nKarte=1\r\n";
            lauf.protokoll.leeren();
            lauf.starten();
            SCOPED_TRACE(std::string(w[0]) + " " + w[1] + " " + std::to_string(ringzahl));
            EXPECT_EQ(lauf.fenster()->windowTitle(), "  Ohmex Version 1.2      by  Varnok") << "start-up ran through";
            for (const char* ring : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape19", "Shape20"}) {
                const QColor c = lauf.finde<QWidget>(ring)->property("farbe").value<QColor>();
                EXPECT_TRUE(inFarbtabelle(c)) << ring << " " << c.name().toStdString();
            }
            // The page still takes a value afterwards.
            lauf.eingeben("R_E_Wert", "4,7k");
            EXPECT_EQ(lauf.finde<QLineEdit>("R_E_Wert")->text(), QString::fromUtf8("4,70 k\u2126"));
        }
    }
}
