#pragma once
// The main window: the frame around the calculator pages, the start-up and the
// saving at exit. Page logic lives in the page classes; this window only wires them.

#include "core/datenfile.h"
#include "core/inidatei.h"

#include <QString>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

namespace ohmex::plattform {
class Hilfefenster;
}

class DrosselSeite;
class Hinweisanzeige;
class KondensatorSeite;
class KonstantstromSeite;
class LedSeite;
class Lm317Seite;
class Ne555Seite;
class NormwerteSeite;
class Seitenreiter;
class SmdSeite;
class SternDreieckSeite;
class TeilerSeite;
class TForm2;
class TForm3;
class TForm4;
class TForm9;
class ToleranzSeite;
class WiderstandSeite;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // programmOrdner stands for the folder of the program file.
    explicit TForm1(const std::filesystem::path& programmOrdner);
    ~TForm1() override;

    // The other four windows, created after this one and owned by it.
    void fensterAnlegen();

    QString PunktKomma;   // regional decimal separator, read once
    QChar A;              // the same separator as one character
    std::filesystem::path iniPath;
    bool Hilfe = true;    // whether the help file was found at start

    Seitenreiter* PageControl1 = nullptr;
    Seitenreiter* PageControl2 = nullptr;

    // The 30 parameters of the data file, in file order.
    ohmex::Datenparameter datenparameter();

    void FormCreate();
    void FormShow();
    void FormClose();
    void Eingabefelder_laden();
    void IniFileLaden();
    void IniFileLaden(const ohmex::IniDatei& ini);
    void IniFileschreiben();
    // A page's help link: the topic, or the message about the missing file.
    void Hilfe_anzeigen(int kontext);
    // F1: the topic of the visible page, straight to the help viewer.
    void FormKeyDown();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void seitenAnlegen();
    void knoepfeAnlegen();
    void radioknoepfeVorbereiten();
    void optionenVerbinden();
    void Hilfekontext_oeffnen(int kontext);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    struct Leseschritt {
        std::function<void(const ohmex::IniDatei&, char)> lesen;
        std::function<void()> ersteWerte;
    };
    std::vector<Leseschritt> leseschritte();
    void ersteWerteStattUngelesener(const ohmex::IniDatei& ini);
    void datenfileWerteBewahren(const std::function<void()>& fuellen);

    // Before the first save, a copy of a file that exists but was not read completely.
    void ungelesenSichern(const std::filesystem::path& datei, bool gelesen);

    std::filesystem::path m_programmOrdner;
    bool m_gezeigt = false;
    // Whether each file was read completely at start (or did not exist); a file that was
    // not is kept as a copy before the exit replaces it.
    bool m_iniGelesen = true;
    bool m_datGelesen = true;
    int m_leseschritt = -1; // step of reading the settings file reached; -1: not begun
    bool m_datVorhanden = false; // a data file was there at start
    std::array<double, ohmex::DatenfileAnzahl> m_vorDatenfile{}; // the parameters before it was read
    Hinweisanzeige* m_hinweise = nullptr;

    TForm2* m_form2 = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    TForm9* m_form9 = nullptr;
    ohmex::plattform::Hilfefenster* m_hilfefenster = nullptr; // made at the first request

    WiderstandSeite* m_widerstand = nullptr;
    DrosselSeite* m_drossel = nullptr;
    KondensatorSeite* m_kondensator = nullptr;
    SmdSeite* m_smd = nullptr;
    ToleranzSeite* m_toleranz = nullptr;
    TeilerSeite* m_teiler = nullptr;
    LedSeite* m_led = nullptr;
    Lm317Seite* m_lm317 = nullptr;
    Ne555Seite* m_ne555 = nullptr;
    KonstantstromSeite* m_kStrom = nullptr;
    SternDreieckSeite* m_sternDreieck = nullptr;
    NormwerteSeite* m_normwerte = nullptr;
};
