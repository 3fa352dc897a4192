#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "panel/qt/main_window.h"
#include "pictures/pictures.h"

namespace {

// The program as it starts, with real widgets on the offscreen platform.
struct CrbView : ::testing::Test {
    Panel panel;
    MainWindow window{panel};
    void SetUp() override {
        window.start();
        QApplication::processEvents();
    }
    QWidget* widget(const char* name) {
        return window.crbWindow() ? window.crbWindow()->findChild<QWidget*>(name) : nullptr;
    }
    QAction* action(const char* name) { return window.menuBar()->findChild<QAction*>(name); }
    static void save(QWidget* w, const QString& name) {
        QString dir = qEnvironmentVariable("EPZ_SHOTS");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        w->grab().save(dir + "/" + name);
    }
};

TEST_F(CrbView, OpensMaximisedWithTheCrbWindowAtItsPlace) {
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ЭПЗ-1636"));
    EXPECT_TRUE(window.isMaximized());
    ASSERT_NE(window.crbWindow(), nullptr);
    EXPECT_EQ(window.crbWindow()->windowTitle(), QString::fromUtf8("КРБ-126"));
    EXPECT_FALSE(window.crbWindow()->isMaximized());
    EXPECT_EQ(window.crbWindow()->pos(), QPoint(11, 30));
    EXPECT_EQ(window.crbView()->size(), QSize(827, 481));
    EXPECT_FALSE(window.crbWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
    QWidget* av = widget("picAV(0)");
    ASSERT_NE(av, nullptr);
    EXPECT_EQ(av->geometry(), QRect(-2, 8, 38, 38));
    save(window.crbView(), "crb-reset.png");
}

TEST_F(CrbView, AClickOnAvPowersTheSetAndADoubleClickResetsIt) {
    QTest::mouseClick(widget("picAV(0)"), Qt::LeftButton);
    EXPECT_TRUE(panel.crb.blnAV);
    EXPECT_TRUE(panel.crb.blnK1);
    EXPECT_EQ(panel.crb.frm().picAV[0].picture(), 3);
    save(window.crbView(), "crb-supply-on.png");
    // The widget shows exactly the picture of the model.
    QImage shown = widget("picAV(0)")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, pictures::crb(3).convertToFormat(QImage::Format_RGB32));
    QTest::mouseDClick(widget("picAV(1)"), Qt::LeftButton);
    EXPECT_FALSE(panel.crb.blnAV);
    EXPECT_EQ(panel.crb.frm().picAV[0].picture(), 4);
    EXPECT_EQ(panel.crb.frm().background(), 12);
}

TEST_F(CrbView, ClosingStopsTheTimersAndTheMenuReopensInTheResetLook) {
    QTest::mouseClick(widget("picAV(0)"), Qt::LeftButton);
    QTest::mousePress(widget("picKP(0)"), Qt::LeftButton);
    EXPECT_GE(panel.timers.nextDeadline(), 0);
    window.crbWindow()->close();
    QApplication::processEvents();
    EXPECT_FALSE(panel.crb.window.isOpen());
    EXPECT_EQ(window.crbWindow(), nullptr);
    EXPECT_EQ(panel.timers.nextDeadline(), -1);
    EXPECT_TRUE(window.workspace()->subWindowList().isEmpty());

    action("mnuComCrb126")->trigger();
    ASSERT_NE(window.crbWindow(), nullptr);
    EXPECT_FALSE(panel.crb.blnAV);
    EXPECT_EQ(panel.crb.frm().picK1[0].picture(), 5);
    EXPECT_EQ(panel.timers.nextDeadline(), -1);
}

TEST_F(CrbView, TheSliderHidesWhenACoilIsClicked) {
    action("mnuTlsKT")->trigger();
    auto* slider = window.crbWindow()->findChild<QSlider*>("KTSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->isVisible());
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 5, slider->height() / 2));
    EXPECT_TRUE(slider->isVisible());
    EXPECT_EQ(panel.input.focused(), &panel.crb.frm().KTSlider);
    QTest::mouseClick(widget("picK3"), Qt::LeftButton);
    EXPECT_FALSE(slider->isVisible());
    EXPECT_FALSE(panel.crb.frm().KTSlider.visible());
}

