#include "ui/seiten/konstantstromseite.h"

#include "core/inidatei.h"
#include "core/konstantstrom.h"
#include "core/zahlen.h"
#include "ui/bilder.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"
#include "ui/schrift.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr std::string_view Abschnitt = "kStrom";

// Places on the inner panel: choices and fields on the left, the circuit on the right.
constexpr int Links = 14, Breite = 304;
const QRect BildLage(332, 8, 296, 440);
// Inside the group boxes.
constexpr int FeldLinks = 172, FeldBreite = 118, Zeilenhoehe = 24;
constexpr int IndexAbsenkung = 5;

// The window's font, which the page gets only once it sits in its tab.
QFont Seitenschrift()
{
    return Schrift(QStringLiteral("Microsoft Sans Serif"), 13);
}

QFont Indexschrift()
{
    return Schrift(QStringLiteral("Microsoft Sans Serif"), 10);
}

// Picture resource of a view: "I_2Trans_npn" -> ":/bilder/kstrom_2trans_npn.svg".
QString Bildpfad(std::string_view bild)
{
    return ":/bilder/kstrom_" + qs(bild).mid(2).toLower() + ".svg";
}

const Hilfeverweis Hilfe{"LHilfe_konstStrom", "IHilfe_konstStrom", {590, 462}, {616, 458}, 170};

} // namespace

KonstantstromSeite::KonstantstromSeite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet10", Hilfe, dezimal, eltern)
{
    anlegen();
}

void KonstantstromSeite::anlegen()
{
    QWidget* p = innen();
    RG_kStrom_Schaltung = new RadioGruppe(QStringLiteral("RG_kStrom_Schaltung"), QStringLiteral(" Auswahl "),
                                          {"2 Transistore", "2 Si-Dioden", "J-FET", "Z-Diode"}, 2, p);
    RG_kStrom_Schaltung->setGeometry(Links, 8, Breite, 70);
    connect(RG_kStrom_Schaltung, &RadioGruppe::Click, this, &KonstantstromSeite::RG_kStrom_SchaltungClick);

    RG_kStrom_npnpnp = new RadioGruppe(QStringLiteral("RG_kStrom_npnpnp"), QStringLiteral(" Schaltbildauswahl "),
                                       {"npn Transistor", "pnp Transistor"}, 2, p);
    RG_kStrom_npnpnp->setGeometry(Links, 86, Breite, 50);
    connect(RG_kStrom_npnpnp, &RadioGruppe::Click, this, &KonstantstromSeite::RG_kStrom_npnpnpClick);

    auto* eingaben =
        Kasten(QStringLiteral("GB_kStrom_Eingaben"), QStringLiteral(" Eingaben "), p, QRect(Links, 144, Breite, 146));
    eingabenAnlegen(eingaben);

    auto* ausgaben =
        Kasten(QStringLiteral("GB_kStrom_Ausgaben"), QStringLiteral(" Ausgaben "), p, QRect(Links, 298, Breite, 150));
    ausgabenAnlegen(ausgaben);

    for (std::size_t i = 0; i < m_bilder.size(); ++i) {
        const std::string_view name = ohmex::kStrom_Ansichten[i].bild;
        auto* bild = new SvgBildfeld(qs(name), Bildpfad(name), BildLage, p);
        bild->setToolTip(QStringLiteral("Schaltbild der Konstantstromquelle"));
        bild->hide();
        m_bilder[i] = bild;
    }
}

void KonstantstromSeite::feldAnlegen(Eingabefeld* KonstantstromSeite::*ziel, QGroupBox* kasten, int oben,
                                     Feldbeschreibung b)
{
    if (!b.uebernehmen)
        b.uebernehmen = [this, ziel, einheit = b.einheit()](double wert) {
            (this->*ziel)->setText(qs(ohmex::Zahlenausgabe(wert, dezimal())) + einheit);
            kStrom_Berechnung();
        };
    this->*ziel = neuesFeld(std::move(b), kasten);
    (this->*ziel)->setGeometry(FeldLinks, oben, FeldBreite, Zeilenhoehe);
}

