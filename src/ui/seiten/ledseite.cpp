#include "ui/seiten/ledseite.h"

#include "core/inidatei.h"
#include "core/led.h"
#include "core/zahlen.h"
#include "platform/meldung.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <algorithm>

namespace {

constexpr std::string_view Abschnitt = "LED-Vorwiderstand";

// Left column: choices, inputs, results; right column: the pictures.
constexpr int Links = 14, Breite = 290;
constexpr int BildLinks = 318;
const QSize Schaltbildgroesse(320, 250);
const QSize Anschlussbildgroesse(320, 160);
constexpr int FreieAnzahlBreite = 26;

// Record field of each colour item, in the order of the items.
constexpr double LedSeite::Daten::* Flussfelder[] = {
    &LedSeite::Daten::LED_Rot,   &LedSeite::Daten::LED_Blau, &LedSeite::Daten::LED_Gruen,
    &LedSeite::Daten::LED_Weiss, &LedSeite::Daten::LED_Gelb, &LedSeite::Daten::LED_User,
};
static_assert(std::size(Flussfelder) == ohmex::LED_Farben.size());

const Hilfeverweis Hilfe{"LHilfe_LED", "IHilfe_LED", {590, 462}, {616, 458}, 140};

} // namespace

LedSeite::LedSeite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet7", Hilfe, dezimal, eltern)
{
    anlegen();
}

