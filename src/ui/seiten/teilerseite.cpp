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
#include <cmath>
#include <limits>

namespace {

using G = ohmex::Teilergroesse;

constexpr std::string_view AbschnittSpannung = "Spannungsteiler";
constexpr std::string_view AbschnittStrom = "Stromteiler";

// Places on the inner panel: the choices on top, the fields on the left, the circuit right.
constexpr int Links = 8, SpalteBreite = 326;
constexpr int EingabenOben = 62, KastenHoehe = 208;
constexpr int BauteileOben = 278, BauteileHoehe = 136;
constexpr int ZeileOben = 24, Zeilenabstand = 30;
constexpr int LabelLinks = 10, LabelBreite = 124;
constexpr int FeldLinks = 136, FeldBreite = 110, FeldHoehe = 23;
constexpr int DahinterLinks = 250;
const QRect BildLage(344, 62, 288, 352);

// Keeps the selections of a load from calculating on the way.
struct Ladevorgang {
    explicit Ladevorgang(bool& laden) : m_laden(laden) { m_laden = true; }
    ~Ladevorgang() { m_laden = false; }
    bool& m_laden;
};

} // namespace

TeilerSeite::TeilerSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet6", hilfe, eltern), m_dezimal(dezimal)
{
    anlegen();
    // Until a mode is chosen the page shows the voltage divider without load, with the
    // first-start texts, so the cross checks find numbers even when the settings never arrive.
    Anfangstexte_setzen();
    Ladevorgang laden(m_laden);
    Ansicht_setzen();
    normwerteKnopfAnlegen();
}

// --- controls ---

