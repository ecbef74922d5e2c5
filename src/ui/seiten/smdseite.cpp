#include "ui/seiten/smdseite.h"

#include "core/eingabe.h"
#include "core/farbcode.h"
#include "core/inidatei.h"
#include "core/smdcode.h"
#include "core/widerstand.h"
#include "core/zahlen.h"
#include "ui/eingabefeld.h"
#include "ui/farbcode/smdzeichnung.h"
#include "ui/radiogruppe.h"
#include "ui/steuerelemente.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <array>

namespace {

constexpr std::string_view Abschnitt = "SMD";

using D = SmdSeite::Daten;
constexpr std::array<Zahlschluessel<D>, 2> Werte{{{"Wert_R", "4700", &D::Wert_R}, {"Wert_C", "1e-7", &D::Wert_C}}};
constexpr int RechtsLinks = 496, RechtsBreite = 130;
constexpr int Links = 16, Breite = 460;

ohmex::SmdBauteil art(bool kondensator)
{
    return kondensator ? ohmex::SmdBauteil::Kondensator : ohmex::SmdBauteil::Widerstand;
}

QString zeilen(std::string text)
{
    QString t = qs(text);
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

const Hilfeverweis Hilfe{"LHilfe_SMD", "IHilfe_SMD", {582, 442}, {609, 439}, 190};

} // namespace

SmdSeite::SmdSeite(QChar dezimal, QWidget* eltern)
    : Rechnerseite("TabSheet12", Hilfe, dezimal, eltern)
{
    anlegen();
}

void SmdSeite::anlegen()
{
    QWidget* p = innen();

    SMD_Bauteil = new SmdZeichnung(QStringLiteral("SMD_Bauteil"), p);
    SMD_Bauteil->setGeometry(Links, 8, Breite, 150);
    SMD_Bauteil->setToolTip(QStringLiteral("SMD-Bauteil mit seinem Aufdruck"));

    SMD_RG_Bauteil = new RadioGruppe(QStringLiteral("SMD_RG_Bauteil"), QStringLiteral(" Bauteil "),
                                     {QStringLiteral("Widerstand"), QStringLiteral("Kondensator")}, 1, p);
    SMD_RG_Bauteil->setGeometry(RechtsLinks, 4, RechtsBreite, 62);
    SMD_RG_Bauteil->setEintragHinweis(0, QStringLiteral("Code eines SMD-Widerstandes"));
    SMD_RG_Bauteil->setEintragHinweis(1, QStringLiteral("Code eines SMD-Kondensators"));
    connect(SMD_RG_Bauteil, &RadioGruppe::Click, this, &SmdSeite::SMD_RG_BauteilClick);

    int y = 176;
    Beschriftung(QStringLiteral("SMD_L_Code"), QStringLiteral("Aufdruck (Code)"), p, {Links, y, 150, 16});
    SMD_E_Code = neuesFeld(
        {.name = "SMD_E_Code",
         .beschriftung = "Aufdruck (Code)",
         .bezeichnung = "Aufdruck",
         .hinweis = "Eingabe des aufgedruckten Codes",
         .umwandlung = Umwandlung::Eigen,
         .trennzeichenAbbilden = false,
         .eigeneUmwandlung = [this](const QString& text) -> std::optional<double> {
             if (const auto w = ohmex::SMD_Code_lesen(text.toStdString(), art(kondensator()), dezimal()))
                 return w->wert;
             return std::nullopt;
         },
         .umwandlungsmeldung =
             [this](const QString& text) {
                 return qs(ohmex::SMD_Meldung_keinCode(text.toStdString(), art(kondensator())));
             },
         .uebernehmen = [this](double w) { SMD_E_Code_uebernehmen(w); }},
        p);
    SMD_E_Code->setGeometry(Links, y + 17, 150, 23);

    Beschriftung(QStringLiteral("SMD_L_Wert"), QStringLiteral("Wert"), p, {Links + 170, y, 150, 16});
    SMD_E_Wert = neuesFeld(
        {.name = "SMD_E_Wert",
         .beschriftung = "Wert",
         .bezeichnung = "Wert",
         .hinweis = "Eingabe des Wertes; Enter zeigt alle Codes dieses Wertes",
         .einheit = [this] { return einheit(); },
         .statt_Bereich =
             [this](double w, const QString& feldtext) {
                 const double unten = kondensator() ? ohmex::SMD_C_min : ohmex::SMD_R_min;
                 const double oben = kondensator() ? ohmex::SMD_C_max : ohmex::SMD_R_max;
                 if (w >= unten && w <= oben)
                     return QString();
                 const std::string e = einheit().toStdString();
                 return qs(ohmex::Meldung_Bereich(feldtext.toStdString(),
                                                  unten == 0 ? std::string("0 ") : ohmex::Grenzwert(unten, dezimal()),
                                                  ohmex::Grenzwert(oben, dezimal()), e));
             },
         .uebernehmen = [this](double w) { SMD_E_Wert_uebernehmen(w); }},
        p);
    SMD_E_Wert->setGeometry(Links + 170, y + 17, 150, 23);

    SMD_L_Formen = Beschriftung(QStringLiteral("SMD_L_Formen"), {}, p, {Links, y + 44, Breite, 32});
    SMD_L_Formen->setWordWrap(true);
    SMD_L_Formen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette pal = SMD_L_Formen->palette();
        pal.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
        SMD_L_Formen->setPalette(pal);
        QFont f = SMD_L_Formen->font();
        f.setPixelSize(11);
        SMD_L_Formen->setFont(f);
    }

