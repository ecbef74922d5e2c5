#pragma once
// A real HTTPS server on 127.0.0.1 for the update tests (python3's http.server with ssl),
// with certificates made by the openssl command at test time. Started and stopped by the test.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>

class Updateserver {
public:
    enum class Zertifikat {
        gut,         // signed by the test authority for 127.0.0.1
        falscherName, // signed by the test authority, but for another host name
        fremd,       // for 127.0.0.1, signed by an authority nobody trusts
    };

    explicit Updateserver(Zertifikat art = Zertifikat::gut);
    ~Updateserver();

    // "127.0.0.1:<port>", the value of [Update] Server.
    QString server() const { return m_server; }
    // The PEM file of the test authority, the value of [Update] CAFile.
    static QString caDatei();

    // A file the server serves under pfad ("/Uploads/...").
    void datei(const QString& pfad, const QByteArray& inhalt);
    // pfad is served no more (404).
    void entfernen(const QString& pfad);
    // How pfad is sent (JSON, see the tool): trickled, without end, with a false length, not at all.
    void verhalten(const QString& pfad, const QString& json);
    // pfad answers 302 with Location ziel.
    void umleitung(const QString& pfad, const QString& ziel);
    // A ZIP archive under pfad; beschreibung as the tool takes it (a JSON list of entries).
    void archiv(const QString& pfad, const QString& beschreibung);
    // A ZIP bomb under pfad: "gut.txt" and "null.bin" of mib MiB zeros, which packs to a few
    // KiB; with luege both headers claim "null.bin" holds 10 bytes.
    void bombe(const QString& pfad, int mib, bool luege);
    // The archive quelle under pfad, with one entry more: kopie, a copy of eintrag with its mode.
    // quelle's own entries are served byte for byte as they are.
    void archivMitKopie(const QString& pfad, const QString& quelle, const QString& eintrag, const QString& kopie);
    // Every request so far as "path<TAB>Accept header".
    QStringList anfragen() const;

private:
    QTemporaryDir m_ordner;
    QProcess m_prozess;
    QString m_server;
};

// Runs the tool's archive maker: writes a ZIP file to ziel.
void Archiv_erstellen(const QString& ziel, const QString& beschreibung);

// One entry of a ZIP archive as Python's zipfile reads it: a reader independent of the program's.
struct Archiveintrag {
    QString name;
    int modus;          // st_mode from the entry's external attributes
    QByteArray sha256;  // of the unpacked data, lower-case hex
};
QList<Archiveintrag> Archiv_inhalt(const QString& archiv);

// Points the documents folder of the running process (and of the programs it starts) at
// dokumente: user-dirs.dirs in configHome, the run's XDG_CONFIG_HOME, names it.
void Dokumente_umleiten(const std::filesystem::path& configHome, const std::filesystem::path& dokumente);
