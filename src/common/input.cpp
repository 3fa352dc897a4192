#include "input.h"

#include <algorithm>

namespace {
bool canFocus(const Control& c) { return c.takesFocus() && c.visible(); }
// The controls that a click works only with the primary button.
bool primaryOnly(const Control& c) {
    auto k = c.kind();
    return k == ControlKind::CheckBox || k == ControlKind::OptionButton || k == ControlKind::Button;
}
}  // namespace

InputFocus::Window& InputFocus::entry(const ControlRegistry& window) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.controls == &window; });
    Window w = it == windows_.end() ? Window{&window, nullptr} : *it;
    if (it != windows_.end()) windows_.erase(it);
    windows_.push_back(w);  // the most lately active comes last
    return windows_.back();
}

void InputFocus::focus(Control& c) {
    if (!c.takesFocus()) return;
    if (const ControlRegistry* w = c.window()) entry(*w).last = &c;  // its window comes forward
    if (focused_ == &c) return;
    Control* old = focused_;
    focused_ = &c;
    if (old && old->LostFocus) old->LostFocus();
}

void InputFocus::loseFocus() {
    Control* old = focused_;
    focused_ = nullptr;
    if (old && old->LostFocus) old->LostFocus();
}

void InputFocus::activate(const ControlRegistry& window) {
    Control* last = entry(window).last;
    Control* to = last && canFocus(*last) ? last : next(window, nullptr, false);
    if (to) focus(*to);
    else if (focused_ && focused_->window() != &window) loseFocus();
}

void InputFocus::forget(const ControlRegistry& window) {
    const auto& all = window.all();
    auto mine = [&](const Control* c) { return std::find(all.begin(), all.end(), c) != all.end(); };
    if (mine(pressed_)) pressLost();
    if (mine(focused_)) focused_ = nullptr;
    const bool wasActive = active() == &window;
    std::erase_if(windows_, [&](const Window& w) { return w.controls == &window; });
    if (wasActive && active()) activate(*active());
}

void InputFocus::settle() {
    if (!focused_ || focused_->visible()) return;
    const ControlRegistry* w = focused_->window();
    Control* to = w ? next(*w, focused_, false) : nullptr;
    if (to) focus(*to);
    else loseFocus();
}

Control* InputFocus::next(const ControlRegistry& window, const Control* from, bool back) {
    const auto& all = window.all();
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    auto at = std::find(all.begin(), all.end(), from);
    std::ptrdiff_t start = at == all.end() ? (back ? n : -1) : at - all.begin();
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        std::ptrdiff_t i = ((start + (back ? -step : step)) % n + n) % n;
        if (all[i] != from && canFocus(*all[i])) return all[i];
    }
    return nullptr;
}

void InputFocus::hold(Control& c, Button b) {
    if (pressed_ != &c) held_[0] = held_[1] = 0;
    pressed_ = &c;
    ++held_[static_cast<int>(b)];
}

void InputFocus::mousePress(Control& c, Button b) {
    focus(c);
    hold(c, b);
    inDouble_ = false;
    if (c.MouseDown) c.MouseDown();
}

void InputFocus::mouseRelease(Control& c, bool over, Button b) {
    // Click only where this button was pressed on this control, and not at the end of a double
    // click.
    const bool held = pressed_ == &c && held_[static_cast<int>(b)] > 0;
    const bool click = held && !inDouble_ && over;
    if (held && --held_[static_cast<int>(b)] == 0 && held_[0] + held_[1] == 0) pressed_ = nullptr, inDouble_ = false;
    if (c.MouseUp) c.MouseUp();
    if (click && (b == Button::Primary || !primaryOnly(c))) clicked(c);
}

void InputFocus::mouseDoubleClick(Control& c, Button b) {
    if (!c.DblClick) {  // no double-click handler: a second press
        mousePress(c, b);
        return;
    }
    hold(c, b);
    inDouble_ = true;
    c.DblClick();
}

void InputFocus::pressLost() {
    Control* c = pressed_;
    for (Button b : {Button::Primary, Button::Other})
        while (c && pressed_ == c && held_[static_cast<int>(b)] > 0) mouseRelease(*c, false, b);
}

void InputFocus::key(Key k) {
    if (k == Key::Tab || k == Key::BackTab) {
        const ControlRegistry* window = active();
        if (!window) return;
        const Control* from = focused_ && focused_->window() == window ? focused_ : nullptr;
        if (Control* to = next(*window, from, k == Key::BackTab)) focus(*to);
        return;
    }
    if (!focused_ || !focused_->visible()) return;
    Control& c = *focused_;
    if (c.kind() == ControlKind::Button) {
        if (c.Click) c.Click();  // the space bar or Enter
    } else if (k == Key::Space && primaryOnly(c)) {
        clicked(c);
    }
}

// A click on a check box toggles it, on an option button selects it, before Click is reported.
void InputFocus::clicked(Control& c) {
    if (c.kind() == ControlKind::CheckBox) toggle(static_cast<CheckBox&>(c));
    else if (c.kind() == ControlKind::OptionButton) static_cast<OptionButton&>(c).select();
    if (c.Click) c.Click();
}

void InputFocus::toggle(CheckBox& box) { box.setValue(box.value() ? 0 : 1); }
