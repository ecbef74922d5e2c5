#include "ui/seiten/normwerteseite.h"

#include "core/inidatei.h"
#include "core/lm317.h"
#include "core/ne555.h"
#include "core/teiler.h"
#include "core/toleranzsuche.h"
#include "core/zahlen.h"
#include "platform/meldung.h"
#include "ui/eingabefeld.h"
#include "ui/radiogruppe.h"
#include "ui/schrift.h"
#include "ui/steuerelemente.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view Abschnitt = "Normwerte";
constexpr int ReiheVorrat = 7;

using W = NormwerteSeite::Sollwerte;
constexpr std::array<Zahlschluessel<W>, 3> Sollschluessel{{
    {"Wert_R", "4700", &W::R},
    {"Wert_L", "1E-4", &W::L},
    {"Wert_C", "1E-7", &W::C},
}};

const Hilfeverweis Hilfe{"LHilfe_Normwerte", "IHilfe_Normwerte", {590, 462}, {616, 458}, 200};

const QString Ohm = QString::fromUtf8("\u2126");

// The stock lists keep their line breaks in the one-line settings value.
std::string maskiert(const QString& text)
{
    std::string t;
    for (const char ch : text.toStdString()) {
        if (ch == '\\')
            t += "\\\\";
        else if (ch == '\n')
            t += "\\n";
        else if (ch != '\r')
            t += ch;
    }
    return t;
}

QString unmaskiert(const std::string& t)
{
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 1 < t.size()) {
            s += t[i + 1] == 'n' ? '\n' : t[i + 1];
            ++i;
        } else {
            s += t[i];
        }
    }
    return QString::fromStdString(s);
}

} // namespace

Vorratsfeld::Vorratsfeld(QWidget* eltern) : QPlainTextEdit(eltern) {}

void Vorratsfeld::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        if (ereignis->modifiers() & Qt::ShiftModifier)
            textCursor().insertText(QStringLiteral("\n"));
        else
            emit bestaetigt();
        ereignis->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(ereignis);
}

NormwerteSeite::NormwerteSeite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet12", Hilfe, dezimal, eltern)
{
    anlegen();
}

NormwerteSeite::~NormwerteSeite()
{
    if (m_abbruch)
        *m_abbruch = true;
    for (QThread* t : m_faeden) {
        t->wait();
        delete t;
    }
}

QString NormwerteSeite::einheit(int art) const { return qs(ohmex::Einheitzeichen(art)); }

int NormwerteSeite::bauteil() const { return std::clamp(NW_RG_Bauteil->ItemIndex(), 0, 2); }

ohmex::Normaufgabe NormwerteSeite::aufgabe() const
{
    return static_cast<ohmex::Normaufgabe>(std::clamp(NW_RG_Aufgabe->ItemIndex(), 0, 3));
}

double& NormwerteSeite::sollwert(int art)
{
    return art == ohmex::ArtR ? m_soll.R : art == ohmex::ArtC ? m_soll.C : m_soll.L;
}

void NormwerteSeite::setzen(Eingabefeld* f, double wert, const QString& einheit)
{
    f->setText(qs(ohmex::Zahlenausgabe(wert, dezimal())) + einheit);
    m_exakt[f] = {f->text(), wert};
}

double NormwerteSeite::wert(const Eingabefeld* f) const
{
    const double gelesen = f->feldwert();
    const auto it = m_exakt.find(f);
    return it != m_exakt.end() && it->second.first == f->text() ? it->second.second : gelesen;
}

