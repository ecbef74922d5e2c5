#include "ui/seiten/ne555seite.h"

#include "core/inidatei.h"
#include "core/ne555.h"
#include "core/normwerte.h"
#include "core/zahlen.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view Abschnitt = "NE555";

using D = Ne555Seite::Daten;
constexpr std::array<Zahlschluessel<D>, 4> Schluessel{{
    {"astabil_R1", "120000", &D::asta_R1},
    {"monostabil_R1", "10000", &D::mono_R1},
    {"astabil_C", "82e-10", &D::asta_C},
    {"monostabil_C", "15e-9", &D::mono_C},
}};

// Left column: choices, inputs, outputs; right column: circuit and pin-out.
constexpr int Links = 14, LinksBreite = 276;
constexpr int Rechts = 304, RechtsBreite = 326;
const QRect Schaltbildlage(Rechts + 1, 6, 324, 300);

const QString Ohm = QString::fromUtf8("\u2126");

const Hilfeverweis Hilfe{"LHilfe_NE555", "IHilfe_NE555", {590, 462}, {616, 458}, 160};

} // namespace

Ne555Seite::Ne555Seite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet9", Hilfe, dezimal, eltern)
{
    anlegen();
}

QString Ne555Seite::wertText(double wert, const QString& einheit) const
{
    return qs(ohmex::Zahlenausgabe(wert, m_dezimal.toLatin1())) + einheit;
}

