#include "core/lm317.h"

namespace ohmex {

namespace {

constexpr double Mindestabstand = 0.1;  // V between input and output
constexpr double Rundungsspiel = 0.001; // V

template <class Werte, class Feld>
Feld* feld(Werte& w, int i)
{
    switch (i) {
    case 0: return &w.TO220;
    case 1: return &w.TO247;
    case 2: return &w.TO3;
    case 3: return &w.TO92;
    case 4: return &w.TO39;
    case 5: return &w.DIP_PS;
    case 6: return &w.DIP_D_PW;
    case 7: return &w.TO263;
    case 8: return &w.SOT252;
    case 9: return &w.SOT223;
    default: return nullptr;
    }
}

} // namespace

double* Gehaeusefeld(LM317_Gehaeusewerte& werte, int i) { return feld<LM317_Gehaeusewerte, double>(werte, i); }

const double* Gehaeusefeld(const LM317_Gehaeusewerte& werte, int i)
{
    return feld<const LM317_Gehaeusewerte, const double>(werte, i);
}

const std::array<LM317_Gehaeuse, LM317_Gehaeusezahl> LM317_Gehaeuseliste = {{
    {" Geh\u00E4use TO 220", "ImageTO220", "lm317_to220.svg", "Draufsicht", 3, 50},
    {" Geh\u00E4use TO 247", "ImageTO247", "lm317_to247.svg", "Draufsicht", 2.6, 35},
    {" Geh\u00E4use TO 3", "ImageTO3", "lm317_to3.svg", "Ansicht von unten", 3, 35},
    {" Geh\u00E4use TO 92", "ImageTO92", "lm317_to92.svg", "Ansicht von unten", 25, 110},
    {" Geh\u00E4use TO 39", "ImageTO39", "lm317_to39.svg", "Ansicht von unten", 15, 140},
    {" Geh\u00E4use DIP PS", "ImagePS", "lm317_dip_ps.svg", "Draufsicht", 30, 110},
    {" Geh\u00E4use DIP D-PW", "ImageD_PW", "lm317_dip_d_pw.svg", "Draufsicht", 30, 110},
    {" Geh\u00E4use TO 263", "ImageTO263", "lm317_to263.svg", "Draufsicht", 3, 50},
    {" Geh\u00E4use SOT 252", "ImageSOT252", "lm317_sot252.svg", "Draufsicht", 23.5, 92},
    {" Geh\u00E4use SOT 223", "ImageSOT223", "lm317_sot223.svg", "Draufsicht", 3, 3},
}};

LM317_Gehaeusewerte LM317_Rthjc_Anfang()
{
    LM317_Gehaeusewerte w;
    for (int i = 0; i < LM317_Gehaeusezahl; ++i)
        *Gehaeusefeld(w, i) = LM317_Gehaeuseliste[static_cast<std::size_t>(i)].Rthjc;
    return w;
}

LM317_Gehaeusewerte LM317_Rthja_Anfang()
{
    LM317_Gehaeusewerte w;
    for (int i = 0; i < LM317_Gehaeusezahl; ++i)
        *Gehaeusefeld(w, i) = LM317_Gehaeuseliste[static_cast<std::size_t>(i)].Rthja;
    return w;
}

const std::array<LM317_Isolierscheibe, 5> LM317_Isolierscheiben = {{
    {"     direkt          0", 0},
    {"Glimmer 50\u00B5m 0.3", 0.3},
    {"Silikon 180\u00B5m 0.1", 0.1},
    {"Aluoxid   1mm 0.1", 0.1},
    {"Aluoxid   3mm 0.3", 0.3},
}};

double LM317_Ausgangsspannung(double R1, double R2) { return LM317_Referenzspannung * (1 + R2 / R1); }

LM317_Ergebnis LM317_Berechnung(const LM317_Eingaben& e)
{
    LM317_Ergebnis r;
    if (e.reglerart == LM317_Spannungsregler) {
        r.R2 = (e.U2 / LM317_Referenzspannung - 1) * e.R1;
        r.P = e.I * (e.U1 - e.U2);
    } else {
        r.R2 = LM317_Referenzspannung / e.I;
        r.P = e.I * ((e.U1 - e.U2) + r.R2 * e.I);
    }
    r.Tj = r.P * e.Rthja + e.Tu;
    r.RthKK = (e.Tjmax - e.Tu) / r.P - (e.Rthjc - e.Iso);
    r.urteil = r.Tj > e.Tjmax ? LM317_Urteil::Kuehlkoerper : LM317_Urteil::keinKuehlkoerper;
    if (r.RthKK < 0)
        r.urteil = LM317_Urteil::StromZuHoch;
    return r;
}

std::string_view LM317_Urteilstext(LM317_Urteil urteil)
{
    switch (urteil) {
    case LM317_Urteil::Kuehlkoerper: return "Montage auf K\u00FChlk\u00F6rper erforderlich!";
    case LM317_Urteil::StromZuHoch: return "Strom ist f\u00FCr dieses Geh\u00E4use zu hoch!";
    case LM317_Urteil::keinKuehlkoerper: break;
    }
    return "Es ist kein K\u00FChlk\u00F6rper n\u00F6tig!";
}

bool LM317_U1_zu_klein(double U1, double U2) { return U2 - (U1 - Mindestabstand) > Rundungsspiel; }

bool LM317_U2_zu_gross(double U2, double U1) { return (U2 + Mindestabstand) - U1 > Rundungsspiel; }

const std::string_view LM317_Meldung_U1 =
    "Die eingegebene Spannung U1 mu\u00DF gr\u00F6\u00DFer sein als die Spannung U2 plus\r"
    "der minimalen Spannung zwischen dem Ein- und Ausgang des Regler-IC.\r(mehr Infos - siehe Hilfe)";
const std::string_view LM317_Meldung_U2 =
    "Die eingegebene Spannung U2 mu\u00DF kleiner sein als die Spannung U1 abz\u00FCglich\r"
    "der minimalen Spannung zwischen dem Ein- und Ausgang des Regler-IC.\r(mehr Infos - siehe Hilfe)";

} // namespace ohmex
