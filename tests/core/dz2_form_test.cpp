/*
 * Builds the ДЗ-2 window on a bare timer queue and compares its controls with tables of design
 * values. The fixture makes a new window for each test, so no test sees what another did. The
 * tests look a control up by name in the window's registry or reach it through a member, and most
 * put its name or caption in the trace so that a failure points to its row. The last test guards
 * those lookups by checking that names are unique and the count is as expected.
 */
#include <gtest/gtest.h>

#include "distance/dz2_form.h"

namespace {

// The window as it is built, before its load handler has run.
struct Dz2Form : ::testing::Test {
    // Declared before the window, which is built with it: members are constructed in order of
    // declaration and destroyed in reverse, so the queue is there for the window's whole life.
    TimerQueue timers;
    FrmChildDZ2 w{timers, {}};
    // The name includes the index, as in picCon1(0). The kind is compared before the static_cast,
    // which checks nothing at run time.
    PictureBox& box(const char* name) {
        Control* c = w.controls.find(name);
        EXPECT_NE(c, nullptr) << name;
        EXPECT_EQ(c->kind(), ControlKind::PictureBox) << name;
        return static_cast<PictureBox&>(*c);
    }
};

// Lengths are in units of 15 to the pixel: a coil's 420 by 840 is 28 by 56 pixels. An autoSize box
// takes the size of its picture, another keeps its own, so picture 10 makes picCon6RP(1) 600 wide
// but leaves picCon6RP(0) at 540. A new picture number can thus need a new size in its row.
struct BoxCase {
    const char* name;
    int left, top, width, height;
    bool autoSize, white;
    int picture;
};

// Every coil, contact, switch and link box at its design values.
const BoxCase kBoxes[] = {
    {"picAV(1)", 100, 0, 570, 570, true, false, 11},        {"picAV(0)", 13990, 0, 570, 570, true, false, 11},
    {"picCon1(0)", 8720, 2715, 540, 600, false, true, 4},   {"picCon1(1)", 7080, 5880, 540, 600, false, true, 4},
    {"picCon1(2)", 3130, 1440, 540, 600, false, true, 4},   {"picCon3(0)", 3130, 1980, 540, 600, false, true, 4},
    {"pic1RP", 11420, 585, 420, 840, true, false, 1},       {"picCon1RP(0)", 4600, 8520, 600, 480, true, false, 10},
    {"picCon1RP(1)", 7170, 4200, 600, 480, true, false, 7}, {"pic2RP", 12340, 1275, 420, 840, true, false, 1},
    {"picCon2RP(0)", 3720, 560, 540, 540, false, true, 4},  {"picCon2RP(1)", 2400, 4995, 540, 480, true, false, 5},
    {"pic3RP", 12360, 3270, 420, 840, true, false, 1},      {"picCon3RP(0)", 3480, 3400, 540, 480, true, false, 5},
    {"picCon3RP(1)", 2300, 6735, 540, 480, true, false, 5}, {"picCon3RP(2)", 2300, 9810, 540, 480, true, false, 5},
    {"pic4RP", 13560, 5235, 420, 840, true, false, 1},      {"picCon4RP(0)", 8760, 4890, 540, 480, true, false, 5},
    {"picCon4RP(1)", 9960, 5420, 540, 480, true, false, 5}, {"pic5RP", 13200, 6585, 420, 840, true, false, 1},
    {"picCon5RP(0)", 7200, 7680, 540, 480, true, false, 5}, {"picCon5RP(1)", 2300, 7905, 540, 480, true, false, 5},
    {"pic6RP", 13440, 8280, 420, 840, true, false, 1},      {"picCon6RP(0)", 3480, 4000, 540, 480, false, true, 10},
    {"picCon6RP(1)", 8380, 9810, 600, 480, true, true, 10}, {"picCon6RP(2)", 6360, 160, 540, 600, false, true, 4},
    {"pic1RV", 11880, 7155, 420, 840, true, false, 1},      {"pic1VCon(0)", 8880, 7900, 540, 480, true, false, 5},
    {"pic1VCon(1)", 2280, 8940, 540, 480, true, false, 5},  {"picRS1", 5180, 3400, 540, 480, true, false, 5},
    {"picRS3", 8420, 1420, 540, 480, true, false, 5},       {"picN1", 3720, 7060, 1080, 675, true, false, 14},
    {"picN2", 5520, 9600, 1080, 675, true, false, 14},      {"picN4", 11760, 5180, 1080, 675, true, false, 14},
};

TEST_F(Dz2Form, PictureBoxesAtDesign) {
    for (const auto& c : kBoxes) {
        SCOPED_TRACE(c.name);
        PictureBox& b = box(c.name);
        EXPECT_EQ(b.left(), c.left);
        EXPECT_EQ(b.top(), c.top);
        EXPECT_EQ(b.width(), c.width);
        EXPECT_EQ(b.height(), c.height);
        EXPECT_EQ(b.autoSize(), c.autoSize);
        // A row with white false asks only for some colour other than kWhite, not for a particular
        // one.
        EXPECT_EQ(b.backColour() == kWhite, c.white);
        EXPECT_EQ(b.picture(), c.picture);
        EXPECT_TRUE(b.visible());
    }
}

// Six boxes and the two option buttons carry a tool tip; no other control does.
TEST_F(Dz2Form, ToolTips) {
    const std::pair<const char*, const char*> tips[] = {
        {"pic1RP", "1РП-реле переключения зон"},      {"pic4RP", "4РП-выходное реле"},
        {"pic6RP", "6РП-реле ускорения"},             {"pic1RV", "1РВ-выдержка времени I,II зоны"},
        {"picRS1", "Реле сопротивления I, II зоны"}, {"picRS3", "Рале сопротивления III зоны"},
        {"opt1", "Совместно"},                        {"opt2", "Раздельно"},
    };
    for (Control* c : w.controls.all()) {
        SCOPED_TRACE(c->name());
        // Stays empty for a control outside the table, so the comparison below also fails when a
        // control gains a tip that is not listed.
        std::string want;
        for (const auto& [name, tip] : tips)
            if (c->name() == name) want = tip;
        EXPECT_EQ(c->toolTip(), want);
    }
}

// The target flags, their reset button, the fault buttons and the labels.
TEST_F(Dz2Form, IndicatorsButtonsAndLabels) {
    const Colour orange = rgb(255, 128, 0);
    for (const char* name : {"blin1(1)", "blin2(2)", "blin3(3)", "blin5(0)"}) {
        SCOPED_TRACE(name);
        PictureBox& b = box(name);
        EXPECT_FALSE(b.visible());
        EXPECT_EQ(b.backColour(), orange);
        EXPECT_EQ(b.picture(), 0);
        EXPECT_EQ(b.width(), 375);
        EXPECT_EQ(b.height(), 580);
        // A handler that is set counts as true, so this asks that none of the four is set on a
        // flag.
        EXPECT_FALSE(b.MouseDown || b.MouseUp || b.Click || b.DblClick);
    }
    EXPECT_EQ(w.blin1.left(), 10160);
    EXPECT_EQ(w.blin2.top(), 8020);
    EXPECT_EQ(w.blin3.left(), 9460);
    EXPECT_EQ(w.blin5.top(), 9910);
    EXPECT_FALSE(w.cmdBlin.visible());
    EXPECT_EQ(w.cmdBlin.backColour(), orange);
    EXPECT_EQ(w.cmdBlin.caption(), "");

    struct ButtonCase {
        Button& b;
        const char* caption;
        int top;
    };
    // The tops run in steps of 600; with a height of 495 that leaves 105 units, or 7 pixels,
    // between neighbours.
    const ButtonCase buttons[] = {{w.cmdKZ1, "КЗ(1)", 6120},    {w.cmdKZ2II, "КЗ(2) II", 6720},
                                  {w.cmdKZ2I, "КЗ(2) I", 7320}, {w.cmdKZ3, "КЗ(2)III", 7920},
                                  {w.cmdKZvcl, "ВключКЗ", 8520}, {w.cmdCach, "Качания", 9120}};
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.b.caption(), c.caption);
        EXPECT_EQ(c.b.left(), 120);
        EXPECT_EQ(c.b.top(), c.top);
        EXPECT_EQ(c.b.width(), 1215);
        EXPECT_EQ(c.b.height(), 495);
        EXPECT_TRUE(c.b.visible());
        EXPECT_EQ(c.b.backColour(), kDefaultBackColour);
    }

    for (const Label& l : w.Label1) {
        SCOPED_TRACE(l.name());
        EXPECT_TRUE(l.autoSize());
        EXPECT_EQ(l.text(), "");
        EXPECT_EQ(l.backColour(), kWhite);
    }
    EXPECT_EQ(w.Label1[1].left(), 5280);
    EXPECT_EQ(w.Label1[1].top(), 1200);
    EXPECT_FALSE(w.Label2.autoSize());
    EXPECT_EQ(w.Label2.backColour(), kWhite);
}

