#pragma once
#include "controls.h"

// The mouse and the input focus, translated in one place for the view and the scenario runner.
// Press handlers take any button alike; a double click reaches a control with a DblClick handler
// as Click then DblClick, and any other control as a second press.
class InputFocus {
public:
    Control* focused() const { return focused_; }
    // `c` takes the focus; the control that had it loses it.
    void focus(Control& c);
    // Forget the focus without a LostFocus event (its window is closing).
    void forget(const ControlRegistry& window);

    // The raw mouse: these are what the widgets report.
    void mousePress(Control& c);
    void mouseRelease(Control& c, bool over = true);
    void mouseDoubleClick(Control& c);

    // The space bar on the control that has the focus: a check box toggles and reports Click.
    void spaceBar(Control& c);

    // A whole click, as the user makes it.
    void click(Control& c) {
        mousePress(c);
        mouseRelease(c);
    }
    void doubleClick(Control& c) {
        click(c);
        mouseDoubleClick(c);
        mouseRelease(c);
    }

private:
    static void toggle(CheckBox& box);

    Control* focused_ = nullptr;
    Control* pressed_ = nullptr;
    bool inDouble_ = false;
};
