#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "panel/qt/main_window.h"

namespace {

// The program with both set windows open, ДЗ-2 in front and maximised, as "Комплект" / "ДЗ-2"
// leaves it.
struct FocusView : ::testing::Test {
    Panel panel;
    MainWindow window{panel};
    void SetUp() override {
        window.start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        menu("mnuComDZ2");
    }
    void menu(const char* name) {
        window.menuBar()->findChild<QAction*>(name)->trigger();
        QApplication::processEvents();
    }
    QWidget* crb(const char* name) { return window.crbWindow()->findChild<QWidget*>(name); }
    QWidget* dz2(const char* name) { return window.dz2Window()->findChild<QWidget*>(name); }
    void wait(int ms) {
        window.dispatcher().run([&] { panel.timers.wait(ms); });
        QApplication::processEvents();
    }
    QMdiSubWindow* subOf(const ControlRegistry* w) {
        if (panel.crb.window.isOpen() && w == &panel.crb.window.peek()->controls) return window.crbWindow();
        if (panel.dz2.window.isOpen() && w == &panel.dz2.window.peek()->controls) return window.dz2Window();
        return nullptr;
    }
    // The window in front, the workspace's active child and the keyboard focus are one: the
    // core's active window and focused control.
    void expectOneTruth(QMdiSubWindow* want, const char* focusName) {
        QApplication::processEvents();
        const Control* f = panel.input.focused();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->name(), focusName);
        EXPECT_EQ(subOf(panel.input.active()), want);
        EXPECT_EQ(subOf(f->window()), want);
        EXPECT_EQ(window.workspace()->activeSubWindow(), want);
        EXPECT_EQ(window.workspace()->subWindowList(QMdiArea::StackingOrder).last(), want);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName().toStdString(), focusName);
        EXPECT_TRUE(want->isAncestorOf(focus));
    }
    // Jumpers for a zone II fault through 1РВ, the supply on, and "КЗ(2) I" held with the right
    // button until 2РУ drops its flag: the reset button shows.
    void dropTheFlagOf2RU() {
        menu("mnuRezNalPer");
        for (const char* name : {"Check5", "Check2", "che1719", "picN1", "picN4", "picAV(0)"})
            QTest::mouseClick(dz2(name), Qt::LeftButton);
        QTest::mousePress(dz2("cmdKZ2I"), Qt::RightButton);
        ASSERT_TRUE(panel.crb.blnKP);
        wait(2000);
        QTest::mouseRelease(dz2("cmdKZ2I"), Qt::RightButton);
        ASSERT_FALSE(panel.crb.blnKP);
        ASSERT_TRUE(panel.dz2.frm().blin2.visible());
        ASSERT_TRUE(panel.dz2.frm().cmdBlin.visible());
    }
    void untilKtOperates() {
        for (int i = 0; i < 40 && panel.crb.intKT != 2; ++i) wait(100);
        ASSERT_EQ(panel.crb.intKT, 2);
    }
    // The user switches to another program and back.
    void switchAwayAndBack() {
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }
};

TEST_F(FocusView, TheWindowBroughtForwardStaysInFront) {
    expectOneTruth(window.dz2Window(), "picAV(0)");
    menu("mnuRezNalPer");
    QTest::mouseClick(dz2("che1517"), Qt::LeftButton);
    QTest::mouseClick(dz2("che1517"), Qt::LeftButton);
    expectOneTruth(window.dz2Window(), "che1517");
    // Closed with its control box, the КРБ-126 window opens again at the next ДЗ-2 pass, in front.
    window.crbWindow()->close();
    QApplication::processEvents();
    wait(140);
    ASSERT_NE(window.crbWindow(), nullptr);
    expectOneTruth(window.crbWindow(), "Command1");
    menu("mnuComCrb126");
    expectOneTruth(window.crbWindow(), "Command1");
    switchAwayAndBack();
    expectOneTruth(window.crbWindow(), "Command1");
    window.showMinimized();
    QApplication::processEvents();
    window.showMaximized();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    expectOneTruth(window.crbWindow(), "Command1");
}

