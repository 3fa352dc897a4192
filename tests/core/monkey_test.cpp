#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "panel/panel.h"

namespace {

// Walks the menu tree depth first. An item without a click handler is only a heading: it is left
// out, but its children are still visited.
std::vector<std::string> leaves(const std::vector<Panel::MenuItem>& items) {
    std::vector<std::string> out;
    for (const auto& m : items) {
        if (m.click) out.push_back(m.name);
        for (auto& n : leaves(m.items)) out.push_back(n);
    }
    return out;
}

// What a trainee can work: the shown controls of the open windows that take the mouse.
std::vector<Control*> workable(Panel& p) {
    // Collected anew at each call, since menus and closings change what is shown. A closed window
    // gives null from peek and adds nothing.
    std::vector<Control*> out;
    auto add = [&](WindowModel* m) {
        if (!m) return;
        for (Control* c : m->controls.all())
            if (c->visible() && c->takesFocus()) out.push_back(c);
    };
    add(p.crb.window.peek());
    add(p.dz2.window.peek());
    return out;
}

// The panel keeps its rules whatever is clicked, in whatever order.
void checkInvariants(Panel& p, int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_GE(p.crb.intKT, 0);
    EXPECT_LE(p.crb.intKT, 2);
    EXPECT_GE(p.dz2.int1RV, 0);
    EXPECT_LE(p.dz2.int1RV, 2);
    // Timers live with their windows.
    if (!p.crb.window.isOpen() && !p.dz2.window.isOpen()) {
        EXPECT_EQ(p.timers.nextDeadline(), -1);
    }
    // Flags hold true or false only.
    for (const auto& f : kCrbFields)
        if (f.flag) {
            EXPECT_TRUE((p.crb.*f.flag).raw() == 0 || (p.crb.*f.flag).raw() == -1) << f.name;
        }
    for (const auto& f : kDz2Fields)
        if (f.flag) {
            EXPECT_TRUE((p.dz2.*f.flag).raw() == 0 || (p.dz2.*f.flag).raw() == -1) << f.name;
        }
    // One focus, in the window in front: once a hidden control has passed it on, it is on a shown
    // control of the active window, and a window is active while one is open.
    p.input.settle();
    const ControlRegistry* crb = p.crb.window.isOpen() ? &p.crb.window.peek()->controls : nullptr;
    const ControlRegistry* dz2 = p.dz2.window.isOpen() ? &p.dz2.window.peek()->controls : nullptr;
    const ControlRegistry* active = p.input.active();
    EXPECT_EQ(active != nullptr, crb || dz2);
    EXPECT_TRUE(!active || active == crb || active == dz2);
    if (const Control* f = p.input.focused()) {
        EXPECT_EQ(f->window(), active) << f->name();
        EXPECT_TRUE(f->visible() && f->takesFocus()) << f->name();
    }
    // Every box shows a picture of its list.
    for (WindowModel* m : {static_cast<WindowModel*>(p.crb.window.peek()), static_cast<WindowModel*>(p.dz2.window.peek())})
        if (m)
            for (Control* c : m->controls.all())
                if (c->kind() == ControlKind::PictureBox) {
                    auto& b = static_cast<PictureBox&>(*c);
                    EXPECT_TRUE(b.picture() == 0 || b.list().has(b.picture())) << c->name();
                }
}

TEST(Monkey, RandomWorkNeverBreaksThePanel) {
    const auto menu = leaves(Panel::menuBar());
    for (unsigned seed : {1u, 2u, 3u}) {
        Panel p;
        p.start();
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        Control* held = nullptr;
        for (int step = 0; step < 4000; ++step) {
            int what = pick(100);
            if (held && what < 30) {
                p.input.mouseRelease(*held);
                held = nullptr;
            } else if (what < 40) {
                p.menu(menu[pick(static_cast<int>(menu.size()))]);
            } else if (what < 43) {
                if (held) p.input.mouseRelease(*held), held = nullptr;
                if (pick(2)) p.crb.window.close();
                else p.dz2.window.close();
            } else if (what < 55) {
                p.timers.wait(pick(3000));
            } else if (what < 62) {
                using K = InputFocus::Key;
                p.input.key(std::array{K::Tab, K::BackTab, K::Space, K::Enter}[pick(4)]);
            } else if (auto controls = workable(p); !controls.empty()) {
                Control* c = controls[pick(static_cast<int>(controls.size()))];
                if (c->kind() == ControlKind::Slider) {
                    auto& s = static_cast<Slider&>(*c);
                    p.input.focus(s);
                    s.setValue(s.min() + pick(s.max() - s.min() + 1));
                } else if (held) {
                    // one mouse: finish the press first
                } else if (what < 75) {
                    p.input.click(*c, pick(4) ? InputFocus::Button::Primary : InputFocus::Button::Other);
                } else if (what < 85) {
                    p.input.doubleClick(*c);
                } else {
                    p.input.mousePress(*c);
                    held = c;
                }
            }
            // A held control whose window closed is gone with it.
            if (held) {
                auto now = workable(p);
                if (std::find(now.begin(), now.end(), held) == now.end()) held = nullptr;
            }
            checkInvariants(p, step);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
