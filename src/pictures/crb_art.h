#pragma once
#include <QPoint>

#include "drawing.h"

// The КРБ-126 artwork as diagrams. The small pictures are cells that the main diagram also uses
// under the picture boxes, so a box's leads fall on the drawing's wires by construction.
namespace crb_art {

// A contact picture (36 x 32) with its top-left corner at `cell`: leads on rows 17..18.
void contactCell(drawing::Diagram& d, QPoint cell, bool closed, bool delay = false);
// A coil picture (28 x 56) at `cell`: 2 px outline, leads on rows 27..28 at both edges.
void coilCell(drawing::Diagram& d, QPoint cell, std::optional<QColor> fill = {});

// The diagram, 851 x 493, with the + and − wires marked (black in the 1-bit picture).
drawing::Diagram diagram();

}  // namespace crb_art
