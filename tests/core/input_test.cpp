#include <gtest/gtest.h>

#include <string>

#include "common/input.h"

namespace {

// A control that logs its events.
struct Logged {
    std::string log;
    void wire(Control& c, bool dblClick) {
        c.MouseDown = [this] { log += "D"; };
        c.MouseUp = [this] { log += "U"; };
        c.Click = [this] { log += "C"; };
        if (dblClick) c.DblClick = [this] { log += "2"; };
        c.LostFocus = [this] { log += "L"; };
    }
};

PictureList noPictures{{}};

TEST(Input, ClicksAndDoubleClicks) {
    struct Case {
        const char* what;
        bool dblClickHandler;
        void (*act)(InputFocus&, Control&);
        const char* events;
    } cases[] = {
        {"click", false, [](InputFocus& in, Control& c) { in.click(c); }, "DUC"},
        {"double click with a handler: Click then DblClick", true,
         [](InputFocus& in, Control& c) { in.doubleClick(c); }, "DUC2U"},
        {"double click without one: a second press", false,
         [](InputFocus& in, Control& c) { in.doubleClick(c); }, "DUCDUC"},
        {"release off the control: no Click", false,
         [](InputFocus& in, Control& c) {
             in.mousePress(c);
             in.mouseRelease(c, false);
         },
         "DU"},
    };
    for (const auto& k : cases) {
        InputFocus input;
        PictureBox box("picX", noPictures, 0, 0, 100, 100, false);
        Logged l;
        l.wire(box, k.dblClickHandler);
        k.act(input, box);
        EXPECT_EQ(l.log, k.events) << k.what;
    }
}

TEST(Input, APressMovesTheFocusAndTheLoserIsTold) {
    InputFocus input;
    PictureBox coil("picK3", noPictures, 0, 0, 100, 100, false);
    Slider slider("KTSlider", 0, 0, 100, 100, 3, 19, 3, 1, 5);
    Line line("Line3", 0, 0, 10, 10, 2);
    Logged s;
    s.wire(slider, false);
    input.focus(slider);
    input.focus(line);  // a line takes no focus
    EXPECT_EQ(input.focused(), &slider);
    input.mousePress(coil);
    EXPECT_EQ(input.focused(), &coil);
    EXPECT_EQ(s.log, "L");
    input.mousePress(coil);  // the focus is there already: nobody loses it
    EXPECT_EQ(s.log, "L");
}

TEST(Input, CheckBoxesToggleBeforeClickAndTakeTheSpaceBarWhenFocused) {
    InputFocus input;
    CheckBox box("che1517", 0, 0, 200, 200);
    int seen = -1;
    box.Click = [&] { seen = box.value(); };
    input.click(box);
    EXPECT_EQ(seen, 1);
    input.key(InputFocus::Key::Space);
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(seen, 0);

    CheckBox other("che1719", 0, 0, 200, 200);
    input.key(InputFocus::Key::Space);  // on the focused box, not on this one
    EXPECT_EQ(other.value(), 0);
    EXPECT_EQ(box.value(), 1);
    box.setVisible(false);
    input.key(InputFocus::Key::Space);  // hidden
    EXPECT_EQ(box.value(), 1);
}

TEST(Input, OptionButtonsOfAGroupSelectOne) {
    InputFocus input;
    std::vector<OptionButton*> group;
    OptionButton a("opt1", group, 0, 0, 10, 10), b("opt2", group, 0, 20, 10, 10);
    a.select();
    input.click(b);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
}

TEST(Input, AClosedWindowIsForgotten) {
    InputFocus input;
    ControlRegistry window;
    PictureBox box("picKP(0)", noPictures, 0, 0, 100, 100, false);
    window.add(box);
    input.mousePress(box);
    input.forget(window);
    EXPECT_EQ(input.focused(), nullptr);
}

}  // namespace
