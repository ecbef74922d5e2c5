#include "ui/seiten/lm317seite.h"

#include "core/inidatei.h"
#include "core/zahlen.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

const char* const Abschnitt = "LM317-Berechnung";

constexpr int Zeilenabstand = 29;
constexpr int ErsteZeile = 22;

QString mitEinheit(double wert, QChar dezimal, const char* einheit)
{
    return qs(ohmex::Zahlenausgabe(wert, dezimal.toLatin1())) + QString::fromUtf8(einheit);
}

const Hilfeverweis Hilfe{"LHilfe_LM317", "ILHilfe_LM317", {590, 462}, {616, 458}, 150};

} // namespace

Lm317Seite::Lm317Seite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet8", Hilfe, dezimal, eltern)
{
    anlegen();
}

void Lm317Seite::anlegen()
{
    QWidget* p = innen();

    RG_317ner_Reglerart = new RadioGruppe(QStringLiteral("RG_317ner_Reglerart"), QStringLiteral(" Auswahl Reglerart "),
                                          {QStringLiteral("Spannung"), QStringLiteral("Strom")}, 2, p);
    RG_317ner_Reglerart->setGeometry(14, 8, 300, 46);
    connect(RG_317ner_Reglerart, &RadioGruppe::Click, this, &Lm317Seite::RG_317ner_ReglerartClick);

    auto* eingaben =
        Kasten(QStringLiteral("GB_LM317_Eingaben"), QStringLiteral(" Eingaben "), p, QRect(14, 60, 300, 258));

    // One input field in its row; `textEinheit` follows the number in the accepted text.
    const auto feld = [&](Eingabefeld* Lm317Seite::*ziel, int zeile, const char* textEinheit, Feldbeschreibung b) {
        if (!b.uebernehmen)
            b.uebernehmen = [this, ziel, textEinheit](double wert) {
                (this->*ziel)->setText(mitEinheit(wert, m_dezimal, textEinheit));
                LM317_Berechnung();
            };
        const int y = ErsteZeile + zeile * Zeilenabstand;
        const QString beschriftung = b.beschriftung;
        auto* e = neuesFeld(std::move(b), eingaben);
        e->setGeometry(136, y, 150, 23);
        auto* text = new QLabel(beschriftung, eingaben);
        text->setGeometry(12, y, 120, 23);
        text->setBuddy(e);
        this->*ziel = e;
        return text;
    };
    const auto einheit = [](const QString& e) { return [e] { return e; }; };
    // Limits given as fixed texts are compared as those texts read.
    const auto z = [](const char* t) { return ohmex::Zahleneingabe(t, '.'); };
    // A thermal resistance the user gives is also kept for the chosen package.
    const auto gehaeusewert = [this](Eingabefeld* Lm317Seite::*ziel, Gehaeuse Lm317Seite::*tabelle) {
        return [this, ziel, tabelle](double wert) {
            gehaeusewertMerken(this->*tabelle, wert);
            (this->*ziel)->setText(mitEinheit(wert, m_dezimal, "K/W"));
            LM317_Berechnung();
        };
    };
    using S = Lm317Seite;
    // The two voltages are checked against each other before their range; an unconfirmed
    // text in the other one that does not convert is the message then.
    feld(&S::LM317ner_E_U1, 0, "V",
         {.name = "LM317ner_E_U1", .beschriftung = "Spannung U1", .bezeichnung = "U1",
          .hinweis = "Eingangsspannung des Reglers", .unten = 1.3, .oben = 40, .einheit = einheit("V"),
          .nachText = "V",
          .vorBereich =
              [this](double U1, const QString&) {
                  return Querpruefung(LM317ner_E_U2, [&](double U2, const QString&) {
                      return ohmex::LM317_U1_zu_klein(U1, U2) ? qs(ohmex::LM317_Meldung_U1) : QString();
                  });
              },
          .abschnitt = Abschnitt, .schluessel = "Eingabe_U1", .dateiVorgabe = "12,00", .ersterText = "12,00 V"});
    feld(&S::LM317ner_E_U2, 1, "V",
         {.name = "LM317ner_E_U2", .beschriftung = "Spannung U2", .bezeichnung = "U2",
          .hinweis = "Ausgangsspannung des Reglers", .unten = 1.25, .oben = 38, .einheit = einheit("V"),
          .nachText = "V",
          .vorBereich =
              [this](double U2, const QString&) {
                  return Querpruefung(LM317ner_E_U1, [&](double U1, const QString&) {
                      return ohmex::LM317_U2_zu_gross(U2, U1) ? qs(ohmex::LM317_Meldung_U2) : QString();
                  });
              },
          .abschnitt = Abschnitt, .schluessel = "Eingabe_U2", .dateiVorgabe = "5,00", .ersterText = "5,00 V"});
    // With the unit: a bare "150,00" would read as 150 A, beyond what the field accepts.
    feld(&S::LM317ner_E_I, 2, "A",
         {.name = "LM317ner_E_I", .beschriftung = "max. Strom I", .bezeichnung = "I",
          .hinweis = QStringLiteral("gr\u00F6\u00DFter Strom durch den Regler"), .unten = 0.001, .oben = 10,
          .einheit = einheit("A"), .abschnitt = Abschnitt, .schluessel = "Eingabe_I", .dateiVorgabe = "150,00 mA",
          .ersterText = "150,00 mA"});
    Label128 = feld(&S::LM317ner_E_R1, 3, "\u2126",
                    {.name = "LM317ner_E_R1", .beschriftung = "Widerstand R1", .bezeichnung = "R1",
                     .hinweis = QStringLiteral("Widerstand zwischen Ausgang und ADJ (\u00FCblich 240 \u2126)"),
                     .unten = ohmex::LM317_R1_unten, .oben = ohmex::LM317_R1_oben,
                     .einheit = einheit(QStringLiteral("\u2126")),
                     .abschnitt = Abschnitt, .schluessel = "Eingabe_R1", .dateiVorgabe = "240,00",
                     .ersterText = "240,00 \u2126"});
    Label128->setObjectName("Label128");
    feld(&S::LM317ner_E_Tu, 4, "\u00B0C",
         {.name = "LM317ner_E_Tu", .beschriftung = "Umgebungstemp.", .bezeichnung = "Tu",
          .hinweis = "Temperatur der Umgebung des Reglers", .unten = z("-40"), .oben = z("125"),
          .einheit = einheit(QStringLiteral("\u00B0C")), .untenText = "-40", .obenText = "125 ",
          .nachText = QStringLiteral(" \u00B0C"), .abschnitt = Abschnitt, .schluessel = "Eingabe_Tu",
          .dateiVorgabe = "50,00", .ersterText = "5,00 \u00B0C"});

    const int isoZeile = ErsteZeile + 5 * Zeilenabstand;
    Beschriftung(QStringLiteral("LM317ner_L_Iso"), QStringLiteral("Isolierscheibe"), eingaben,
                 QRect(12, isoZeile, 120, 23));
    LM317ner_C_Iso = new QComboBox(eingaben);
    LM317ner_C_Iso->setObjectName("LM317ner_C_Iso");
    LM317ner_C_Iso->setToolTip(QStringLiteral("Isolierscheibe zwischen Geh\u00E4use und K\u00FChlk\u00F6rper (K/W)"));
    for (const auto& scheibe : ohmex::LM317_Isolierscheiben)
        LM317ner_C_Iso->addItem(qs(scheibe.text));
    LM317ner_C_Iso->setCurrentIndex(0);
    LM317ner_C_Iso->setGeometry(136, isoZeile, 150, 23);
    connect(LM317ner_C_Iso, &QComboBox::activated, this, &Lm317Seite::LM317ner_C_IsoChange);
    // A list takes an index outside its entries as no selection.
    wertBehalten([this](const ohmex::IniDatei& ini) {
        LM317ner_C_Iso->setCurrentIndex(ini.Ganzzahl_lesen(Abschnitt, "Isoliersch", 0));
    },
                 [this](ohmex::IniDatei& ini) {
                     ini.Ganzzahl_schreiben(Abschnitt, "Isoliersch", LM317ner_C_Iso->currentIndex());
                 });

    feld(&S::LM317ner_E_Rthjc, 6, "K/W",
         {.name = "LM317ner_E_Rthjc", .beschriftung = "R<sub>th jc</sub>", .bezeichnung = "Rthjc",
          .hinweis = QStringLiteral("W\u00E4rmewiderstand Sperrschicht - Geh\u00E4use"), .unten = z("1E-2"),
          .oben = z("100"), .einheit = einheit(" K/W"), .untenText = "1E-2", .obenText = "100",
          .nachText = " K/W", .einheitNachUnten = false,
          .uebernehmen = gehaeusewert(&S::LM317ner_E_Rthjc, &S::LM317_Rthjc), .abschnitt = Abschnitt,
          .schluessel = "Eingabe_Rthjc", .dateiVorgabe = "3,00"});
    feld(&S::LM317ner_E_Rthja, 7, "K/W",
         {.name = "LM317ner_E_Rthja", .beschriftung = "R<sub>th ja</sub>", .bezeichnung = "Rthja",
          .hinweis = QStringLiteral("W\u00E4rmewiderstand Sperrschicht - Umgebung (ohne K\u00FChlk\u00F6rper)"),
          .unten = z("1"), .oben = z("250"), .einheit = einheit(" K/W"), .untenText = "1", .obenText = "250",
          .nachText = " K/W", .einheitNachUnten = false,
          .uebernehmen = gehaeusewert(&S::LM317ner_E_Rthja, &S::LM317_Rthja), .abschnitt = Abschnitt,
          .schluessel = "Eingabe_Rthja", .dateiVorgabe = "50,00"});

    auto* ausgaben =
        Kasten(QStringLiteral("GB_LM317_Ausgaben"), QStringLiteral(" Ausgaben "), p, QRect(14, 324, 300, 128));
    Beschriftung(QStringLiteral("LM317_L_R2"), QStringLiteral("Widerstand R2"), ausgaben, QRect(12, 22, 120, 22));
    m_R2 = Ergebnisanzeige(QStringLiteral("LM317_E_R2"), QStringLiteral("LM317_C_R2"), QStringLiteral("\u2126"),
                           m_dezimal, ausgaben, QRect(136, 22, 80, 22), QRect(218, 22, 34, 22));
    Beschriftung(QStringLiteral("LM317_L_P"), QStringLiteral("Verlustleistung P"), ausgaben, QRect(12, 48, 120, 22));
    m_P = Ergebnisanzeige(QStringLiteral("LM317_E_P"), QStringLiteral("LM317_C_P"), QStringLiteral("W"), m_dezimal,
                          ausgaben, QRect(136, 48, 80, 22), QRect(218, 48, 50, 22));
    m_P.label()->setText(QStringLiteral("Watt"));
    Beschriftung(QStringLiteral("LM317_L_KK"), QStringLiteral("max. R<sub>th</sub> K\u00FChlk\u00F6rper"), ausgaben,
                 QRect(12, 74, 124, 22));
    LM317_E_KK = Ausgabefeld(QStringLiteral("LM317_E_KK"),
                             QStringLiteral("gr\u00F6\u00DFter W\u00E4rmewiderstand, den der K\u00FChlk\u00F6rper haben darf"),
                             ausgaben, QRect(136, 74, 80, 22));
    Beschriftung(QStringLiteral("LM317_C_KK"), QStringLiteral("K/W"), ausgaben, QRect(218, 74, 50, 22));
    Label138 = Beschriftung(QStringLiteral("Label138"), QStringLiteral("K\u00FChlk\u00F6rper"), ausgaben,
                            QRect(12, 100, 280, 22));
    QFont fett = Label138->font();
    fett.setBold(true);
    Label138->setFont(fett);

    BitBtn3 = Uebernahmeknopf(QStringLiteral("BitBtn3"),
                              QStringLiteral("\u00DCbernahme des Wertes von R2 auf die Seite Toleranz"), ausgaben,
                              QPoint(260, 21));
    m_R2.setUebernahmeknopf(BitBtn3);
    connect(BitBtn3, &QPushButton::clicked, this, &Lm317Seite::BitBtn3Click);

    LM317ner_I_Spannung = new SvgBildfeld(QStringLiteral("LM317ner_I_Spannung"),
                                          QStringLiteral(":/bilder/lm317_spannungsregler.svg"), p);
    LM317ner_I_Spannung->setToolTip(QStringLiteral("LM317 als Spannungsregler"));
    LM317ner_I_Spannung->setGeometry(326, 8, 294, 190);
    LM317ner_I_Strom = new SvgBildfeld(QStringLiteral("LM317ner_I_Strom"),
                                       QStringLiteral(":/bilder/lm317_stromregler.svg"), p);
    LM317ner_I_Strom->setToolTip(QStringLiteral("LM317 als Stromregler"));
    LM317ner_I_Strom->setGeometry(LM317ner_I_Spannung->geometry());
    LM317ner_I_Strom->hide();

    auto* gehaeuse =
        Kasten(QStringLiteral("GB_LM317_Gehaeuse"), QStringLiteral(" Geh\u00E4use "), p, QRect(326, 204, 294, 248));
    LM317_CB_Gehaeuse = new QComboBox(gehaeuse);
    LM317_CB_Gehaeuse->setObjectName("LM317_CB_Gehaeuse");
    LM317_CB_Gehaeuse->setToolTip(QStringLiteral("Geh\u00E4use des Reglers ausw\u00E4hlen"));
    for (const auto& g : ohmex::LM317_Gehaeuseliste)
        LM317_CB_Gehaeuse->addItem(qs(g.text));
    LM317_CB_Gehaeuse->setCurrentIndex(0);
    LM317_CB_Gehaeuse->setGeometry(10, 22, 274, 24);
    connect(LM317_CB_Gehaeuse, &QComboBox::activated, this, &Lm317Seite::LM317_CB_GehaeuseChange);
    LM317ner_L_Ansicht = Beschriftung(QStringLiteral("LM317ner_L_Ansicht"), QString(), gehaeuse,
                                      QRect(10, 52, 274, 18));
    LM317ner_L_Ansicht->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < ohmex::LM317_Gehaeusezahl; ++i) {
        const auto& g = ohmex::LM317_Gehaeuseliste[static_cast<std::size_t>(i)];
        auto* bild = new SvgBildfeld(qs(g.bild), QStringLiteral(":/bilder/") + qs(g.datei), gehaeuse);
        bild->setGeometry(10, 72, 274, 168);
        bild->setAccessibleName(qs(g.text).trimmed());
        bild->setVisible(i == 0);
        m_gehaeusebilder[static_cast<std::size_t>(i)] = bild;
    }

    LM317_B_Normwerte = new QPushButton(QStringLiteral("Normwerte suchen"), p);
    LM317_B_Normwerte->setObjectName(QStringLiteral("LM317_B_Normwerte"));
    LM317_B_Normwerte->setGeometry(400, 458, 160, 26);
    LM317_B_Normwerte->setToolTip(
        QStringLiteral("Widerst\u00E4nde R1 und R2 aus E-Reihen oder dem Vorrat f\u00FCr U2 auf der Seite Normwerte suchen"));
    connect(LM317_B_Normwerte, &QPushButton::clicked, this,
            [this] { rechnen([this] { emit normwerteGewuenscht(LM317ner_E_U2->feldwert()); }); });
}