    y += 80;
    SMD_L_Toleranz = Beschriftung(QStringLiteral("SMD_L_Toleranz"), {}, p, {Links, y, Breite, 18});

    y += 24;
    auto* kasten = Kasten(QStringLiteral("SMD_GB_Codes"), QStringLiteral(" Codes f\u00FCr diesen Wert "), p,
                          QRect(Links, y, Breite, 110));
    SMD_L_Codes = Beschriftung(QStringLiteral("SMD_L_Codes"), {}, kasten, {10, 22, Breite - 20, 80});
    SMD_L_Codes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SMD_L_Codes->setWordWrap(true);
    SMD_L_Codes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    {
        QFont f = SMD_L_Codes->font();
        f.setPixelSize(15);
        SMD_L_Codes->setFont(f);
    }

    E_Reihe_SMD = EReihenkasten(QStringLiteral("SMD_GB_EReihe"), QStringLiteral("E_Reihe_SMD"),
                                QStringLiteral("Wert in E-Reihen enthalten"), p, {RechtsLinks, 176, RechtsBreite, 150});

    SMD_B_Uebernahme = Uebernahmeknopf(QStringLiteral("SMD_B_Uebernahme"),
                                       QStringLiteral("\u00DCbernahme des Widerstandswertes auf die Seite Toleranz"),
                                       p, SMD_E_Wert->geometry().topRight() + QPoint(6, 0));
    connect(SMD_B_Uebernahme, &QPushButton::clicked, this, [this] { emit widerstandUebergeben(SMD.Wert_R); });
}

bool SmdSeite::kondensator() const { return SMD_RG_Bauteil->ItemIndex() == 1; }
double& SmdSeite::aktuellerWert() { return kondensator() ? SMD.Wert_C : SMD.Wert_R; }
QString& SmdSeite::aktuellerCode() { return kondensator() ? SMD.Code_C : SMD.Code_R; }
QString SmdSeite::einheit() const { return kondensator() ? QStringLiteral("F") : qs(ohmex::Ohm); }

void SmdSeite::ersteWerte()
{
    SMD = {4700, 100e-9, QStringLiteral("472"), QStringLiteral("104")};
}

void SmdSeite::ersteAuswahl() { SMD_RG_Bauteil->setItemIndex(0); }

void SmdSeite::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    ersteWerte();
    zahlenLesen<Daten>(ini, Abschnitt, Werte, SMD, aktuell);
    SMD.Code_R = qs(ini.Rohtext_lesen(Abschnitt, "Code_R", "472"));
    SMD.Code_C = qs(ini.Rohtext_lesen(Abschnitt, "Code_C", "104"));
    auswahlLesen(ini, Abschnitt, "Bauteil", SMD_RG_Bauteil);
}

void SmdSeite::einstellungenSchreiben(ohmex::IniDatei& ini, char aktuell) const
{
    auswahlSchreiben(ini, Abschnitt, "Bauteil", SMD_RG_Bauteil);
    zahlenSchreiben<Daten>(ini, Abschnitt, Werte, SMD, aktuell);
    ini.schreiben(Abschnitt, "Code_R", SMD.Code_R.toStdString());
    ini.schreiben(Abschnitt, "Code_C", SMD.Code_C.toStdString());
}

void SmdSeite::SMD_RG_BauteilClick()
{
    SMD_Bauteil->setBauteil(kondensator());
    SMD_B_Uebernahme->setEnabled(!kondensator());
    SMD_L_Formen->setText(kondensator()
                              ? QStringLiteral("Formen: 104 = 100 nF, 109 = 1 pF, 47, 4n7, p47, 2\u00B52, 2u2; "
                                               "Toleranzbuchstabe dahinter: 104K = \u00B110 %")
                              : QStringLiteral("Formen: 472 = 4,7 k\u2126, 4702 = 47 k\u2126, 4R7, R47, 10R0, "
                                               "0 / 00 / 000 = 0 \u2126, EIA-96: 01C = 10 k\u2126, 68X = 49,9 \u2126"));
    SMD_E_Code->setText(aktuellerCode());
    smdAnzeigen();
}

void SmdSeite::SMD_E_Code_uebernehmen(double wert)
{
    aktuellerWert() = wert;
    aktuellerCode() = SMD_E_Code->text().trimmed();
    SMD_E_Code->setText(aktuellerCode());
    smdAnzeigen();
}

void SmdSeite::SMD_E_Wert_uebernehmen(double wert)
{
    aktuellerWert() = wert;
    // The chip gets the first code of the value; a value without one has no print.
    aktuellerCode() = qs(ohmex::SMD_Aufdruck(wert, art(kondensator())).value_or(std::string()));
    SMD_E_Code->setText(aktuellerCode());
    smdAnzeigen();
}

void SmdSeite::smdAnzeigen()
{
    const char d = dezimal();
    const double w = aktuellerWert();
    SMD_E_Wert->setText(qs(ohmex::Zahlenausgabe(w, d)) + einheit());
    SMD_L_Codes->setText(zeilen(ohmex::SMD_Codes_Text(w, art(kondensator()), d)));
    const auto gelesen = ohmex::SMD_Code_lesen(aktuellerCode().toStdString(), art(kondensator()), d);
    SMD_L_Toleranz->setText(gelesen && !gelesen->toleranz.empty()
                                ? QStringLiteral("Toleranz: ") + qs(gelesen->toleranz)
                                : QString());
    SMD_Bauteil->setAufdruck(aktuellerCode());
    EReihen_zeigen(E_Reihe_SMD, ohmex::E_Reihe_Liste(w, ohmex::R_E_Reihe_Zeilen));
}