Eingabefeld* NormwerteSeite::feldAnlegen(Eingabefeld* NormwerteSeite::*ziel, QPoint ort, const QString& einheitText,
                                         Feldbeschreibung b)
{
    if (!b.einheit)
        b.einheit = [einheitText] { return QStringLiteral(" ") + einheitText; };
    if (!b.uebernehmen)
        b.uebernehmen = [this, ziel, einheitText](double w) {
            setzen(this->*ziel, w, einheitText);
            suchen();
        };
    auto* kasten = findChild<QGroupBox*>(QStringLiteral("GB_NW_Eingaben"));
    const QString labelName = QString(b.name).replace(QStringLiteral("_E_"), QStringLiteral("_L_"));
    const QString beschriftung = b.beschriftung;
    auto* e = neuesFeld(std::move(b), kasten);
    e->setGeometry(ort.x() + 92, ort.y(), 96, 24);
    auto* l = Beschriftung(labelName, beschriftung, kasten, {ort.x(), ort.y(), 90, 24});
    l->setBuddy(e);
    m_felder.emplace_back(e, l);
    this->*ziel = e;
    return e;
}

Feldpruefung NormwerteSeite::grenzpruefung(Eingabefeld* NormwerteSeite::*partner, bool istMin, const char* art)
{
    const QString meldung = QStringLiteral("Der kleinste %1 mu\u00DF kleiner als der gr\u00F6\u00DFte oder ihm gleich sein.")
                                .arg(QString::fromUtf8(art));
    return [this, partner, istMin, meldung](double w, const QString&) {
        return Querpruefung(this->*partner, [&](double anderer, const QString&) {
            return (istMin ? w <= anderer : w >= anderer) ? QString() : meldung;
        });
    };
}