Eingabefeld* TeilerSeite::feldAnlegen(const Feldzeile& z, QWidget* eltern)
{
    Feldbeschreibung b;
    b.name = QString::fromLatin1(z.name);
    b.bezeichnung = QString::fromUtf8(z.bezeichnung);
    b.hinweis = QString::fromUtf8(z.hinweis);
    b.unten = z.unten;
    b.oben = z.oben;
    if (z.groesse != G::Querstromfaktor) {
        const QString e = qs(ohmex::Teiler_Einheit(z.groesse));
        b.einheit = [e] { return e; };
    }
    b.nachText = QString::fromLatin1(z.nachText);
    b.einheitNachUnten = z.einheitNachUnten;
    const auto pruefung = [this](Pruefung p) -> Feldpruefung {
        if (!p)
            return {};
        return [this, p](double wert, const QString& text) { return (this->*p)(wert, text); };
    };
    b.vorBereich = pruefung(z.vor);
    b.statt_Bereich = pruefung(z.statt);
    b.nachBereich = pruefung(z.nach);
    // The accepted value first becomes the field's canonical text, then the field's effect runs.
    b.uebernehmen = [this, feld = z.feld, g = z.groesse, wirkung = z.wirkung](double wert) {
        zeigen(this->*feld, wert, g);
        (this->*wirkung)();
    };
    // A load panel begins at its first row already.
    const bool lastpanel = z.ort == Ort::SpannungLast || z.ort == Ort::StromLast;
    const int y = (lastpanel ? 0 : ZeileOben) + z.zeile * Zeilenabstand;
    Beschriftung(QString::fromLatin1(z.labelName), QString::fromUtf8(z.labelText), eltern,
                 {LabelLinks, y, LabelBreite, FeldHoehe})
        ->setTextFormat(Qt::RichText);
    auto* feld = new Eingabefeld(std::move(b), m_dezimal, eltern);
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
    // Every field of the page: where it stands, its caption, limits, checks and effect.
    const Feldzeile zeilen[] = {
        {Ort::Spannung, 0, "SpT_L_E_U", "Spannung U", "SpT_E_U", "U", "Eingabe der Spannung U am Spannungsteiler",
         G::Spannung, 9.99e-10, 1e9, &S::SpT_E_U, &S::SpT_E_U_pruefen, nullptr, nullptr,
         &S::Spannungsteiler_Berechnung, " ", false},
        {Ort::Spannung, 1, "SpT_L_E_U2", "Spannung U2", "SpT_E_U2", "U2", "Eingabe der Spannung U2 an R2", G::Spannung,
         9.99e-13, 1e9, &S::SpT_E_U2, &S::SpT_E_U2_pruefen, nullptr, nullptr, &S::Spannungsteiler_Berechnung},
        {Ort::Spannung, 2, "SpT_L_E_IR1", "Strom I", "SpT_E_IR1", "I",
         "Eingabe des Stromes I (IQuer + ILast wenn Last vorhanden)", G::Strom, 9.99e-10, 1e9, &S::SpT_E_IR1,
         nullptr, nullptr, nullptr, &S::QF_aus_I_berechnen},
        {Ort::SpannungLast, 0, "SpT_L_E_QF", "Querstromfaktor", "SpT_E_QF", "Querstromfaktor",
         "Eingabe des Querstromfaktors: Strom durch R2 = Querstromfaktor x Laststrom", G::Querstromfaktor,
         ohmex::Teiler_QF_min, Max, &S::SpT_E_QF, nullptr, &S::SpT_E_QF_pruefen, nullptr, &S::I_aus_QF_berechnen},
        {Ort::SpannungLast, 1, "SpT_L_E_IL", "Laststrom I<sub>L</sub>", "SpT_E_IL", "IL", "Eingabe des Laststromes IL",
         G::Strom, 9.99e-10, 1e9, &S::SpT_E_IL, nullptr, nullptr, &S::SpT_E_IL_pruefen, &S::RL_aus_IL_berechnen},
        {Ort::SpannungLast, 2, "SpT_L_E_RL", "Widerstand R<sub>L</sub>", "SpT_E_RL", "RL",
         "Eingabe des Lastwiderstandes RL", G::Widerstand, 0.01, 1e12, &S::SpT_E_RL, nullptr, nullptr,
         &S::SpT_E_RL_pruefen, &S::IL_aus_RL_berechnen},
        {Ort::Strom, 0, "SpT_L_E_Strom_I", "Strom I", "SpT_E_Strom_I", "I", "Eingabe des Gesamtstromes I", G::Strom,
         9.99e-10, 1e9, &S::SpT_E_Strom_I, nullptr, nullptr, nullptr, &S::Stromteiler_Berechnung},
        {Ort::Strom, 1, "SpT_L_E_Strom_I2", "Strom I2", "SpT_E_Strom_I2", "I2",
         "Eingabe des Stromes I2 durch den Zweig von R2", G::Strom, 9.99e-10, 1e9, &S::SpT_E_Strom_I2, nullptr,
         nullptr, nullptr, &S::Stromteiler_Berechnung},
        {Ort::Strom, 2, "SpT_L_E_Strom_U", "Spannung U", "SpT_E_Strom_U", "U", "Eingabe der Spannung U am Stromteiler",
         G::Spannung, 9.99e-10, 1e9, &S::SpT_E_Strom_U, nullptr, nullptr, nullptr, &S::Stromteiler_Berechnung},
        {Ort::StromLast, 0, "SpT_L_E_Strom_UL", "Lastspannung U<sub>L</sub>", "SpT_E_Strom_UL", "UL",
         "Eingabe der Spannung UL am Lastwiderstand", G::Spannung, 9.99e-10, 1e9, &S::SpT_E_Strom_UL, nullptr,
         nullptr, &S::SpT_E_Strom_UL_pruefen, &S::Strom_RL_aus_UL_berechnen},
        {Ort::StromLast, 1, "SpT_L_E_Strom_RL", "Widerstand R<sub>L</sub>", "SpT_E_Strom_RL", "RL",
         "Eingabe des Lastwiderstandes RL", G::Widerstand, 1e-9, 1e12, &S::SpT_E_Strom_RL, nullptr, nullptr,
         &S::SpT_E_Strom_RL_pruefen, &S::Strom_UL_aus_RL_berechnen},
        {Ort::Bauteile, 0, "SpT_L_E_R1", "Widerstand R1", "SpT_E_R1", "R1", "Eingabe des Widerstandes R1",
         G::Widerstand, 0, 1e12, &S::SpT_E_R1, nullptr, nullptr, nullptr, &S::R1_eingegeben},
        {Ort::Bauteile, 1, "SpT_L_E_R2", "Widerstand R2", "SpT_E_R2", "R2", "Eingabe des Widerstandes R2",
         G::Widerstand, 0, 1e12, &S::SpT_E_R2, nullptr, nullptr, nullptr, &S::R2_eingegeben},
        {Ort::Bauteile, 2, "SpT_L_E_GR", "Gesamtwiderstand", "SpT_E_GR", "Gesamtwiderstand",
         "Gesamtwiderstand der Schaltung; Enter berechnet daraus neu", G::Widerstand, 0, 1e12, &S::SpT_E_GR, nullptr,
         nullptr, nullptr, &S::Gesamtwiderstand_eingegeben},
    };
    for (const Feldzeile& z : zeilen)
        feldAnlegen(z, orte[static_cast<int>(z.ort)]);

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
        connect(k, &QPushButton::clicked, this, [this, feld] { Widerstand_uebergeben(feld); });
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
}

