#include "core/teiler.h"

#include "core/zahlen.h"

#include <cmath>
#include <limits>

namespace ohmex {

namespace {

constexpr double KeinWert = std::numeric_limits<double>::quiet_NaN();

// Parallel connection of two resistances (Ω).
double parallel(double a, double b)
{
    return a * b / (a + b);
}

// The total only counts when both resistors have a value.
double gesamt(double R1, double R2, double formel)
{
    return Teiler_Widerstand_gueltig(R1) && Teiler_Widerstand_gueltig(R2) ? formel : KeinWert;
}

} // namespace

std::string_view Teiler_Einheit(Teilergroesse g)
{
    switch (g) {
    case Teilergroesse::Spannung: return "V";
    case Teilergroesse::Strom: return "A";
    case Teilergroesse::Widerstand: return Ohm;
    case Teilergroesse::Querstromfaktor: break;
    }
    return {};
}

std::string Teiler_Text(double x, Teilergroesse g, char dezimal)
{
    if (std::isnan(x))
        return std::string(Teiler_ohneWert);
    if (g == Teilergroesse::Widerstand && x < 0)
        return std::string(Teiler_negativ);
    if (std::isinf(x))
        return std::string(x > 0 ? Teiler_unendlich : Teiler_ohneWert);
    if (g == Teilergroesse::Querstromfaktor)
        return FestText(x, 2, dezimal);
    return Zahlenausgabe(x, dezimal) + std::string(Teiler_Einheit(g));
}

double Teiler_angezeigt(double x, Teilergroesse g)
{
    if (!std::isfinite(x) || (g == Teilergroesse::Widerstand && x < 0))
        return x;
    return Zahleneingabe(Teiler_Text(x, g, ','), ',');
}

std::string Teiler_Verhaeltnistext(double v, char dezimal)
{
    return std::isfinite(v) ? FestText(v, 1, dezimal) : std::string(Teiler_ohneWert);
}

bool Teiler_Widerstand_gueltig(double ohm)
{
    return std::isfinite(ohm) && ohm >= 0;
}

Teiler_Widerstaende Spannungsteiler_Berechnung(const Spannungsteiler_Werte& w, bool mitLast)
{
    Teiler_Widerstaende r;
    if (mitLast) {
        const double Iq = w.IL * w.QF; // through R2
        r.R2 = w.U2 / Iq;
        r.R1 = (w.U - w.U2) / (w.IL + Iq);
        r.Gesamt = gesamt(r.R1, r.R2, r.R1 + parallel(r.R2, w.RL));
    } else {
        r.R1 = (w.U - w.U2) / w.I;
        r.R2 = w.U2 / w.I;
        r.Gesamt = gesamt(r.R1, r.R2, r.R1 + r.R2);
    }
    r.Verhaeltnis = w.U2 / w.U;
    return r;
}

Stromteiler_Ergebnis Stromteiler_Berechnung(const Stromteiler_Werte& w, bool mitLast)
{
    Stromteiler_Ergebnis e;
    Teiler_Widerstaende& r = e.r;
    r.R1 = w.U / (w.I - w.I2);
    if (mitLast) {
        e.UL = Teiler_UL(w.I2, w.RL);
        r.R2 = w.U / w.I2 - w.RL;
        r.Gesamt = gesamt(r.R1, r.R2, r.R1 * (r.R2 + w.RL) / (r.R1 + r.R2 + w.RL));
    } else {
        r.R2 = w.U / w.I2;
        r.Gesamt = gesamt(r.R1, r.R2, parallel(r.R1, r.R2));
    }
    r.Verhaeltnis = w.I2 / w.I;
    return e;
}

Spannungsteiler_ausR Spannungsteiler_Widerstaende(double U, double R1, double R2, double RL, bool mitLast)
{
    Spannungsteiler_ausR e;
    if (mitLast) {
        const double Rp = parallel(R2, RL);
        e.U2 = U * Rp / (R1 + Rp);
        e.Gesamt = R1 + Rp;
    } else {
        e.U2 = U / ((R1 + R2) / R2);
        e.Gesamt = R1 + R2;
    }
    // Without R1 there is no voltage across it to divide; the same current is U / total.
    e.I = R1 == 0 ? U / e.Gesamt : (U - Teiler_angezeigt(e.U2, Teilergroesse::Spannung)) / R1;
    return e;
}

Stromteiler_ausR Stromteiler_Widerstaende(double U, double R1, double R2, double RL, bool mitLast,
                                          bool R2eingegeben)
{
    Stromteiler_ausR e;
    const double zweig = mitLast ? R2 + RL : R2; // the branch that carries I2
    e.I = U / R1 + U / zweig;
    e.Gesamt = zweig * R1 / (R1 + zweig);
    if (R2eingegeben) {
        e.I2 = U / zweig;
        if (mitLast)
            e.UL = Teiler_UL(Teiler_angezeigt(*e.I2, Teilergroesse::Strom), RL);
    }
    return e;
}

Spannungsteiler_ausRG Spannungsteiler_Gesamtwiderstand(double U, double U2, double RL, double RG, bool mitLast)
{
    Spannungsteiler_ausRG e;
    e.I = U / RG;
    const double I = Teiler_angezeigt(e.I, Teilergroesse::Strom);
    e.R1 = (U - U2) / I;
    e.R2 = mitLast ? U2 / (I - U2 / RL) : U2 / I;
    return e;
}

double Teiler_QF_aus_Strom(double I, double IL)
{
    return (I - IL) / IL;
}

double Teiler_Strom_aus_QF(double IL, double QF)
{
    return IL + IL * QF;
}

double Teiler_Quotient(double zaehler, double nenner)
{
    return zaehler / nenner;
}

double Teiler_UL(double I2, double RL)
{
    return I2 * RL;
}

std::string Meldung_U_zu_klein(std::string_view Utext, std::string_view U2text)
{
    return "Die eingegebene Spannung U = " + std::string(Utext) + " mu\u00DF gr\u00F6\u00DFer sein als die Spannung U2 = "
           + std::string(U2text) + " sein.";
}

std::string Meldung_U2_zu_gross(std::string_view U2text, std::string_view Utext)
{
    return "Die eingegebene Spannung U2 = " + std::string(U2text) + " mu\u00DF kleiner sein als die Spannung U = "
           + std::string(Utext) + " sein.";
}

std::string Meldung_QF_zu_klein(std::string_view QFtext)
{
    return "Der eingegebene Querstromfaktor = " + std::string(QFtext) + " mu\u00DF gr\u00F6\u00DFer 2 sein.";
}

std::string_view Teiler_Gesamtformel(bool strom, bool mitLast)
{
    if (strom)
        return mitLast ? "R1 | | (R2 + RL)" : "R1 | | R2";
    return mitLast ? "R1 + (R2 | | RL)" : "R1 + R2";
}

} // namespace ohmex
