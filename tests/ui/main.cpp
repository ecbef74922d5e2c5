#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The offscreen platform's own screen (800 x 600) is too small for the designed window;
    // the tests get a common desktop screen unless they name a configuration of their own.
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OHMEX_BILDSCHIRME "/gross.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
