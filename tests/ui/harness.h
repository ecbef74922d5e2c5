#pragma once
// Drives the real program in-process: start it in a temporary folder, find controls by
// name, type like a user, answer message boxes and keep their texts.

#include "ui/tform1.h"

#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <memory>

// One message box as it was shown: the text exactly as built, with its CR characters.
struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon symbol;
};

// Answers every modal message box with "OK" and records it.
class Meldungsprotokoll : public QObject {
public:
    Meldungsprotokoll();
    QList<Meldung> meldungen;
    QStringList texte() const;
    void leeren() { meldungen.clear(); }

private:
    QTimer m_takt;
};

// A program run: the folder stands for the folder of the program file.
class Programmlauf {
public:
    // dezimal ',' or '.'; mitHilfe puts the help file into the folder.
    explicit Programmlauf(char dezimal = ',', bool mitHilfe = true);
    ~Programmlauf();

    TForm1* fenster() const { return m_fenster; }
    std::filesystem::path ordner() const;

    // Ends the program as the user does with "OK" (which saves), then starts it again in the same folder.
    void neuStarten();
    // Starts the program (again) without ending the previous run first.
    void starten();
    // Closes the main window with "OK".
    void beenden();

    template <class T = QWidget>
    T* finde(const QString& name) const
    {
        return m_fenster ? m_fenster->findChild<T*>(name) : nullptr;
    }

    // Types text over the field's content and presses Enter, as a user would.
    void eingeben(const QString& feld, const QString& text);
    void eingeben(QLineEdit* feld, const QString& text);
    // Types without Enter.
    void tippen(QLineEdit* feld, const QString& text);
    void klicken(const QString& name);

    Meldungsprotokoll protokoll;

private:
    QTemporaryDir m_ordner;
    TForm1* m_fenster = nullptr;
    QLocale m_vorher;
};

// Saves a picture of the widget for a person to look at (folder OHMEX_BILDER, else "seitenbilder" in the build folder).
void Bild_speichern(QWidget* w, const QString& name);
