#pragma once
// Starting programs. Failures are given as the start error codes of the original system
// (missing file 2, missing folder 3, no permission 5, not an executable 11, anything else 31;
// 32 and above mean started), so one table of texts serves all starts.

#include <QObject>
#include <QProcess>

#include <filesystem>

namespace ohmex::plattform {

inline constexpr int Gestartet = 33;

// 0 when datei looks startable, otherwise the start error code it would fail with.
int Startpruefung(const std::filesystem::path& datei);

// Starts datei without arguments and without waiting; returns Gestartet or an error code.
int Programm_starten(const std::filesystem::path& datei);

// Whether the current user may create files in the folder.
bool OrdnerBeschreibbar(const std::filesystem::path& ordner);

// A program that is started and watched until it ends: the updater.
class Kindprogramm : public QObject {
    Q_OBJECT
public:
    explicit Kindprogramm(QObject* eltern = nullptr);
    // A program still running is waited for (a minute at most): the updater is not cut off mid-copy.
    ~Kindprogramm() override;

    // Starts datei without arguments, through pkexec when erhoeht; returns Gestartet or an error code.
    int starten(const std::filesystem::path& datei, bool erhoeht);
    bool laeuft() const;

signals:
    // The program has ended: erfolg when its exit status was 0. A refused elevation
    // (pkexec ends with 126 or 127) is a failed start with code 5.
    void beendet(bool erfolg, int startfehler);

private:
    QProcess m_prozess;
    bool m_erhoeht = false;
};

} // namespace ohmex::plattform
