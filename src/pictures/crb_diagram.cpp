#include "crb_art.h"

// The circuit of the КРБ-126 set. A wire's point is the top-left pixel of its section (drawing.h):
// the level wires of the rows lie on the rows that the picture boxes' leads take, so a row "at
// y 352" fills rows 352..353 and one "at y 118" rows 117..118, as the boxes over them demand.

using drawing::Diagram;
using drawing::Potential;

namespace {

constexpr Potential kNone = Potential::None, kPlus = Potential::Plus, kMinus = Potential::Minus;

// Top rows of the level wires.
constexpr int y70 = 69, y118 = 117, y125 = 124, y163 = 162, y200 = 200, y238 = 238, y276 = 276,
              y315 = 314,   // the terminal 23 row
              y315k2 = 315, // the coil K2 row
              y352 = 352, y390 = 389, y428 = 427, y447 = 446;
// Left columns of the upright wires.
constexpr int x79 = 79, x118 = 117, x212 = 211, x222 = 221, x326 = 325, x363 = 362, x439 = 438, x477 = 476,
              x570 = 569, x673 = 672, x719 = 718, x734 = 733;

// Places of the picture boxes over the diagram: twips / 15, rounded.
constexpr QPoint picKT{261, 173}, picK1_0{656, 249}, picK1_1{595, 288}, picK3{363, 325};
constexpr QPoint picCon1_0{144, 335}, picCon1_1{565, 100}, picCon1_2{676, 100}, picCon1_3{593, 221},
    picCon1_4{312, 259};
constexpr QPoint picCon3_0{312, 297}, picCon3_1{680, 52}, picKP_0{152, 297}, picKP_1{240, 259};
constexpr QPoint picConT_0{632, 335}, picConT_1{600, 183}, picConT_2{256, 145};

void wire(Diagram& d, Potential p, std::initializer_list<QPoint> points) { d.wires.push_back({points, 2, p}); }
void joint(Diagram& d, Potential p, QPoint at) { d.joints.push_back({at, p}); }
void label(Diagram& d, QRect box, const QString& text) { d.labels.push_back({box, text, 12}); }
// The right end of a contact cell's lead, where the wire of the row goes on.
QPoint rightOf(QPoint contactCell, int row) { return {contactCell.x() + 35, row}; }
QPoint rightOfCoil(QPoint coilCell, int row) { return {coilCell.x() + 27, row}; }

}  // namespace

