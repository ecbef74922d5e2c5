#include "ui/seiten/teilerseite.h"

#include "core/inidatei.h"
#include "core/zahlen.h"
#include "platform/meldung.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"
#include "ui/bilder.h"
#include "ui/steuerelemente.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using G = ohmex::Teilergroesse;

constexpr std::string_view AbschnittSpannung = "Spannungsteiler";
constexpr std::string_view AbschnittStrom = "Stromteiler";

using D = TeilerSeite::Daten;
constexpr std::array<Zahlschluessel<D>, 2> Verhaeltnisse{{{"Ratio1", "1", &D::Ratio1}, {"Ratio2", "1", &D::Ratio2}}};

// Places on the inner panel: the choices on top, the fields on the left, the circuit right.
constexpr int Links = 8, SpalteBreite = 326;
constexpr int EingabenOben = 62, KastenHoehe = 208;
constexpr int BauteileOben = 278, BauteileHoehe = 136;
constexpr int ZeileOben = 24, Zeilenabstand = 30;
constexpr int LabelLinks = 10, LabelBreite = 124;
constexpr int FeldLinks = 136, FeldBreite = 110, FeldHoehe = 23;
constexpr int DahinterLinks = 250;
const QRect BildLage(344, 62, 288, 352);

const Hilfeverweis Hilfe{"LHilfe_SpannTeiler", "IHilfe_SpannTeiler", {590, 462}, {616, 458}, 130};

} // namespace

TeilerSeite::TeilerSeite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet6", Hilfe, dezimal, eltern)
{
    anlegen();
    // Until a mode is chosen the page shows the voltage divider without load, with the
    // first-start texts, so the cross checks find numbers even when the settings never arrive.
    felderErsteTexte();
    Ladevorgang laden(*this);
    ansichtSetzen();
}

// --- controls ---

Eingabefeld* TeilerSeite::feldAnlegen(Feldzeile z, QWidget* eltern)
{
    if (z.groesse != G::Querstromfaktor) {
        const QString e = qs(ohmex::Teiler_Einheit(z.groesse));
        z.b.einheit = [e] { return e; };
    }
    // What Teiler_Text shows instead of a value may be saved and read back.
    for (const std::string_view hinweis : {ohmex::Teiler_ohneWert, ohmex::Teiler_negativ, ohmex::Teiler_unendlich})
        z.b.eigeneTexte.append(qs(hinweis));
    // The accepted value first becomes the field's canonical text, then the field's effect runs.
    z.b.uebernehmen = [this, feld = z.feld, g = z.groesse, wirkung = z.wirkung](double wert) {
        zeigen(this->*feld, wert, g);
        wirkung();
    };
    // A load panel begins at its first row already.
    const bool lastpanel = z.ort == Ort::SpannungLast || z.ort == Ort::StromLast;
    const int y = (lastpanel ? 0 : ZeileOben) + z.zeile * Zeilenabstand;
    Beschriftung(QString::fromLatin1(z.labelName), z.b.beschriftung, eltern, {LabelLinks, y, LabelBreite, FeldHoehe})
        ->setTextFormat(Qt::RichText);
    auto* feld = neuesFeld(std::move(z.b), eltern);
    feld->setGeometry(FeldLinks, y, FeldBreite, FeldHoehe);
    this->*z.feld = feld;
    return feld;
}

