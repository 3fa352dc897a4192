#include <QCheckBox>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "panel/qt/main_window.h"

namespace {

// The ДЗ-2 window in the program, opened from its menu.
struct Dz2View : ::testing::Test {
    Panel panel;
    MainWindow window{panel};
    void SetUp() override {
        window.start();
        action("mnuComDZ2")->trigger();
        QApplication::processEvents();
    }
    QWidget* widget(const char* name) {
        return window.dz2Window() ? window.dz2Window()->findChild<QWidget*>(name) : nullptr;
    }
    QAction* action(const char* name) { return window.menuBar()->findChild<QAction*>(name); }
};

TEST_F(Dz2View, AFaultButtonActsWhileItIsHeld) {
    QWidget* button = widget("cmdKZ2I");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(static_cast<QPushButton*>(button)->text(), QString::fromUtf8("КЗ(2) I"));
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(panel.crb.blnKP);
    EXPECT_TRUE(panel.dz2.blnRS1);
    // The pointer leaves and comes back while the button is held: nothing more reaches the core.
    QTest::mouseMove(button, QPoint(-50, -50));
    QTest::mouseMove(button, QPoint(5, 5));
    EXPECT_TRUE(panel.crb.blnKP);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(panel.crb.blnKP);
    EXPECT_FALSE(panel.dz2.blnRS1);
}

TEST_F(Dz2View, JumpersShowWithTheMenuAndAClickShowsTheWire) {
    auto* box = static_cast<QCheckBox*>(widget("che1517"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    action("mnuRezNalPer")->trigger();
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(panel.dz2.frm().lin1517.visible());
    QTest::keyClick(box, Qt::Key_Space);  // the box has the focus from the click
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(panel.dz2.frm().lin1517.visible());
    action("mnuRezExp")->trigger();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(Dz2View, ToolTipsAndTheLabelTextReachTheWidgets) {
    EXPECT_EQ(widget("opt1")->toolTip(), QString::fromUtf8("Совместно"));
    EXPECT_EQ(widget("pic4RP")->toolTip(), QString::fromUtf8("4РП-выходное реле"));
    auto* label = widget("Label1(1)");
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->width(), 45 / 15);
}

}  // namespace
