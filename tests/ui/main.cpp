#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's own screen (800 x 600) is too small for the designed window;
    // the tests get a common desktop screen unless they name a configuration of their own.
    // Given on the command line, so programs the tests start inherit the plain setting.
    std::vector<char*> argumente(argv, argv + argc);
    char plattform[] = "-platform";
    char gross[] = "offscreen:configfile=" OHMEX_BILDSCHIRME "/gross.json";
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        argumente.insert(argumente.begin() + 1, {plattform, gross});
    }
    int anzahl = static_cast<int>(argumente.size());
    argumente.push_back(nullptr);
    QApplication app(anzahl, argumente.data());
    ::testing::InitGoogleTest(&anzahl, argumente.data());
    return RUN_ALL_TESTS();
}
