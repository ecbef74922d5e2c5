#include "ui/bedienung.h"

#include "ui/rechnerseite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTranslator>
#include <QWidget>

Tastenbedienung::Tastenbedienung(QWidget* fenster) : QObject(fenster)
{
    qApp->installEventFilter(this);
}

Tastenbedienung::~Tastenbedienung()
{
    qApp->removeEventFilter(this);
}

bool Tastenbedienung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        const auto mods = taste->modifiers() & ~Qt::KeypadModifier;
        if (eingabe && mods == Qt::NoModifier) {
            auto* knopf = qobject_cast<QPushButton*>(objekt);
            if (knopf && knopf->window()->focusWidget() == knopf && knopf->isEnabled()) {
                if (!taste->isAutoRepeat())
                    knopf->click();
                return true;
            }
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

bool deutscheStandardtexte(QWidget* fenster)
{
    auto* uebersetzung = new QTranslator(fenster);
    if (!uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    // Removed again by the translator's destructor when the window goes.
    return QCoreApplication::installTranslator(uebersetzung);
}

void escSchliesst(QWidget* fenster)
{
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), fenster);
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, fenster, &QWidget::close);
}

QPalette Seitenpalette()
{
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), grau(120, 120, 120);
    QPalette p;
    const auto setzen = [&p](QPalette::ColorRole rolle, const QColor& farbe) { p.setColor(rolle, farbe); };
    setzen(QPalette::Window, Seitenhintergrund());
    setzen(QPalette::WindowText, schwarz);
    setzen(QPalette::Base, weiss);
    setzen(QPalette::AlternateBase, QColor(245, 245, 245));
    setzen(QPalette::Text, schwarz);
    setzen(QPalette::PlaceholderText, grau);
    setzen(QPalette::Button, QColor(239, 239, 239));
    setzen(QPalette::ButtonText, schwarz);
    setzen(QPalette::BrightText, weiss);
    setzen(QPalette::Light, weiss);
    setzen(QPalette::Midlight, QColor(227, 227, 227));
    setzen(QPalette::Mid, QColor(160, 160, 160));
    setzen(QPalette::Dark, QColor(130, 130, 130));
    setzen(QPalette::Shadow, QColor(64, 64, 64));
    setzen(QPalette::Highlight, QColor(48, 140, 198));
    setzen(QPalette::HighlightedText, weiss);
    setzen(QPalette::Link, QColor(0, 0, 255));
    setzen(QPalette::LinkVisited, QColor(128, 0, 128));
    setzen(QPalette::ToolTipBase, QColor(255, 255, 225));
    setzen(QPalette::ToolTipText, schwarz);
    // What is switched off stays readable, but lighter.
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, grau);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(239, 239, 239));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}
