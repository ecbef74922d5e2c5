#include "ui/schrift.h"

#include <QStringList>

QFont Schrift(const QString& familie, int pixel, bool fett)
{
    QFont f;
    f.setFamilies(QStringList() << familie << QStringLiteral("Liberation Sans") << QStringLiteral("Arial")
                                << QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}