void LedSeite::anlegen()
{
    using namespace ohmex;
    QWidget* p = innen();
    const QString volt = QStringLiteral("V");

    QStringList farben;
    for (const auto& f : LED_Farben)
        farben << qs(f.text);
    RG_LED_Farbe = new RadioGruppe(QStringLiteral("RG_LED_Farbe"), QStringLiteral(" LED-Farbe "), farben, 3, p);
    RG_LED_Farbe->setToolTip(QStringLiteral("Auswahl der Farbe der LED (Uf siehe in der Hilfe)"));
    RG_LED_Farbe->setGeometry(Links, 8, Breite, 66);
    connect(RG_LED_Farbe, &RadioGruppe::Click, this, &LedSeite::RG_LED_FarbeClick);

    // The last item's caption leaves room for the count field that lies over it.
    RG_LED_Anzahl = new RadioGruppe(QStringLiteral("RG_LED_Anzahl"), QStringLiteral(" Anzahl "),
                                    {"1 LED", "2 LEDs", "3 LEDs", "4 LEDs", "5 LEDs",
                                     QStringLiteral("          LEDs")},
                                    3, p);
    RG_LED_Anzahl->setToolTip(QStringLiteral("Zahl der LEDs ausw\u00E4hlen"));
    RG_LED_Anzahl->setGeometry(Links, 82, Breite, 66);
    connect(RG_LED_Anzahl, &RadioGruppe::Click, this, &LedSeite::RG_LED_AnzahlClick);

    Feldbeschreibung frei;
    frei.name = QStringLiteral("User_Leds");
    frei.hinweis = QStringLiteral("Anzahl von LEDs eingeben");
    frei.umwandlung = Umwandlung::Ganzzahl;
    frei.trennzeichenAbbilden = false;
    frei.uebernehmen = [this](double n) { User_Leds_uebernehmen(n); };
    User_Leds = neuesFeld(std::move(frei), RG_LED_Anzahl);
    User_Leds->setMaxLength(2);
    User_Leds->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")),
                                                            User_Leds));
    User_Leds->setAlignment(Qt::AlignCenter);
    User_Leds->setText(QStringLiteral("6"));
    User_Leds->installEventFilter(this);
    const auto freiesFeldLegen = [this] {
        const QRadioButton* knopf = RG_LED_Anzahl->eintrag(LED_FesteAnzahlen);
        const int zeichen = knopf->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, knopf)
                            + knopf->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, knopf);
        const QRect k = knopf->geometry();
        const int hoehe = std::min(k.height(), 20);
        User_Leds->setGeometry(k.x() + zeichen + 1, k.y() + (k.height() - hoehe) / 2, FreieAnzahlBreite, hoehe);
        User_Leds->raise();
    };
    connect(RG_LED_Anzahl, &RadioGruppe::angeordnet, this, freiesFeldLegen);
    freiesFeldLegen();

    auto* eingaben =
        Kasten(QStringLiteral("LED_GB_Eingaben"), QStringLiteral(" Eingaben "), p, QRect(Links, 156, Breite, 112));
    eingaben->setToolTip(QStringLiteral("Eingabe der Werte zur Berechnung"));

    const auto feld = [&](Eingabefeld*& ziel, const char* label, int zeile, Feldbeschreibung b) {
        const int y = 24 + zeile * 28;
        Beschriftung(QString::fromLatin1(label), b.beschriftung, eingaben, {10, y + 2, 130, 18});
        b.bezeichnung = b.beschriftung;
        ziel = neuesFeld(std::move(b), eingaben);
        ziel->setGeometry(150, y, 128, 22);
    };
    const auto einheit = [](const QString& e) { return [e] { return e; }; };
    feld(LED_E_U, "LED_L_U", 0,
         {.name = "LED_E_U", .beschriftung = "Spannung U", .hinweis = "Eingabe der Spannung U", .unten = 1,
          .oben = 1e12, .einheit = einheit(volt),
          .vorBereich =
              [this](double U, const QString&) {
                  return Querpruefung(LED_E_Uf,
                                      [&](double Uf, const QString&) { return spannungspruefung(U, Uf, true); });
              },
          .uebernehmen =
              [this](double U) {
                  LED_E_U->setText(qs(Zahlenausgabe(U, dezimal())) + "V");
                  LED_Vorwiderstand_berechnen();
              },
          .abschnitt = Abschnitt, .schluessel = "Eingabe_U", .dateiVorgabe = "12,00", .ersterText = "5,00 V"});
    feld(LED_E_I, "LED_L_I", 1,
         {.name = "LED_E_I", .beschriftung = "Strom I", .hinweis = "Eingabe des Stromes (in mA) durch die LED",
          .unten = 0.001, .oben = 10, .einheit = einheit(QStringLiteral("A")), .nachText = "A",
          .uebernehmen =
              [this](double I) {
                  LED_E_I->setText(qs(Zahlenausgabe(I, dezimal())) + "A");
                  LED_Vorwiderstand_berechnen();
              },
          .abschnitt = Abschnitt, .schluessel = "Eingabe_I", .dateiVorgabe = "10,00", .ersterText = "10,00 mA"});
    feld(LED_E_Uf, "LED_L_Uf", 2,
         {.name = "LED_E_Uf", .beschriftung = QStringLiteral("Flu\u00DFspannung Uf"),
          .hinweis = QStringLiteral("Anzeige (Eingabe bei Auswahl User) der Flu\u00DFspannung Uf der LED"),
          .unten = LED_Farben[0].unten, .oben = LED_Farben[0].oben, .einheit = einheit(volt), .nachText = "V ",
          .keineZahlNachText = volt,
          .vorBereich =
              [this](double Uf, const QString&) {
                  return Querpruefung(LED_E_U,
                                      [&](double U, const QString&) { return spannungspruefung(U, Uf, false); });
              },
          .uebernehmen =
              [this](double Uf) {
                  if (double* ziel = Flussspannung(RG_LED_Farbe->ItemIndex()))
                      *ziel = Uf;
                  LED_E_Uf->setText(qs(Zahlenausgabe(Uf, dezimal())) + "V");
                  LED_Vorwiderstand_berechnen();
              },
          .abschnitt = Abschnitt, .schluessel = "Eingabe_Uf", .dateiVorgabe = "2,00", .ersterText = "1,60 V"});

    auto* ausgaben =
        Kasten(QStringLiteral("LED_GB_Ausgaben"), QStringLiteral(" Ausgaben "), p, QRect(Links, 276, Breite, 84));
    ausgaben->setToolTip(QStringLiteral("Ausgabe der berechneten Werte"));
    const QString leistungHinweis = QStringLiteral("Leistung des Widerstandes (setzt dieser in W\u00E4rme um)");
    Beschriftung(QStringLiteral("LED_L_R"), QStringLiteral("Widerstand R"), ausgaben, {10, 26, 130, 18});
    m_R = Ergebnisanzeige(QStringLiteral("LED_E_R"), QStringLiteral("LED_C_R"), qs(Ohm), m_dezimal, ausgaben,
                          {150, 25, 70, 20}, {224, 26, 34, 18});
    m_R.feld()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BitBtn4 = Uebernahmeknopf(QStringLiteral("BitBtn4"),
                              QStringLiteral("\u00DCbernahme des Wertes von R auf die Seite Toleranz"), ausgaben,
                              QPoint(258, 23));
    m_R.setUebernahmeknopf(BitBtn4);
    connect(BitBtn4, &QPushButton::clicked, this, &LedSeite::BitBtn4Click);
    Beschriftung(QStringLiteral("LED_L_R_P"), QStringLiteral("Verlust-Leistung R"), ausgaben, {10, 54, 130, 18})
        ->setToolTip(leistungHinweis);
    m_P = Ergebnisanzeige(QStringLiteral("LED_E_R_P"), QStringLiteral("LED_C_R_P"), QStringLiteral("W"), m_dezimal,
                          ausgaben, {150, 53, 70, 20}, {224, 54, 50, 18}, leistungHinweis);
    m_P.feld()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_P.label()->setText(QStringLiteral("Watt"));

    const auto bild = [p](const char* name, const char* datei, const char* hinweis, QRect lage) {
        auto* b = new SvgBildfeld(QString::fromLatin1(name), QStringLiteral(":/bilder/") + QString::fromLatin1(datei),
                                  lage, p);
        b->setToolTip(QString::fromUtf8(hinweis));
        return b;
    };
    const QRect schaltbild(QPoint(BildLinks, 8), Schaltbildgroesse);
    Image_eineLED = bild("Image_eineLED", "led_eine.svg", "Schaltbild der LED(s)", schaltbild);
    Image_vieleLED = bild("Image_vieleLED", "led_viele.svg", "Schaltbild der LED(s)", schaltbild);
    Image_vieleLED->hide();
    Image15 = bild("Image15", "led_anschluss.svg", "Anschlu\u00DFbild der LED - von unten und von der Seite gesehen",
                   QRect(QPoint(BildLinks, 272), Anschlussbildgroesse));
}

