/*
 * Feeds a seeded stream of menu triggers, window closes, waits and mouse events to a started main
 * window for 1500 steps. Each step gathers the visible widgets afresh, performs at most one
 * action, processes pending events, then compares both set windows with their models. The first
 * mismatch ends the test and reports the control or the step.
 */
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

#include "panel/qt/main_window.h"

namespace {

// Random work with the real widgets: presses, clicks, double clicks, menu items and closed
// windows in any order. The program survives it and every widget keeps mirroring its control.
TEST(MonkeyView, RandomClicksOnTheWidgets) {
    Panel panel;
    MainWindow window(panel);
    window.start();
    std::vector<QAction*> actions;
    for (QAction* a : window.menuBar()->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->menu()) actions.push_back(a);
    ASSERT_FALSE(actions.empty());
    // The fixed seed repeats the same draws with the same standard library, though the waits still
    // run on real time.
    std::mt19937 rng(7);
    // Returns 0 to n - 1, so n must be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int step = 0; step < 1500; ++step) {
        int what = pick(100);
        // Rebuilt each step, since a close or menu item in the step before may have destroyed or
        // hidden widgets.
        std::vector<QWidget*> widgets;
        for (SetView* v : {window.crbView(), window.dz2View()})
            if (v)
                for (QWidget* w : v->findChildren<QWidget*>())
                    if (w->isVisible() && !w->objectName().isEmpty()) widgets.push_back(w);
        if (what < 15) {
            actions[pick(static_cast<int>(actions.size()))]->trigger();
        } else if (what < 18) {
            if (QMdiSubWindow* sub = pick(2) ? window.crbWindow() : window.dz2Window()) sub->close();
        } else if (what < 25) {
            QTest::qWait(pick(20));
        } else if (!widgets.empty()) {
            QWidget* w = widgets[pick(static_cast<int>(widgets.size()))];
            // A zero width or height would otherwise ask for the range 0 to -1, which the
            // distribution does not allow.
            QPoint at(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
            if (what < 70) QTest::mouseClick(w, Qt::LeftButton, {}, at);
            else if (what < 85) QTest::mouseDClick(w, Qt::LeftButton, {}, at);
            else {
                QTest::mousePress(w, Qt::LeftButton, {}, at);
                QTest::qWait(pick(10));
                QTest::mouseRelease(w, Qt::LeftButton, {}, at);
            }
        }
        QApplication::processEvents();
        // Every shown set window mirrors its model.
        for (auto [set, view] : {std::pair<WindowModel*, SetView*>{panel.crb.window.peek(), window.crbView()},
                                 std::pair<WindowModel*, SetView*>{panel.dz2.window.peek(), window.dz2View()}}) {
            // Both must be open or both closed; past this check a non-null set also guarantees the
            // view used below.
            ASSERT_EQ(set != nullptr, view != nullptr) << "step " << step;
            if (!set) continue;
            for (Control* c : set->controls.all()) {
                if (c->kind() == ControlKind::Line || c->kind() == ControlKind::Timer) continue;
                QWidget* w = view->findChild<QWidget*>(QString::fromStdString(c->name()));
                ASSERT_NE(w, nullptr) << c->name();
                // Visibility is taken relative to the view, so a hidden or minimised window around
                // it does not count as a mismatch.
                ASSERT_EQ(w->isVisibleTo(view), c->visible()) << c->name() << " step " << step;
            }
        }
    }
}

}  // namespace