void Lm317Seite::gehaeusewertMerken(Gehaeuse& tabelle, double wert)
{
    if (double* feld = ohmex::Gehaeusefeld(tabelle, LM317_CB_Gehaeuse->currentIndex()))
        *feld = wert;
}

void Lm317Seite::LM317_Berechnung()
{
    rechnen([this] {
        ohmex::LM317_Eingaben e;
        e.U1 = LM317ner_E_U1->feldwert();
        e.U2 = LM317ner_E_U2->feldwert();
        e.I = LM317ner_E_I->feldwert();
        e.R1 = LM317ner_E_R1->feldwert();
        e.Tu = LM317ner_E_Tu->feldwert();
        e.Iso = LM317_Berechnungen.Iso;
        const int scheibe = LM317ner_C_Iso->currentIndex();
        if (scheibe >= 0 && scheibe < static_cast<int>(ohmex::LM317_Isolierscheiben.size()))
            e.Iso = ohmex::LM317_Isolierscheiben[static_cast<std::size_t>(scheibe)].Iso;
        e.Rthjc = LM317ner_E_Rthjc->feldwert();
        e.Rthja = LM317ner_E_Rthja->feldwert();
        e.Tjmax = LM317_Berechnungen.Tjmax;
        e.reglerart = RG_317ner_Reglerart->ItemIndex();

        // Every value is read; only now does anything change.
        LM317_Berechnungen.Tu = e.Tu;
        LM317_Berechnungen.Iso = e.Iso;
        LM317_Berechnungen.Rthjc = e.Rthjc;
        LM317_Berechnungen.Rthja = e.Rthja;
        const ohmex::LM317_Ergebnis r = ohmex::LM317_Berechnung(e);

        // Only an unconfirmed text (U2 below 1,25 V, U1 below U2, no current) gets here
        // without meaning; a note says so instead of a number the prefix scale cannot show.
        const auto zeigen = [](Ergebnisanzeige& anzeige, double x, bool vorn) {
            if (std::isfinite(x) && x >= 0)
                anzeige.zeigen(x, vorn);
            else
                anzeige.hinweisZeigen(QStringLiteral("ung\u00FCltig"));
        };
        zeigen(m_R2, r.R2, false);
        zeigen(m_P, r.P, true);
        // No power (U1 = U2) or none that means anything leaves no bound to show.
        if (std::isfinite(r.RthKK))
            LM317_E_KK->setText(QStringLiteral(" ") + qs(ohmex::FestText(r.RthKK, 2, m_dezimal.toLatin1())));
        else
            LM317_E_KK->setText(QStringLiteral("ung\u00FCltig"));
        Label138->setText(qs(ohmex::LM317_Urteilstext(r.urteil)));
    });
}