// --- record and choices ------------------------------------------------------------

double* LedSeite::Flussspannung(int farbe)
{
    if (farbe < 0 || farbe >= static_cast<int>(std::size(Flussfelder)))
        return nullptr;
    return &(LED_Vorwiderstand.*Flussfelder[farbe]);
}

int LedSeite::gewaehlteAnzahl()
{
    if (const auto n = ohmex::LED_Zahl_lesen(User_Leds->text().toStdString()))
        m_letzteFreieAnzahl = *n;
    return ohmex::LED_Anzahl_aus_Auswahl(RG_LED_Anzahl->ItemIndex(), m_letzteFreieAnzahl);
}

QString LedSeite::spannungspruefung(double U, double Uf, bool feldU) const
{
    if (!ohmex::LED_zuViele(LED_Vorwiderstand.Anzahl_LED, Uf, U))
        return {};
    const char d = m_dezimal.toLatin1();
    return qs(feldU ? ohmex::Meldung_LED_U(U, Uf, d) : ohmex::Meldung_LED_Uf(Uf, U, d));
}

int LedSeite::anzahlAnpassen(int n, double Uf, double U)
{
    const int alt = n;
    if (ohmex::LED_zuViele(n, Uf, U)) {
        // One message for the whole step down, however many LEDs it takes away.
        ohmex::plattform::Fehlermeldung(window(), qs(ohmex::Meldung_LED_Anzahl));
        n = ohmex::LED_Anzahl_verringern(n, Uf, U);
    }
    if (const auto index = ohmex::LED_Auswahl_fuer_Anzahl(n)) {
        // Written before the selection, so a check run by the selection reads the new count.
        if (*index == ohmex::LED_FesteAnzahlen) {
            User_Leds->setText(QString::number(n));
            m_letzteFreieAnzahl = n;
        }
        RG_LED_Anzahl->setItemIndex(*index);
    }
    // After the selection, whose own check has run by now.
    LED_alt = alt;
    LED_neu = n;
    return n;
}

