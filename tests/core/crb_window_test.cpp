#include <gtest/gtest.h>

#include "panel/panel.h"

namespace {

// The window of the КРБ-126 set: it opens when something touches it, never on a flag write.
struct ClosedCrb : ::testing::Test {
    Panel p;  // nothing open: the program's start has not run
};

TEST_F(ClosedCrb, AFlagWriteDoesNotOpenTheWindow) {
    p.crb.blnAV = true;
    p.crb.blnKP = true;
    p.crb.intKT = 2;
    EXPECT_FALSE(p.crb.window.isOpen());
}

TEST_F(ClosedCrb, ALogicCallOpensItWithItsResetFirst) {
    p.crb.blnAV = true;  // as the ДЗ-2 supply switch does
    p.crb.blnKP = true;
    p.crb.Logic();
    ASSERT_TRUE(p.crb.window.isOpen());
    EXPECT_FALSE(p.crb.blnAV);          // the reset cleared it before the pass
    EXPECT_TRUE(p.crb.blnKP);           // the reset leaves KP alone
    EXPECT_EQ(p.crb.frm().picKP[0].picture(), 9);  // at rest although KP is operated
    EXPECT_EQ(p.crb.frm().picK1[0].picture(), 6);  // the pass drew the coils
    EXPECT_TRUE(p.crb.frm().TimerK31.Enabled());
}

TEST_F(ClosedCrb, AResetCallOpensItAndResetsOnceMoreWithTheSameResult) {
    p.crb.blnK1 = true;
    p.crb.intKT = 1;
    p.crb.St();
    ASSERT_TRUE(p.crb.window.isOpen());
    EXPECT_FALSE(p.crb.blnK1);
    EXPECT_EQ(p.crb.intKT, 0);
    EXPECT_EQ(p.crb.frm().background(), 12);
    EXPECT_FALSE(p.crb.frm().TimerKT1.Enabled());  // enabled at design, never ticks
    EXPECT_EQ(p.timers.nextDeadline(), -1);
}

TEST_F(ClosedCrb, TouchingAControlOpensIt) {
    p.crb.frm().TimerKT.setEnabled(false);
    EXPECT_TRUE(p.crb.window.isOpen());
    EXPECT_EQ(p.crb.frm().picAV[0].picture(), 4);
}

TEST(PictureBoxModel, AutoSizeTakesThePicturesSize) {
    TimerQueue q;
    FrmChildCrb f(q, {}, {}, {});
    f.picKT.setPicture(5);
    EXPECT_EQ(f.picKT.width(), 28 * 15);
    EXPECT_EQ(f.picKT.height(), 56 * 15);
    f.picConT[2].setPicture(8);  // fixed size: 8 pixels shorter than its picture
    EXPECT_EQ(f.picConT[2].height(), 360);
    EXPECT_EQ(f.picConT[2].left(), 3840);
}

}  // namespace
