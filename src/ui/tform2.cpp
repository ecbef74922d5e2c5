#include "ui/tform2.h"

#include "core/inidatei.h"
#include "core/zahlen.h"
#include "ui/bedienung.h"
#include "ui/eingabefeld.h"
#include "ui/schrift.h"
#include "ui/steuerelemente.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace {

constexpr const char* Abschnitt = "Optionen";

// A group box with the single-line frame of the design instead of the etched one.
QGroupBox* Gruppe(const QString& name, const QString& titel, QWidget* eltern, QRect lage)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(name);
    g->setGeometry(lage);
    g->setFont(Schrift(QStringLiteral("Microsoft Sans Serif"), 13));
    g->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: 1px solid palette(mid); margin-top: 7px; }"
                                    "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px; padding: 0; }")
                         .arg(name));
    return g;
}

QCheckBox* Schalter(const QString& name, const QString& text, QWidget* eltern, QPoint lage)
{
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(name);
    c->move(lage);
    c->adjustSize();
    return c;
}

} // namespace

TForm2::TForm2(QChar dezimal, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                                | Qt::MSWindowsFixedSizeDialogHint),
      m_dezimal(dezimal)
{
    setObjectName("TForm2");
    setWindowTitle(QStringLiteral(" Optionen    Ohmex V1.2"));
    setFixedSize(410, 280);
    move(0, 0);
    setFont(Schrift(QStringLiteral("Microsoft Sans Serif"), 11));

    auto* allgemein = Gruppe(QStringLiteral("GroupBox1"), QStringLiteral(" Allgemein "), this, {16, 8, 377, 113});
    m_kurzhinweise = Schalter(QStringLiteral("Optionen_CB_Kurzhinweise"), QStringLiteral("Kurzhinweise anzeigen"),
                              allgemein, {22, 30});
    m_autoUpdate = Schalter(QStringLiteral("Optionen_CB_AutoUpdate"),
                            QStringLiteral("automatisch nach Updates sehen"), allgemein, {22, 55});
    m_vordergrund = Schalter(QStringLiteral("Optionen_CB_Vordergrund"), QStringLiteral("immer im Vordergrund"),
                             allgemein, {22, 80});
    // toggled comes only with a real change of state, by the user or by the settings reader.
    connect(m_kurzhinweise, &QCheckBox::toggled, this, &TForm2::Optionen_CB_KurzhinweiseClick);
    connect(m_vordergrund, &QCheckBox::toggled, this, &TForm2::Optionen_CB_VordergrundClick);

    auto* lm317 = Gruppe(QStringLiteral("GroupBox2"), QStringLiteral(" LM317 Berechnung "), this, {16, 151, 377, 81});
    Beschriftung(QStringLiteral("Label1"), QStringLiteral("maximale Sperrschichtemperatur"), lm317, {16, 32, 250, 16});

    Feldbeschreibung tjmax;
    tjmax.name = QStringLiteral("Optionen_E_Tjmax");
    tjmax.bezeichnung = QStringLiteral("maximale Sperrschichttemperatur");
    tjmax.umwandlung = Umwandlung::Gleitkomma;
    tjmax.unten = 50;
    tjmax.oben = 175;
    tjmax.untenText = QStringLiteral("50");
    tjmax.obenText = QStringLiteral("+175");
    tjmax.nachText = QStringLiteral(" \u00B0C ");
    tjmax.einheit = [] { return QStringLiteral(" \u00B0C"); };
    tjmax.einheitNachUnten = false;
    tjmax.uebernehmen = [this](double wert) {
        m_tjmax->setText(QStringLiteral(" ") + qs(ohmex::FestText(wert, 2, m_dezimal.toLatin1())));
        emit tjmaxGeaendert(wert);
    };
    m_tjmax = new Eingabefeld(std::move(tjmax), dezimal, lm317);
    m_tjmax->setGeometry(272, 30, 49, 22);
    m_tjmax->setText(QStringLiteral(" 125"));
    Beschriftung(QStringLiteral("Label2"), QStringLiteral("\u00B0C"), lm317, {325, 32, 30, 16});

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("Button1");
    ok->setGeometry(318, 247, 75, 25);
    connect(ok, &QPushButton::clicked, this, &TForm2::Button1Click);
    escSchliesst(this);
    // The main window may get a new native window (when "immer im Vordergrund" changes);
    // each time it is shown the options window is tied to it again.
    if (hauptfenster)
        hauptfenster->installEventFilter(this);
}

void TForm2::anHauptfensterBinden()
{
    // A window tied to its main window stays in front of it, also of one kept on top.
    QWidget* haupt = parentWidget();
    if (!haupt || !windowHandle() || !haupt->windowHandle())
        return;
    windowHandle()->setTransientParent(haupt->windowHandle());
}

void TForm2::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    anHauptfensterBinden();
}

bool TForm2::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == parentWidget() && ereignis->type() == QEvent::Show && isVisible())
        anHauptfensterBinden();
    return QWidget::eventFilter(objekt, ereignis);
}

void TForm2::Optionen_CB_KurzhinweiseClick(bool an)
{
    emit kurzhinweiseGeschaltet(an);
}

void TForm2::Optionen_CB_VordergrundClick(bool an)
{
    emit vordergrundGeschaltet(an);
}

void TForm2::Button1Click()
{
    hide();
}

void TForm2::einstellungenLesen(const ohmex::IniDatei& ini, char aktuell)
{
    m_autoUpdate->setChecked(ini.Wahrheit_lesen(Abschnitt, "AutoUpdate", false));
    m_kurzhinweise->setChecked(ini.Wahrheit_lesen(Abschnitt, "Kurzhinweise", false));
    m_vordergrund->setChecked(ini.Wahrheit_lesen(Abschnitt, "Vordergrund", false));
    // The value itself went to the LM317 page earlier; the field gets exactly one leading blank.
    const QString text = qs(ini.Text_lesen(Abschnitt, "LM317Berechnung_Tjmax", "120,00", aktuell));
    qsizetype anfang = 0;
    while (anfang < text.size() && text[anfang] == QLatin1Char(' '))
        ++anfang;
    m_tjmax->setText(QStringLiteral(" ") + text.mid(anfang));
}

void TForm2::einstellungenSchreiben(ohmex::IniDatei& ini, char) const
{
    ini.Wahrheit_schreiben(Abschnitt, "AutoUpdate", m_autoUpdate->isChecked());
    ini.Wahrheit_schreiben(Abschnitt, "Kurzhinweise", m_kurzhinweise->isChecked());
    ini.Wahrheit_schreiben(Abschnitt, "Vordergrund", m_vordergrund->isChecked());
    ini.schreiben(Abschnitt, "LM317Berechnung_Tjmax", m_tjmax->text().toStdString());
}

bool TForm2::automatischNachUpdatesSehen() const { return m_autoUpdate->isChecked(); }