void Lm317Seite::reglerartAnzeigen()
{
    const int art = RG_317ner_Reglerart->ItemIndex();
    if (art != ohmex::LM317_Spannungsregler && art != ohmex::LM317_Stromregler)
        return;
    const bool spannung = art == ohmex::LM317_Spannungsregler;
    LM317ner_I_Spannung->setVisible(spannung);
    LM317ner_I_Strom->setVisible(!spannung);
    // R1 is still read, but has no part in the current regulator.
    Label128->setVisible(spannung);
    LM317ner_E_R1->setVisible(spannung);
}

void Lm317Seite::reglerartSetzen(int index)
{
    RG_317ner_Reglerart->stillSetzen(index);
    reglerartAnzeigen();
}

void Lm317Seite::RG_317ner_ReglerartClick()
{
    reglerartAnzeigen();
    LM317_Berechnung();
}

void Lm317Seite::LM317_CB_GehaeuseChange()
{
    for (SvgBildfeld* bild : m_gehaeusebilder)
        bild->hide();
    const int i = LM317_CB_Gehaeuse->currentIndex();
    double jc = 0;
    double ja = 0;
    if (i >= 0 && i < ohmex::LM317_Gehaeusezahl) {
        jc = *ohmex::Gehaeusefeld(LM317_Rthjc, i);
        ja = *ohmex::Gehaeusefeld(LM317_Rthja, i);
        m_gehaeusebilder[static_cast<std::size_t>(i)]->show();
        LM317ner_L_Ansicht->setText(qs(ohmex::LM317_Gehaeuseliste[static_cast<std::size_t>(i)].ansicht));
    }
    LM317ner_E_Rthjc->setText(mitEinheit(jc, m_dezimal, " K/W"));
    LM317ner_E_Rthja->setText(mitEinheit(ja, m_dezimal, " K/W"));
    LM317_Berechnung();
}

