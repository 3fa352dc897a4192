#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel.h"

namespace {

std::string focusName(const Panel& p) { return p.input.focused() ? p.input.focused()->name() : "none"; }

TEST(FocusOrder, TabGoesRoundTheShownControlsOfTheCrbWindowInItsOrder) {
    Panel p;
    p.start();
    const std::vector<std::string> order = {
        "Command1",   "picK1(0)",   "picK1(1)",   "picK3",      "picAV(0)",   "picAV(1)",   "picKT",
        "picKP(0)",   "picCon1(4)", "picKP(1)",   "picCon1(0)", "picCon1(1)", "picCon1(2)", "picCon1(3)",
        "picCon3(0)", "picCon3(1)", "picConT(0)", "picConT(1)", "picConT(2)", "KTSlider"};
    // A window that opens gives the focus to the first control of its order.
    EXPECT_EQ(focusName(p), order.front());
    // The slider is hidden: Tab passes it by, round to the first control again.
    for (std::size_t i = 1; i <= order.size() - 1; ++i) {
        p.input.key(InputFocus::Key::Tab);
        EXPECT_EQ(focusName(p), order[i % (order.size() - 1)]) << "Tab " << i;
    }
    // Shown, it is the last stop; Shift+Tab goes back round the same way.
    p.menu("mnuTlsKT");
    for (std::size_t i = order.size(); i-- > 0;) {
        p.input.key(InputFocus::Key::BackTab);
        EXPECT_EQ(focusName(p), order[i]) << "Shift+Tab to " << order[i];
    }
    // Tab away from the slider is its LostFocus: it hides (it hid when Shift+Tab left it, too).
    EXPECT_FALSE(p.crb.frm().KTSlider.visible());
    p.menu("mnuTlsKT");
    for (std::size_t i = 0; i < order.size() - 1; ++i) p.input.key(InputFocus::Key::Tab);
    ASSERT_EQ(focusName(p), "KTSlider");
    p.input.key(InputFocus::Key::Tab);
    EXPECT_EQ(focusName(p), "Command1");
    EXPECT_FALSE(p.crb.frm().KTSlider.visible());
}

TEST(FocusOrder, TheDz2WindowGoesInTheOrderOfItsModel) {
    Panel p;
    p.start();
    p.menu("mnuComDZ2");
    std::vector<std::string> shown;
    for (Control* c : p.dz2.frm().controls.all())
        if (c->takesFocus() && c->visible()) shown.push_back(c->name());
    ASSERT_EQ(shown.front(), "picAV(0)");
    EXPECT_EQ(focusName(p), "picAV(0)");
    for (std::size_t i = 1; i <= shown.size(); ++i) {
        p.input.key(InputFocus::Key::Tab);
        EXPECT_EQ(focusName(p), shown[i % shown.size()]);
    }
}

// Whatever brings a window forward moves the focus into it: to the control that last had it
// there, or to the first of its order; closing the active window brings the other one forward.
TEST(FocusWindows, TheFocusFollowsTheWindowInFront) {
    Panel p;
    p.start();
    auto crb = [&] { return &p.crb.frm().controls; };
    auto dz2 = [&] { return &p.dz2.frm().controls; };
    struct Step {
        const char* what;
        void (*act)(Panel&);
        bool crbActive;
        const char* focus;
    } steps[] = {
        {"ДЗ-2 opens, and opens КРБ-126 with it", [](Panel& p) { p.menu("mnuComDZ2"); }, false, "picAV(0)"},
        {"a press on a control of the window behind", [](Panel& p) { p.input.click(p.crb.frm().picK3); }, true,
         "picK3"},
        {"its menu item", [](Panel& p) { p.menu("mnuComDZ2"); }, false, "picAV(0)"},
        {"Tab there", [](Panel& p) { p.input.key(InputFocus::Key::Tab); }, false, "picAV(1)"},
        {"the other menu item: back to its last control", [](Panel& p) { p.menu("mnuComCrb126"); }, true, "picK3"},
        {"and back", [](Panel& p) { p.menu("mnuComDZ2"); }, false, "picAV(1)"},
        {"the active window closes", [](Panel& p) { p.dz2.window.close(); }, true, "picK3"},
        {"and opens again, in front", [](Panel& p) { p.menu("mnuComDZ2"); }, false, "picAV(0)"},
        {"КРБ-126 closes behind it", [](Panel& p) { p.crb.window.close(); }, false, "picAV(0)"},
        {"its next pass opens it, in front", [](Panel& p) { p.timers.wait(140); }, true, "Command1"},
    };
    for (const auto& s : steps) {
        s.act(p);
        EXPECT_EQ(p.input.active(), s.crbActive ? crb() : dz2()) << s.what;
        EXPECT_EQ(focusName(p), s.focus) << s.what;
    }
    p.dz2.window.close();
    p.crb.window.close();
    EXPECT_EQ(p.input.active(), nullptr);
    EXPECT_EQ(focusName(p), "none");
}

TEST(FocusWindows, TheSliderLosesTheFocusToAnotherWindow) {
    Panel p;
    p.start();
    p.menu("mnuTlsKT");
    p.input.focus(p.crb.frm().KTSlider);
    p.menu("mnuComDZ2");
    EXPECT_FALSE(p.crb.frm().KTSlider.visible());
}

}  // namespace
