#include "input.h"

#include <algorithm>

void InputFocus::focus(Control& c) {
    if (!c.takesFocus() || focused_ == &c) return;
    Control* old = focused_;
    focused_ = &c;
    if (old && old->LostFocus) old->LostFocus();
}

void InputFocus::forget(const ControlRegistry& window) {
    const auto& all = window.all();
    if (std::find(all.begin(), all.end(), focused_) != all.end()) focused_ = nullptr;
    if (std::find(all.begin(), all.end(), pressed_) != all.end()) pressed_ = nullptr;
}

void InputFocus::mousePress(Control& c) {
    focus(c);
    pressed_ = &c;
    inDouble_ = false;
    if (c.MouseDown) c.MouseDown();
}

void InputFocus::mouseRelease(Control& c, bool over) {
    // Click only where the press was on this control, and not at the end of a double click.
    bool click = pressed_ == &c && !inDouble_ && over;
    if (pressed_ == &c) pressed_ = nullptr, inDouble_ = false;
    if (c.MouseUp) c.MouseUp();
    if (!click) return;
    // A click on a check box toggles it, on an option button selects it, before Click is reported.
    if (c.kind() == ControlKind::CheckBox) toggle(static_cast<CheckBox&>(c));
    else if (c.kind() == ControlKind::OptionButton) static_cast<OptionButton&>(c).select();
    if (c.Click) c.Click();
}

void InputFocus::toggle(CheckBox& box) { box.setValue(box.value() ? 0 : 1); }

void InputFocus::spaceBar(Control& c) {
    if (focused_ != &c || !c.visible() || c.kind() != ControlKind::CheckBox) return;
    toggle(static_cast<CheckBox&>(c));
    if (c.Click) c.Click();
}

void InputFocus::mouseDoubleClick(Control& c) {
    if (!c.DblClick) {  // no double-click handler: a second press
        mousePress(c);
        return;
    }
    pressed_ = &c;
    inDouble_ = true;
    c.DblClick();
}
