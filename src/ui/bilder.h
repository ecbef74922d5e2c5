#pragma once
// Pictures compiled into the program, drawn sharp at the size asked for.

#include <QPixmap>
#include <QString>

// An SVG resource (":/bilder/…") rendered into a pixmap of the given size.
QPixmap SvgBild(const QString& pfad, QSize groesse);