TEST_F(FocusView, EveryWayOfBringingAWindowForwardMovesTheFocusIntoIt) {
    window.dz2Window()->showNormal();  // restored, both windows can be clicked
    QApplication::processEvents();
    struct Case {
        const char* what;
        std::function<void(FocusView&)> act;
        bool crbInFront;
        const char* focus;
    } cases[] = {
        {"its menu item", [](FocusView& t) { t.menu("mnuComCrb126"); }, true, "Command1"},
        {"its menu item again", [](FocusView& t) { t.menu("mnuComDZ2"); }, false, "picAV(0)"},
        {"a click on a control", [](FocusView& t) { QTest::mouseClick(t.crb("picK3"), Qt::LeftButton); }, true,
         "picK3"},
        {"a click on the title bar",
         [](FocusView& t) { QTest::mouseClick(t.window.dz2Window(), Qt::LeftButton, {}, QPoint(100, 10)); }, false,
         "picAV(0)"},
        {"back to the control that last had the focus there",
         [](FocusView& t) { QTest::mouseClick(t.window.crbWindow(), Qt::LeftButton, {}, QPoint(100, 10)); }, true,
         "picK3"},
        {"and after another program", [](FocusView& t) { t.switchAwayAndBack(); }, true, "picK3"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.act(*this);
        expectOneTruth(k.crbInFront ? window.crbWindow() : window.dz2Window(), k.focus);
    }
}

TEST_F(FocusView, TabMovesTheFocusShownByTheStyle) {
    menu("mnuComCrb126");
    QWidget* stop = crb("Command1");
    const QImage before = stop->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    expectOneTruth(window.crbWindow(), "picK1(0)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    expectOneTruth(window.crbWindow(), "Command1");
    EXPECT_NE(stop->grab().toImage(), before);  // the focus frame, which a click does not show
    // Shift+Tab from the first control wraps round to the last shown one.
    QTest::keyClick(stop, Qt::Key_Tab, Qt::ShiftModifier);
    expectOneTruth(window.crbWindow(), "picConT(2)");
}

TEST_F(FocusView, TheKeyboardClicksTheFocusedButtonAndTogglesTheFocusedBox) {
    // A dropped target flag shows the reset button.
    dropTheFlagOf2RU();
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    expectOneTruth(window.dz2Window(), "cmdBlin");  // back from "КЗ(2) I" over "КЗ(2) II" and "КЗ(1)"
    QTest::keyClick(dz2("cmdBlin"), Qt::Key_Space);
    EXPECT_FALSE(panel.dz2.frm().blin2.visible());
    // The button hid itself with the flags: the focus went on to the next control.
    expectOneTruth(window.dz2Window(), "cmdKZ1");
    QTest::keyClick(dz2("Check5"), Qt::Key_Space, {}, -1);
    QTest::mouseClick(dz2("Check5"), Qt::LeftButton);
    QTest::keyClick(dz2("Check5"), Qt::Key_Space);
    EXPECT_EQ(panel.dz2.frm().Check5.value(), 1);  // checked for the fault, then twice toggled
    EXPECT_TRUE(static_cast<QCheckBox*>(dz2("Check5"))->isChecked());
    // An arrow key moves the focus on from an option button; the space bar selects.
    QTest::mouseClick(dz2("opt1"), Qt::LeftButton);
    QTest::keyClick(dz2("opt1"), Qt::Key_Down);
    expectOneTruth(window.dz2Window(), "opt2");
    EXPECT_TRUE(panel.dz2.frm().opt1.value());
    EXPECT_TRUE(static_cast<QRadioButton*>(dz2("opt1"))->isChecked());
    QTest::keyClick(dz2("opt2"), Qt::Key_Space);
    EXPECT_TRUE(panel.dz2.frm().opt2.value());
    EXPECT_TRUE(static_cast<QRadioButton*>(dz2("opt2"))->isChecked());

    // "Стоп" on Enter, with KT operated.
    menu("mnuComCrb126");
    QTest::mouseClick(crb("picAV(0)"), Qt::LeftButton);
    QTest::mousePress(crb("picKP(0)"), Qt::LeftButton);
    untilKtOperates();
    // Back from the KP contact over picKT, both AV poles, K3, K2 and K1 to "Стоп".
    for (int i = 0; i < 7; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    expectOneTruth(window.crbWindow(), "Command1");
    QTest::keyClick(crb("Command1"), Qt::Key_Return);
    EXPECT_EQ(panel.crb.intKT, 0);
}

// Check boxes, option buttons and command buttons click with the primary button alone; the
// mouse handlers of a fault button and the clicks of a picture box take any button.
TEST_F(FocusView, OnlyTheLeftButtonClicksButtonsAndBoxes) {
    dropTheFlagOf2RU();
    struct Case {
        const char* name;
        std::function<bool(Panel&)> changed;
    } cases[] = {
        {"che1517", [](Panel& p) { return p.dz2.frm().che1517.value() == 1; }},
        {"opt2", [](Panel& p) { return p.dz2.frm().opt2.value(); }},
        {"cmdBlin", [](Panel& p) { return !p.dz2.frm().blin2.visible(); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (auto button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(dz2(k.name), button);
            QTest::mouseDClick(dz2(k.name), button);
            EXPECT_FALSE(k.changed(panel));
        }
        QTest::mouseClick(dz2(k.name), Qt::LeftButton);
        EXPECT_TRUE(k.changed(panel));
    }
    EXPECT_TRUE(static_cast<QRadioButton*>(dz2("opt2"))->isChecked());

    menu("mnuComCrb126");
    QTest::mouseClick(crb("picAV(0)"), Qt::RightButton);
    QTest::mousePress(crb("picKP(0)"), Qt::MiddleButton);
    untilKtOperates();
    QTest::mouseClick(crb("Command1"), Qt::RightButton);
    EXPECT_EQ(panel.crb.intKT, 2);
    QTest::mouseClick(crb("Command1"), Qt::LeftButton);
    EXPECT_EQ(panel.crb.intKT, 0);
}

// Restored, the main window's client area below the menu bar is 4680 x 3195 twips.
TEST_F(FocusView, TheRestoredMainWindowHasItsClientAreaBelowTheMenuBar) {
    window.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window.centralWidget()->size(), QSize(312, 213));
}

// A window is active and shown in front whatever its state; minimised, its bar holds the keyboard
// focus, which keeps its place through every activation of the main window.
TEST_F(FocusView, TheActiveWindowStaysActiveInEveryStateThroughEveryActivationOfTheMainWindow) {
    enum State { Normal, Minimised, Maximised };
    const auto apply = [](QMdiSubWindow* sub, State s) {
        if (s == Minimised) sub->showMinimized();
        else if (s == Maximised) sub->showMaximized();
        else sub->showNormal();
        QApplication::processEvents();
    };
    struct Way {
        const char* what;
        std::function<void(FocusView&)> act;
    } ways[] = {
        {"another program and back", [](FocusView& t) { t.switchAwayAndBack(); }},
        {"the main window minimised and restored",
         [](FocusView& t) {
             t.window.showMinimized();
             QApplication::processEvents();
             t.window.showMaximized();
             t.window.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
         }},
        {"twice", [](FocusView& t) {
             t.switchAwayAndBack();
             t.switchAwayAndBack();
         }},
    };
    for (bool crbActive : {true, false})
        for (State crbState : {Normal, Minimised})
            for (State dz2State : {Maximised, Normal, Minimised}) {
                SCOPED_TRACE(testing::Message() << (crbActive ? "КРБ-126" : "ДЗ-2") << " active, КРБ-126 state "
                                                << crbState << ", ДЗ-2 state " << dz2State);
                QMdiSubWindow* const active = crbActive ? window.crbWindow() : window.dz2Window();
                QMdiSubWindow* const other = crbActive ? window.dz2Window() : window.crbWindow();
                apply(window.crbWindow(), Normal);
                apply(window.dz2Window(), Normal);
                apply(other, crbActive ? dz2State : crbState);
                QTest::mouseClick(crbActive ? crb("picK3") : dz2("picN1"), Qt::LeftButton);
                apply(active, crbActive ? crbState : dz2State);
                const char* focus = crbActive ? "picK3" : "picN1";
                const auto expectHeld = [&] {
                    QApplication::processEvents();
                    ASSERT_NE(panel.input.focused(), nullptr);
                    EXPECT_EQ(panel.input.focused()->name(), focus);
                    EXPECT_EQ(subOf(panel.input.active()), active);
                    EXPECT_EQ(window.workspace()->activeSubWindow(), active);
                    if (active->isMinimized()) {
                        EXPECT_EQ(QApplication::focusWidget(), active);
                    } else {
                        expectOneTruth(active, focus);
                    }
                };
                expectHeld();
                for (const Way& way : ways) {
                    SCOPED_TRACE(way.what);
                    way.act(*this);
                    expectHeld();
                }
            }
}

// "Комплект" shows a minimised window again, in its normal state, and changes nothing else.
TEST_F(FocusView, TheMenuShowsAMinimisedWindowInItsNormalState) {
    struct Case {
        const char* item;
        std::function<QMdiSubWindow*(FocusView&)> sub;
        const char* focus;
    } cases[] = {
        {"mnuComCrb126", [](FocusView& t) { return t.window.crbWindow(); }, "Command1"},
        {"mnuComDZ2", [](FocusView& t) { return t.window.dz2Window(); }, "picAV(0)"},
    };
    QTest::mouseClick(dz2("picAV(0)"), Qt::LeftButton);  // the supply on: K1 picks up
    for (const auto& k : cases) {
        SCOPED_TRACE(k.item);
        const bool k1 = panel.crb.blnK1;
        const int rp = panel.dz2.frm().tim1RP.Interval();
        for (bool otherMinimised : {false, true}) {
            for (QMdiSubWindow* s : {window.crbWindow(), window.dz2Window()}) s->showMinimized();
            if (!otherMinimised) (k.sub(*this) == window.crbWindow() ? window.dz2Window() : window.crbWindow())->showMaximized();
            QApplication::processEvents();
            menu(k.item);
            QMdiSubWindow* sub = k.sub(*this);
            EXPECT_FALSE(sub->isMinimized());
            EXPECT_FALSE(sub->isMaximized());
            EXPECT_TRUE(sub->widget()->isVisible());
            expectOneTruth(sub, k.focus);
            EXPECT_EQ(panel.crb.blnK1, k1);
            EXPECT_EQ(panel.dz2.frm().tim1RP.Interval(), rp);
        }
    }
}

// While the active window is minimised, no key reaches its controls; restored, they work again.
TEST_F(FocusView, NoKeyWorksTheControlsOfAMinimisedWindow) {
    menu("mnuComCrb126");
    QTest::mouseClick(crb("picAV(0)"), Qt::LeftButton);
    QTest::mousePress(crb("picKP(0)"), Qt::LeftButton);
    untilKtOperates();
    QTest::mouseRelease(crb("picKP(0)"), Qt::LeftButton);
    QTest::mouseClick(crb("Command1"), Qt::RightButton);  // the focus on "Стоп", which it leaves alone
    ASSERT_EQ(panel.crb.intKT, 2);
    window.crbWindow()->showMinimized();
    QApplication::processEvents();
    for (auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    EXPECT_EQ(panel.crb.intKT, 2);
    EXPECT_EQ(panel.input.focused()->name(), "Command1");
    EXPECT_EQ(window.workspace()->activeSubWindow(), window.crbWindow());
    window.crbWindow()->showNormal();
    expectOneTruth(window.crbWindow(), "Command1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(panel.crb.intKT, 0);
}

// A set window's system menu is the platform's, in the program's language: no "Stay on Top",
// and what it has shows only where the window allows it.
TEST_F(FocusView, TheSystemMenuIsThePlatformsInRussian) {
    menu("mnuComCrb126");
    struct Case {
        QMdiSubWindow* sub;
        QStringList shown;
    } cases[] = {
        {window.crbWindow(), {"&Восстановить", "&Переместить", "&Свернуть", "", "&Закрыть"}},
        {window.dz2Window(), {"&Восстановить", "&Переместить", "&Размер", "&Свернуть", "Р&аспахнуть", "", "&Закрыть"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sub->objectName().toStdString());
        k.sub->showNormal();
        QApplication::processEvents();
        QStringList shown;
        for (QAction* a : k.sub->systemMenu()->actions()) {
            EXPECT_FALSE(a->isCheckable()) << a->text().toStdString();
            if (a->isVisible()) shown << a->text();
        }
        EXPECT_EQ(shown.join('|').toStdString(), k.shown.join('|').toStdString())
            << "(without Qt's Russian translation, qt6-translations-l10n, its items are English)";
    }
}

// A press that the window system ends (it takes the pointer away, hides the window, or the window
// that holds the pressed control closes) is released on its control at once; the release that
// may still come later ends nothing more.
TEST_F(FocusView, APressTheWindowSystemEndsIsReleasedOnItsControl) {
    struct Way {
        const char* what;
        std::function<void(FocusView&, QMdiSubWindow*)> act;
    } ways[] = {
        {"the main window deactivated",
         [](FocusView&, QMdiSubWindow*) {
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
        {"the main window minimised", [](FocusView& t, QMdiSubWindow*) { t.window.showMinimized(); }},
        {"the main window hidden", [](FocusView& t, QMdiSubWindow*) { t.window.hide(); }},
        {"the set window minimised", [](FocusView&, QMdiSubWindow* sub) { sub->showMinimized(); }},
        {"the set window closed", [](FocusView&, QMdiSubWindow* sub) { sub->close(); }},
    };
    struct Control {
        const char* name;
        bool crb;
    } controls[] = {{"cmdKZ2I", false}, {"picKP(0)", true}};
    for (const Way& way : ways)
        for (const Control& c : controls) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << way.what);
            window.showMaximized();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            menu(c.crb ? "mnuComCrb126" : "mnuComDZ2");
            QMdiSubWindow* sub = c.crb ? window.crbWindow() : window.dz2Window();
            sub->showNormal();
            QApplication::processEvents();
            QWidget* w = c.crb ? crb(c.name) : dz2(c.name);
            QTest::mousePress(w, Qt::LeftButton);
            ASSERT_TRUE(panel.crb.blnKP);
            way.act(*this, sub);
            QApplication::processEvents();
            EXPECT_FALSE(panel.crb.blnKP);
            EXPECT_EQ(panel.input.pressed(), nullptr);
            if (!c.crb) {
                EXPECT_FALSE(panel.dz2.blnRS1);
            }
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && panel.dz2.window.isOpen()) {
                EXPECT_FALSE(button->isDown());
            }
            // The user presses KP again while the first release is still on its way: that release
            // ends nothing, the second press holds.
            window.showMaximized();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            menu("mnuComCrb126");
            window.crbWindow()->showNormal();
            QApplication::processEvents();
            QTest::mousePress(crb("picKP(0)"), Qt::LeftButton);
            if (panel.dz2.window.isOpen()) QTest::mouseRelease(dz2("cmdKZ2I"), Qt::LeftButton);
            EXPECT_TRUE(panel.crb.blnKP);
            QTest::mouseRelease(crb("picKP(0)"), Qt::LeftButton);
            EXPECT_FALSE(panel.crb.blnKP);
            if (!panel.dz2.window.isOpen()) menu("mnuComDZ2");
        }
}

// A click is the press and the release of one button: a right click made while the left button
// is held leaves the left click to come.
TEST_F(FocusView, ALeftClickSurvivesARightClickInsideIt) {
    menu("mnuRezNalPer");
    QWidget* box = dz2("che1517");
    QTest::mousePress(box, Qt::LeftButton);
    QTest::mouseClick(box, Qt::RightButton);
    EXPECT_EQ(panel.dz2.frm().che1517.value(), 0);
    QTest::mouseRelease(box, Qt::LeftButton);
    EXPECT_EQ(panel.dz2.frm().che1517.value(), 1);
    EXPECT_TRUE(static_cast<QCheckBox*>(box)->isChecked());
}

}  // namespace
