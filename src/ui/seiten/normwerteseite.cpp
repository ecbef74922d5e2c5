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

NormwerteSeite::NormwerteSeite(QChar dezimal, const Hilfeverweis& hilfe, QWidget* eltern)
    : Rechnerseite("TabSheet12", hilfe, eltern), m_dezimal(dezimal)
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

void NormwerteSeite::setzen(Eingabefeld* f, double wert, const QString& einheit)
{
    f->setText(qs(ohmex::Zahlenausgabe(wert, m_dezimal.toLatin1())) + einheit);
    m_exakt[f] = {f->text(), wert};
}

double NormwerteSeite::wert(const Eingabefeld* f) const
{
    const double gelesen = f->feldwert();
    const auto it = m_exakt.find(f);
    return it != m_exakt.end() && it->second.first == f->text() ? it->second.second : gelesen;
}

Eingabefeld* NormwerteSeite::feld(Feldbeschreibung b, const char* label, Eingabefeld* NormwerteSeite::*selbst,
                                  QPoint ort, const QString& einheitText)
{
    if (!b.einheit)
        b.einheit = [einheitText] { return QStringLiteral(" ") + einheitText; };
    if (!b.uebernehmen)
        b.uebernehmen = [this, selbst, einheitText](double w) {
            setzen(this->*selbst, w, einheitText);
            suchen();
        };
    auto* kasten = findChild<QGroupBox*>(QStringLiteral("GB_NW_Eingaben"));
    const QString labelName = QString(b.name).replace(QStringLiteral("_E_"), QStringLiteral("_L_"));
    auto* e = new Eingabefeld(std::move(b), m_dezimal, kasten);
    e->setGeometry(ort.x() + 92, ort.y(), 96, 24);
    auto* l = Beschriftung(labelName, QString::fromUtf8(label), kasten, {ort.x(), ort.y(), 90, 24});
    l->setBuddy(e);
    e->setAccessibleName(QString::fromUtf8(label));
    m_felder.emplace_back(e, l);
    return e;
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
    const auto b = [](const char* name, const char* bezeichnung, const char* hinweis, double unten, double oben) {
        Feldbeschreibung f;
        f.name = QString::fromLatin1(name);
        f.bezeichnung = QString::fromUtf8(bezeichnung);
        f.hinweis = QString::fromUtf8(hinweis);
        f.unten = unten;
        f.oben = oben;
        return f;
    };

    // The unit of the value follows the kind; each kind keeps its own value.
    Feldbeschreibung wert = b("NW_E_Wert", "Sollwert", "Eingabe des gesuchten Bauteilwertes", 1e-27, 1e27);
    wert.einheit = [this] { return QStringLiteral(" ") + einheit(bauteil()); };
    wert.uebernehmen = [this](double w) {
        m_wert[static_cast<std::size_t>(bauteil())] = w;
        setzen(NW_E_Wert, w, einheit(bauteil()));
        suchen();
    };
    NW_E_Wert = feld(std::move(wert), "Sollwert", {}, {Spalte0, Zeile0});

    // Cross checks: the divider needs U2 below U, the LM317 more than its reference voltage.
    Feldbeschreibung u = b("NW_E_U", "U", "Eingabe der Eingangsspannung U des Teilers", 9.99e-10, 1e9);
    u.vorBereich = [this](double U, const QString& Utext) {
        if (aufgabe() != ohmex::Normaufgabe::Teiler)
            return QString();
        return Querpruefung(NW_E_U2, [&](double U2, const QString& U2text) {
            return U > U2 ? QString() : qs(ohmex::Meldung_U_zu_klein(Utext.toStdString(), U2text.toStdString()));
        });
    };
    NW_E_U = feld(std::move(u), "Spannung U", &S::NW_E_U, {Spalte0, Zeile0}, QStringLiteral("V"));
    NW_E_F = feld(b("NW_E_F", "Frequenz f", "Eingabe der gew\u00FCnschten Frequenz", 1e-6, 1e8), "Frequenz f",
                  &S::NW_E_F, {Spalte0, Zeile0}, QStringLiteral("Hz"));
    Feldbeschreibung u2 = b("NW_E_U2", "U2", "Eingabe der gew\u00FCnschten Ausgangsspannung U2", 9.99e-13, 1e9);
    u2.vorBereich = [this](double U2, const QString& U2text) {
        if (aufgabe() == ohmex::Normaufgabe::LM317)
            return U2 > ohmex::LM317_Referenzspannung
                       ? QString()
                       : QStringLiteral("Die Ausgangsspannung U2 mu\u00DF gr\u00F6\u00DFer als die Referenzspannung "
                                        "1") + m_dezimal + QStringLiteral("25 V sein.");
        if (aufgabe() != ohmex::Normaufgabe::Teiler)
            return QString();
        return Querpruefung(NW_E_U, [&](double U, const QString& Utext) {
            return U2 < U ? QString() : qs(ohmex::Meldung_U2_zu_gross(U2text.toStdString(), Utext.toStdString()));
        });
    };
    NW_E_U2 = feld(std::move(u2), "Spannung U2", &S::NW_E_U2, {Spalte1, Zeile0}, QStringLiteral("V"));
    Feldbeschreibung tast = b("NW_E_Tast", "Anteil t1",
                              "Anteil der Impulsdauer t1 an der Periode in Prozent, mehr als 50 und weniger als 100", 50,
                              100);
    tast.statt_Bereich = [](double d, const QString&) {
        return d > 50 && d < 100 ? QString()
                                 : QStringLiteral("Der Anteil der Impulsdauer t1 mu\u00DF gr\u00F6\u00DFer als 50 % und "
                                                  "kleiner als 100 % sein.");
    };
    NW_E_Tast = feld(std::move(tast), "Anteil t1 in %", &S::NW_E_Tast, {Spalte1, Zeile0}, QStringLiteral("%"));

    const auto grenze = [&](const char* name, const char* bezeichnung, const char* hinweis, double unten, double oben,
                            Eingabefeld* S::*partner, bool istMin, const char* art) {
        Feldbeschreibung f = b(name, bezeichnung, hinweis, unten, oben);
        const QString meldung =
            QStringLiteral("Der kleinste %1 mu\u00DF kleiner als der gr\u00F6\u00DFte oder ihm gleich sein.")
                .arg(QString::fromUtf8(art));
        f.nachBereich = [this, partner, istMin, meldung](double w, const QString&) {
            return Querpruefung(this->*partner, [&](double anderer, const QString&) {
                return (istMin ? w <= anderer : w >= anderer) ? QString() : meldung;
            });
        };
        return f;
    };
    NW_E_Rmin = feld(grenze("NW_E_Rmin", "R von", "Kleinster erlaubter Widerstand", 1e-3, 1e12, &S::NW_E_Rmax, true,
                            "Widerstand"),
                     "R von", &S::NW_E_Rmin, {Spalte0, Zeile1}, Ohm);
    NW_E_Rmax = feld(grenze("NW_E_Rmax", "R bis", "Gr\u00F6\u00DFter erlaubter Widerstand", 1e-3, 1e12, &S::NW_E_Rmin,
                            false, "Widerstand"),
                     "R bis", &S::NW_E_Rmax, {Spalte1, Zeile1}, Ohm);
    NW_E_Cmin = feld(grenze("NW_E_Cmin", "C von", "Kleinster erlaubter Kondensator", 1e-15, 1, &S::NW_E_Cmax, true,
                            "Kondensator"),
                     "C von", &S::NW_E_Cmin, {Spalte0, Zeile2}, QStringLiteral("F"));
    NW_E_Cmax = feld(grenze("NW_E_Cmax", "C bis", "Gr\u00F6\u00DFter erlaubter Kondensator", 1e-15, 1, &S::NW_E_Cmin,
                            false, "Kondensator"),
                     "C bis", &S::NW_E_Cmax, {Spalte1, Zeile2}, QStringLiteral("F"));

    auto* vorrat = Kasten(QStringLiteral("GB_NW_Vorrat"), QStringLiteral(" Vorrat "), p, QRect(416, 104, 216, 120));
    NW_L_Vorrat = Beschriftung(QStringLiteral("NW_L_Vorrat"), {}, vorrat, {8, 16, 200, 18});
    NW_E_Vorrat = new Vorratsfeld(vorrat);
    NW_E_Vorrat->setObjectName(QStringLiteral("NW_E_Vorrat"));
    NW_E_Vorrat->setGeometry(8, 36, 200, 76);
    NW_E_Vorrat->setToolTip(QStringLiteral("Eigene Bauteilwerte, getrennt durch Semikolon, Leerzeichen oder neue Zeile "
                                           "(Umschalt+Enter); Enter best\u00E4tigt"));
    NW_E_Vorrat->setAccessibleName(QStringLiteral("Vorrat"));
    NW_E_Vorrat->setTabChangesFocus(true);
    NW_L_Vorrat->setBuddy(NW_E_Vorrat);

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
        setzen(NW_E_Wert, m_wert[static_cast<std::size_t>(bauteil())], einheit(bauteil()));
        suchen();
    });
    connect(NW_RG_Reihe, &RadioGruppe::Click, this, &NormwerteSeite::suchen);
    connect(NW_RG_Anzahl, &RadioGruppe::Click, this, &NormwerteSeite::suchen);
    connect(NW_E_Vorrat, &Vorratsfeld::bestaetigt, this, &NormwerteSeite::vorratBestaetigen);
    connect(NW_B_Uebernehmen, &QPushButton::clicked, this, &NormwerteSeite::Uebernehmen);
    connect(NW_L_Ergebnisse, &QListWidget::itemActivated, this, &NormwerteSeite::Uebernehmen);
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
    const auto v = ohmex::Vorrat_lesen(NW_E_Vorrat->toPlainText().toStdString(), m_dezimal.toLatin1());
    if (!v.fehler.empty())
        ohmex::plattform::Fehlermeldung(window(), qs(ohmex::Vorrat_Fehlermeldung(v)));
    suchen();
}