void LedSeite::LED_Anzahl_ueberpruefen()
{
    const bool eine = RG_LED_Anzahl->ItemIndex() == 0;
    Image_eineLED->setVisible(eine);
    Image_vieleLED->setVisible(!eine);
    const bool gelesen = rechnen([this] {
        const double U = LED_E_U->feldwert();
        const double Uf = LED_E_Uf->feldwert();
        const int n = anzahlAnpassen(gewaehlteAnzahl(), Uf, U);
        LED_Vorwiderstand.Anzahl_LED = n;
        LED_Vorwiderstand_berechnen();
    });
    // Without U or Uf the count cannot be checked; the chosen one still counts, so the next
    // entry is checked and computed for the LEDs the page shows.
    if (!gelesen)
        LED_Vorwiderstand.Anzahl_LED = gewaehlteAnzahl();
}

void LedSeite::LED_Farbe_ueberpruefen()
{
    rechnen([this] {
        double U = LED_E_U->feldwert();
        const double Uf = LED_E_Uf->feldwert();
        const int n = gewaehlteAnzahl();
        if (RG_LED_Anzahl->ItemIndex() == 0 && ohmex::LED_Spannung_zu_gering(U, Uf)) {
            ohmex::plattform::Fehlermeldung(window(), qs(ohmex::Meldung_LED_Farbe));
            U = Uf;
            LED_E_U->setText(qs(ohmex::Zahlenausgabe(U, m_dezimal.toLatin1())));
        }
        LED_Vorwiderstand.Anzahl_LED = anzahlAnpassen(n, Uf, U);
        LED_Vorwiderstand_berechnen();
    });
}

void LedSeite::LED_Vorwiderstand_berechnen()
{
    rechnen([this] {
        const double U = LED_E_U->feldwert();
        const double I = LED_E_I->feldwert();
        const double Uf = LED_E_Uf->feldwert();
        const ohmex::LED_Ergebnis e = ohmex::LED_Vorwiderstand_berechnen(U, I, Uf, LED_Vorwiderstand.Anzahl_LED);
        switch (e.art) {
        case ohmex::LED_Ergebnis::Wert:
            m_R.zeigen(e.R);
            m_P.zeigen(e.P);
            break;
        case ohmex::LED_Ergebnis::ZuWenigSpannung:
            m_R.hinweisZeigen(QStringLiteral("U zu gering"));
            m_P.hinweisZeigen(QStringLiteral("\u2014"));
            break;
        case ohmex::LED_Ergebnis::KeinStrom:
            m_R.hinweisZeigen(QStringLiteral("\u2014"));
            m_P.hinweisZeigen(QStringLiteral("\u2014"));
            break;
        }
    });
}

// --- handlers ------------------------------------------------------------------------

void LedSeite::RG_LED_FarbeClick()
{
    const int farbe = RG_LED_Farbe->ItemIndex();
    if (const double* uf = Flussspannung(farbe)) {
        const auto& eintrag = ohmex::LED_Farben[static_cast<std::size_t>(farbe)];
        LED_E_Uf->setGrenzen(eintrag.unten, eintrag.oben);
        LED_E_Uf->setText(qs(ohmex::Zahlenausgabe(*uf, m_dezimal.toLatin1())) + "V");
    }
    LED_Farbe_ueberpruefen();
}

