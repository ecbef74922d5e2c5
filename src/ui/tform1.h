#pragma once
// The main window: the frame around the calculator pages. It builds the pages in one list,
// connects the transfers between them and hands start-up and exit to its Sitzung.

#include "core/datenfile.h"
#include "core/inidatei.h"

#include <QString>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <vector>

namespace ohmex::plattform {
class Hilfefenster;
}

class Hinweisanzeige;
class QPushButton;
class QScrollArea;
class Rechnerseite;
class Seitenreiter;
class Sitzung;
class TForm2;
class TForm3;
class TForm4;
class TForm9;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The tabs of the two page controls.
    enum Hauptreiter : int { Farbcode, Toleranz, Teiler, Led, Lm317, Ne555, KonstStrom, SternDreieck, Normwerte };
    enum Farbreiter : int { Widerstaende, Drosseln, Kondensatoren, SmdCodes };

    // programmOrdner stands for the folder of the program file.
    explicit TForm1(const std::filesystem::path& programmOrdner);
    ~TForm1() override;

    // The other four windows, created after this one and owned by it.
    void fensterAnlegen();

    QString PunktKomma;   // regional decimal separator, read once
    QChar A;              // the same separator as one character
    bool Hilfe = true;    // whether the help file was found at start
    std::filesystem::path iniPath; // the settings folder chosen at start

    Seitenreiter* PageControl1 = nullptr;
    Seitenreiter* PageControl2 = nullptr;

    // The 30 parameters of the data file, in file order.
    ohmex::Datenparameter datenparameter();

    void FormCreate();
    void FormShow();
    void FormClose();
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
    // Size (and with `lageAuch` place) inside the free area of a screen; on a screen too
    // small for the designed size the pages scroll and the buttons stay below them.
    void einpassen(bool lageAuch);
    void lageLesen(const ohmex::IniDatei& ini);
    void lageSchreiben(ohmex::IniDatei& ini) const;
    void blaetternVerbinden();
    void optionenVerbinden();
    void Hilfekontext_oeffnen(int kontext);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    template <class Seite>
    Seite* seite() const;

    std::filesystem::path m_programmOrdner;
    bool m_gezeigt = false;
    bool m_lageGelesen = false; // a stored place was applied at start
    QScrollArea* m_seitenbereich = nullptr;
    QPushButton* m_knoepfe[3] = {};
    Hinweisanzeige* m_hinweise = nullptr;
    std::vector<Rechnerseite*> m_seiten; // in the order of the page list
    std::unique_ptr<Sitzung> m_sitzung;

    TForm2* m_form2 = nullptr;
    TForm3* m_form3 = nullptr;
    TForm4* m_form4 = nullptr;
    TForm9* m_form9 = nullptr;
    ohmex::plattform::Hilfefenster* m_hilfefenster = nullptr; // made at the first request
};
