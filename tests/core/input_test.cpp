#include <gtest/gtest.h>

#include <string>

#include "common/input.h"

namespace {

// A control that logs its events.
struct Logged {
    std::string log;
    // The handlers keep the address of this object, so it must stay in place while the control can
    // still raise events. DblClick is set only on request, because its presence changes what a
    // double click sends.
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
    // In DUC2U the second press arrives as DblClick in place of MouseDown, and its release brings
    // no second Click. Without the handler the same gesture is two full clicks, DUCDUC.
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
    // Input, box and log are new for each case, so no focus or letter is left over from the case
    // before.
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
    // Both buttons are built with this same vector, which is what makes them one group.
    std::vector<OptionButton*> group;
    OptionButton a("opt1", group, 0, 0, 10, 10), b("opt2", group, 0, 20, 10, 10);
    a.select();
    input.click(b);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
}

// A click is the press and the release of one button, whatever other button came and went
// between them; a press that can no longer end on its control (the pointer taken away, its window
// closing) is released there at once, without a click, once for each button held.
TEST(Input, EveryPressEndsInOneReleaseOfItsOwnButton) {
    using B = InputFocus::Button;
    struct Case {
        const char* what;
        void (*act)(InputFocus&, Control&, ControlRegistry&);
        const char* events;
        int value;  // the check box's value after it
    } cases[] = {
        {"a right click inside a left click",
         [](InputFocus& in, Control& c, ControlRegistry&) {
             in.mousePress(c, B::Primary);
             in.click(c, B::Other);
             in.mouseRelease(c, true, B::Primary);
         },
         "DDUUC", 1},
        {"the left released off the box after a right click inside",
         [](InputFocus& in, Control& c, ControlRegistry&) {
             in.mousePress(c, B::Primary);
             in.click(c, B::Other);
             in.mouseRelease(c, false, B::Primary);
         },
         "DDUU", 0},
        {"a right press released after the left click",
         [](InputFocus& in, Control& c, ControlRegistry&) {
             in.mousePress(c, B::Other);
             in.click(c, B::Primary);
             in.mouseRelease(c, true, B::Other);
         },
         "DDUCU", 1},
        {"the pointer taken away",
         [](InputFocus& in, Control& c, ControlRegistry&) {
             in.mousePress(c);
             in.pressLost();
             in.pressLost();  // nothing is held any more
         },
         "DU", 0},
        {"the pointer taken away with both buttons held",
         [](InputFocus& in, Control& c, ControlRegistry&) {
             in.mousePress(c, B::Primary);
             in.mousePress(c, B::Other);
             in.pressLost();
         },
         "DDUU", 0},
        {"the window closing",
         [](InputFocus& in, Control& c, ControlRegistry& w) {
             in.mousePress(c);
             in.forget(w);
         },
         "DU", 0},
        {"the window closing after the release",
         [](InputFocus& in, Control& c, ControlRegistry& w) {
             in.click(c);
             in.forget(w);
         },
         "DUC", 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        InputFocus input;
        ControlRegistry window;
        CheckBox box("che1517", 0, 0, 200, 200);
        window.add(box);
        Logged l;
        l.wire(box, false);
        box.LostFocus = nullptr;
        k.act(input, box, window);
        EXPECT_EQ(l.log, k.events);
        EXPECT_EQ(box.value(), k.value);
        EXPECT_EQ(input.pressed(), nullptr);
    }
}

TEST(Input, AClosedWindowIsForgotten) {
    InputFocus input;
    ControlRegistry window;
    PictureBox box("picKP(0)", noPictures, 0, 0, 100, 100, false);
    window.add(box);
    input.mousePress(box);
    input.forget(window);
    EXPECT_EQ(input.focused(), nullptr);
    EXPECT_EQ(input.pressed(), nullptr);
}

}  // namespace