void LedSeite::RG_LED_AnzahlClick()
{
    LED_Anzahl_ueberpruefen();
}

void LedSeite::User_LedsClick()
{
    User_Leds->setFocus();
    RG_LED_Anzahl->setItemIndex(ohmex::LED_FesteAnzahlen);
}

void LedSeite::User_Leds_uebernehmen(double wert)
{
    int n = static_cast<int>(wert);
    if (n < ohmex::LED_kleinsteFreieAnzahl) {
        n = ohmex::LED_kleinsteFreieAnzahl;
        User_Leds->setText(QString::number(n));
    }
    m_letzteFreieAnzahl = n;
    RG_LED_Anzahl->setItemIndex(ohmex::LED_FesteAnzahlen);
    LED_Anzahl_ueberpruefen();
}

bool LedSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == User_Leds && ereignis->type() == QEvent::MouseButtonPress)
        User_LedsClick();
    return Rechnerseite::eventFilter(objekt, ereignis);
}

void LedSeite::BitBtn4Click()
{
    if (const auto ohm = m_R.wert())
        emit widerstandUebergeben(*ohm);
}

// --- first start and settings file --------------------------------------------------

void LedSeite::ersteWerte()
{
    LED_Vorwiderstand.LED_Rot = 1.6;
    LED_Vorwiderstand.LED_Gruen = 2.2;
    LED_Vorwiderstand.LED_Gelb = 2.4;
    LED_Vorwiderstand.LED_Weiss = 3.8;
    LED_Vorwiderstand.LED_Blau = 4.0;
    LED_Vorwiderstand.LED_User = 4.2;
    felderErsteTexte();
    RG_LED_Anzahl->setItemIndex(0);
    RG_LED_Farbe->setItemIndex(0);
    LED_Vorwiderstand_berechnen();
}

void LedSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    felderLesen(ini, aktuell);
    User_Leds->setText(qs(ini.Rohtext_lesen(Abschnitt, "User", "6")));
    if (const auto n = ohmex::LED_Zahl_lesen(User_Leds->text().toStdString()))
        m_letzteFreieAnzahl = *n;
    const int farbe = ini.Ganzzahl_lesen(Abschnitt, "LED-Farbe", 0, 0);
    const int anzahl = ini.Ganzzahl_lesen(Abschnitt, "LED-Anzahl", 0, 0);
    // The two checks still run; a stored text that does not convert is reported once, below.
    {
        Ladevorgang laden(*this);
        RG_LED_Farbe->setItemIndex(std::min(farbe, RG_LED_Farbe->anzahl() - 1));
        RG_LED_Anzahl->setItemIndex(std::min(anzahl, RG_LED_Anzahl->anzahl() - 1));
    }
    LED_Vorwiderstand_berechnen();
}

void LedSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char) const
{
    felderSchreiben(ini);
    ini.Ganzzahl_schreiben(Abschnitt, "LED-Anzahl", RG_LED_Anzahl->ItemIndex());
    ini.schreiben(Abschnitt, "User", User_Leds->text().toStdString());
    ini.Ganzzahl_schreiben(Abschnitt, "LED-Farbe", RG_LED_Farbe->ItemIndex());
}

std::vector<Radiovorbereitung> LedSeite::radiovorbereitungen() const
{
    return {
        {"RG_LED_Anzahl", {"1 LED", "2 LEDs", "3 LEDs", "4 LEDs", "5 LEDs", "beliebig viele LEDs"}, {}, {}},
        {"RG_LED_Farbe", {}, {20, 20, 95, 95, 170, 170}, {{4, 60}, {5, 60}}},
    };
}

void LedSeite::datenfileWerte(std::vector<double*>& werte)
{
    auto& led = LED_Vorwiderstand;
    werte.insert(werte.end(), {&led.LED_Rot, &led.LED_Gruen, &led.LED_Gelb, &led.LED_Weiss, &led.LED_Blau, &led.LED_User});
}
