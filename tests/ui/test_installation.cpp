// The installed copy: a program whose folder is exactly "/opt/Varnok Software/Ohmex" keeps
// its files in the user's config folder, and nothing beside itself. The folder need not
// exist for this: the program writes only into its settings folder.

#include "harness.h"

#include "ui/programmstart.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(Installation, InstallierteKopieSpeichertImKonfigurationsordner)
{
    Programmlauf lauf; // gives the fake config home and answers message boxes
    lauf.beenden();
    const std::filesystem::path konfig = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
    ASSERT_FALSE(konfig.empty());
    const auto ziel = konfig / "Varnok_Software" / "Ohmex";
    std::filesystem::remove_all(ziel);

    for (const char* ordner : {"/opt/Varnok Software/Ohmex", "/opt/Varnok Software/Ohmex/"}) {
        SCOPED_TRACE(ordner);
        TForm1* f = Programmstart(ordner);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->iniPath, ziel);
        QTest::mouseClick(f->findChild<QPushButton*>("Button3"), Qt::LeftButton);
        delete f;
        EXPECT_TRUE(std::filesystem::exists(ziel / "OhmexV121.ini"));
        EXPECT_TRUE(std::filesystem::exists(ziel / "OhmexV121.dat"));
        std::filesystem::remove_all(ziel);
    }
}
