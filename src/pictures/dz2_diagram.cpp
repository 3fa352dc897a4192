#include <QPolygon>

#include "distance/dz2_pictures.h"
#include "drawing.h"
#include "pictures.h"

// The circuit of the ДЗ-2 set, black on white. Every run below is given by the pixels it fills,
// both ends included: a level wire fills rows y..y+1, an upright one columns x..x+1. The rows of
// the level wires are the rows on which the picture boxes over the diagram take their leads
// (contacts on rows 17-18 of their picture, coils on rows 27-28), so that a picture and the wire
// it sits on meet without a step. Where a row changes its height, it does so inside a terminal.
//
// The gaps that the jumpers, and the fixed link 13-19, close are left blank: each terminal or stud
// beside a gap has a short lead reaching to where the jumper's line begins.

namespace {

using drawing::Diagram;

class Sheet {
public:
    explicit Sheet(Diagram& d) : d_(d) {}

    // Level wire over columns x0..x1 on rows y..y+1.
    void h(int x0, int x1, int y) { d_.wires.push_back({{{x0, y}, {x1 - 1, y}}, 2}); }
    // Upright wire over rows y0..y1 in columns x..x+1.
    void v(int x, int y0, int y1) { d_.wires.push_back({{{x, y0}, {x, y1 - 1}}, 2}); }
    // A slanting wire between two pixels.
    void slant(QPoint a, QPoint b, int width = 2) { d_.wires.push_back({{a, b}, width}); }
    void joint(int x, int y) { d_.joints.push_back({{x, y}}); }
    void dot(int x, int y) { d_.joints.push_back({{x, y}, drawing::Potential::None, 2.0}); }
    // A terminal 26 pixels across on the wire point (x, y): it fills columns x-12..x+13 and rows
    // y-12..y+13.
    void terminal(int x, int y, const char* number) { d_.terminals.push_back({{x, y}, number, 13, 11}); }
    // A stud 10 pixels across on the wire point (x, y): columns x-4..x+5, rows y-4..y+5.
    void stud(int x, int y) { d_.circles.push_back({{x, y}, 5}); }
    void label(int x, int y, const QString& text, int size = 11, int w = 40, int h = 14) {
        d_.labels.push_back({QRect(x, y, w, h), text, size, false, 0x0081});  // left, centred upright
    }
    void frame(int x0, int y0, int x1, int y1) { d_.frames.push_back({QRect(QPoint(x0, y0), QPoint(x1, y1)), true}); }
    // A contact whose leads lie on rows y..y+1 from column x, `length` pixels long.
    void contact(int x, int y, bool closed, bool delay = false, int length = 36) {
        d_.contacts.push_back({{x, y}, closed, delay, length});
    }
    // A coil under a coil picture box whose top-left pixel is (x, y).
    void coil(int x, int y) { d_.coils.push_back({QRect(x + 1, y + 1, 26, 54), std::nullopt}); }
    void resistor(int x0, int y0, int x1, int y1) { d_.resistors.push_back({QRect(QPoint(x0, y0), QPoint(x1, y1))}); }
    // An indicator relay: a narrow body 25 x 38 pixels with its top-left pixel at (x, y), a small
    // window in it, a short bar standing on it.
    void indicator(int x, int y) {
        resistor(x, y, x + 24, y + 37);
        d_.wires.push_back({{{x + 6, y + 5}, {x + 18, y + 5}, {x + 18, y + 16}, {x + 6, y + 16}, {x + 6, y + 5}}, 1});
        v(x + 12, y - 6, y - 1);
    }
    // A link under a link picture box at (x, y): stud 2, a hexagon, and stud 1, a circle, on the
    // box's wire (rows 31-32).
    void link(int x, int y) {
        int row = y + 31;
        h(x, x + 12, row);
        QPoint c(x + 19, row + 1);
        QPolygon hex({c + QPoint(-6, 0), c + QPoint(-3, -5), c + QPoint(3, -5), c + QPoint(6, 0), c + QPoint(3, 5),
                      c + QPoint(-3, 5), c + QPoint(-6, 0)});
        for (int i = 0; i + 1 < hex.size(); ++i) d_.wires.push_back({{hex[i], hex[i + 1]}, 1});
        stud(x + 55, row);
        h(x + 61, x + 71, row);
    }

private:
    Diagram& d_;
};

QString u(const char* s) { return QString::fromUtf8(s); }

Diagram dz2Sheet() {
    Diagram d(kDz2DiagramSize.width, kDz2DiagramSize.height);
    Sheet s(d);

    // 1. Supply buses; the poles of AV cover their top ends. Stud 28 on the left bus.
    s.v(25, 2, 466);
    s.v(951, 2, 672);
    s.stud(25, 332);
    s.label(32, 315, "28", 10, 16, 11);

    // 2. The input studs with their numbers. Each has a short lead to the left, to where its bus
    // jumper begins; stud 31 one upwards too, to the end of the jumper from stud 32.
    struct Input {
        int row;
        const char* number;
    } inputs[] = {{55, "35"}, {113, "34"}, {195, "32"}, {350, "31"}, {388, "33"}};
    for (auto in : inputs) {
        s.stud(86, in.row);
        s.h(79, 82, in.row);
        s.label(in.row == 350 ? 90 : 80, in.row - 18, in.number, 10, 16, 11);
    }
    s.v(85, 344, 346);

    // 3. Top rows: stud 35 - terminal 39 - 2РП break contact - joint.
    s.h(92, 248, 54);
    s.terminal(121, 54, "39");
    s.contact(248, 54, true);
    s.label(252, 22, u("2РП"));
    s.h(284, 369, 54);
    s.joint(368, 54);
    s.v(120, 67, 245);  // down to the row of winding 1РПу
    // Up to the 6РП break contact (time-delayed) and terminal 22; 24 and 26 stand apart.
    s.v(368, 28, 55);
    s.h(368, 424, 28);
    s.contact(424, 28, true, true);
    s.label(464, 10, u("6РП"));
    s.h(460, 531, 28);
    s.terminal(543, 28, "22");
    s.h(557, 559, 28);  // to jumper 22-24
    s.terminal(595, 28, "24");
    s.h(580, 582, 28);
    s.h(609, 610, 28);  // to jumper 24-26
    s.terminal(652, 28, "26");
    s.h(637, 639, 28);
    // Down to the row of winding 1РПр, which crosses over to terminal 26; terminal 24 feeds it.
    s.v(368, 54, 67);
    s.h(368, 591, 66);
    // The two diagonals cross between the terminals; each runs on the line through the centre of
    // its terminal, (653, 29) and (596, 29), from the terminal's ring.
    s.slant({590, 66}, {641, 35});
    s.slant({606, 34}, {662, 65});
    s.h(662, 761, 66);
    s.coil(761, 39);
    s.label(758, 22, u("1РПр"));
    s.h(789, 951, 66);
    s.joint(951, 66);

    // 4. Row of stud 34 through box КРБ: K1 in the upper branch, K3 (time-delayed) in the lower.
    s.frame(140, 76, 311, 179);
    s.label(143, 78, u("КРБ"));
    s.h(92, 152, 113);
    s.terminal(164, 113, "5");
    s.h(178, 209, 113);
    s.joint(190, 113);
    s.contact(209, 113, true);
    s.label(216, 80, "K1");
    s.h(245, 280, 113);
    s.joint(262, 113);
    s.v(190, 113, 150);
    s.h(190, 209, 149);
    s.contact(209, 149, true, true);
    s.label(268, 152, "K3");
    s.h(245, 263, 149);
    s.v(262, 113, 150);
    s.terminal(292, 113, "7");
    s.h(306, 423, 113);
    s.joint(330, 113);
    s.joint(400, 113);
    // Switch П: studs 3 and 4 on the left, 1 and 2 on the right of its first half, 5 to 8 on its
    // second; no pair joined in the drawing (the option buttons choose).
    s.v(400, 113, 151);
    s.h(400, 423, 150);
    s.stud(427, 113);
    s.stud(427, 150);
    s.stud(465, 112);
    s.stud(465, 150);
    s.dot(465, 124);
    s.dot(427, 162);
    s.label(441, 88, u("П"), 12, 14);
    s.label(420, 99, "3", 9, 8, 10);
    s.label(420, 136, "4", 9, 8, 10);
    s.label(470, 99, "1", 9, 8, 10);
    s.label(470, 136, "2", 9, 8, 10);
    // Box КРС: terminal 4 - contact Р of РС3 - terminal 6, on to stud 5.
    s.h(471, 529, 112);
    s.frame(504, 72, 656, 132);
    s.label(507, 74, u("КРС"));
    s.terminal(541, 112, "4");
    s.h(555, 561, 112);
    s.contact(561, 112, false);
    s.label(572, 80, u("Р"));
    s.h(597, 605, 112);
    s.terminal(617, 112, "6");
    s.h(631, 681, 112);
    s.h(471, 681, 150);  // from stud 2, past switch П's option "Раздельно"
    s.stud(685, 112);
    s.stud(685, 150);
    s.dot(685, 162);
    s.label(671, 168, u("КРБ"));
    s.stud(723, 112);
    s.stud(723, 150);
    s.dot(723, 124);
    s.label(698, 88, u("П"), 12, 14);
    s.label(676, 99, "5", 9, 8, 10);
    s.label(676, 136, "6", 9, 8, 10);
    s.label(730, 99, "7", 9, 8, 10);
    s.label(730, 136, "8", 9, 8, 10);
    s.h(729, 751, 112);
    s.h(729, 751, 150);
    s.v(750, 112, 151);
    s.joint(750, 112);
    s.h(751, 786, 112);
    s.terminal(786, 112, "49");
    s.h(800, 823, 112);
    s.coil(823, 85);
    s.label(856, 90, u("2РП"));
    s.h(851, 951, 112);
    s.joint(951, 112);

    // 5. Row of stud 32 to terminal 47, which joins the joint above and the joint below.
    s.h(92, 319, 195);
    s.terminal(331, 195, "47");
    s.v(330, 113, 183);
    s.v(330, 208, 245);

    // 6. Row of winding 1РПу: 3РП make contact, contact Р of РС1, the winding, terminals 32 and 30
    // (jumper 30-32 between them), the long wire to the coil of 3РП.
    s.h(120, 232, 244);
    s.joint(208, 244);
    s.contact(232, 244, false);
    s.label(236, 211, u("3РП"));
    s.h(268, 345, 244);
    s.joint(330, 244);
    s.contact(345, 244, false);
    s.label(356, 211, u("Р"));
    s.h(381, 398, 244);
    d.coils.push_back({QRect(398, 227, 24, 37), std::nullopt});
    s.label(395, 211, u("1РПу"));
    s.h(422, 452, 244);
    s.terminal(464, 244, "32");
    s.h(478, 479, 244);  // to jumper 30-32
    s.terminal(508, 245, "30");
    s.h(493, 495, 245);
    s.h(522, 824, 245);
    s.coil(824, 218);
    s.label(826, 201, u("3РП"));
    s.h(852, 951, 245);
    s.joint(951, 245);
    // The 6РП make contact (time-delayed) under the 3РП contact, and the road to the sub-bus.
    s.v(208, 244, 285);
    s.h(208, 232, 284);
    s.contact(232, 284, false, true);
    s.label(272, 289, u("6РП"));
    s.h(268, 331, 284);
    s.v(330, 244, 285);
    s.v(208, 284, 315);
    s.h(208, 255, 314);
    s.v(254, 314, 426);
    s.h(120, 255, 425);
    s.v(120, 425, 672);  // the sub-bus
    // From terminal 32 down to the 1РП changeover contact: up to terminal 30, on to terminal 23.
    s.v(464, 258, 298);
    s.h(464, 478, 297);
    d.contacts.push_back({{478, 297}, false, true, 40});
    s.v(508, 258, 280);
    s.label(482, 312, u("1РП"));
    s.h(518, 547, 297);

    // 7. Box КРБ over the 3РП row: K1 between terminals 5 and 7; 5 leads down to stud 43, stud 44
    // (jumper 43-44 between them) to terminal 23; 7 leads down to terminal 25.
    s.frame(541, 172, 655, 237);
    s.label(544, 174, u("КРБ"));
    s.terminal(559, 198, "5");
    s.h(573, 581, 198);
    s.contact(581, 198, true);
    s.label(590, 222, "K1");
    s.h(617, 623, 198);
    s.terminal(635, 198, "7");
    s.v(559, 212, 251);
    s.stud(559, 255);
    s.stud(559, 273);
    s.label(566, 247, "43", 8, 12, 9);
    s.label(566, 270, "44", 8, 12, 9);
    s.v(559, 279, 285);
    s.v(635, 212, 285);

    // 8. Terminals 23 and 25 (jumper 23-25 between them), indicator 1РУ, the collecting vertical;
    // terminal 21 (jumper 21-23 above it) and the 4РП make contact.
    s.terminal(559, 297, "23");
    s.h(573, 575, 297);
    s.h(620, 622, 297);
    s.terminal(635, 297, "25");
    s.h(649, 678, 297);
    s.indicator(678, 288);
    s.label(731, 302, u("1РУ"));
    s.h(703, 727, 297);
    s.v(727, 297, 625);  // the collecting vertical, down to diode 15Д
    s.v(559, 311, 311);
    s.v(559, 327, 330);
    s.terminal(559, 343, "21");
    s.h(573, 584, 343);
    s.contact(584, 343, false);
    s.label(588, 312, u("4РП"));
    s.h(620, 678, 343);
    s.joint(634, 343);
    s.v(634, 311, 343);
    s.v(677, 343, 361);

    // 9. Rows of studs 31 and 33 to the vertical at x 254; the row of 41R with the 4РП changeover
    // contact, link Н4 and the coil of 4РП.
    s.h(92, 122, 350);
    s.terminal(135, 350, "51");
    s.h(149, 160, 350);
    s.contact(160, 350, false);
    s.label(163, 318, u("2РП"));
    s.h(196, 255, 350);
    s.joint(254, 350);
    s.h(92, 122, 388);
    s.terminal(135, 388, "53");
    s.h(149, 180, 388);
    s.contact(180, 388, true);
    s.label(182, 366, u("1РН"));
    s.h(216, 255, 388);
    s.joint(254, 388);
    s.h(367, 671, 378);
    s.joint(367, 378);
    // The changeover contact: its pivot on the right, blade raised onto the wire from above.
    s.v(670, 373, 378);  // the stop of the open left side
    d.circles.push_back({{693, 377}, 3});
    s.slant({691, 374}, {679, 364});
    s.h(698, 727, 378);
    s.label(683, 346, u("4РП"));
    s.joint(727, 378);
    s.h(729, 752, 378);
    s.terminal(764, 377, "67");
    s.h(778, 784, 376);
    s.link(784, 345);
    s.label(812, 330, u("Н4"));
    s.h(856, 867, 376);
    s.terminal(879, 376, "65");
    s.h(893, 904, 376);
    s.coil(904, 349);
    s.label(906, 333, u("4РП"));
    s.h(932, 951, 376);
    s.joint(951, 376);
    // Resistor 41R hangs from the row; the vertical under it reaches the row of terminal 33.
    s.v(367, 378, 393);
    s.resistor(360, 393, 376, 442);
    s.label(333, 393, "41R", 10, 26);
    s.v(367, 443, 586);

    // 10. Box КРБ over the 5РП row: K1 between terminals 13 and 15, each joined down to its
    // namesake of the row. The row: 3РП make contact, terminals 13, 19, 17, 15 (the link 13-19
    // and the jumpers 19-17 and 17-15 between them), the coil of 5РП.
    s.frame(433, 384, 547, 449);
    s.label(551, 385, u("КРБ"));
    s.terminal(451, 409, "13");
    s.h(465, 472, 409);
    s.contact(472, 409, true);
    s.label(481, 433, "K1");
    s.h(508, 516, 409);
    s.terminal(528, 409, "15");
    s.h(405, 438, 409);
    s.v(405, 409, 454);
    s.h(542, 577, 409);
    s.v(576, 409, 454);
    s.joint(120, 466);
    s.h(120, 153, 466);
    s.contact(153, 466, false);
    s.label(156, 432, u("3РП"));
    s.h(189, 394, 466);
    s.terminal(406, 466, "13");
    s.h(420, 420, 466);  // to the link 13-19
    s.h(448, 450, 466);
    s.terminal(463, 466, "19");
    s.h(477, 479, 466);  // to jumper 19-17
    s.h(505, 507, 466);
    s.terminal(520, 466, "17");
    s.h(534, 535, 466);  // to jumper 17-15
    s.h(560, 563, 466);
    s.terminal(576, 466, "15");
    s.h(590, 880, 466);
    s.coil(880, 439);
    s.label(878, 422, u("5РП"));
    s.h(908, 951, 466);
    s.joint(951, 466);
    // Under the row: 13 to a joint joined to 19, the 5РП make contact to 15; 17 to the coil of 1РВ.
    s.v(405, 480, 530);
    s.joint(405, 504);
    s.h(405, 464, 504);
    s.v(463, 480, 505);
    s.h(405, 480, 529);
    s.contact(480, 529, false);
    s.label(418, 512, u("5РП"), 11, 34);
    s.h(516, 577, 529);
    s.v(576, 480, 530);
    s.v(520, 480, 505);
    s.h(520, 792, 504);
    s.coil(792, 477);
    s.label(758, 483, u("1РВ"), 11, 32);
    s.h(820, 951, 504);
    s.joint(951, 504);

    // 11. Row of terminals 35 and 37 (jumper 35-37 between them, link Н1 above), the first stage
    // of 1РВ and indicator 2РУ.
    s.joint(120, 544);
    s.h(120, 153, 544);
    s.contact(153, 544, false);
    s.label(156, 512, u("5РП"));
    s.h(189, 222, 544);
    s.terminal(234, 544, "35");
    s.h(248, 248, 544);
    s.h(312, 316, 544);
    s.terminal(329, 544, "37");
    s.v(234, 502, 531);
    s.h(234, 248, 502);
    s.link(248, 471);
    s.label(336, 474, u("Н1"));
    s.h(320, 331, 502);
    s.v(329, 502, 531);
    s.h(343, 592, 544);
    s.joint(367, 544);
    s.contact(592, 544, false);
    s.label(596, 509, u("1РВ"));
    s.h(628, 666, 544);
    s.indicator(666, 535);
    s.label(694, 550, u("2РУ"));
    s.h(691, 727, 544);
    s.joint(727, 544);

    // 12. Terminal 33 (jumper 33-35 above it) and the 1РП make contact (time-delayed) to the foot of
    // the 41R vertical; the second stage of 1РВ and indicator 3РУ; terminal 31 and the coil of 6РП.
    s.v(234, 558, 559);
    s.v(234, 571, 572);
    s.terminal(234, 585, "33");
    s.h(248, 307, 585);
    d.contacts.push_back({{307, 585}, false, true, 40});
    s.label(265, 560, u("1РП"));
    s.h(347, 368, 585);
    s.joint(120, 613);
    s.h(120, 152, 613);
    s.contact(152, 613, false);
    s.label(155, 581, u("1РВ"));
    s.h(188, 632, 613);
    s.indicator(632, 604);
    s.label(660, 590, u("3РУ"));
    s.h(657, 727, 613);
    s.joint(727, 613);
    s.terminal(839, 579, "31");
    s.h(853, 896, 579);
    s.coil(896, 552);
    s.label(896, 536, u("6РП"));
    s.h(924, 951, 579);
    s.joint(951, 579);

    // 13. Bottom row from the foot of the sub-bus: 3РП make contact, terminal 61, link Н2,
    // terminal 63, the 6РП make contact (time-delayed), indicator 5РУ, resistor 43R, the right bus.
    s.h(120, 153, 671);
    s.contact(153, 671, false);
    s.label(156, 639, u("3РП"));
    s.h(189, 280, 671);
    s.terminal(292, 671, "61");
    s.h(306, 368, 671);
    s.link(368, 640);
    s.label(393, 624, u("Н2"));
    s.h(440, 508, 671);
    s.terminal(520, 671, "63");
    s.h(534, 559, 671);
    d.contacts.push_back({{559, 671}, false, true, 40});
    s.label(565, 639, u("6РП"));
    s.h(599, 783, 671);
    s.joint(727, 671);
    s.indicator(783, 661);
    s.label(811, 644, u("5РУ"));
    s.h(808, 848, 671);
    s.resistor(848, 663, 897, 681);
    s.label(860, 647, "43R", 10, 26);
    s.h(898, 952, 671);
    // Diode 15Д on the collecting vertical: bar at y 625, the triangle under it pointing up.
    d.diodes.push_back({QRect(719, 625, 18, 26), drawing::Diode::Up});
    s.label(692, 630, u("15Д"), 10, 26);
    s.v(727, 651, 672);

    return d;
}

}  // namespace

QImage pictures::dz2Diagram() { return drawing::render(dz2Sheet(), drawing::Depth::Mono); }

std::function<std::optional<QImage>()> pictures::dz2DiagramInParts() {
    auto rendering = std::make_shared<drawing::Rendering>(dz2Sheet(), drawing::Depth::Mono);
    return [rendering]() -> std::optional<QImage> {
        if (rendering->step()) return std::nullopt;
        return rendering->take();
    };
}