// --- checks of the fields ---

QString TeilerSeite::SpT_E_U_pruefen(double U, const QString& text) const
{
    return Querpruefung(SpT_E_U2, [&](double U2, const QString& U2text) {
        return U > U2 ? QString() : qs(ohmex::Meldung_U_zu_klein(text.toStdString(), U2text.toStdString()));
    });
}

QString TeilerSeite::SpT_E_U2_pruefen(double U2, const QString& text) const
{
    return Querpruefung(SpT_E_U, [&](double U, const QString& Utext) {
        return U2 < U ? QString() : qs(ohmex::Meldung_U2_zu_gross(text.toStdString(), Utext.toStdString()));
    });
}

QString TeilerSeite::SpT_E_QF_pruefen(double QF, const QString& text) const
{
    return QF >= ohmex::Teiler_QF_min ? QString() : qs(ohmex::Meldung_QF_zu_klein(text.toStdString()));
}

QString TeilerSeite::SpT_E_IL_pruefen(double IL, const QString&) const
{
    return Querpruefung(SpT_E_IR1, [&](double I, const QString&) {
        return IL < I ? QString() : qs(ohmex::Meldung_IL_zu_gross);
    });
}

QString TeilerSeite::SpT_E_RL_pruefen(double RL, const QString&) const
{
    return Querpruefung(SpT_E_R2, [&](double R2, const QString&) {
        return RL > R2 ? QString() : qs(ohmex::Meldung_RL_zu_klein);
    });
}

QString TeilerSeite::SpT_E_Strom_UL_pruefen(double UL, const QString&) const
{
    return Querpruefung(SpT_E_Strom_U, [&](double U, const QString&) {
        return UL < U ? QString() : qs(ohmex::Meldung_UL_zu_gross);
    });
}

QString TeilerSeite::SpT_E_Strom_RL_pruefen(double RL, const QString&) const
{
    return Querpruefung(SpT_E_Strom_I2, [&](double I2, const QString&) {
        return Querpruefung(SpT_E_Strom_U, [&](double U, const QString&) {
            return ohmex::Teiler_UL(I2, RL) < U ? QString() : qs(ohmex::Meldung_Strom_RL_zu_gross);
        });
    });
}


// --- mode ---

bool TeilerSeite::stromteiler() const { return SpT_RG_SpannungStrom->ItemIndex() == 1; }

bool TeilerSeite::mitLast() const { return SpT_RG_unbel_bel->ItemIndex() == 1; }

void TeilerSeite::SpT_RG_SpannungStromClick() { Ansicht_setzen(); }

void TeilerSeite::SpT_RG_unbel_belClick() { Ansicht_setzen(); }

void TeilerSeite::Ansicht_setzen()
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
    if (m_laden)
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

void TeilerSeite::Verhaeltnis_anzeigen(bool strom, double v)
{
    SpT_L_Verhaeltnis->setText(strom ? QStringLiteral("I : I2") : QStringLiteral("U : U2"));
    Label100->setText((strom ? QStringLiteral("   1  : ") : QStringLiteral("    1  : "))
                      + qs(ohmex::Teiler_Verhaeltnistext(v, m_dezimal.toLatin1())));
}

// --- calculations ---

void TeilerSeite::Spannungsteiler_rechnen(const Vorgabe& v)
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
    Verhaeltnis_anzeigen(false, r.Verhaeltnis);
    zeigen(SpT_E_R1, r.R1, G::Widerstand);
    zeigen(SpT_E_R2, r.R2, G::Widerstand);
    zeigen(SpT_E_GR, r.Gesamt, G::Widerstand);
}