void Lm317Seite::LM317ner_C_IsoChange()
{
    LM317_Berechnung();
}

void Lm317Seite::BitBtn3Click()
{
    if (const auto wert = m_R2.wert())
        emit widerstandUebergeben(*wert);
}

void Lm317Seite::ersteWerte()
{
    LM317_Rthjc = ohmex::LM317_Rthjc_Anfang();
    LM317_Rthja = ohmex::LM317_Rthja_Anfang();
    LM317_Berechnungen.Tjmax = 125;
    felderErsteTexte();
    reglerartSetzen(ohmex::LM317_Spannungsregler);
    LM317_CB_Gehaeuse->setCurrentIndex(0);
    LM317_CB_GehaeuseChange();
}

void Lm317Seite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    felderLesen(ini, aktuell);
    const int art = ini.Ganzzahl_lesen(Abschnitt, "Reglerart", 0, 0);
    reglerartSetzen(std::min(art, RG_317ner_Reglerart->anzahl() - 1));
    LM317_CB_Gehaeuse->setCurrentIndex(ini.Ganzzahl_lesen(Abschnitt, "Gehaeuse", 0, 0));
    LM317_Berechnungen.Tjmax = ini.Zahl_lesen("Optionen", "LM317Berechnung_Tjmax", "125", aktuell);
    LM317_CB_GehaeuseChange();
}

