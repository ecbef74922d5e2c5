#pragma once
// Expected texts are written with ',' and compared with the separator of the run.

#include <QString>

inline QString mit(char dezimal, const char* text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char(','), QLatin1Char(dezimal));
    return s;
}
