/*
 * Draws the numbered КРБ-126 pictures on request: the number picks a colour depth from
 * kCrbPictures and a Diagram, which drawing::render turns into an image. The contact and coil
 * cells also build crb_art::diagram, so moving a lead here moves it there too.
 */
#include "blocking/crb_pictures.h"
#include "crb_art.h"
#include "pictures.h"

using drawing::Depth;
using drawing::Diagram;

void crb_art::contactCell(Diagram& d, QPoint cell, bool closed, bool delay) {
    // A cell at y 145 puts its lead on row 162, the main diagram's y163.
    d.contacts.push_back({cell + QPoint(0, 17), closed, delay, 36});
}

void crb_art::coilCell(Diagram& d, QPoint cell, std::optional<QColor> fill) {
    // One wire spans the cell; render paints coils after wires, so the body hides the middle and
    // leaves two leads.
    d.wires.push_back({{cell + QPoint(0, 27), cell + QPoint(26, 27)}});
    d.coils.push_back({QRect(cell + QPoint(4, 4), QSize(20, 48)), fill});
}

namespace {

// A vertical wire (columns 18..20) through a small upright box filled with `fill`.
Diagram boxPicture(QColor fill) {
    Diagram d{38, 38};
    // A run adds its width to the end point, so 35 + 3 fills all 38 rows.
    d.wires.push_back({{{18, 0}, {18, 35}}, 3});
    d.coils.push_back({QRect(12, 9, 15, 20), fill});
    return d;
}

Diagram switchPicture(bool closed) {
    Diagram d{38, 38};
    d.switches.push_back({{18, 0}, closed, 38});
    return d;
}

Diagram coilPicture(std::optional<QColor> fill) {
    Diagram d{28, 56};
    crb_art::coilCell(d, {0, 0}, fill);
    return d;
}

Diagram contactPicture(bool closed, bool delay) {
    Diagram d{36, 32};
    crb_art::contactCell(d, {0, 0}, closed, delay);
    return d;
}

}  // namespace

QImage pictures::crb(int number) {
    using namespace crb_img;
    // The main window loads from 1 up to the first null image, so a gap in the numbers drops the
    // later pictures.
    if (!kCrbPictures.has(number)) return {};
    const Depth depth = kCrbPictures.size(number).depth == 1 ? Depth::Mono : Depth::Colour;
    switch (number) {
    case imgBoxGreen: return drawing::render(boxPicture(QColor(0, 255, 0)), depth);
    case imgBoxRed: return drawing::render(boxPicture(QColor(255, 0, 0)), depth);
    case imgSwitchClosed: return drawing::render(switchPicture(true), depth);
    case imgSwitchOpen: return drawing::render(switchPicture(false), depth);
    case imgCoilBlank: return drawing::render(coilPicture({}), depth);
    case imgCoilReleased: return drawing::render(coilPicture(QColor(0, 128, 255)), depth);
    case imgCoilOperated: return drawing::render(coilPicture(QColor(255, 0, 0)), depth);
    case imgContactClosed: return drawing::render(contactPicture(true, false), depth);
    case imgContactOpen: return drawing::render(contactPicture(false, false), depth);
    case imgDelayContactOpen: return drawing::render(contactPicture(false, true), depth);
    // Both share one diagram; only depth can make them differ, with + and − wires red and blue in
    // Colour, black in Mono.
    case imgSchemeOn:
    case imgSchemeOff: return drawing::render(crb_art::diagram(), depth);
    }
    return {};
}