void Lm317Seite::einstellungenSchreiben(ohmex::IniDatei& ini, char) const
{
    felderSchreiben(ini);
    ini.Ganzzahl_schreiben(Abschnitt, "Reglerart", RG_317ner_Reglerart->ItemIndex());
    ini.Ganzzahl_schreiben(Abschnitt, "Gehaeuse", LM317_CB_Gehaeuse->currentIndex());
}

std::vector<Radiovorbereitung> Lm317Seite::radiovorbereitungen() const
{
    return {
        {"RG_317ner_Reglerart",
         {"Regler als Spannungsstabilisator", "Regler als Stromstabilisator"},
         {30, 160},
         {{1, 65}}},
    };
}

void Lm317Seite::datenfileWerte(std::vector<double*>& werte)
{
    for (auto* r : {&LM317_Rthjc, &LM317_Rthja})
        werte.insert(werte.end(), {&r->TO220, &r->TO247, &r->TO3, &r->TO92, &r->TO39, &r->DIP_PS, &r->DIP_D_PW,
                                   &r->TO263, &r->SOT252, &r->SOT223});
}

void Lm317Seite::normwerteUebernehmen(double R1, double R2)
{
    const char d = m_dezimal.toLatin1();
    if (RG_317ner_Reglerart->ItemIndex() != ohmex::LM317_Spannungsregler)
        RG_317ner_Reglerart->setItemIndex(ohmex::LM317_Spannungsregler);
    LM317ner_E_R1->setText(mitEinheit(R1, m_dezimal, "\u2126"));
    // U2 with as many decimals as the R2 computed back from its text needs to show R2 itself.
    const double U2 = ohmex::LM317_Ausgangsspannung(R1, R2);
    std::string text;
    for (int stellen = 2; stellen <= 12; ++stellen) {
        text = ohmex::FestText(U2, stellen, d);
        const double zurueck = (ohmex::TextZuZahl(text, d) / ohmex::LM317_Referenzspannung - 1) * R1;
        if (ohmex::Zahlenausgabe(zurueck, d) == ohmex::Zahlenausgabe(R2, d))
            break;
    }
    LM317ner_E_U2->setText(qs(text) + QStringLiteral(" V"));
    LM317_Berechnung();
}