// Switch П, the 1РВ sliders and the timers.
TEST_F(Dz2Form, SwitchSlidersAndTimers) {
    EXPECT_TRUE(w.opt1.value());
    EXPECT_FALSE(w.opt2.value());
    EXPECT_EQ(w.opt1.backColour(), kWhite);
    EXPECT_EQ(w.opt2.top(), 2400);
    EXPECT_EQ(w.opt2.width(), 255);

    struct SliderCase {
        Slider& s;
        int left, top, min, max, value;
    };
    // The rows are temporaries that the braced list keeps for the length of the loop; their
    // references lead to the window's own sliders.
    for (const auto& c : {SliderCase{w.sld1RV1, 7200, 8160, 1, 10, 2}, SliderCase{w.sld1RV2, 5640, 8640, 2, 10, 4}}) {
        SCOPED_TRACE(c.s.name());
        EXPECT_FALSE(c.s.visible());
        EXPECT_EQ(c.s.left(), c.left);
        EXPECT_EQ(c.s.top(), c.top);
        EXPECT_EQ(c.s.width(), 1575);
        EXPECT_EQ(c.s.height(), 630);
        EXPECT_EQ(c.s.min(), c.min);
        EXPECT_EQ(c.s.max(), c.max);
        EXPECT_EQ(c.s.value(), c.value);
        EXPECT_EQ(c.s.smallStep(), 1);
        EXPECT_EQ(c.s.largeStep(), 5);
    }

    struct TimerCase {
        Timer& t;
        int interval;
    };
    // Intervals are in milliseconds. None of the timers may be enabled yet, or it would tick
    // before the load handler or a relay pass had asked for it.
    for (const auto& c : {TimerCase{w.tim1RP, 140}, TimerCase{w.tim6RP, 2000}, TimerCase{w.tim6RP1, 750},
                          TimerCase{w.tim1RV1, 1000}, TimerCase{w.tim1RV2, 2000}}) {
        SCOPED_TRACE(c.t.name());
        EXPECT_FALSE(c.t.Enabled());
        EXPECT_EQ(c.t.Interval(), c.interval);
    }
}