void TeilerSeite::Stromteiler_rechnen(const Vorgabe& v)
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
    Verhaeltnis_anzeigen(true, e.r.Verhaeltnis);
    zeigen(SpT_E_R1, e.r.R1, G::Widerstand);
    zeigen(SpT_E_R2, e.r.R2, G::Widerstand);
    zeigen(SpT_E_GR, e.r.Gesamt, G::Widerstand);
}

bool TeilerSeite::Spannungsteiler_Berechnung()
{
    return rechnen([this] { Spannungsteiler_rechnen(); });
}

bool TeilerSeite::Stromteiler_Berechnung()
{
    return rechnen([this] { Stromteiler_rechnen(); });
}

// --- what an accepted field changes besides itself ---

bool TeilerSeite::QF_aus_I_berechnen()
{
    return rechnen([this] {
        const double QF = ohmex::Teiler_QF_aus_Strom(lesen(SpT_E_IR1), lesen(SpT_E_IL));
        Spannungsteiler_rechnen({SpT_E_QF, QF, G::Querstromfaktor});
    });
}

bool TeilerSeite::I_aus_QF_berechnen()
{
    return rechnen([this] {
        const double I = ohmex::Teiler_Strom_aus_QF(lesen(SpT_E_IL), lesen(SpT_E_QF));
        Spannungsteiler_rechnen({SpT_E_IR1, I, G::Strom});
    });
}

bool TeilerSeite::RL_aus_IL_berechnen()
{
    return rechnen([this] {
        const double RL = ohmex::Teiler_Quotient(lesen(SpT_E_U2), lesen(SpT_E_IL));
        Spannungsteiler_rechnen({SpT_E_RL, RL, G::Widerstand});
    });
}

bool TeilerSeite::IL_aus_RL_berechnen()
{
    return rechnen([this] {
        const double IL = ohmex::Teiler_Quotient(lesen(SpT_E_U2), lesen(SpT_E_RL));
        Spannungsteiler_rechnen({SpT_E_IL, IL, G::Strom});
    });
}

bool TeilerSeite::Strom_RL_aus_UL_berechnen()
{
    return rechnen([this] {
        const double RL = ohmex::Teiler_Quotient(lesen(SpT_E_Strom_UL), lesen(SpT_E_Strom_I2));
        Stromteiler_rechnen({SpT_E_Strom_RL, RL, G::Widerstand});
    });
}

bool TeilerSeite::Strom_UL_aus_RL_berechnen()
{
    return rechnen([this] {
        const double UL = ohmex::Teiler_UL(lesen(SpT_E_Strom_I2), lesen(SpT_E_Strom_RL));
        Stromteiler_rechnen({SpT_E_Strom_UL, UL, G::Spannung});
    });
}

bool TeilerSeite::R1_eingegeben() { return Widerstand_eingegeben(false); }

bool TeilerSeite::R2_eingegeben() { return Widerstand_eingegeben(true); }

bool TeilerSeite::Widerstand_eingegeben(bool R2eingegeben)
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

bool TeilerSeite::Gesamtwiderstand_eingegeben()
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


void TeilerSeite::Widerstand_uebergeben(Eingabefeld* feld)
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

void TeilerSeite::Anfangstexte_setzen()
{
    const auto setzen = [this](Eingabefeld* feld, const char* text) { feld->setText(mitTrenner(text, m_dezimal)); };
    setzen(SpT_E_U, "12,00 V");
    setzen(SpT_E_U2, "5,00 V");
    setzen(SpT_E_IR1, "12,00 mA");
    setzen(SpT_E_IL, "1,00 mA");
    setzen(SpT_E_RL, "5,00 k\u2126");
    setzen(SpT_E_Strom_I, "3,00 mA");
    setzen(SpT_E_Strom_I2, "1,00 mA");
    setzen(SpT_E_Strom_U, "12,00 V");
    setzen(SpT_E_Strom_UL, "10,00 mV");
    setzen(SpT_E_Strom_RL, "10,00 \u2126");
}

void TeilerSeite::ersteWerte()
{
    {
        Ladevorgang laden(m_laden);
        SpT_RG_SpannungStrom->stillSetzen(0);
        SpT_RG_unbel_bel->setItemIndex(0);
    }
    Anfangstexte_setzen();
    Spannungsteiler.Ratio1 = 1.5;
    Spannungsteiler.Ratio2 = 3;
    Spannungsteiler_Berechnung();
}