void NormwerteSeite::anlegen()
{
    QWidget* p = innen();
    NW_RG_Aufgabe = new RadioGruppe(QStringLiteral("NW_RG_Aufgabe"), QStringLiteral(" Aufgabe "),
                                    {QStringLiteral("Wert"), QStringLiteral("Teiler"), QStringLiteral("LM317"),
                                     QStringLiteral("NE555")},
                                    4, p);
    NW_RG_Aufgabe->setGeometry(8, 4, 300, 46);
    NW_RG_Aufgabe->setToolTip(QStringLiteral("Wonach gesucht wird: ein Wert, ein Spannungsteiler, die Widerst\u00E4nde "
                                             "eines LM317 oder die Bauteile eines NE555"));
    NW_RG_Bauteil = new RadioGruppe(QStringLiteral("NW_RG_Bauteil"), QStringLiteral(" Bauteil "),
                                    {QStringLiteral("R"), QStringLiteral("L"), QStringLiteral("C")}, 3, p);
    NW_RG_Bauteil->setGeometry(316, 4, 140, 46);
    NW_RG_Bauteil->setToolTip(QStringLiteral("Widerstand, Spule oder Kondensator; der Vorrat zeigt die Liste dieser Art"));
    NW_RG_Anzahl = new RadioGruppe(QStringLiteral("NW_RG_Anzahl"), QStringLiteral(" Anzahl Bauteile "),
                                   {QStringLiteral("1"), QStringLiteral("bis 2"), QStringLiteral("bis 3")}, 3, p);
    NW_RG_Anzahl->setGeometry(464, 4, 168, 46);
    NW_RG_Anzahl->setToolTip(QStringLiteral("Aus wie vielen Bauteilen ein Wert h\u00F6chstens zusammengesetzt wird"));
    NW_RG_Reihe = new RadioGruppe(QStringLiteral("NW_RG_Reihe"), QStringLiteral(" Werte aus "),
                                  {QStringLiteral("E3"), QStringLiteral("E6"), QStringLiteral("E12"),
                                   QStringLiteral("E24"), QStringLiteral("E48"), QStringLiteral("E96"),
                                   QStringLiteral("E192"), QStringLiteral("Vorrat")},
                                  8, p);
    NW_RG_Reihe->setGeometry(8, 54, 624, 46);
    NW_RG_Reihe->setToolTip(QStringLiteral("E-Reihe oder der eigene Vorrat, aus dem die Bauteile kommen"));

    Kasten(QStringLiteral("GB_NW_Eingaben"), QStringLiteral(" Eingaben "), p, QRect(8, 104, 400, 120));
    constexpr int Spalte0 = 8, Spalte1 = 204, Zeile0 = 22, Zeile1 = 54, Zeile2 = 86;
    using S = NormwerteSeite;
    const QString V = QStringLiteral("V");
    const QString F = QStringLiteral("F");

    // The unit of the value follows the kind; each kind keeps its own value.
    feldAnlegen(&S::NW_E_Wert, {Spalte0, Zeile0}, {},
                {.name = "NW_E_Wert", .beschriftung = "Sollwert", .bezeichnung = "Sollwert",
                 .hinweis = "Eingabe des gesuchten Bauteilwertes", .unten = 1e-27, .oben = 1e27,
                 .einheit = [this] { return QStringLiteral(" ") + einheit(bauteil()); },
                 .uebernehmen =
                     [this](double w) {
                         sollwert(bauteil()) = w;
                         setzen(NW_E_Wert, w, einheit(bauteil()));
                         suchen();
                     }});
    // Cross checks: the divider needs U2 below U, the LM317 more than its reference voltage.
    feldAnlegen(&S::NW_E_U, {Spalte0, Zeile0}, V,
                {.name = "NW_E_U", .beschriftung = "Spannung U", .bezeichnung = "U",
                 .hinweis = "Eingabe der Eingangsspannung U des Teilers", .unten = 9.99e-10, .oben = 1e9,
                 .vorBereich =
                     [this](double U, const QString& Utext) {
                         if (aufgabe() != ohmex::Normaufgabe::Teiler)
                             return QString();
                         return Querpruefung(NW_E_U2, [&](double U2, const QString& U2text) {
                             return U > U2 ? QString()
                                           : qs(ohmex::Meldung_U_zu_klein(Utext.toStdString(), U2text.toStdString()));
                         });
                     },
                 .abschnitt = Abschnitt, .schluessel = "Eingabe_U", .dateiVorgabe = "12,00 V",
                 .ersterText = "12,00 V"});
    feldAnlegen(&S::NW_E_U2, {Spalte1, Zeile0}, V,
                {.name = "NW_E_U2", .beschriftung = "Spannung U2", .bezeichnung = "U2",
                 .hinweis = "Eingabe der gew\u00FCnschten Ausgangsspannung U2", .unten = 9.99e-13, .oben = 1e9,
                 .vorBereich =
                     [this](double U2, const QString& U2text) {
                         if (aufgabe() == ohmex::Normaufgabe::LM317)
                             return U2 > ohmex::LM317_Referenzspannung
                                        ? QString()
                                        : QStringLiteral("Die Ausgangsspannung U2 mu\u00DF gr\u00F6\u00DFer als die "
                                                         "Referenzspannung 1")
                                              + m_dezimal + QStringLiteral("25 V sein.");
                         if (aufgabe() != ohmex::Normaufgabe::Teiler)
                             return QString();
                         return Querpruefung(NW_E_U, [&](double U, const QString& Utext) {
                             return U2 < U ? QString()
                                           : qs(ohmex::Meldung_U2_zu_gross(U2text.toStdString(), Utext.toStdString()));
                         });
                     },
                 .abschnitt = Abschnitt, .schluessel = "Eingabe_U2", .dateiVorgabe = "5,00 V",
                 .ersterText = "5,00 V"});
    feldAnlegen(&S::NW_E_F, {Spalte0, Zeile0}, QStringLiteral("Hz"),
                {.name = "NW_E_F", .beschriftung = "Frequenz f", .bezeichnung = "Frequenz f",
                 .hinweis = "Eingabe der gew\u00FCnschten Frequenz", .unten = 1e-6, .oben = 1e8,
                 .abschnitt = Abschnitt, .schluessel = "Eingabe_F", .dateiVorgabe = "1,00 kHz",
                 .ersterText = "1,00 kHz"});
    feldAnlegen(&S::NW_E_Tast, {Spalte1, Zeile0}, QStringLiteral("%"),
                {.name = "NW_E_Tast", .beschriftung = "Anteil t1 in %", .bezeichnung = "Anteil t1",
                 .hinweis = "Anteil der Impulsdauer t1 an der Periode in Prozent, mehr als 50 und weniger als 100",
                 .unten = 50, .oben = 100,
                 .statt_Bereich =
                     [](double d, const QString&) {
                         return d > 50 && d < 100
                                    ? QString()
                                    : QStringLiteral("Der Anteil der Impulsdauer t1 mu\u00DF gr\u00F6\u00DFer als "
                                                     "50 % und kleiner als 100 % sein.");
                     },
                 .abschnitt = Abschnitt, .schluessel = "Eingabe_Tast", .dateiVorgabe = "60,00 %",
                 .ersterText = "60,00 %"});
    feldAnlegen(&S::NW_E_Rmin, {Spalte0, Zeile1}, Ohm,
                {.name = "NW_E_Rmin", .beschriftung = "R von", .bezeichnung = "R von",
                 .hinweis = "Kleinster erlaubter Widerstand", .unten = 1e-3, .oben = 1e12,
                 .nachBereich = grenzpruefung(&S::NW_E_Rmax, true, "Widerstand"), .abschnitt = Abschnitt,
                 .schluessel = "Eingabe_Rmin", .dateiVorgabe = "1,00 k\u2126", .ersterText = "1,00 k\u2126"});
    feldAnlegen(&S::NW_E_Rmax, {Spalte1, Zeile1}, Ohm,
                {.name = "NW_E_Rmax", .beschriftung = "R bis", .bezeichnung = "R bis",
                 .hinweis = "Gr\u00F6\u00DFter erlaubter Widerstand", .unten = 1e-3, .oben = 1e12,
                 .nachBereich = grenzpruefung(&S::NW_E_Rmin, false, "Widerstand"), .abschnitt = Abschnitt,
                 .schluessel = "Eingabe_Rmax", .dateiVorgabe = "1,00 M\u2126", .ersterText = "1,00 M\u2126"});
    feldAnlegen(&S::NW_E_Cmin, {Spalte0, Zeile2}, F,
                {.name = "NW_E_Cmin", .beschriftung = "C von", .bezeichnung = "C von",
                 .hinweis = "Kleinster erlaubter Kondensator", .unten = 1e-15, .oben = 1,
                 .nachBereich = grenzpruefung(&S::NW_E_Cmax, true, "Kondensator"), .abschnitt = Abschnitt,
                 .schluessel = "Eingabe_Cmin", .dateiVorgabe = "1,00 nF", .ersterText = "1,00 nF"});
    feldAnlegen(&S::NW_E_Cmax, {Spalte1, Zeile2}, F,
                {.name = "NW_E_Cmax", .beschriftung = "C bis", .bezeichnung = "C bis",
                 .hinweis = "Gr\u00F6\u00DFter erlaubter Kondensator", .unten = 1e-15, .oben = 1,
                 .nachBereich = grenzpruefung(&S::NW_E_Cmin, false, "Kondensator"), .abschnitt = Abschnitt,
                 .schluessel = "Eingabe_Cmax", .dateiVorgabe = "100,00 \u00B5F", .ersterText = "100,00 \u00B5F"});

    vorratAnlegen(p);

    NW_L_Ergebnisse = new QListWidget(p);
    NW_L_Ergebnisse->setObjectName(QStringLiteral("NW_L_Ergebnisse"));
    NW_L_Ergebnisse->setGeometry(8, 232, 624, 186);
    NW_L_Ergebnisse->setAccessibleName(QStringLiteral("Ergebnisse"));
    NW_L_Ergebnisse->setToolTip(QStringLiteral("Die besten Kombinationen, die beste zuerst"));
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fest.setPixelSize(13);
    NW_L_Ergebnisse->setFont(fest);

    NW_B_Uebernehmen = new QPushButton(QStringLiteral("\u00DCbernehmen"), p);
    NW_B_Uebernehmen->setObjectName(QStringLiteral("NW_B_Uebernehmen"));
    NW_B_Uebernehmen->setGeometry(8, 424, 140, 28);
    NW_B_Uebernehmen->setToolTip(QStringLiteral("Die gew\u00E4hlte Kombination auf die Seite der Aufgabe \u00FCbernehmen"));
    NW_B_Uebernehmen->setEnabled(false);
    NW_L_Status = Beschriftung(QStringLiteral("NW_L_Status"), {}, p, {156, 428, 420, 20});
    connect(NW_RG_Aufgabe, &RadioGruppe::Click, this, [this] {
        ansichtSetzen();
        suchen();
    });
    connect(NW_RG_Bauteil, &RadioGruppe::Click, this, [this] {
        vorratZeigen();
        setzen(NW_E_Wert, sollwert(bauteil()), einheit(bauteil()));
        suchen();
    });
    connect(NW_RG_Reihe, &RadioGruppe::Click, this, &NormwerteSeite::suchen);
    connect(NW_RG_Anzahl, &RadioGruppe::Click, this, &NormwerteSeite::suchen);
    connect(NW_B_Uebernehmen, &QPushButton::clicked, this, &NormwerteSeite::Uebernehmen);
    connect(NW_L_Ergebnisse, &QListWidget::itemActivated, this, &NormwerteSeite::Uebernehmen);
}