void TeilerSeite::anlegen()
{
    QWidget* p = innen();

    SpT_RG_SpannungStrom = new RadioGruppe(QStringLiteral("SpT_RG_SpannungStrom"),
                                           QStringLiteral(" Spannungs- / Stromteiler "),
                                           {QStringLiteral("Spannungst."), QStringLiteral("Stromt.")}, 2, p);
    SpT_RG_SpannungStrom->setGeometry(Links, 4, 240, 50);
    connect(SpT_RG_SpannungStrom, &RadioGruppe::Click, this, &TeilerSeite::SpT_RG_SpannungStromClick);

    SpT_RG_unbel_bel = new RadioGruppe(QStringLiteral("SpT_RG_unbel_bel"), QStringLiteral(" Lastwiderstand "),
                                       {QStringLiteral("ohne Last-R"), QStringLiteral("mit Last-R ")}, 2, p);
    SpT_RG_unbel_bel->setGeometry(Links + 246, 4, 240, 50);
    connect(SpT_RG_unbel_bel, &RadioGruppe::Click, this, &TeilerSeite::SpT_RG_unbel_belClick);

    auto* verhaeltnis = new QFrame(p);
    verhaeltnis->setObjectName(QStringLiteral("SpT_P_Verhaeltnis"));
    verhaeltnis->setFrameStyle(QFrame::Box | QFrame::Plain);
    verhaeltnis->setGeometry(Links + 494, 12, 130, 42);
    verhaeltnis->setToolTip(QStringLiteral("Teilerverh\u00E4ltnis"));
    SpT_L_Verhaeltnis = Beschriftung(QStringLiteral("SpT_L_Verhaeltnis"), {}, verhaeltnis, {4, 3, 122, 17});
    Label100 = Beschriftung(QStringLiteral("Label100"), {}, verhaeltnis, {4, 21, 122, 17});
    for (QLabel* l : {SpT_L_Verhaeltnis, Label100}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The input boxes of the two modes lie in the same place; the load rows sit on a panel
    // of their own in each, shown only with load.
    const auto kasten = [&](const char* name, const char* titel, int oben, int hoehe) {
        auto* k =
            Kasten(QString::fromLatin1(name), QString::fromUtf8(titel), p, QRect(Links, oben, SpalteBreite, hoehe));
        return k;
    };
    const auto lastpanel = [&](QWidget* kasten, const char* name, int ersteZeile, int zeilen) {
        auto* l = new QWidget(kasten);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(0, ZeileOben + ersteZeile * Zeilenabstand, SpalteBreite, zeilen * Zeilenabstand);
        return l;
    };
    SpT_GB_Spannung = kasten("SpT_GB_Spannung", " Spannungen und Lastwiderstand ", EingabenOben, KastenHoehe);
    SpT_P_Spannung_Last = lastpanel(SpT_GB_Spannung, "SpT_P_Spannung_Last", 3, 3);
    SpT_GB_Strom = kasten("SpT_GB_Strom", " Eingaben ", EingabenOben, KastenHoehe);
    SpT_P_Strom_Last = lastpanel(SpT_GB_Strom, "SpT_P_Strom_Last", 3, 2);
    auto* bauteile = kasten("SpT_GB_Bauteile", " Bauteilwerte ", BauteileOben, BauteileHoehe);
    QWidget* orte[] = {SpT_GB_Spannung, SpT_P_Spannung_Last, SpT_GB_Strom, SpT_P_Strom_Last, bauteile};

    constexpr double Max = std::numeric_limits<double>::infinity();
    using S = TeilerSeite;
    // A cross check against another field: passes while gilt(value, other value) holds.
    const auto gegen = [this](Eingabefeld* S::*partner, auto gilt, auto meldung) -> Feldpruefung {
        return [=, this](double wert, const QString& text) {
            return Querpruefung(this->*partner, [&](double anderer, const QString& andererText) {
                return gilt(wert, anderer) ? QString() : meldung(text, andererText);
            });
        };
    };
    const auto fest = [](auto text) { return [text](const QString&, const QString&) { return qs(text); }; };
    const auto rechnung = [this](bool (S::*berechnung)()) { return [this, berechnung] { (this->*berechnung)(); }; };
    // The effect of a field that gives another one: that one from two fields, then the mode's calculation.
    const auto abgeleitet = [this](Eingabefeld* S::*ziel, G g, double (*formel)(double, double), Eingabefeld* S::*a,
                                   Eingabefeld* S::*b) {
        return [=, this] {
            rechnen([=, this] {
                const Vorgabe v{this->*ziel, formel(lesen(this->*a), lesen(this->*b)), g};
                if (v.feld == SpT_E_Strom_RL || v.feld == SpT_E_Strom_UL)
                    stromteilerRechnen(v);
                else
                    spannungsteilerRechnen(v);
            });
        };
    };
    const auto widerstand = [this](bool R2) { return [this, R2] { widerstandEingegeben(R2); }; };
    // Every field of the page: where it stands, its caption, limits, checks, effect and key.
    Feldzeile zeilen[] = {
        {Ort::Spannung, 0, "SpT_L_E_U", &S::SpT_E_U, G::Spannung, rechnung(&S::Spannungsteiler_Berechnung),
         {.name = "SpT_E_U", .beschriftung = "Spannung U", .bezeichnung = "U",
          .hinweis = "Eingabe der Spannung U am Spannungsteiler", .unten = 9.99e-10, .oben = 1e9, .nachText = " ",
          .einheitNachUnten = false, .vorBereich = gegen(&S::SpT_E_U2, std::greater<>(),
                                       [](const QString& U, const QString& U2) {
                                           return qs(ohmex::Meldung_U_zu_klein(U.toStdString(), U2.toStdString()));
                                       }), .abschnitt = AbschnittSpannung,
          .schluessel = "Eingabe_U", .dateiVorgabe = "12,00", .ersterText = "12,00 V"}},
        {Ort::Spannung, 1, "SpT_L_E_U2", &S::SpT_E_U2, G::Spannung, rechnung(&S::Spannungsteiler_Berechnung),
         {.name = "SpT_E_U2", .beschriftung = "Spannung U2", .bezeichnung = "U2",
          .hinweis = "Eingabe der Spannung U2 an R2", .unten = 9.99e-13, .oben = 1e9,
          .vorBereich = gegen(&S::SpT_E_U, std::less<>(),
                             [](const QString& U2, const QString& U) {
                                 return qs(ohmex::Meldung_U2_zu_gross(U2.toStdString(), U.toStdString()));
                             }), .abschnitt = AbschnittSpannung, .schluessel = "Eingabe_U2",
          .dateiVorgabe = "5,00", .ersterText = "5,00 V"}},
        {Ort::Spannung, 2, "SpT_L_E_IR1", &S::SpT_E_IR1, G::Strom,
         abgeleitet(&S::SpT_E_QF, G::Querstromfaktor, ohmex::Teiler_QF_aus_Strom, &S::SpT_E_IR1, &S::SpT_E_IL),
         {.name = "SpT_E_IR1", .beschriftung = "Strom I", .bezeichnung = "I",
          .hinweis = "Eingabe des Stromes I (IQuer + ILast wenn Last vorhanden)", .unten = 9.99e-10, .oben = 1e9,
          .abschnitt = AbschnittSpannung, .schluessel = "Eingabe_IR1", .dateiVorgabe = "15,00",
          .ersterText = "12,00 mA"}},
        {Ort::SpannungLast, 0, "SpT_L_E_QF", &S::SpT_E_QF, G::Querstromfaktor,
         abgeleitet(&S::SpT_E_IR1, G::Strom, ohmex::Teiler_Strom_aus_QF, &S::SpT_E_IL, &S::SpT_E_QF),
         {.name = "SpT_E_QF", .beschriftung = "Querstromfaktor", .bezeichnung = "Querstromfaktor",
          .hinweis = "Eingabe des Querstromfaktors: Strom durch R2 = Querstromfaktor x Laststrom",
          .unten = ohmex::Teiler_QF_min, .oben = Max, .statt_Bereich =
              [](double QF, const QString& text) {
                  return QF >= ohmex::Teiler_QF_min ? QString() : qs(ohmex::Meldung_QF_zu_klein(text.toStdString()));
              },
          .abschnitt = AbschnittSpannung, .schluessel = "Eingabe_QF", .dateiVorgabe = "5,00"}},
        {Ort::SpannungLast, 1, "SpT_L_E_IL", &S::SpT_E_IL, G::Strom,
         abgeleitet(&S::SpT_E_RL, G::Widerstand, ohmex::Teiler_Quotient, &S::SpT_E_U2, &S::SpT_E_IL),
         {.name = "SpT_E_IL", .beschriftung = "Laststrom I<sub>L</sub>", .bezeichnung = "IL",
          .hinweis = "Eingabe des Laststromes IL", .unten = 9.99e-10, .oben = 1e9,
          .nachBereich = gegen(&S::SpT_E_IR1, std::less<>(), fest(ohmex::Meldung_IL_zu_gross)), .abschnitt = AbschnittSpannung, .schluessel = "Eingabe_IL",
          .dateiVorgabe = "5,00", .ersterText = "1,00 mA"}},
        {Ort::SpannungLast, 2, "SpT_L_E_RL", &S::SpT_E_RL, G::Widerstand,
         abgeleitet(&S::SpT_E_IL, G::Strom, ohmex::Teiler_Quotient, &S::SpT_E_U2, &S::SpT_E_RL),
         {.name = "SpT_E_RL", .beschriftung = "Widerstand R<sub>L</sub>", .bezeichnung = "RL",
          .hinweis = "Eingabe des Lastwiderstandes RL", .unten = 0.01, .oben = 1e12,
          .nachBereich = gegen(&S::SpT_E_R2, std::greater<>(), fest(ohmex::Meldung_RL_zu_klein)), .abschnitt = AbschnittSpannung, .schluessel = "Eingabe_RL",
          .dateiVorgabe = "10000,00", .ersterText = "5,00 k\u2126"}},
        {Ort::Strom, 0, "SpT_L_E_Strom_I", &S::SpT_E_Strom_I, G::Strom, rechnung(&S::Stromteiler_Berechnung),
         {.name = "SpT_E_Strom_I", .beschriftung = "Strom I", .bezeichnung = "I",
          .hinweis = "Eingabe des Gesamtstromes I", .unten = 9.99e-10, .oben = 1e9, .abschnitt = AbschnittStrom,
          .schluessel = "Eingabe_I", .dateiVorgabe = "12,00", .ersterText = "3,00 mA"}},
        {Ort::Strom, 1, "SpT_L_E_Strom_I2", &S::SpT_E_Strom_I2, G::Strom, rechnung(&S::Stromteiler_Berechnung),
         {.name = "SpT_E_Strom_I2", .beschriftung = "Strom I2", .bezeichnung = "I2",
          .hinweis = "Eingabe des Stromes I2 durch den Zweig von R2", .unten = 9.99e-10, .oben = 1e9,
          .abschnitt = AbschnittStrom, .schluessel = "Eingabe_I2", .dateiVorgabe = "15,00",
          .ersterText = "1,00 mA"}},
        {Ort::Strom, 2, "SpT_L_E_Strom_U", &S::SpT_E_Strom_U, G::Spannung, rechnung(&S::Stromteiler_Berechnung),
         {.name = "SpT_E_Strom_U", .beschriftung = "Spannung U", .bezeichnung = "U",
          .hinweis = "Eingabe der Spannung U am Stromteiler", .unten = 9.99e-10, .oben = 1e9,
          .abschnitt = AbschnittStrom, .schluessel = "Eingabe_U", .dateiVorgabe = "5,00", .ersterText = "12,00 V"}},
        {Ort::StromLast, 0, "SpT_L_E_Strom_UL", &S::SpT_E_Strom_UL, G::Spannung,
         abgeleitet(&S::SpT_E_Strom_RL, G::Widerstand, ohmex::Teiler_Quotient, &S::SpT_E_Strom_UL,
                    &S::SpT_E_Strom_I2),
         {.name = "SpT_E_Strom_UL", .beschriftung = "Lastspannung U<sub>L</sub>", .bezeichnung = "UL",
          .hinweis = "Eingabe der Spannung UL am Lastwiderstand", .unten = 9.99e-10, .oben = 1e9,
          .nachBereich = gegen(&S::SpT_E_Strom_U, std::less<>(), fest(ohmex::Meldung_UL_zu_gross)), .abschnitt = AbschnittStrom,
          .schluessel = "Eingabe_UL", .dateiVorgabe = "1,00", .ersterText = "10,00 mV"}},
        {Ort::StromLast, 1, "SpT_L_E_Strom_RL", &S::SpT_E_Strom_RL, G::Widerstand,
         abgeleitet(&S::SpT_E_Strom_UL, G::Spannung, ohmex::Teiler_UL, &S::SpT_E_Strom_I2, &S::SpT_E_Strom_RL),
         {.name = "SpT_E_Strom_RL", .beschriftung = "Widerstand R<sub>L</sub>", .bezeichnung = "RL",
          .hinweis = "Eingabe des Lastwiderstandes RL", .unten = 1e-9, .oben = 1e12,
          .nachBereich =
              [this](double RL, const QString&) {
                  return Querpruefung(SpT_E_Strom_I2, [&](double I2, const QString&) {
                      return Querpruefung(SpT_E_Strom_U, [&](double U, const QString&) {
                          return ohmex::Teiler_UL(I2, RL) < U ? QString() : qs(ohmex::Meldung_Strom_RL_zu_gross);
                      });
                  });
              }, .abschnitt = AbschnittStrom,
          .schluessel = "Eingabe_RL", .dateiVorgabe = "5,00", .ersterText = "10,00 \u2126"}},
        {Ort::Bauteile, 0, "SpT_L_E_R1", &S::SpT_E_R1, G::Widerstand, widerstand(false),
         {.name = "SpT_E_R1", .beschriftung = "Widerstand R1", .bezeichnung = "R1",
          .hinweis = "Eingabe des Widerstandes R1", .unten = 0, .oben = 1e12}},
        {Ort::Bauteile, 1, "SpT_L_E_R2", &S::SpT_E_R2, G::Widerstand, widerstand(true),
         {.name = "SpT_E_R2", .beschriftung = "Widerstand R2", .bezeichnung = "R2",
          .hinweis = "Eingabe des Widerstandes R2", .unten = 0, .oben = 1e12}},
        {Ort::Bauteile, 2, "SpT_L_E_GR", &S::SpT_E_GR, G::Widerstand, [this] { gesamtwiderstandEingegeben(); },
         {.name = "SpT_E_GR", .beschriftung = "Gesamtwiderstand", .bezeichnung = "Gesamtwiderstand",
          .hinweis = "Gesamtwiderstand der Schaltung; Enter berechnet daraus neu", .unten = 0, .oben = 1e12}},
    };
    for (Feldzeile& z : zeilen)
        feldAnlegen(std::move(z), orte[static_cast<int>(z.ort)]);

    // The subscript of "Strom I" that only the loaded divider shows.
    {
        const int y = ZeileOben + 2 * Zeilenabstand;
        SpT_L_R1 = new QLabel(QStringLiteral("R1"), SpT_GB_Spannung);
        SpT_L_R1->setObjectName(QStringLiteral("SpT_L_R1"));
        QFont klein = SpT_L_R1->font();
        klein.setPixelSize(std::max(8, klein.pixelSize() > 0 ? klein.pixelSize() * 3 / 4 : 10));
        SpT_L_R1->setFont(klein);
        const int breite = SpT_GB_Spannung->fontMetrics().horizontalAdvance(QStringLiteral("Strom I"));
        SpT_L_R1->setGeometry(LabelLinks + breite + 1, y + 9, 30, 14);
    }
    Beschriftung(QStringLiteral("SpT_L_QF_IL"), QStringLiteral("x I<sub>L</sub>"), SpT_P_Spannung_Last,
                 {DahinterLinks, 0, SpalteBreite - DahinterLinks - 4, FeldHoehe});
    // The design text, which the first start keeps.
    SpT_E_QF->setText(QStringLiteral("12"));
    SpT_E_GR->setReadOnly(true);
    SpT_L_RG = Beschriftung(QStringLiteral("SpT_L_RG"), {}, bauteile,
                            {FeldLinks, ZeileOben + 2 * Zeilenabstand + FeldHoehe + 2, SpalteBreite - FeldLinks - 6, 18});
    SpT_L_RG->setTextFormat(Qt::PlainText);

    const auto knopf = [&](const char* name, const char* hinweis, Eingabefeld* feld) {
        auto* k = Uebernahmeknopf(QString::fromLatin1(name), QString::fromUtf8(hinweis), bauteile,
                                  QPoint(DahinterLinks, feld->y()));
        connect(k, &QPushButton::clicked, this, [this, feld] { widerstandWeitergeben(feld); });
        return k;
    };
    BitBtn1 = knopf("BitBtn1", "\u00DCbernahme des Wertes von R1 auf die Seite Toleranz", SpT_E_R1);
    BitBtn2 = knopf("BitBtn2", "\u00DCbernahme des Wertes von R2 auf die Seite Toleranz", SpT_E_R2);

    // --- the four circuits, one visible ---
    const auto bild = [&](const char* name, const char* datei, const char* hinweis) {
        auto* b = new SvgBildfeld(QString::fromLatin1(name), QStringLiteral(":/bilder/") + QString::fromLatin1(datei),
                                  BildLage, p);
        b->setToolTip(QString::fromUtf8(hinweis));
        b->hide();
        return b;
    };
    I_Spannung_unbelastet = bild("I_Spannung_unbelastet", "teiler_spannung_ohne_last.svg",
                                 "Schaltbild des Spannungsteilers ohne Lastwiderstand");
    I_Spannung_belastet = bild("I_Spannung_belastet", "teiler_spannung_mit_last.svg",
                               "Schaltbild des Spannungsteilers mit Lastwiderstand");
    I_Strom_unbelastet = bild("I_Strom_unbelastet", "teiler_strom_ohne_last.svg",
                              "Schaltbild des Stromteilers ohne Lastwiderstand");
    I_Strom_belastet = bild("I_Strom_belastet", "teiler_strom_mit_last.svg",
                            "Schaltbild des Stromteilers mit Lastwiderstand");

    SpT_B_Normwerte = new QPushButton(QStringLiteral("Normwerte suchen"), p);
    SpT_B_Normwerte->setObjectName(QStringLiteral("SpT_B_Normwerte"));
    SpT_B_Normwerte->setGeometry(BildLage.x(), BildLage.bottom() + 6, 150, 26);
    SpT_B_Normwerte->setToolTip(
        QStringLiteral("Widerst\u00E4nde aus E-Reihen oder dem Vorrat f\u00FCr U und U2 auf der Seite Normwerte suchen"));
    connect(SpT_B_Normwerte, &QPushButton::clicked, this, [this] {
        rechnen([this] {
            const double U = lesen(SpT_E_U);
            const double U2 = lesen(SpT_E_U2);
            emit normwerteGewuenscht(U, U2);
        });
    });
}

// --- mode ---

bool TeilerSeite::stromteiler() const { return SpT_RG_SpannungStrom->ItemIndex() == 1; }

bool TeilerSeite::mitLast() const { return SpT_RG_unbel_bel->ItemIndex() == 1; }

void TeilerSeite::SpT_RG_SpannungStromClick() { ansichtSetzen(); }

void TeilerSeite::SpT_RG_unbel_belClick() { ansichtSetzen(); }

void TeilerSeite::ansichtSetzen()
{
    const bool strom = stromteiler();
    const bool last = mitLast();
    for (QWidget* w : {static_cast<QWidget*>(I_Spannung_unbelastet), static_cast<QWidget*>(I_Spannung_belastet),
                       static_cast<QWidget*>(I_Strom_unbelastet), static_cast<QWidget*>(I_Strom_belastet),
                       static_cast<QWidget*>(SpT_GB_Spannung), static_cast<QWidget*>(SpT_GB_Strom)})
        w->hide();
    SpT_P_Spannung_Last->setVisible(last);
    SpT_P_Strom_Last->setVisible(last);
    SpT_L_R1->setVisible(last);
    (strom ? SpT_GB_Strom : SpT_GB_Spannung)->show();
    SvgBildfeld* bild = strom ? (last ? I_Strom_belastet : I_Strom_unbelastet)
                              : (last ? I_Spannung_belastet : I_Spannung_unbelastet);
    bild->show();
    SpT_L_RG->setText(qs(ohmex::Teiler_Gesamtformel(strom, last)));
    if (laedt())
        return;
    if (strom)
        Stromteiler_Berechnung();
    else
        Spannungsteiler_Berechnung();
}

// --- reading and writing values ---

void TeilerSeite::zeigen(Eingabefeld* feld, double x, G g)
{
    feld->setText(qs(ohmex::Teiler_Text(x, g, m_dezimal.toLatin1())));
}

double TeilerSeite::lesen(const Eingabefeld* feld, const Vorgabe& v) const
{
    if (feld == v.feld)
        return ohmex::Teiler_angezeigt(v.wert, v.groesse);
    return feld->feldwert();
}

void TeilerSeite::verhaeltnisAnzeigen(bool strom, double v)
{
    SpT_L_Verhaeltnis->setText(strom ? QStringLiteral("I : I2") : QStringLiteral("U : U2"));
    Label100->setText((strom ? QStringLiteral("   1  : ") : QStringLiteral("    1  : "))
                      + qs(ohmex::Teiler_Verhaeltnistext(v, m_dezimal.toLatin1())));
}

// --- calculations ---

void TeilerSeite::spannungsteilerRechnen(const Vorgabe& v)
{
    const bool last = mitLast();
    ohmex::Spannungsteiler_Werte w;
    w.U = lesen(SpT_E_U, v);
    w.U2 = lesen(SpT_E_U2, v);
    // Without load only I counts, with load only IL, QF and RL.
    if (last) {
        w.IL = lesen(SpT_E_IL, v);
        w.QF = lesen(SpT_E_QF, v);
        w.RL = lesen(SpT_E_RL, v);
    } else {
        w.I = lesen(SpT_E_IR1, v);
    }
    const auto r = ohmex::Spannungsteiler_Berechnung(w, last);
    if (v.feld)
        zeigen(v.feld, v.wert, v.groesse);
    verhaeltnisAnzeigen(false, r.Verhaeltnis);
    zeigen(SpT_E_R1, r.R1, G::Widerstand);
    zeigen(SpT_E_R2, r.R2, G::Widerstand);
    zeigen(SpT_E_GR, r.Gesamt, G::Widerstand);
}

void TeilerSeite::stromteilerRechnen(const Vorgabe& v)
{
    const bool last = mitLast();
    ohmex::Stromteiler_Werte w;
    w.U = lesen(SpT_E_Strom_U, v);
    w.I = lesen(SpT_E_Strom_I, v);
    w.I2 = lesen(SpT_E_Strom_I2, v);
    if (last)
        w.RL = lesen(SpT_E_Strom_RL, v);
    const auto e = ohmex::Stromteiler_Berechnung(w, last);
    if (v.feld)
        zeigen(v.feld, v.wert, v.groesse);
    if (e.UL)
        zeigen(SpT_E_Strom_UL, *e.UL, G::Spannung);
    verhaeltnisAnzeigen(true, e.r.Verhaeltnis);
    zeigen(SpT_E_R1, e.r.R1, G::Widerstand);
    zeigen(SpT_E_R2, e.r.R2, G::Widerstand);
    zeigen(SpT_E_GR, e.r.Gesamt, G::Widerstand);
}

bool TeilerSeite::Spannungsteiler_Berechnung()
{
    return rechnen([this] { spannungsteilerRechnen(); });
}

bool TeilerSeite::Stromteiler_Berechnung()
{
    return rechnen([this] { stromteilerRechnen(); });
}

// --- what an accepted field changes besides itself ---

bool TeilerSeite::widerstandEingegeben(bool R2eingegeben)
{
    return rechnen([this, R2eingegeben] {
        const bool last = mitLast();
        const double R1 = lesen(SpT_E_R1);
        const double R2 = lesen(SpT_E_R2);
        if (stromteiler()) {
            // The current divider's own voltage and load, never the voltage divider's.
            const double U = lesen(SpT_E_Strom_U);
            const double RL = last ? lesen(SpT_E_Strom_RL) : 0;
            const auto e = ohmex::Stromteiler_Widerstaende(U, R1, R2, RL, last, R2eingegeben);
            zeigen(SpT_E_Strom_I, e.I, G::Strom);
            if (e.I2)
                zeigen(SpT_E_Strom_I2, *e.I2, G::Strom);
            zeigen(SpT_E_GR, e.Gesamt, G::Widerstand);
            if (e.UL)
                zeigen(SpT_E_Strom_UL, *e.UL, G::Spannung);
        } else {
            const double U = lesen(SpT_E_U);
            const double RL = last ? lesen(SpT_E_RL) : 0;
            const auto e = ohmex::Spannungsteiler_Widerstaende(U, R1, R2, RL, last);
            zeigen(SpT_E_U2, e.U2, G::Spannung);
            zeigen(SpT_E_GR, e.Gesamt, G::Widerstand);
            zeigen(SpT_E_IR1, e.I, G::Strom);
        }
    });
}

bool TeilerSeite::gesamtwiderstandEingegeben()
{
    // The current divider only takes the rewritten text.
    if (stromteiler())
        return true;
    return rechnen([this] {
        const bool last = mitLast();
        const double U = lesen(SpT_E_U);
        const double U2 = lesen(SpT_E_U2);
        const double RL = last ? lesen(SpT_E_RL) : 0;
        const double RG = lesen(SpT_E_GR);
        const auto e = ohmex::Spannungsteiler_Gesamtwiderstand(U, U2, RL, RG, last);
        zeigen(SpT_E_IR1, e.I, G::Strom);
        zeigen(SpT_E_R1, e.R1, G::Widerstand);
        zeigen(SpT_E_R2, e.R2, G::Widerstand);
    });
}


void TeilerSeite::widerstandWeitergeben(Eingabefeld* feld)
{
    const QString text = feld->text();
    try {
        const double ohm = ohmex::Zahleneingabe(text.toStdString(), m_dezimal.toLatin1());
        if (std::isfinite(ohm)) {
            emit widerstandUebergeben(ohm);
            return;
        }
    } catch (const ohmex::Umwandlungsfehler&) {
    }
    // A note ("negativ", "unendlich") or an unfinished edit: nothing to hand over.
    ohmex::plattform::Fehlermeldung(
        window(), QStringLiteral("Im Feld %1 steht \"%2\", kein Widerstandswert, der \u00FCbernommen werden kann.")
                      .arg(feld->beschreibung().bezeichnung, text));
}

// --- first start and settings ---

void TeilerSeite::ersteWerte()
{
    {
        Ladevorgang laden(*this);
        SpT_RG_SpannungStrom->stillSetzen(0);
        SpT_RG_unbel_bel->setItemIndex(0);
    }
    felderErsteTexte();
    Spannungsteiler.Ratio1 = 1.5;
    Spannungsteiler.Ratio2 = 3;
    Spannungsteiler_Berechnung();
}

void TeilerSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    felderLesen(ini, aktuell);
    zahlenLesen<Daten>(ini, AbschnittStrom, Verhaeltnisse, Spannungsteiler, aktuell);
    {
        Ladevorgang laden(*this);
        const int modus = ini.Ganzzahl_lesen(AbschnittSpannung, "SpannungStrom", 0, 0);
        SpT_RG_SpannungStrom->setItemIndex(std::min(modus, SpT_RG_SpannungStrom->anzahl() - 1));
        const int last = ini.Ganzzahl_lesen(AbschnittSpannung, "unbelbel", 0, 0);
        SpT_RG_unbel_bel->setItemIndex(std::min(last, SpT_RG_unbel_bel->anzahl() - 1));
    }
    if (stromteiler())
        Stromteiler_Berechnung();
    else
        Spannungsteiler_Berechnung();
}

void TeilerSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    felderSchreiben(ini);
    ini.Ganzzahl_schreiben(AbschnittSpannung, "SpannungStrom", SpT_RG_SpannungStrom->ItemIndex());
    ini.Ganzzahl_schreiben(AbschnittSpannung, "unbelbel", SpT_RG_unbel_bel->ItemIndex());
    ini.Ganzzahl_schreiben(AbschnittStrom, "Last", SpT_RG_SpannungStrom->ItemIndex());
    zahlenSchreiben<Daten>(ini, AbschnittStrom, Verhaeltnisse, Spannungsteiler, aktuell);
}

std::vector<Radiovorbereitung> TeilerSeite::radiovorbereitungen() const
{
    return {
        {"SpT_RG_unbel_bel", {"ohne Last", "mit Last"}, {30, 150}, {{1, 85}}},
        {"SpT_RG_SpannungStrom", {}, {30, 150}, {{1, 70}}},
    };
}

void TeilerSeite::normwerteUebernehmen(double R1, double R2)
{
    if (stromteiler())
        SpT_RG_SpannungStrom->setItemIndex(0);
    zeigen(SpT_E_R1, R1, G::Widerstand);
    zeigen(SpT_E_R2, R2, G::Widerstand);
    widerstandEingegeben(true);
}