namespace {

struct Textschluessel {
    std::string_view abschnitt, schluessel, vorgabe;
    Eingabefeld* TeilerSeite::*feld;
};

} // namespace

void TeilerSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    const Textschluessel texte[] = {
        {AbschnittSpannung, "Eingabe_U", "12,00", &TeilerSeite::SpT_E_U},
        {AbschnittSpannung, "Eingabe_U2", "5,00", &TeilerSeite::SpT_E_U2},
        {AbschnittSpannung, "Eingabe_IR1", "15,00", &TeilerSeite::SpT_E_IR1},
        {AbschnittSpannung, "Eingabe_QF", "5,00", &TeilerSeite::SpT_E_QF},
        {AbschnittSpannung, "Eingabe_IL", "5,00", &TeilerSeite::SpT_E_IL},
        {AbschnittSpannung, "Eingabe_RL", "10000,00", &TeilerSeite::SpT_E_RL},
        {AbschnittStrom, "Eingabe_I", "12,00", &TeilerSeite::SpT_E_Strom_I},
        {AbschnittStrom, "Eingabe_I2", "15,00", &TeilerSeite::SpT_E_Strom_I2},
        {AbschnittStrom, "Eingabe_U", "5,00", &TeilerSeite::SpT_E_Strom_U},
        {AbschnittStrom, "Eingabe_UL", "1,00", &TeilerSeite::SpT_E_Strom_UL},
        {AbschnittStrom, "Eingabe_RL", "5,00", &TeilerSeite::SpT_E_Strom_RL},
    };
    for (const auto& t : texte)
        (this->*t.feld)->setText(qs(ini.Text_lesen(t.abschnitt, t.schluessel, t.vorgabe, aktuell)));
    Spannungsteiler.Ratio1 = ini.Zahl_lesen(AbschnittStrom, "Ratio1", "1", aktuell);
    Spannungsteiler.Ratio2 = ini.Zahl_lesen(AbschnittStrom, "Ratio2", "1", aktuell);
    {
        Ladevorgang laden(m_laden);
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
    const auto text = [&](std::string_view abschnitt, std::string_view schluessel, const Eingabefeld* feld) {
        ini.schreiben(abschnitt, schluessel, feld->text().toStdString());
    };
    text(AbschnittSpannung, "Eingabe_U", SpT_E_U);
    text(AbschnittSpannung, "Eingabe_U2", SpT_E_U2);
    text(AbschnittSpannung, "Eingabe_IR1", SpT_E_IR1);
    text(AbschnittSpannung, "Eingabe_QF", SpT_E_QF);
    text(AbschnittSpannung, "Eingabe_IL", SpT_E_IL);
    text(AbschnittSpannung, "Eingabe_RL", SpT_E_RL);
    ini.Ganzzahl_schreiben(AbschnittSpannung, "SpannungStrom", SpT_RG_SpannungStrom->ItemIndex());
    ini.Ganzzahl_schreiben(AbschnittSpannung, "unbelbel", SpT_RG_unbel_bel->ItemIndex());
    text(AbschnittStrom, "Eingabe_I", SpT_E_Strom_I);
    text(AbschnittStrom, "Eingabe_I2", SpT_E_Strom_I2);
    text(AbschnittStrom, "Eingabe_U", SpT_E_Strom_U);
    text(AbschnittStrom, "Eingabe_UL", SpT_E_Strom_UL);
    text(AbschnittStrom, "Eingabe_RL", SpT_E_Strom_RL);
    ini.Ganzzahl_schreiben(AbschnittStrom, "Last", SpT_RG_SpannungStrom->ItemIndex());
    ini.Zahl_schreiben(AbschnittStrom, "Ratio1", Spannungsteiler.Ratio1, aktuell);
    ini.Zahl_schreiben(AbschnittStrom, "Ratio2", Spannungsteiler.Ratio2, aktuell);
}

void TeilerSeite::normwerteKnopfAnlegen()
{
    SpT_B_Normwerte = new QPushButton(QStringLiteral("Normwerte suchen"), innen());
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

void TeilerSeite::normwerteUebernehmen(double R1, double R2)
{
    if (stromteiler())
        SpT_RG_SpannungStrom->setItemIndex(0);
    zeigen(SpT_E_R1, R1, G::Widerstand);
    zeigen(SpT_E_R2, R2, G::Widerstand);
    R2_eingegeben();
}