void NormwerteSeite::showEvent(QShowEvent* ereignis)
{
    Rechnerseite::showEvent(ereignis);
    // The help link below everything else comes last with Tab, too; only inside the window
    // does the focus chain have an end to put it at.
    if (!m_hilfeZuletzt) {
        m_hilfeZuletzt = true;
        if (auto* hilfe = findChild<QLabel*>(Hilfe.labelName))
            setTabOrder(NW_B_Uebernehmen, hilfe);
    }
}

void NormwerteSeite::vorratAnlegen(QWidget* eltern)
{
    auto* vorrat = Kasten(QStringLiteral("GB_NW_Vorrat"), QStringLiteral(" Vorrat "), eltern, QRect(416, 104, 216, 120));
    NW_L_Vorrat = Beschriftung(QStringLiteral("NW_L_Vorrat"), {}, vorrat, {8, 16, 200, 18});
    NW_E_Vorrat = new Vorratsfeld(vorrat);
    NW_E_Vorrat->setObjectName(QStringLiteral("NW_E_Vorrat"));
    NW_E_Vorrat->setGeometry(8, 36, 200, 76);
    NW_E_Vorrat->setToolTip(QStringLiteral("Eigene Bauteilwerte, getrennt durch Semikolon, Leerzeichen oder neue Zeile "
                                           "(Umschalt+Enter), auch als Kennzeichnung wie 4k7; Enter best\u00E4tigt"));
    NW_E_Vorrat->setAccessibleName(QStringLiteral("Vorrat"));
    NW_E_Vorrat->setTabChangesFocus(true);
    NW_L_Vorrat->setBuddy(NW_E_Vorrat);
    connect(NW_E_Vorrat, &Vorratsfeld::bestaetigt, this, &NormwerteSeite::vorratBestaetigen);

    // One list per kind; the field shows the one of the chosen kind.
    static constexpr std::array<std::string_view, 3> Schluessel{"Vorrat_R", "Vorrat_L", "Vorrat_C"};
    wertBehalten(
        [this](const ohmex::IniDatei& ini) {
            for (std::size_t k = 0; k < Schluessel.size(); ++k)
                m_vorrat[k] = unmaskiert(ini.Rohtext_lesen(Abschnitt, Schluessel[k], ""));
            m_vorratArt = bauteil();
            NW_E_Vorrat->setPlainText(m_vorrat[static_cast<std::size_t>(m_vorratArt)]);
        },
        [this](ohmex::IniDatei& ini) {
            std::array<QString, 3> listen = m_vorrat;
            listen[static_cast<std::size_t>(m_vorratArt)] = NW_E_Vorrat->toPlainText();
            for (std::size_t k = 0; k < Schluessel.size(); ++k)
                ini.schreiben(Abschnitt, Schluessel[k], maskiert(listen[k]));
        });
}