void KonstantstromSeite::eingabenAnlegen(QGroupBox* kasten)
{
    using namespace ohmex;
    // The subscript of the reference voltage stands at the left edge its view gives; the
    // caption starts far enough to the left that every caption ends before its subscript.
    const QFontMetrics fm(Seitenschrift());
    int beschriftungLinks = 40;
    for (const auto& a : kStrom_Ansichten)
        beschriftungLinks = std::min(beschriftungLinks, a.indexLinks - fm.horizontalAdvance(qs(a.bezeichnung)) - 1);
    beschriftungLinks = std::max(beschriftungLinks, 6);
    const auto beschriftung = [&](const QString& name, const QString& text, int oben) {
        return Beschriftung(name, text, kasten,
                            QRect(beschriftungLinks, oben, FeldLinks - beschriftungLinks - 4, Zeilenhoehe));
    };
    const auto index = [&](const QString& name, const QString& text, int links, int oben) {
        auto* l = Beschriftung(name, text, kasten, QRect(links, oben + IndexAbsenkung, 30, Zeilenhoehe));
        l->setFont(Indexschrift());
        return l;
    };

    constexpr int z0 = 24, schritt = 30;
    beschriftung(QStringLiteral("kStrom_L_U"), QStringLiteral("Spannung U"), z0);
    const auto einheit = [](const char* e) { return [e] { return QString::fromLatin1(e); }; };
    using S = KonstantstromSeite;
    feldAnlegen(&S::kStrom_E_U, kasten, z0,
                {.name = "kStrom_E_U", .beschriftung = "Spannung U", .bezeichnung = "Spannung U",
                 .unten = kStrom_U_min, .oben = kStrom_U_max, .einheit = einheit("V"), .abschnitt = Abschnitt,
                 .schluessel = "Eingabe_U", .dateiVorgabe = "12,00", .ersterText = "12,00 V"});
    beschriftung(QStringLiteral("kStrom_L_I"), QStringLiteral("konst. Strom I"), z0 + schritt);
    feldAnlegen(&S::kStrom_E_I, kasten, z0 + schritt,
                {.name = "kStrom_E_I", .beschriftung = "konst. Strom I", .bezeichnung = "konst. Strom I",
                 .unten = kStrom_I_min, .oben = kStrom_I_max, .einheit = einheit("A"), .abschnitt = Abschnitt,
                 .schluessel = "Eingabe_I", .dateiVorgabe = "0,01", .ersterText = "10,00 mA"});
    Label164 = beschriftung(QStringLiteral("Label164"), QStringLiteral("Querstrom I"), z0 + 2 * schritt);
    Label165 = index(QStringLiteral("Label165"), QStringLiteral("q"),
                     beschriftungLinks + fm.horizontalAdvance(Label164->text()) + 1, z0 + 2 * schritt);
    feldAnlegen(&S::kStrom_E_Iq, kasten, z0 + 2 * schritt,
                {.name = "kStrom_E_Iq", .beschriftung = "Querstrom Iq", .bezeichnung = "Querstrom Iq",
                 .unten = kStrom_I_min, .oben = kStrom_I_max, .einheit = einheit("A"), .abschnitt = Abschnitt,
                 .schluessel = "Eingabe_Iq", .dateiVorgabe = "0,01", .ersterText = "1,00 mA"});
    // Right-aligned so that its caption ends where the subscript of the view begins.
    Label176 = beschriftung(QStringLiteral("Label176"), QStringLiteral("Spannung U"), z0 + 3 * schritt);
    Label176->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_beschriftungLinks = beschriftungLinks;
    Label162 = index(QStringLiteral("Label162"), QStringLiteral("BE"), kStrom_Ansichten[0].indexLinks,
                     z0 + 3 * schritt);

    feldAnlegen(&S::kStrom_E_Uf, kasten, z0 + 3 * schritt,
                {.name = "kStrom_E_Uf", .beschriftung = "Spannung U<sub>BE</sub>", .bezeichnung = "Spannung der Schaltung",
                 .unten = kStrom_Ux_min, .oben = kStrom_Ux_max,
                 .statt_Bereich = [this](double wert, const QString& text) {
                     if (wert >= kStrom_Ux_min && wert <= kStrom_Ux_max)
                         return QString();
                     return qs(kStrom_Uf_Meldung(text.toStdString(), dezimal()));
                 },
                 .uebernehmen = [this](double wert) { kStrom_E_Uf_uebernehmen(wert); },
                 .abschnitt = Abschnitt, .schluessel = "Eingabe_Uf", .dateiVorgabe = "2,50"});
}

