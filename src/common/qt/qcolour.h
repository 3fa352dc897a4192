/*
 * Unpacks a 0xRRGGBB colour into the three channels QColor takes.
 */
#pragma once
#include <QColor>

#include "common/colour.h"

inline QColor qcolour(Colour c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