void NormwerteSeite::ansichtSetzen()
{
    using A = ohmex::Normaufgabe;
    const A a = aufgabe();
    const auto zeigen = [](Eingabefeld* f, bool sichtbar, const std::vector<std::pair<Eingabefeld*, QLabel*>>& felder) {
        for (const auto& [e, l] : felder)
            if (e == f) {
                e->setVisible(sichtbar);
                l->setVisible(sichtbar);
            }
    };
    zeigen(NW_E_Wert, a == A::Wert, m_felder);
    zeigen(NW_E_U, a == A::Teiler, m_felder);
    zeigen(NW_E_U2, a == A::Teiler || a == A::LM317, m_felder);
    zeigen(NW_E_F, a == A::NE555, m_felder);
    zeigen(NW_E_Tast, a == A::NE555, m_felder);
    zeigen(NW_E_Rmin, a != A::Wert, m_felder);
    zeigen(NW_E_Rmax, a != A::Wert, m_felder);
    zeigen(NW_E_Cmin, a == A::NE555, m_felder);
    zeigen(NW_E_Cmax, a == A::NE555, m_felder);
    NW_RG_Anzahl->setEnabled(a == A::Wert);
}

void NormwerteSeite::vorratZeigen()
{
    m_vorrat[static_cast<std::size_t>(m_vorratArt)] = NW_E_Vorrat->toPlainText();
    m_vorratArt = bauteil();
    NW_E_Vorrat->setPlainText(m_vorrat[static_cast<std::size_t>(m_vorratArt)]);
    static const char* const namen[] = {"Widerst\u00E4nde", "Spulen", "Kondensatoren"};
    NW_L_Vorrat->setText(QStringLiteral("&%1 (%2)").arg(QString::fromUtf8(namen[m_vorratArt]), einheit(m_vorratArt)));
}