void KonstantstromSeite::ausgabenAnlegen(QGroupBox* kasten)
{
    const QString ohm = qs(ohmex::Ohm);
    constexpr int z0 = 26, schritt = 38;
    constexpr int beschriftungLinks = 12, feldLinks = 104, feldBreite = 70, einheitLinks = 178, knopfLinks = 206;
    const auto zeile = [&](const QString& label, const QString& text, const QString& feld, const QString& einheit,
                           int oben, const QString& hinweis) {
        Beschriftung(label, text, kasten, QRect(beschriftungLinks, oben, feldLinks - beschriftungLinks, Zeilenhoehe));
        Ergebnisanzeige a(feld, einheit, ohm, m_dezimal, kasten, QRect(feldLinks, oben, feldBreite, Zeilenhoehe),
                          QRect(einheitLinks, oben, knopfLinks - einheitLinks - 2, Zeilenhoehe), hinweis);
        a.feld()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return a;
    };
    const auto knopf = [&](const QString& name, const QString& hinweis, int oben) {
        return Uebernahmeknopf(name, hinweis, kasten, QPoint(knopfLinks, oben));
    };

    m_R1 = zeile(QStringLiteral("kStrom_L_R1"), QStringLiteral("Widerstand R1"), QStringLiteral("kStrom_E_R1"),
                 QStringLiteral("kStrom_C_R1"), z0, {});
    BitBtn5 = knopf(QStringLiteral("BitBtn5"), QStringLiteral("\u00DCbernahme des Wertes von R1 auf die Seite Toleranz"),
                    z0);
    m_R2 = zeile(QStringLiteral("Label21"), QStringLiteral("Widerstand R2"), QStringLiteral("kStrom_E_R2"),
                 QStringLiteral("kStrom_C_R2"), z0 + schritt, {});
    Label21 = kasten->findChild<QLabel*>(QStringLiteral("Label21"));
    BitBtn6 = knopf(QStringLiteral("BitBtn6"), QStringLiteral("\u00DCbernahme des Wertes von R2 auf die Seite Toleranz"),
                    z0 + schritt);
    m_RL = zeile(QStringLiteral("kStrom_L_RL"), QStringLiteral("maximaler RL"), QStringLiteral("kStrom_E_RL"),
                 QStringLiteral("kStrom_C_RL"), z0 + 2 * schritt,
                 QStringLiteral("Wert des maximal m\u00F6glichen Lastwiderstandes"));

    m_R1.setUebernahmeknopf(BitBtn5);
    m_R2.setUebernahmeknopf(BitBtn6);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { uebergeben(m_R1); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { uebergeben(m_R2); });
}

double* KonstantstromSeite::Spannung(int schaltung)
{
    switch (schaltung) {
    case ohmex::kStrom_2Transistoren: return &kStrom.Trans;
    case ohmex::kStrom_2Dioden: return &kStrom.Dioden;
    case ohmex::kStrom_JFET: return &kStrom.JFET;
    case ohmex::kStrom_ZDiode: return &kStrom.ZDiode;
    default: return nullptr;
    }
}

void KonstantstromSeite::RG_kStrom_SchaltungClick()
{
    const int i = RG_kStrom_Schaltung->ItemIndex();
    if (i >= 0 && i < static_cast<int>(ohmex::kStrom_Schaltungen.size())) {
        const auto& s = ohmex::kStrom_Schaltungen[static_cast<std::size_t>(i)];
        kStrom1 = s.kStrom1;
        RG_kStrom_npnpnp->setEintragText(0, qs(s.eintrag0));
        RG_kStrom_npnpnp->setEintragText(1, qs(s.eintrag1));
        for (QWidget* w : {static_cast<QWidget*>(Label164), static_cast<QWidget*>(Label165),
                           static_cast<QWidget*>(kStrom_E_Iq)})
            w->setVisible(s.mitQuerstrom);
    }
    kStrom_Schaltung_anzeigen();
}

void KonstantstromSeite::RG_kStrom_npnpnpClick()
{
    const int i = RG_kStrom_npnpnp->ItemIndex();
    if (i == 0 || i == 1)
        kStrom2 = i;
    kStrom_Schaltung_anzeigen();
}