// The sixteen jumper boxes with their wires, and the fixed link 13-19.
TEST_F(Dz2Form, JumpersAndWires) {
    // Ties a jumper box to its wire. The wire's end points agree in x or in y: Line3132 runs down
    // from 3000 to 5160 at x 1290, Line1(4) runs across from 400 to 1190 at y 840.
    struct JumperCase {
        const char* box;
        int left, top;
        const char* wire;
        int x1, y1, x2, y2, width;
    };
    // For Check1 to Check5 the wire's index is one less than the box's number: Check5 goes with
    // Line1(4), Check1 with Line1(0).
    const JumperCase jumpers[] = {
        {"Check5", 600, 600, "Line1(4)", 400, 840, 1190, 840, 2},
        {"Check4", 600, 1440, "Line1(3)", 400, 1710, 1190, 1710, 2},
        {"Check2", 600, 2600, "Line1(1)", 400, 2940, 1190, 2940, 2},
        {"Check1", 600, 4920, "Line1(0)", 400, 5260, 1190, 5260, 2},
        {"Check3", 600, 5520, "Line1(2)", 400, 5840, 1190, 5840, 2},
        {"ChecK6", 960, 4080, "Line3132", 1290, 3000, 1290, 5160, 2},
        {"che2224", 8400, 0, "lin2224", 8400, 400, 8700, 400, 5},
        {"che2426", 9360, 0, "lin2426", 9160, 400, 9560, 400, 5},
        {"che3032", 7200, 3240, "lin3032", 7200, 3680, 7400, 3680, 5},
        {"che4344", 8040, 3840, "lin4344", 8370, 3900, 8370, 4040, 5},
        {"che2325", 8880, 4200, "lin2325", 8640, 4460, 9300, 4460, 5},
        {"che2123", 7920, 4680, "lin2123", 8380, 4680, 8380, 4900, 5},
        {"che1719", 7320, 7200, "lin1719", 7200, 6975, 7580, 6975, 5},
        {"che1517", 8160, 7200, "lin1517", 8040, 6980, 8400, 6980, 5},
        {"che3537", 4080, 7800, "lin3537", 3740, 8175, 4680, 8175, 5},
        {"che3335", 3120, 8400, "lin3335", 3500, 8400, 3500, 8565, 5},
    };
    for (const auto& c : jumpers) {
        SCOPED_TRACE(c.box);
        // Casting a null result gives null, so the cast can come before the test. The assertions
        // then end the test before the box's own members are read.
        auto* b = static_cast<CheckBox*>(w.controls.find(c.box));
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->kind(), ControlKind::CheckBox);
        EXPECT_EQ(b->left(), c.left);
        EXPECT_EQ(b->top(), c.top);
        EXPECT_EQ(b->width(), 200);
        EXPECT_EQ(b->height(), 200);
        // A new window has no jumper closed, so box and wire are both hidden and the box is
        // unchecked.
        EXPECT_FALSE(b->visible());
        EXPECT_EQ(b->value(), 0);
        auto* l = static_cast<Line*>(w.controls.find(c.wire));
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->kind(), ControlKind::Line);
        EXPECT_EQ(l->x1(), c.x1);
        EXPECT_EQ(l->y1(), c.y1);
        EXPECT_EQ(l->x2(), c.x2);
        EXPECT_EQ(l->y2(), c.y2);
        EXPECT_EQ(l->lineWidth(), c.width);
        EXPECT_EQ(l->colour(), kBlack);
        EXPECT_FALSE(l->visible());
    }
    // This link has no box to work it, so it has to be visible from the start.
    EXPECT_TRUE(w.lin1319.visible());
    EXPECT_EQ(w.lin1319.x1(), 6320);
    EXPECT_EQ(w.lin1319.x2(), 6720);
    EXPECT_EQ(w.lin1319.y1(), 6980);
    EXPECT_EQ(w.lin1319.lineWidth(), 5);
}

// Every control is found by its name, once.
TEST_F(Dz2Form, EveryControlNamedOnce) {
    // Compares each pair once, as j starts after i: 91 controls give 91 * 90 / 2 = 4095 pairs. A
    // name used twice would leave one of its controls out of reach of a lookup.
    const auto& all = w.controls.all();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i]->name(), all[j]->name());
    // The terms include the 34 rows of kBoxes, the 4 flags with their reset button, the 6 fault
    // buttons, the 16 jumper boxes and 17 lines, which are their wires and lin1319. A control
    // added to the window changes a term here and needs a check of its own above.
    EXPECT_EQ(all.size(), 34u + 4 + 1 + 6 + 16 + 2 + 2 + 17 + 4 + 5);
}

}  // namespace