void NormwerteSeite::vorratBestaetigen()
{
    m_vorrat[static_cast<std::size_t>(m_vorratArt)] = NW_E_Vorrat->toPlainText();
    const auto v = ohmex::Vorrat_lesen(NW_E_Vorrat->toPlainText().toStdString(), dezimal());
    if (!v.fehler.empty())
        ohmex::plattform::Fehlermeldung(window(), qs(ohmex::Vorrat_Fehlermeldung(v)));
    suchen();
}

void NormwerteSeite::suchen()
{
    if (laedt())
        return;
    using A = ohmex::Normaufgabe;
    const A a = aufgabe();
    const int reihe = std::clamp(NW_RG_Reihe->ItemIndex(), 0, ReiheVorrat);
    const int art = bauteil();
    const int maxTeile = std::clamp(NW_RG_Anzahl->ItemIndex(), 0, 2) + 1;
    const char dezimal = this->dezimal();
    m_vorrat[static_cast<std::size_t>(m_vorratArt)] = NW_E_Vorrat->toPlainText();
    const auto vorrat = [&](int k) {
        return ohmex::Normwerte_Menge(
            ohmex::Vorrat_lesen(m_vorrat[static_cast<std::size_t>(k)].toStdString(), dezimal).werte);
    };

    // Every value is read here, on this thread; the worker gets copies.
    double ziel = 0, U = 0, tastgrad = 0;
    std::vector<double> menge, kondensatoren, r1;
    const bool gelesen = rechnen([&] {
        if (a == A::Wert) {
            ziel = wert(NW_E_Wert);
            menge = reihe == ReiheVorrat ? vorrat(art) : ohmex::Normwerte_Dekaden(reihe, ziel);
            return;
        }
        double Rmin = wert(NW_E_Rmin), Rmax = wert(NW_E_Rmax);
        if (a == A::Teiler) {
            U = wert(NW_E_U);
            ziel = wert(NW_E_U2);
        } else if (a == A::LM317) {
            ziel = wert(NW_E_U2);
        } else {
            ziel = wert(NW_E_F);
            tastgrad = wert(NW_E_Tast) / 100;
            kondensatoren = reihe == ReiheVorrat ? vorrat(ohmex::ArtC)
                                                 : ohmex::Normwerte_Bereich(reihe, wert(NW_E_Cmin), wert(NW_E_Cmax));
        }
        menge = reihe == ReiheVorrat ? vorrat(ohmex::ArtR) : ohmex::Normwerte_Bereich(reihe, Rmin, Rmax);
        // Only parts the receiving page takes: its fields would refuse any other.
        const auto innerhalb = [](std::vector<double>& werte, double unten, double oben) {
            std::erase_if(werte, [=](double w) { return w < unten || w > oben; });
        };
        if (a == A::LM317) {
            r1 = menge;
            innerhalb(r1, ohmex::LM317_R1_unten, ohmex::LM317_R1_oben);
        } else if (a == A::NE555) {
            innerhalb(menge, ohmex::NE555_R_unten, ohmex::NE555_R_oben);
            innerhalb(kondensatoren, ohmex::NE555_C_unten, ohmex::NE555_C_oben);
        }
    });
    if (!gelesen)
        return;

    if (m_abbruch)
        *m_abbruch = true;
    auto abbruch = std::make_shared<std::atomic<bool>>(false);
    m_abbruch = abbruch;
    const std::uint64_t nummer = ++m_nummer;
    auto ergebnis = std::make_shared<Ergebnis>();
    NW_L_Status->setText(QStringLiteral("Suche l\u00E4uft \u2026"));
    QThread* faden = QThread::create([=] {
        Ergebnis& e = *ergebnis;
        const std::atomic<bool>* stopp = abbruch.get();
        if (menge.empty() || (a == A::NE555 && kondensatoren.empty())) {
            e.meldung = reihe == ReiheVorrat ? "Der Vorrat enth\u00E4lt keine Werte dieser Art."
                                             : "Im eingestellten Bereich liegt kein Wert der Reihe.";
            return;
        }
        if (a == A::LM317 && r1.empty()) {
            e.meldung = "Kein Wert f\u00FCr R1 zwischen 100 \u2126 und 10 k\u2126, die die Seite LM317 nimmt.";
            return;
        }
        switch (a) {
        case A::Wert: e.loesungen = ohmex::Normwert_Wert(menge, art, maxTeile, ziel, stopp); break;
        case A::Teiler: e.loesungen = ohmex::Normwert_Teiler(menge, U, ziel, stopp); break;
        case A::LM317: e.loesungen = ohmex::Normwert_LM317(r1, menge, ziel, stopp); break;
        case A::NE555: e.loesungen = ohmex::Normwert_NE555(menge, kondensatoren, ziel, tastgrad, stopp); break;
        }
        e.zeilen = ohmex::Normwert_Liste(e.loesungen, a, art, dezimal);
        if (e.loesungen.empty())
            e.meldung = "Keine L\u00F6sung mit diesen Werten.";
    });
    m_faeden.push_back(faden);
    ++m_laufend;
    connect(faden, &QThread::finished, this, [this, faden, nummer, ergebnis, a] {
        std::erase(m_faeden, faden);
        faden->deleteLater();
        --m_laufend;
        if (nummer == m_nummer) {
            m_ergebnisAufgabe = a;
            ergebnisZeigen(*ergebnis);
        }
    });
    faden->start();
}

