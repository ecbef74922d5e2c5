#include "harness.h"

#include "ui/programmstart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>

Meldungsprotokoll::Meldungsprotokoll()
{
    m_takt.setInterval(5);
    QObject::connect(&m_takt, &QTimer::timeout, this, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const QVariant roh = box->property("ohmexText");
        meldungen.push_back({box->windowTitle(), roh.isValid() ? roh.toString() : box->text(), box->icon()});
        if (auto* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    m_takt.start();
}

QStringList Meldungsprotokoll::texte() const
{
    QStringList t;
    for (const auto& m : meldungen)
        t << m.text;
    return t;
}

Programmlauf::Programmlauf(char dezimal, bool mitHilfe) : m_vorher(QLocale())
{
    QLocale::setDefault(dezimal == ',' ? QLocale(QLocale::German, QLocale::Germany)
                                       : QLocale(QLocale::English, QLocale::UnitedStates));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ordner.path() + "/config"));
    if (mitHilfe) {
        QFile hilfe(m_ordner.path() + "/OhmexV121.html");
        hilfe.open(QIODevice::WriteOnly);
        hilfe.write("<html><body></body></html>");
    }
    starten();
}

Programmlauf::~Programmlauf()
{
    delete m_fenster;
    QLocale::setDefault(m_vorher);
}

std::filesystem::path Programmlauf::ordner() const
{
    return m_ordner.path().toStdString();
}

void Programmlauf::starten()
{
    delete m_fenster;
    m_fenster = Programmstart(ordner());
    QCoreApplication::processEvents();
}

void Programmlauf::beenden()
{
    if (m_fenster)
        klicken("Button3");
}

void Programmlauf::neuStarten()
{
    beenden();
    starten();
}

void Programmlauf::tippen(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
}

void Programmlauf::eingeben(QLineEdit* feld, const QString& text)
{
    tippen(feld, text);
    QTest::keyClick(feld, Qt::Key_Return);
}

void Programmlauf::eingeben(const QString& feld, const QString& text)
{
    auto* f = finde<QLineEdit>(feld);
    if (!f)
        qFatal("no field %s", qPrintable(feld));
    eingeben(f, text);
}

void Programmlauf::klicken(const QString& name)
{
    auto* k = finde<QAbstractButton>(name);
    if (!k)
        qFatal("no button %s", qPrintable(name));
    // Near the left edge of a radio item, where a user aims at its mark.
    const QPoint stelle = qobject_cast<QRadioButton*>(k) ? QPoint(6, k->height() / 2) : k->rect().center();
    QTest::mouseClick(k, Qt::LeftButton, {}, stelle);
}

void Bild_speichern(QWidget* w, const QString& name)
{
    QString ordner = qEnvironmentVariable("OHMEX_BILDER");
    if (ordner.isEmpty())
        ordner = QStringLiteral(OHMEX_BILDORDNER);
    QDir().mkpath(ordner);
    w->grab().save(ordner + "/" + name + ".png");
}