void Ne555Seite::anlegen()
{
    QWidget* p = innen();

    RG_NE555_Multiart = new RadioGruppe(QStringLiteral("RG_NE555_Multiart"), QStringLiteral(" Multivibrator "),
                                        {QStringLiteral("astabil"), QStringLiteral("monostabil")}, 2, p);
    RG_NE555_Multiart->setGeometry(Links, 8, LinksBreite, 50);
    connect(RG_NE555_Multiart, &RadioGruppe::Click, this, &Ne555Seite::RG_NE555_MultiartClick);

    RG_NE555_Tast = new RadioGruppe(QStringLiteral("RG_NE555_Tast"), QStringLiteral(" Impuls- Pausendauer "),
                                    {QStringLiteral("beliebig"), QStringLiteral("50% : 50%")}, 2, p);
    RG_NE555_Tast->setGeometry(Links, 66, LinksBreite, 50);
    connect(RG_NE555_Tast, &RadioGruppe::Click, this, &Ne555Seite::RG_NE555_TastClick);

    // Inputs: caption on the left, field on the right of each row.
    auto* eingaben = Kasten(QStringLiteral("GB_NE555_Eingaben"), QStringLiteral(" Eingaben "), p,
                            QRect(Links, 128, LinksBreite, 128));
    constexpr int FeldLinks = 140, FeldBreite = 124, Zeile = 34, Oben = 26;

    const auto feld = [&](int zeile, Feldbeschreibung b) {
        b.bezeichnung = b.beschriftung;
        auto* e = neuesFeld(std::move(b), eingaben);
        e->setGeometry(FeldLinks, Oben + zeile * Zeile, FeldBreite, 24);
        return e;
    };
    const auto einheit = [](const QString& e) { return [e] { return e; }; };
    NE555_E_R1 = feld(0, {.name = "NE555_E_R1", .beschriftung = "Widerstand R1",
                          .hinweis = "Eingabe des Widerstandes R1", .unten = ohmex::NE555_R_unten,
                          .oben = ohmex::NE555_R_oben, .einheit = einheit(Ohm),
                          .uebernehmen = [this](double w) { NE555_E_R1_uebernehmen(w); },
                          .abschnitt = Abschnitt, .schluessel = "Eingabe_R1", .zuruecklesen = false});
    NE555_E_R2 = feld(1, {.name = "NE555_E_R2", .beschriftung = "Widerstand R2",
                          .hinweis = "Eingabe des Widerstandes R2", .unten = ohmex::NE555_R_unten,
                          .oben = ohmex::NE555_R_oben, .einheit = einheit(Ohm),
                          .uebernehmen = [this](double w) { NE555_E_R2_uebernehmen(w); },
                          .abschnitt = Abschnitt, .schluessel = "Eingabe_R2", .dateiVorgabe = "47000,00",
                          .ersterText = "47,00 \u2126"});
    NE555_E_C = feld(2, {.name = "NE555_E_C", .beschriftung = "Kondensator C",
                         .hinweis = QStringLiteral("Eingabe der Kapazit\u00E4t des Kondensators C"),
                         .unten = ohmex::NE555_C_unten, .oben = ohmex::NE555_C_oben,
                         .einheit = einheit(QStringLiteral("F")),
                         .uebernehmen = [this](double w) { NE555_E_C_uebernehmen(w); },
                         .abschnitt = Abschnitt, .schluessel = "Eingabe_C", .zuruecklesen = false});
    Label50 = Beschriftung(QStringLiteral("Label50"), QStringLiteral("Widerstand R1"), eingaben,
                           {10, Oben, FeldLinks - 14, 24});
    Label59 = Beschriftung(QStringLiteral("Label59"), QStringLiteral("Widerstand R2"), eingaben,
                           {10, Oben + Zeile, FeldLinks - 14, 24});
    Beschriftung(QStringLiteral("Label30"), QStringLiteral("Kondensator C"), eingaben,
                 {10, Oben + 2 * Zeile, FeldLinks - 14, 24});

    // Outputs: caption, mantissa and prefix with unit in one row each.
    auto* ausgaben = Kasten(QStringLiteral("GB_NE555_Ausgaben"), QStringLiteral(" Ausgaben "), p,
                            QRect(Links, 266, LinksBreite, 128));
    constexpr int WertLinks = 140, WertBreite = 84, EinheitLinks = 228, EinheitBreite = 40;
    const auto ausgabe = [&](const char* feldName, const char* labelName, const char* kopfName, const char* kopf,
                             const char* einheit, const char* hinweis, int zeile) {
        const int y = Oben + zeile * Zeile;
        auto* l = Beschriftung(QString::fromLatin1(kopfName), QString::fromUtf8(kopf), ausgaben,
                               {10, y, WertLinks - 14, 24});
        Ergebnisanzeige a(QString::fromLatin1(feldName), QString::fromLatin1(labelName), QString::fromUtf8(einheit),
                          m_dezimal, ausgaben, {WertLinks, y, WertBreite, 24}, {EinheitLinks, y, EinheitBreite, 24},
                          QString::fromUtf8(hinweis));
        return std::pair{a, l};
    };
    m_t1 = ausgabe("NE555_E_t1", "NE555_C_t1", "Label149", "Impulsbreite t1", "s", "Impulsdauer t1", 0).first;
    std::tie(m_t2, Label156) =
        ausgabe("NE555_E_t2", "NE555_C_t2", "Label156", "Impulsbreite t2", "s", "Pausendauer t2", 1);
    std::tie(m_F, Label147) = ausgabe("NE555_E_F", "NE555_C_F", "Label147", "Frequenz F", "Hz", "Frequenz F", 2);

    NE555_B_Normwerte = new QPushButton(QStringLiteral("Normwerte suchen"), p);
    NE555_B_Normwerte->setObjectName(QStringLiteral("NE555_B_Normwerte"));
    NE555_B_Normwerte->setGeometry(Links, 402, 150, 26);
    NE555_B_Normwerte->setToolTip(QStringLiteral(
        "R1, R2 und C aus E-Reihen oder dem Vorrat f\u00FCr Frequenz und Tastverh\u00E4ltnis auf der Seite Normwerte suchen"));
    // The astable circuit with free duty, whatever the page shows now.
    connect(NE555_B_Normwerte, &QPushButton::clicked, this, [this] {
        rechnen([this] {
            const double r2 = NE555_E_R2->feldwert();
            emit normwerteGewuenscht(ohmex::NE555_astabil(NE555.asta_R1, r2, NE555.asta_C).F,
                                     ohmex::NE555_Tastgrad(NE555.asta_R1, r2));
        });
    });

    // The three circuits lie on top of each other; the design shows the astable one.
    I_asta_Multi = new SvgBildfeld(QStringLiteral("I_asta_Multi"), QStringLiteral(":/bilder/ne555_astabil.svg"),
                                   Schaltbildlage, p);
    I_asta_Multi->setToolTip(QStringLiteral("NE555 als astabiler Multivibrator"));
    I_asta_Multi2 = new SvgBildfeld(QStringLiteral("I_asta_Multi2"),
                                    QStringLiteral(":/bilder/ne555_astabil_5050.svg"), Schaltbildlage, p);
    I_asta_Multi2->setToolTip(QStringLiteral("NE555 als astabiler Multivibrator mit Impuls- und Pausendauer 50% : 50%"));
    I_asta_Multi2->hide();
    I_monosta_Multi = new SvgBildfeld(QStringLiteral("I_monosta_Multi"),
                                      QStringLiteral(":/bilder/ne555_monostabil.svg"), Schaltbildlage, p);
    I_monosta_Multi->setToolTip(QStringLiteral("NE555 als monostabiler Multivibrator"));
    I_monosta_Multi->hide();

    auto* gehaeuse = Kasten(QStringLiteral("GB_NE555_Gehaeuse"),
                            QStringLiteral(" Geh\u00E4useansicht (Draufsicht) "), p,
                            QRect(Rechts, 314, RechtsBreite, 140));
    auto* image4 = new SvgBildfeld(QStringLiteral("Image4"), QStringLiteral(":/bilder/ne555_gehaeuse.svg"),
                                   {(RechtsBreite - 300) / 2, 24, 300, 110}, gehaeuse);
    image4->setToolTip(QStringLiteral("Anschlussbelegung des NE555 im DIP-8-Geh\u00E4use"));
}

