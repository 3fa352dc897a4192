#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

#include "panel/qt/main_window.h"

namespace {

// Random work with the real widgets: presses, clicks and double clicks with any button, keys,
// menu items and closed windows in any order. The program survives it, every widget keeps
// mirroring its control, and the keyboard focus stays the core's.
TEST(MonkeyView, RandomClicksOnTheWidgets) {
    Panel panel;
    MainWindow window(panel);
    window.start();
    std::vector<QAction*> actions;
    for (QAction* a : window.menuBar()->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->menu()) actions.push_back(a);
    ASSERT_FALSE(actions.empty());
    std::mt19937 rng(7);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int step = 0; step < 1500; ++step) {
        int what = pick(100);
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
        } else if (what < 35) {
            const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,
                                    Qt::Key_Return, Qt::Key_Down,    Qt::Key_Up};
            if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, keys[pick(6)]);
        } else if (!widgets.empty()) {
            QWidget* w = widgets[pick(static_cast<int>(widgets.size()))];
            QPoint at(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
            if (what < 45) QTest::mouseClick(w, pick(2) ? Qt::RightButton : Qt::MiddleButton, {}, at);
            else if (what < 70) QTest::mouseClick(w, Qt::LeftButton, {}, at);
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
            ASSERT_EQ(set != nullptr, view != nullptr) << "step " << step;
            if (!set) continue;
            for (Control* c : set->controls.all()) {
                if (c->kind() == ControlKind::Line || c->kind() == ControlKind::Timer) continue;
                QWidget* w = view->findChild<QWidget*>(QString::fromStdString(c->name()));
                ASSERT_NE(w, nullptr) << c->name();
                ASSERT_EQ(w->isVisibleTo(view), c->visible()) << c->name() << " step " << step;
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
                    const bool on = c->kind() == ControlKind::CheckBox ? static_cast<CheckBox*>(c)->value() != 0
                                                                       : static_cast<OptionButton*>(c)->value();
                    ASSERT_EQ(b->isChecked(), on) << c->name() << " step " << step;
                }
            }
        }
        // One focus: the keyboard's is the core's.
        if (const Control* f = panel.input.focused()) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "step " << step;
            ASSERT_EQ(focus->objectName().toStdString(), f->name()) << "step " << step;
            ASSERT_EQ(window.workspace()->activeSubWindow(), focus->parentWidget()->parentWidget()) << "step " << step;
        }
    }
}

}  // namespace
