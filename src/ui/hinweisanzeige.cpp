#include "ui/hinweisanzeige.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

Hinweisanzeige::Hinweisanzeige(QWidget* fenster) : QObject(fenster), m_fenster(fenster)
{
    qApp->installEventFilter(this);
}

Hinweisanzeige::~Hinweisanzeige()
{
    qApp->removeEventFilter(this);
}

bool Hinweisanzeige::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (!m_an && ereignis->type() == QEvent::ToolTip && objekt->isWidgetType()
        && static_cast<QWidget*>(objekt)->window() == m_fenster)
        return true;
    return QObject::eventFilter(objekt, ereignis);
}