void Ne555Seite::ansichtSetzen(bool astabil, bool halbeHalbe)
{
    const bool beliebig = astabil && !halbeHalbe;
    RG_NE555_Tast->setVisible(astabil);
    I_asta_Multi->setVisible(beliebig);
    I_asta_Multi2->setVisible(astabil && halbeHalbe);
    I_monosta_Multi->setVisible(!astabil);
    Label50->setText(astabil && halbeHalbe ? QStringLiteral("Widerstand R1, R2") : QStringLiteral("Widerstand R1"));
    Label59->setVisible(beliebig);
    NE555_E_R2->setVisible(beliebig);
    const std::initializer_list<QWidget*> nurAstabil = {Label147, m_F.feld(),  m_F.label(),
                                                        Label156, m_t2.feld(), m_t2.label()};
    for (QWidget* w : nurAstabil)
        w->setVisible(astabil);
}

void Ne555Seite::NE555_Berechnung(int NE)
{
    const int tast = RG_NE555_Tast->ItemIndex();
    rechnen([&] {
        if (NE == 0) {
            // Only the free duty uses R2; a hidden, unconfirmed R2 text stops nothing else.
            const ohmex::NE555_Zeiten z =
                tast == 0 ? ohmex::NE555_astabil(NE555.asta_R1, NE555_E_R2->feldwert(), NE555.asta_C)
                          : ohmex::NE555_astabil_halb(NE555.asta_R1, NE555.asta_C);
            m_t1.zeigen(z.t1, true);
            m_t2.zeigen(z.t2, true);
            m_F.zeigen(z.F, true);
            if (tast == 0)
                RG_NE555_Tast->setEintragText(0, qs(ohmex::NE555_Tastverhaeltnis(z, m_dezimal.toLatin1())));
        } else if (NE == 1) {
            m_t1.zeigen(ohmex::NE555_monostabil(NE555.mono_R1, NE555.mono_C), true);
        }
    });
}

void Ne555Seite::RG_NE555_MultiartClick()
{
    const int art = RG_NE555_Multiart->ItemIndex();
    if (art == 0) {
        ansichtSetzen(true, RG_NE555_Tast->ItemIndex() == 1);
        NE555_E_R1->setText(wertText(NE555.asta_R1, Ohm));
        NE555_E_C->setText(wertText(NE555.asta_C, QStringLiteral("F")));
    } else if (art == 1) {
        ansichtSetzen(false, false);
        NE555_E_R1->setText(wertText(NE555.mono_R1, Ohm));
        NE555_E_C->setText(wertText(NE555.mono_C, QStringLiteral("F")));
    }
    NE555_Berechnung(art);
}