void KonstantstromSeite::kStrom_Schaltung_anzeigen()
{
    for (SvgBildfeld* bild : m_bilder)
        bild->hide();
    if (const auto* a = ohmex::kStrom_Ansicht(kStrom1 + kStrom2)) {
        m_bilder[static_cast<std::size_t>(a - ohmex::kStrom_Ansichten.data())]->show();
        Label176->setText(qs(a->bezeichnung));
        Label162->setText(qs(a->index));
        kStrom_E_Uf->setAccessibleName(Label176->text().trimmed() + Label162->text());
        Label162->move(a->indexLinks, Label162->y());
        Label176->setGeometry(m_beschriftungLinks, Label176->y(), a->indexLinks - m_beschriftungLinks,
                              Label176->height());
        kStrom_E_Uf->setText(qs(ohmex::Zahlenausgabe(*Spannung(a->schaltung), m_dezimal.toLatin1())) + " V");
        for (QWidget* w : {static_cast<QWidget*>(Label21), static_cast<QWidget*>(m_R2.feld()),
                           static_cast<QWidget*>(m_R2.label()), static_cast<QWidget*>(BitBtn6)})
            w->setVisible(a->mitR2);
    }
    kStrom_Berechnung();
}

void KonstantstromSeite::kStrom_Berechnung()
{
    if (laedt())
        return;
    rechnen([this] {
        const int schaltung = RG_kStrom_Schaltung->ItemIndex();
        const double U = kStrom_E_U->feldwert();
        const double I = kStrom_E_I->feldwert();
        // The J-FET has no cross current; its hidden field is not read.
        const bool mitQuerstrom = schaltung >= 0 && schaltung < static_cast<int>(ohmex::kStrom_Schaltungen.size())
                                  && ohmex::kStrom_Schaltungen[static_cast<std::size_t>(schaltung)].mitQuerstrom;
        const double Iq = mitQuerstrom ? kStrom_E_Iq->feldwert() : 0;
        const double* Ux = Spannung(schaltung);
        const auto r = ohmex::kStrom_Berechnung(schaltung, U, I, Iq, Ux ? *Ux : 0);
        ergebnisZeigen(m_R1, 0, r.R1);
        ergebnisZeigen(m_R2, 1, r.R2);
        ergebnisZeigen(m_RL, 2, r.RL);
    });
}

void KonstantstromSeite::ergebnisZeigen(Ergebnisanzeige& anzeige, int welcher, double wert)
{
    const auto hinweis = ohmex::kStrom_Hinweis(RG_kStrom_Schaltung->ItemIndex(),
                                               static_cast<ohmex::kStromWiderstand>(welcher), wert);
    if (hinweis)
        anzeige.hinweisZeigen(qs(*hinweis));
    else
        anzeige.zeigen(wert, true);
}

void KonstantstromSeite::uebergeben(const Ergebnisanzeige& anzeige)
{
    if (const auto wert = anzeige.wert())
        emit widerstandUebergeben(*wert);
}

void KonstantstromSeite::kStrom_E_Uf_uebernehmen(double wert)
{
    if (double* Ux = Spannung(RG_kStrom_Schaltung->ItemIndex()))
        *Ux = wert;
    kStrom_E_Uf->setText(qs(ohmex::Zahlenausgabe(wert, m_dezimal.toLatin1())) + "V");
    kStrom_Berechnung();
}

void KonstantstromSeite::ersteWerte()
{
    kStrom = {1.2, 1.4, 3.2, 2.5};
    felderErsteTexte();
    RG_kStrom_Schaltung->stillSetzen(0);
    RG_kStrom_npnpnp->setItemIndex(0);
}

void KonstantstromSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    felderLesen(ini, aktuell);
    // The two clicks set the view; the one calculation after them is the one that counts,
    // so a stored text that does not convert is reported once.
    {
        Ladevorgang laden(*this);
        auswahlLesen(ini, Abschnitt, "npn_pnp", RG_kStrom_npnpnp);
        auswahlLesen(ini, Abschnitt, "Schaltung", RG_kStrom_Schaltung);
    }
    kStrom_Berechnung();
}

void KonstantstromSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char) const
{
    felderSchreiben(ini);
    auswahlSchreiben(ini, Abschnitt, "Schaltung", RG_kStrom_Schaltung);
    auswahlSchreiben(ini, Abschnitt, "npn_pnp", RG_kStrom_npnpnp);
}

std::vector<Radiovorbereitung> KonstantstromSeite::radiovorbereitungen() const
{
    return {
        {"RG_kStrom_Schaltung", {}, {30, 30, 155, 155}, {{0, 110}, {1, 100}, {2, 60}, {3, 80}}},
        {"RG_kStrom_npnpnp", {}, {25, 170}, {{0, 120}, {1, 120}}},
    };
}

void KonstantstromSeite::datenfileWerte(std::vector<double*>& werte)
{
    werte.insert(werte.end(), {&kStrom.Trans, &kStrom.Dioden, &kStrom.JFET, &kStrom.ZDiode});
}
