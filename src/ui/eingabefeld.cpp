#include "ui/eingabefeld.h"

#include "core/eingabe.h"
#include "core/zahlen.h"
#include "platform/meldung.h"

#include "ui/steuerelemente.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include <cmath>

Eingabefeld::Eingabefeld(Feldbeschreibung beschreibung, QChar dezimal, QWidget* eltern)
    : QLineEdit(eltern), m_b(std::move(beschreibung)), m_dezimal(dezimal)
{
    setObjectName(m_b.name);
    if (!m_b.hinweis.isEmpty())
        setToolTip(m_b.hinweis);
    // textEdited arrives just before the textChanged of the same user edit; every
    // other change comes from the program and becomes the text to go back to.
    connect(this, &QLineEdit::textEdited, this, [this] { m_nutzerAenderung = true; });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_nutzerAenderung)
            m_nutzerAenderung = false;
        else
            m_vorBearbeitung = text;
    });
}

void Eingabefeld::keyPressEvent(QKeyEvent* ereignis)
{
    const QString zeichen = ereignis->text();
    if (m_b.trennzeichenAbbilden && zeichen.size() == 1 && (zeichen[0] == '.' || zeichen[0] == ',')
        && zeichen[0] != m_dezimal) {
        const int taste = m_dezimal == ',' ? Qt::Key_Comma : Qt::Key_Period;
        QKeyEvent abgebildet(ereignis->type(), taste, ereignis->modifiers(), QString(m_dezimal));
        QLineEdit::keyPressEvent(&abgebildet);
        ereignis->accept();
        return;
    }
    // A field that shows a result (read-only, Enter still counts) copies it as a result line does.
    if (isReadOnly() && ergebnisKopieren(this, ereignis, text().trimmed()))
        return;
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        QLineEdit::keyPressEvent(ereignis);
        // Enter belongs to the field; it must not also press a default button.
        ereignis->accept();
        auswerten();
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
}

void Eingabefeld::contextMenuEvent(QContextMenuEvent* ereignis)
{
    if (!isReadOnly()) {
        QLineEdit::contextMenuEvent(ereignis);
        return;
    }
    ergebnismenueZeigen(this, ereignis, [this] { return text().trimmed(); });
}

double Eingabefeld::umwandeln(const QString& text) const
{
    const std::string s = text.toStdString();
    double wert = 0;
    switch (m_b.umwandlung) {
    case Umwandlung::Zahleneingabe:
        wert = ohmex::Zahleneingabe(s, m_dezimal.toLatin1());
        break;
    case Umwandlung::Gleitkomma:
        wert = ohmex::TextZuZahl(s, m_dezimal.toLatin1());
        break;
    case Umwandlung::Ganzzahl:
        wert = static_cast<double>(ohmex::TextZuGanzzahl(s));
        break;
    case Umwandlung::Eigen:
        if (const auto w = m_b.eigeneUmwandlung ? m_b.eigeneUmwandlung(text) : std::nullopt)
            wert = *w;
        else
            throw ohmex::Umwandlungsfehler("keine Umwandlung");
        break;
    }
    if (!std::isfinite(wert))
        throw ohmex::Umwandlungsfehler("keine endliche Zahl");
    return wert;
}

double Eingabefeld::feldwert() const
{
    try {
        return umwandeln(text());
    } catch (const ohmex::Umwandlungsfehler&) {
        const QString name = m_b.bezeichnung.isEmpty() ? m_b.name : m_b.bezeichnung;
        throw Feldfehler(QStringLiteral("Die Berechnung ist nicht m\u00F6glich: Im Feld \"%1\" steht \"%2\", "
                                        "und das ist keine Zahl.\r\rBitte den Wert korrigieren und mit der "
                                        "Enter-Taste best\u00E4tigen.")
                             .arg(name, text())
                             .toStdString());
    }
}

bool Eingabefeld::nimmt(const QString& text) const
{
    if (m_b.eigeneTexte.contains(text))
        return true;
    try {
        umwandeln(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Eingabefeld::auswerten()
{
    const QString feldtext = text();
    double wert = 0;
    try {
        wert = umwandeln(feldtext);
    } catch (const std::exception&) {
        ablehnen(m_b.umwandlungsmeldung
                     ? m_b.umwandlungsmeldung(feldtext)
                     : QString::fromStdString(ohmex::Meldung_keineZahl((feldtext + m_b.keineZahlNachText).toStdString())));
        return false;
    }

    if (m_b.vorBereich) {
        if (const QString m = m_b.vorBereich(wert, feldtext); !m.isEmpty()) {
            ablehnen(m);
            return false;
        }
    }
    if (m_b.statt_Bereich) {
        if (const QString m = m_b.statt_Bereich(wert, feldtext); !m.isEmpty()) {
            ablehnen(m);
            return false;
        }
    } else if (!(wert >= m_b.unten && wert <= m_b.oben)) {
        ablehnen(bereichsmeldung(feldtext));
        return false;
    }
    if (m_b.nachBereich) {
        if (const QString m = m_b.nachBereich(wert, feldtext); !m.isEmpty()) {
            ablehnen(m);
            return false;
        }
    }

    if (m_b.uebernehmen)
        m_b.uebernehmen(wert);
    m_vorBearbeitung = text();
    m_nutzerAenderung = false;
    return true;
}

QString Eingabefeld::bereichsmeldung(const QString& feldtext) const
{
    const char d = m_dezimal.toLatin1();
    const std::string unten = m_b.untenText.isEmpty() ? ohmex::Grenzwert(m_b.unten, d)
                                                      : m_b.untenText.toStdString();
    const std::string oben = m_b.obenText.isEmpty() ? ohmex::Grenzwert(m_b.oben, d)
                                                    : m_b.obenText.toStdString();
    const std::string einheit = m_b.einheit ? m_b.einheit().toStdString() : std::string();
    const std::string nachText = m_b.nachText.toStdString();
    return QString::fromStdString(ohmex::Meldung_Bereich(feldtext.toStdString(), unten, oben, einheit,
                                                         {nachText, m_b.einheitNachUnten}));
}

void Eingabefeld::ablehnen(const QString& meldung)
{
    ohmex::plattform::Fehlermeldung(window(), meldung);
    rueckgaengig();
}

QString Eingabefeld::aufbewahrterText() const
{
    return nimmt(text()) || !nimmt(m_vorBearbeitung) ? text() : m_vorBearbeitung;
}

void Eingabefeld::rueckgaengig()
{
    m_nutzerAenderung = false;
    setText(m_vorBearbeitung);
}

void Eingabefeld::setGrenzen(double unten, double oben)
{
    m_b.unten = unten;
    m_b.oben = oben;
}

QString Querpruefung(const Eingabefeld* partner, const std::function<QString(double, const QString&)>& pruefung)
{
    try {
        return pruefung(partner->feldwert(), partner->text());
    } catch (const Feldfehler& fehler) {
        return QString::fromStdString(fehler.what());
    }
}