void Ne555Seite::RG_NE555_TastClick()
{
    const int tast = RG_NE555_Tast->ItemIndex();
    if (tast == 0 || tast == 1)
        ansichtSetzen(true, tast == 1);
    NE555_Berechnung(RG_NE555_Multiart->ItemIndex());
}

void Ne555Seite::NE555_E_R1_uebernehmen(double wert)
{
    NE555_E_R1->setText(wertText(wert, Ohm));
    const int art = RG_NE555_Multiart->ItemIndex();
    (art == 0 ? NE555.asta_R1 : NE555.mono_R1) = wert;
    NE555_Berechnung(art);
}

void Ne555Seite::NE555_E_R2_uebernehmen(double wert)
{
    NE555_E_R2->setText(wertText(wert, Ohm));
    NE555_Berechnung(0);
}

void Ne555Seite::NE555_E_C_uebernehmen(double wert)
{
    NE555_E_C->setText(wertText(wert, QStringLiteral("F")));
    const int art = RG_NE555_Multiart->ItemIndex();
    (art == 0 ? NE555.asta_C : NE555.mono_C) = wert;
    NE555_Berechnung(art);
}

void Ne555Seite::ersteWerte()
{
    NE555 = {120000, 10000, 1.5e-8, 8.2e-9};
    felderErsteTexte();
    RG_NE555_Multiart->setItemIndex(0);
    RG_NE555_Tast->setItemIndex(0);
}

void Ne555Seite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    zahlenLesen<Daten>(ini, Abschnitt, Schluessel, NE555, aktuell);
    // Only R2 comes back as it was; R1 and C follow from the record.
    felderLesen(ini, aktuell);
    // The duty first, so the mode click that follows builds the view and computes.
    const int tast = ini.Ganzzahl_lesen(Abschnitt, "Tastverh", 1, 0);
    RG_NE555_Tast->setItemIndex(std::min(tast, RG_NE555_Tast->anzahl() - 1));
    const int art = ini.Ganzzahl_lesen(Abschnitt, "asta_mono", 1, 1);
    RG_NE555_Multiart->setItemIndex(std::min(art, RG_NE555_Multiart->anzahl() - 1));
    RG_NE555_Tast->setEintragText(0, qs(ini.Text_lesen(Abschnitt, "Tast", "30,00", aktuell)));
}

void Ne555Seite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    zahlenSchreiben<Daten>(ini, Abschnitt, Schluessel, NE555, aktuell);
    felderSchreiben(ini);
    ini.schreiben(Abschnitt, "Tast", RG_NE555_Tast->eintrag(0)->text().toStdString());
    ini.Ganzzahl_schreiben(Abschnitt, "asta_mono", RG_NE555_Multiart->ItemIndex());
    ini.Ganzzahl_schreiben(Abschnitt, "Tastverh", RG_NE555_Tast->ItemIndex());
}

std::vector<Radiovorbereitung> Ne555Seite::radiovorbereitungen() const
{
    return {
        {"RG_NE555_Multiart",
         {"NE555 als astabiler Multivibrator", "NE555 als monostabiler Multivibrator"},
         {30, 140},
         {{1, 95}}},
        {"RG_NE555_Tast",
         {"Impuls- und Pausendauer einstellbar", "Impuls- und Pausendauer fest eingestellt"},
         {20, 170},
         {{1, 80}}},
    };
}

void Ne555Seite::normwerteUebernehmen(double R1, double R2, double C)
{
    NE555.asta_R1 = R1;
    NE555.asta_C = C;
    NE555_E_R2->setText(wertText(R2, Ohm));
    RG_NE555_Tast->stillSetzen(0);
    RG_NE555_Multiart->stillSetzen(0);
    // Writes R1 and C from the record and computes.
    RG_NE555_MultiartClick();
}
