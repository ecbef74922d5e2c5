#pragma once
// Fonts of the designed layout, with fallbacks of similar metrics on Linux.

#include <QFont>
#include <QString>

// The designed family first, then Liberation Sans (Arial's metrics), Arial, DejaVu Sans.
QFont Schrift(const QString& familie, int pixel, bool fett = false);