void NormwerteSeite::ergebnisZeigen(const Ergebnis& e)
{
    m_loesungen = e.loesungen;
    NW_L_Ergebnisse->clear();
    for (const std::string& z : e.zeilen)
        NW_L_Ergebnisse->addItem(qs(z));
    if (NW_L_Ergebnisse->count() > 0)
        NW_L_Ergebnisse->setCurrentRow(0);
    NW_L_Status->setText(qs(e.meldung));
    NW_B_Uebernehmen->setEnabled(!m_loesungen.empty() && m_ergebnisAufgabe != ohmex::Normaufgabe::Wert);
}

void NormwerteSeite::Uebernehmen()
{
    const int zeile = NW_L_Ergebnisse->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(m_loesungen.size()))
        return;
    const ohmex::Normloesung& l = m_loesungen[static_cast<std::size_t>(zeile)];
    switch (m_ergebnisAufgabe) {
    case ohmex::Normaufgabe::Wert: break;
    case ohmex::Normaufgabe::Teiler: emit teilerUebergeben(l.teile[0], l.teile[1]); break;
    case ohmex::Normaufgabe::LM317: emit lm317Uebergeben(l.teile[0], l.teile[1]); break;
    case ohmex::Normaufgabe::NE555: emit ne555Uebergeben(l.teile[0], l.teile[1], l.teile[2]); break;
    }
}

