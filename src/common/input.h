#pragma once
#include <vector>

#include "controls.h"

// The mouse, the keyboard and the input focus, translated in one place for the view and the
// scenario runner. There is one input focus for the whole program; it lies in the active window,
// the set window in front.
//
// Press and release handlers take any mouse button alike; check boxes, option buttons and
// command buttons click with the primary button only, picture boxes with either. A double click
// reaches a control with a DblClick handler as Click then DblClick, and any other control as a
// second press.
class InputFocus {
public:
    enum class Button { Primary, Other };
    enum class Key { Tab, BackTab, Space, Enter };

    Control* focused() const { return focused_; }
    // The window in front, whose controls the keyboard works; null while no window is open.
    const ControlRegistry* active() const { return windows_.empty() ? nullptr : windows_.back().controls; }

    // `c` takes the focus and its window becomes the active one; the control that had the focus
    // loses it (LostFocus).
    void focus(Control& c);
    // The window comes forward: the focus goes to the control that last had it there, or else to
    // the first control of the window's focus order.
    void activate(const ControlRegistry& window);
    // The window is closing: its controls are forgotten without a LostFocus. Where it was the
    // active one, the window that was active before it comes forward.
    void forget(const ControlRegistry& window);
    // A focused control that has been hidden passes the focus on, as Tab would.
    void settle();

    // The raw mouse: these are what the widgets report. A click is the press and the release of
    // one button on one control, whatever other button was pressed and released meanwhile.
    void mousePress(Control& c, Button b = Button::Primary);
    void mouseRelease(Control& c, bool over = true, Button b = Button::Primary);
    void mouseDoubleClick(Control& c, Button b = Button::Primary);
    // The control that a button is held on, or null.
    Control* pressed() const { return pressed_; }
    // The press can no longer end on its control (the window system took the pointer away, or
    // the control's window goes): the release of each button still held is reported to it at
    // once, without a click.
    void pressLost();

    // A key on the focused control. Tab and Shift+Tab move the focus round the shown controls of
    // the active window, in its focus order. The space bar toggles a check box, selects an option
    // button and clicks a button; Enter clicks a button. A button without a Click handler (a
    // fault button acts on the mouse alone) does nothing.
    void key(Key k);

    // A whole click, as the user makes it.
    void click(Control& c, Button b = Button::Primary) {
        mousePress(c, b);
        mouseRelease(c, true, b);
    }
    void doubleClick(Control& c, Button b = Button::Primary) {
        click(c, b);
        mouseDoubleClick(c, b);
        mouseRelease(c, true, b);
    }

private:
    struct Window {
        const ControlRegistry* controls;
        Control* last;  // the control that last had the focus in it
    };
    Window& entry(const ControlRegistry& window);
    // The shown control after `from` (before it, going back) in the window's focus order,
    // round the end; the first (last) where `from` is null; null where no other one can take it.
    static Control* next(const ControlRegistry& window, const Control* from, bool back);
    void loseFocus();
    static void toggle(CheckBox& box);
    static void clicked(Control& c);

    Control* focused_ = nullptr;
    std::vector<Window> windows_;  // the open windows in the order they were active, the active one last
    Control* pressed_ = nullptr;
    int held_[2] = {0, 0};  // the presses of each button on pressed_ not yet released
    bool inDouble_ = false;
    void hold(Control& c, Button b);
};