void NormwerteSeite::suchen()
{
    if (m_laden)
        return;
    using A = ohmex::Normaufgabe;
    const A a = aufgabe();
    const int reihe = std::clamp(NW_RG_Reihe->ItemIndex(), 0, ReiheVorrat);
    const int art = bauteil();
    const int maxTeile = std::clamp(NW_RG_Anzahl->ItemIndex(), 0, 2) + 1;
    const char dezimal = m_dezimal.toLatin1();
    m_vorrat[static_cast<std::size_t>(m_vorratArt)] = NW_E_Vorrat->toPlainText();
    const auto vorrat = [&](int k) {
        return ohmex::Normwerte_Menge(
            ohmex::Vorrat_lesen(m_vorrat[static_cast<std::size_t>(k)].toStdString(), dezimal).werte);
    };

    // Every value is read here, on this thread; the worker gets copies.
    double ziel = 0, U = 0, tastgrad = 0;
    std::vector<double> menge, kondensatoren;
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
            double Cmin = wert(NW_E_Cmin), Cmax = wert(NW_E_Cmax);
            // Only what the NE555 page takes.
            Rmin = std::max(Rmin, ohmex::NE555_R_unten);
            Rmax = std::min(Rmax, ohmex::NE555_R_oben);
            Cmin = std::max(Cmin, ohmex::NE555_C_unten);
            Cmax = std::min(Cmax, ohmex::NE555_C_oben);
            kondensatoren = reihe == ReiheVorrat ? vorrat(ohmex::ArtC) : ohmex::Normwerte_Bereich(reihe, Cmin, Cmax);
        }
        menge = reihe == ReiheVorrat ? vorrat(ohmex::ArtR) : ohmex::Normwerte_Bereich(reihe, Rmin, Rmax);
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
        switch (a) {
        case A::Wert: e.loesungen = ohmex::Normwert_Wert(menge, art, maxTeile, ziel, stopp); break;
        case A::Teiler: e.loesungen = ohmex::Normwert_Teiler(menge, U, ziel, stopp); break;
        case A::LM317: e.loesungen = ohmex::Normwert_LM317(menge, ziel, stopp); break;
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
    m_laden = true;
    NW_RG_Aufgabe->setItemIndex(0);
    NW_RG_Bauteil->setItemIndex(0);
    NW_RG_Reihe->setItemIndex(3);
    NW_RG_Anzahl->setItemIndex(1);
    m_wert = {4700, 1e-4, 1e-7};
    m_vorrat = {};
    m_vorratArt = 0;
    NW_E_Vorrat->clear();
    setzen(NW_E_Wert, m_wert[0], Ohm);
    setzen(NW_E_U, 12, QStringLiteral("V"));
    setzen(NW_E_U2, 5, QStringLiteral("V"));
    setzen(NW_E_F, 1000, QStringLiteral("Hz"));
    setzen(NW_E_Tast, 60, QStringLiteral("%"));
    setzen(NW_E_Rmin, 1e3, Ohm);
    setzen(NW_E_Rmax, 1e6, Ohm);
    setzen(NW_E_Cmin, 1e-9, QStringLiteral("F"));
    setzen(NW_E_Cmax, 1e-4, QStringLiteral("F"));
    m_laden = false;
    ansichtSetzen();
    vorratZeigen();
    suchen();
}

void NormwerteSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    m_laden = true;
    // A key that does not convert ends the reading; the page must not stay silent after it.
    try {
        const auto index = [&](const char* schluessel, int vorgabe, int anzahl) {
            return std::clamp(ini.Ganzzahl_lesen(Abschnitt, schluessel, vorgabe, vorgabe), 0, anzahl - 1);
        };
        NW_RG_Aufgabe->setItemIndex(index("Aufgabe", 0, 4));
        NW_RG_Bauteil->setItemIndex(index("Bauteil", 0, 3));
        NW_RG_Reihe->setItemIndex(index("Reihe", 3, 8));
        NW_RG_Anzahl->setItemIndex(index("Anzahl", 1, 3));
        m_wert = {ini.Zahl_lesen(Abschnitt, "Wert_R", "4700", aktuell), ini.Zahl_lesen(Abschnitt, "Wert_L", "1E-4", aktuell),
                  ini.Zahl_lesen(Abschnitt, "Wert_C", "1E-7", aktuell)};
        for (double& w : m_wert)
            if (!(w >= 1e-27 && w <= 1e27))
                w = 1;
        const auto text = [&](Eingabefeld* f, const char* schluessel, const char* vorgabe) {
            f->setText(qs(ini.Text_lesen(Abschnitt, schluessel, vorgabe, aktuell)));
        };
        setzen(NW_E_Wert, m_wert[static_cast<std::size_t>(bauteil())], einheit(bauteil()));
        text(NW_E_U, "Eingabe_U", "12,00 V");
        text(NW_E_U2, "Eingabe_U2", "5,00 V");
        text(NW_E_F, "Eingabe_F", "1,00 kHz");
        text(NW_E_Tast, "Eingabe_Tast", "60,00 %");
        text(NW_E_Rmin, "Eingabe_Rmin", "1,00 k\u2126");
        text(NW_E_Rmax, "Eingabe_Rmax", "1,00 M\u2126");
        text(NW_E_Cmin, "Eingabe_Cmin", "1,00 nF");
        text(NW_E_Cmax, "Eingabe_Cmax", "100,00 \u00B5F");
        m_vorrat = {unmaskiert(ini.Rohtext_lesen(Abschnitt, "Vorrat_R", "")),
                    unmaskiert(ini.Rohtext_lesen(Abschnitt, "Vorrat_L", "")),
                    unmaskiert(ini.Rohtext_lesen(Abschnitt, "Vorrat_C", ""))};
        m_vorratArt = bauteil();
        NW_E_Vorrat->setPlainText(m_vorrat[static_cast<std::size_t>(m_vorratArt)]);
    } catch (...) {
        m_laden = false;
        throw;
    }
    m_laden = false;
    ansichtSetzen();
    vorratZeigen();
    suchen();
}

void NormwerteSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    ini.Ganzzahl_schreiben(Abschnitt, "Aufgabe", NW_RG_Aufgabe->ItemIndex());
    ini.Ganzzahl_schreiben(Abschnitt, "Bauteil", NW_RG_Bauteil->ItemIndex());
    ini.Ganzzahl_schreiben(Abschnitt, "Reihe", NW_RG_Reihe->ItemIndex());
    ini.Ganzzahl_schreiben(Abschnitt, "Anzahl", NW_RG_Anzahl->ItemIndex());
    ini.Zahl_schreiben(Abschnitt, "Wert_R", m_wert[0], aktuell);
    ini.Zahl_schreiben(Abschnitt, "Wert_L", m_wert[1], aktuell);
    ini.Zahl_schreiben(Abschnitt, "Wert_C", m_wert[2], aktuell);
    const std::pair<const char*, Eingabefeld*> felder[] = {
        {"Eingabe_U", NW_E_U},       {"Eingabe_U2", NW_E_U2},     {"Eingabe_F", NW_E_F},
        {"Eingabe_Tast", NW_E_Tast}, {"Eingabe_Rmin", NW_E_Rmin}, {"Eingabe_Rmax", NW_E_Rmax},
        {"Eingabe_Cmin", NW_E_Cmin}, {"Eingabe_Cmax", NW_E_Cmax},
    };
    for (const auto& [schluessel, f] : felder)
        ini.schreiben(Abschnitt, schluessel, f->text().toStdString());
    std::array<QString, 3> vorrat = m_vorrat;
    vorrat[static_cast<std::size_t>(m_vorratArt)] = NW_E_Vorrat->toPlainText();
    ini.schreiben(Abschnitt, "Vorrat_R", maskiert(vorrat[0]));
    ini.schreiben(Abschnitt, "Vorrat_L", maskiert(vorrat[1]));
    ini.schreiben(Abschnitt, "Vorrat_C", maskiert(vorrat[2]));
}