void NormwerteSeite::teilerSuchen(double U, double U2)
{
    NW_RG_Aufgabe->stillSetzen(static_cast<int>(ohmex::Normaufgabe::Teiler));
    ansichtSetzen();
    setzen(NW_E_U, U, QStringLiteral("V"));
    setzen(NW_E_U2, U2, QStringLiteral("V"));
    emit anzeigenGewuenscht();
    suchen();
}

void NormwerteSeite::lm317Suchen(double U2)
{
    NW_RG_Aufgabe->stillSetzen(static_cast<int>(ohmex::Normaufgabe::LM317));
    ansichtSetzen();
    setzen(NW_E_U2, U2, QStringLiteral("V"));
    emit anzeigenGewuenscht();
    suchen();
}

void NormwerteSeite::ne555Suchen(double f, double tastgrad)
{
    NW_RG_Aufgabe->stillSetzen(static_cast<int>(ohmex::Normaufgabe::NE555));
    ansichtSetzen();
    setzen(NW_E_F, f, QStringLiteral("Hz"));
    setzen(NW_E_Tast, tastgrad * 100, QStringLiteral("%"));
    emit anzeigenGewuenscht();
    suchen();
}

void NormwerteSeite::ersteWerte()
{
    {
        Ladevorgang laden(*this);
        NW_RG_Aufgabe->setItemIndex(0);
        NW_RG_Bauteil->setItemIndex(0);
        NW_RG_Reihe->setItemIndex(3);
        NW_RG_Anzahl->setItemIndex(1);
        m_soll = {};
        m_exakt.clear();
        m_vorrat = {};
        m_vorratArt = 0;
        NW_E_Vorrat->clear();
        felderErsteTexte();
        setzen(NW_E_Wert, m_soll.R, Ohm);
    }
    ansichtSetzen();
    vorratZeigen();
    suchen();
}

void NormwerteSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    {
        Ladevorgang laden(*this);
        auswahlLesen(ini, Abschnitt, "Aufgabe", NW_RG_Aufgabe);
        auswahlLesen(ini, Abschnitt, "Bauteil", NW_RG_Bauteil);
        auswahlLesen(ini, Abschnitt, "Reihe", NW_RG_Reihe, 3);
        auswahlLesen(ini, Abschnitt, "Anzahl", NW_RG_Anzahl, 1);
        zahlenLesen<Sollwerte>(ini, Abschnitt, Sollschluessel, m_soll, aktuell);
        // A value the field would refuse is not shown.
        for (double* w : {&m_soll.R, &m_soll.L, &m_soll.C})
            if (!(*w >= 1e-27 && *w <= 1e27))
                *w = 1;
        setzen(NW_E_Wert, sollwert(bauteil()), einheit(bauteil()));
        felderLesen(ini, aktuell);
    }
    ansichtSetzen();
    vorratZeigen();
    suchen();
}

void NormwerteSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    auswahlSchreiben(ini, Abschnitt, "Aufgabe", NW_RG_Aufgabe);
    auswahlSchreiben(ini, Abschnitt, "Bauteil", NW_RG_Bauteil);
    auswahlSchreiben(ini, Abschnitt, "Reihe", NW_RG_Reihe);
    auswahlSchreiben(ini, Abschnitt, "Anzahl", NW_RG_Anzahl);
    zahlenSchreiben<Sollwerte>(ini, Abschnitt, Sollschluessel, m_soll, aktuell);
    felderSchreiben(ini);
}