Diagram crb_art::diagram() {
    Diagram d{851, 493};

    // The set's outline and title.
    d.frames.push_back({QRect(QPoint(61, 22), QPoint(779, 466)), true});
    d.labels.push_back({QRect(57, 82, 100, 22), QString::fromUtf8("КРБ-126"), 16, true});

    // Supply buses, the poles of AV on their top ends (drawn by their boxes).
    d.wires.push_back({{{16, 1}, {16, 464}}, 3, kPlus});
    d.wires.push_back({{{801, 1}, {801, 464}}, 3, kMinus});
    d.joints.push_back({{16, y163}, kPlus, 2.9, 3});
    d.joints.push_back({{801, y200}, kMinus, 2.9, 3});

    // Terminals; 23, 25 and 27 in one block.
    d.frames.push_back({QRect(66, 300, 28, 104), false, 14});
    d.terminals.push_back({{x79, y125}, "22"});
    d.terminals.push_back({{x79, y163}, "24"});
    d.terminals.push_back({{x477, y125}, "21"});
    d.terminals.push_back({{756, y200}, "30"});
    d.terminals.push_back({{x79, y315}, "23", 10});
    d.terminals.push_back({{x79, y352}, "25", 10});
    d.terminals.push_back({{x79, y390}, "27", 10});
    // Inputs 51 and 52.
    d.circles.push_back({{41, y315}, 4});
    d.circles.push_back({{41, y352}, 4});
    label(d, QRect(30, 296, 24, 13), "51");
    label(d, QRect(30, 333, 24, 13), "52");

    // Row 125: 22, the make contact 1РН, 21; from 21 up under the button "Стоп" and down to the
    // R5-R6 joint.
    wire(d, kNone, {{x79, y125}, {390, y125}});
    d.contacts.push_back({{390, y125}, false, false, 24});
    label(d, QRect(386, 102, 32, 14), QString::fromUtf8("1РН"));
    wire(d, kNone, {{413, y125}, {x477, y125}});
    wire(d, kNone, {{x477, 17}, {x477, y125}});
    wire(d, kNone, {{x477, y125}, {x477, y200}});
    joint(d, kNone, {x477, y163});
    joint(d, kNone, {x477, y200});

    // Row 163: + bus, 24, the + riser, the delayed contact of KT.
    wire(d, kPlus, {{19, y163}, {picConT_2.x(), y163}});
    joint(d, kPlus, {x212, y163});
    contactCell(d, picConT_2, false, true);
    label(d, QRect(293, 145, 24, 14), "KT");
    wire(d, kNone, {rightOf(picConT_2, y163), {x477, y163}});
    wire(d, kPlus, {{x212, y163}, {x212, y352}});

    // Row 200: coil KT, R5, R6, the make contact of KT, 30, − bus.
    joint(d, kPlus, {x212, y200});
    wire(d, kPlus, {{x212, y200}, {picKT.x(), y200}});
    coilCell(d, picKT);
    label(d, QRect(291, 208, 24, 14), "KT");
    wire(d, kNone, {rightOfCoil(picKT, y200), {x477, y200}, {picConT_1.x(), y200}});
    joint(d, kNone, {x363, y200});
    d.resistors.push_back({QRect(394, 195, 50, 12)});
    label(d, QRect(404, 180, 30, 14), "R5");
    d.resistors.push_back({QRect(508, 195, 50, 12)});
    label(d, QRect(518, 180, 30, 14), "R6");
    contactCell(d, picConT_1, false);
    label(d, QRect(603, 168, 30, 14), "KT");
    wire(d, kMinus, {rightOf(picConT_1, y200), {801, y200}});
    joint(d, kMinus, {x719, y200});
    wire(d, kMinus, {{x719, y200}, {x719, y352}});

    // Row 238: from behind the KT coil through the break contact of K2 to the − riser.
    wire(d, kNone, {{x363, y200}, {x363, y238}, {picCon1_3.x(), y238}});
    contactCell(d, picCon1_3, true);
    label(d, QRect(630, 222, 28, 14), "K2");
    wire(d, kMinus, {rightOf(picCon1_3, y238), {x719, y238}});
    joint(d, kMinus, {x719, y238});

    // Row 276: break contact of KP, make contact of K1, R1, R2, coil K1; coil K2 below it.
    joint(d, kPlus, {x212, y276});
    wire(d, kPlus, {{x212, y276}, {picKP_1.x(), y276}});
    contactCell(d, picKP_1, true);
    label(d, QRect(243, 244, 30, 14), "KP");
    wire(d, kNone, {rightOf(picKP_1, y276), {picCon1_4.x(), y276}});
    contactCell(d, picCon1_4, false);
    label(d, QRect(315, 244, 30, 14), "K1");
    wire(d, kNone, {rightOf(picCon1_4, y276), {picK1_0.x(), y276}});
    d.resistors.push_back({QRect(395, 271, 50, 12)});
    label(d, QRect(405, 256, 30, 14), "R1");
    joint(d, kNone, {x477, y276});
    d.resistors.push_back({QRect(506, 271, 50, 12)});
    label(d, QRect(516, 256, 30, 14), "R2");
    joint(d, kNone, {x570, y276});
    coilCell(d, picK1_0);
    label(d, QRect(626, 254, 28, 14), "K1");
    wire(d, kMinus, {rightOfCoil(picK1_0, y276), {x719, y276}});
    joint(d, kMinus, {x719, y276});
    wire(d, kNone, {{x570, y276}, {x570, y315k2}, {picK1_1.x(), y315k2}});
    coilCell(d, picK1_1);
    label(d, QRect(626, 296, 28, 14), "K2");
    wire(d, kMinus, {rightOfCoil(picK1_1, y315k2), {x719, y315k2}});
    joint(d, kMinus, {x719, y315k2});

    // Row 315: 51, 23, make contact of KP, break contact of K3, up to the R1-R2 joint.
    wire(d, kNone, {{41, y315}, {picKP_0.x(), y315}});
    contactCell(d, picKP_0, false);
    label(d, QRect(155, 282, 30, 14), "KP");
    wire(d, kPlus, {rightOf(picKP_0, y315), {picCon3_0.x(), y315}});
    joint(d, kPlus, {x212, y315});
    contactCell(d, picCon3_0, true);
    label(d, QRect(315, 331, 30, 14), "K3");
    wire(d, kNone, {rightOf(picCon3_0, y315), {x477, y315}, {x477, y276}});

    // Row 352: 52, 25, break contact of K1, D4, coil K3, R3, break contact of KT, − riser.
    wire(d, kNone, {{41, y352}, {picCon1_0.x(), y352}});
    joint(d, kNone, {x118, y352});
    contactCell(d, picCon1_0, true);
    label(d, QRect(181, 336, 28, 14), "K1");
    wire(d, kPlus, {rightOf(picCon1_0, y352), {picK3.x(), y352}});
    joint(d, kPlus, {x212, y352});
    d.diodes.push_back({QRect(271, 346, 26, 14), drawing::Diode::Right});
    label(d, QRect(269, 330, 30, 14), "D4");
    joint(d, kPlus, {x326, y352});
    coilCell(d, picK3);
    label(d, QRect(393, 334, 28, 14), "K3");
    wire(d, kNone, {rightOfCoil(picK3, y352), {picConT_0.x(), y352}});
    joint(d, kNone, {x439, y352});
    d.resistors.push_back({QRect(470, 347, 50, 12)});
    label(d, QRect(480, 332, 30, 14), "R3");
    contactCell(d, picConT_0, true);
    label(d, QRect(672, 357, 28, 14), "KT");
    wire(d, kMinus, {rightOf(picConT_0, y352), {x719, y352}});
    joint(d, kMinus, {x719, y352});

    // The capacitor loop below.
    wire(d, kNone, {{x118, y352}, {x118, y447}, {x439, y447}, {x439, y352}});
    joint(d, kNone, {x118, y390});
    wire(d, kNone, {{x118, y390}, {236, y390}});
    d.capacitors.push_back({QRect(145, 379, 14, 22)});
    label(d, QRect(134, 402, 28, 14), "C1");
    joint(d, kNone, {x222, y390});
    d.resistors.push_back({QRect(236, 384, 50, 12)});
    label(d, QRect(246, 368, 30, 14), "R4");
    wire(d, kPlus, {{285, y390}, {x326, y390}, {x326, y352}});
    wire(d, kNone, {{x79, 403}, {x79, y428}, {x222, y428}, {x222, y390}});
    d.capacitors.push_back({QRect(174, 417, 14, 22)});
    label(d, QRect(172, 402, 32, 14), "C1'");

    // Output contacts at the top right.
    wire(d, kPlus, {{538, y118}, {picCon1_1.x(), y118}});
    joint(d, kPlus, {538, y118});
    contactCell(d, picCon1_1, true);
    label(d, QRect(568, 86, 30, 14), "K1");
    wire(d, kNone, {rightOf(picCon1_1, y118), {638, y118}});
    joint(d, kNone, {638, y118});
    wire(d, kPlus, {{655, y118}, {picCon1_2.x(), y118}});
    joint(d, kPlus, {655, y118});
    joint(d, kPlus, {x673, y118});
    wire(d, kPlus, {{x673, y118}, {x673, y70}, {picCon3_1.x(), y70}});
    contactCell(d, picCon3_1, true);
    label(d, QRect(683, 38, 30, 14), "K3");
    contactCell(d, picCon1_2, true);
    label(d, QRect(679, 86, 30, 14), "K1");
    wire(d, kNone, {rightOf(picCon3_1, y70), {x734, y70}, {x734, y118}});
    wire(d, kNone, {rightOf(picCon1_2, y118), {746, y118}});
    joint(d, kNone, {x734, y118});

    return d;
}