TEST_F(CrbView, APassThatChangesNothingLeavesEveryRevision) {
    QTest::mouseClick(widget("picAV(0)"), Qt::LeftButton);
    std::vector<unsigned> before;
    for (Control* c : panel.crb.frm().controls.all()) before.push_back(c->revision());
    QTest::mouseClick(widget("picAV(0)"), Qt::LeftButton);
    std::vector<unsigned> after;
    for (Control* c : panel.crb.frm().controls.all()) after.push_back(c->revision());
    EXPECT_EQ(before, after);
}

}  // namespace

namespace {

TEST_F(CrbView, TheDz2WindowOpensMaximisedAndTheCrbWindowStaysAsItIs) {
    action("mnuComDZ2")->trigger();
    QApplication::processEvents();
    ASSERT_NE(window.dz2Window(), nullptr);
    EXPECT_TRUE(window.dz2Window()->isMaximized());
    ASSERT_NE(window.crbWindow(), nullptr);
    EXPECT_FALSE(window.crbWindow()->isMaximized());
    save(&window, "main-dz2.png");
    // "Комплект" / "КРБ-126" brings the open КРБ-126 window to the front, still not maximised,
    // and changes nothing in the set.
    panel.crb.picAV_Click(0);
    action("mnuComCrb126")->trigger();
    EXPECT_EQ(window.workspace()->activeSubWindow(), window.crbWindow());
    EXPECT_FALSE(window.crbWindow()->isMaximized());
    EXPECT_TRUE(window.dz2Window()->isMaximized());
    EXPECT_TRUE(panel.crb.blnAV);
    save(&window, "main-crb-front.png");
    // The ДЗ-2 window closed with its control box: the core closes it and its timers stop.
    window.dz2Window()->close();
    QApplication::processEvents();
    EXPECT_FALSE(panel.dz2.window.isOpen());
    EXPECT_EQ(window.dz2Window(), nullptr);
}

}  // namespace

namespace {

// The real clock drives the queue: K3 drops out no sooner than its 400 ms after the KP press.
TEST_F(CrbView, TheRealClockRunsTheDropOutDelay) {
    QTest::mouseClick(widget("picAV(0)"), Qt::LeftButton);
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(widget("picKP(0)"), Qt::LeftButton);
    ASSERT_TRUE(panel.crb.blnK3);
    while (panel.crb.blnK3 && clock.elapsed() < 5000) QTest::qWait(5);
    EXPECT_FALSE(panel.crb.blnK3);
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(panel.crb.frm().picK3.picture(), 6);
    QTest::mouseRelease(widget("picKP(0)"), Qt::LeftButton);
}

}  // namespace

namespace {

// The КРБ-126 window has no maximise: a double click on its caption leaves it as it is, and
// choosing the ДЗ-2 window, which opens maximised, does not maximise it either.
TEST_F(CrbView, TheCrbWindowIsNeverMaximised) {
    QMdiSubWindow* sub = window.crbWindow();
    QSize before = sub->size();
    QTest::mouseDClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 2, 8));
    QApplication::processEvents();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->size(), before);
    for (QAction* a : sub->systemMenu()->actions())
        if (a->text().contains("Max")) {
            EXPECT_FALSE(a->isVisible() && a->isEnabled()) << a->text().toStdString();
        }
}

}  // namespace

namespace {

// The pointer at `from`, the left button pressed there, moved with the button held and released at `to`.
void drag(QWidget* w, QPoint from, QPoint to) {
    auto send = [w](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);  // the pointer comes to rest on the grip
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}

// Dragging a corner or a border of the КРБ-126 frame leaves it as it is: the same frame, the
// diagram from the top-left corner of its client area, and no "Size" in its system menu.
TEST_F(CrbView, TheBorderDoesNotResizeTheCrbWindow) {
    QMdiSubWindow* sub = window.crbWindow();
    const QRect frame = sub->geometry();
    const QImage before = sub->grab().toImage();
    for (QPoint grip : {QPoint(sub->width() - 2, sub->height() - 2), QPoint(sub->width() - 2, sub->height() / 2),
                        QPoint(sub->width() / 2, sub->height() - 2), QPoint(1, 1)}) {
        drag(sub, grip, grip + QPoint(150, 120));
        EXPECT_EQ(sub->geometry(), frame);
    }
    EXPECT_EQ(window.crbView()->size(), QSize(827, 481));
    EXPECT_EQ(sub->grab().toImage(), before);
    for (QAction* a : sub->systemMenu()->actions())
        if (a->text().remove('&') == "Size") {
            EXPECT_FALSE(a->isVisible() && a->isEnabled());
        }
}

}  // namespace
