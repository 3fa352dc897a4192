#include <gtest/gtest.h>

#include "panel/panel.h"

namespace {

// A panel with the ДЗ-2 window open and the jumper boxes shown.
struct Dz2 : ::testing::Test {
    Panel p;
    Dz2Set& d = p.dz2;
    void SetUp() override {
        p.start();
        p.menu("mnuComDZ2");
        p.menu("mnuRezNalPer");
    }
    FrmChildDZ2& w() { return d.frm(); }
};

// The indicator relays and 4РП, one run of Log4RP from a given state.
struct IndicatorCase {
    const char* what;
    void (*setUp)(Dz2State&);
    bool ru1, ru2, ru3, ru5, rp4;
};

void fedPoint23(Dz2State& s) {
    s.blnAV = true;
    s.blnD32 = true;
    s.bln1RP2 = true;
    s.blnN4 = true;
}

const IndicatorCase kIndicatorCases[] = {
    {"1РУ through jumper 23-25", [](Dz2State& s) { fedPoint23(s), s.bln2325 = true; }, true, false, false, false, true},
    {"1РУ through 43-44 and the K1 break contact",
     [](Dz2State& s) { fedPoint23(s), s.bln4344 = true; }, true, false, false, false, true},
    {"43-44 with K1 operated", [](Dz2State& s) { fedPoint23(s), s.bln4344 = true, s.bln1K = true; }, false, false,
     false, false, false},
    {"21-23 alone with 4РП released", [](Dz2State& s) { fedPoint23(s), s.bln2123 = true; }, false, false, false,
     false, false},
    {"21-23 alone with 4РП operated before the run",
     [](Dz2State& s) { fedPoint23(s), s.bln2123 = true, s.bln4RP = true; }, true, false, false, false, true},
    {"1РУ needs link Н4", [](Dz2State& s) { fedPoint23(s), s.bln2325 = true, s.blnN4 = false; }, false, false, false,
     false, false},
    {"3РУ through the second stage alone",
     [](Dz2State& s) { s.blnAV = true, s.bln1RV3 = true, s.blnN4 = true; }, false, false, true, false, true},
    {"3РУ without supply", [](Dz2State& s) { s.bln1RV3 = true, s.blnN4 = true; }, false, false, false, false, false},
    {"2РУ from point 37 through Н1 and the first stage",
     [](Dz2State& s) {
         s.blnAV = true, s.blnD39 = true, s.bln5RP = true, s.blnRS1 = true, s.blnN1 = true, s.bln1RV2 = true,
         s.blnN4 = true;
     },
     false, true, false, false, true},
    {"point 37 through 33-35 while the 1РП coil is not held",
     [](Dz2State& s) {
         s.blnAV = true, s.blnD39 = true, s.bln5RP = true, s.blnRS1 = true, s.bln3335 = true, s.bln1RV2 = true,
         s.blnN4 = true;
     },
     false, true, false, false, true},
    {"point 37 through 33-35 dead while the 1РП coil is held",
     [](Dz2State& s) {
         s.blnAV = true, s.blnD39 = true, s.bln5RP = true, s.blnRS1 = true, s.bln3335 = true, s.bln1RV2 = true,
         s.blnN4 = true, s.bln1RP1 = true;
     },
     false, false, false, false, false},
    {"5РУ needs no Н4",
     [](Dz2State& s) { s.blnAV = true, s.blnD47 = true, s.bln3RP = true, s.blnN2 = true, s.bln6RP = true; }, false,
     false, false, true, true},
    {"5РУ needs Н2", [](Dz2State& s) { s.blnAV = true, s.blnD47 = true, s.bln3RP = true, s.bln6RP = true; }, false,
     false, false, false, false},
    {"4РП holds through point 37",
     [](Dz2State& s) {
         s.blnAV = true, s.blnD39 = true, s.bln5RP = true, s.blnRS1 = true, s.bln3537 = true, s.bln4RP = true;
     },
     false, false, false, false, true},
    {"4РП released without supply", [](Dz2State& s) { s.bln4RP = true, s.bln2RU = true; }, false, false, false, false,
     false},
};

TEST_F(Dz2, IndicatorRelaysAndOutputRelay) {
    for (const auto& c : kIndicatorCases) {
        SCOPED_TRACE(c.what);
        Dz2State& s = d;
        s = Dz2State{};
        c.setUp(s);
        d.cmdBlin_Click();
        d.Log4RP();
        EXPECT_EQ(bool(d.bln1RU), c.ru1);
        EXPECT_EQ(bool(d.bln2RU), c.ru2);
        EXPECT_EQ(bool(d.bln3RU), c.ru3);
        EXPECT_EQ(bool(d.bln5RU), c.ru5);
        EXPECT_EQ(bool(d.bln4RP), c.rp4);
        EXPECT_EQ(w().blin1.visible(), c.ru1);
        EXPECT_EQ(w().blin2.visible(), c.ru2);
        EXPECT_EQ(w().blin3.visible(), c.ru3);
        EXPECT_EQ(w().blin5.visible(), c.ru5);
        EXPECT_EQ(w().cmdBlin.visible(), c.ru1 || c.ru2 || c.ru3 || c.ru5);
    }
}

// What each fault button writes at its press and its release.
struct ButtonCase {
    const char* name;
    bool kp, rs1, rs3, rp6, kz2;  // after the press
    bool resets1RV;               // the release stops 1РВ
};
const ButtonCase kButtons[] = {
    {"cmdKZ1", true, false, false, false, false, false},  {"cmdKZ2I", true, true, true, false, false, true},
    {"cmdKZ2II", true, false, true, false, true, true},   {"cmdKZ3", true, false, true, false, false, true},
    {"cmdKZvcl", true, true, true, true, false, true},    {"cmdCach", false, true, true, false, false, false},
};

TEST_F(Dz2, FaultButtonsPressAndRelease) {
    for (const auto& b : kButtons) {
        SCOPED_TRACE(b.name);
        Control& c = *w().controls.find(b.name);
        p.crb.blnKP = false;
        d.int1RV = 2;
        d.bln1RV = true;
        w().tim1RV1.setEnabled(true);
        p.input.mousePress(c);
        EXPECT_EQ(bool(p.crb.blnKP), b.kp);
        EXPECT_EQ(bool(d.blnRS1), b.rs1);
        EXPECT_EQ(bool(d.blnRS3), b.rs3);
        EXPECT_EQ(bool(d.bln6RP), b.rp6);
        EXPECT_EQ(bool(d.blnKZ2II), b.kz2);
        EXPECT_EQ(w().tim6RP1.Enabled(), b.rp6);
        // The supply is off: the press's pass computes 1РВ released, whatever the button.
        d.int1RV = 2;
        w().tim1RV1.setEnabled(true);
        p.input.mouseRelease(c);
        EXPECT_FALSE(p.crb.blnKP);
        EXPECT_FALSE(d.blnRS1);
        EXPECT_FALSE(d.blnRS3);
        EXPECT_FALSE(d.bln6RP);
        EXPECT_FALSE(d.blnKZ2II);
        EXPECT_FALSE(w().tim6RP1.Enabled());
        EXPECT_EQ(d.int1RV, 0);
        EXPECT_FALSE(w().tim1RV1.Enabled());
        // A second release writes the same values again.
        p.input.mousePress(c);
        p.input.mouseRelease(c);
        EXPECT_FALSE(d.blnRS3);
        EXPECT_FALSE(d.blnKZ2II);
    }
}

// The release of "КЗ(1)" leaves the 1РВ stage and timers to the pass; that of "КЗ(2)III" resets
// them, and its pass starts 1РВ timing afresh while the coil is still fed.
TEST_F(Dz2, ReleasesAndThe1RVStage) {
    p.input.click(w().Check5);
    p.input.click(w().Check2);
    p.input.click(w().che1719);
    p.input.click(w().picAV[0]);
    d.picRS1_MouseDown();  // РС1 held: 1РВ fed through point 32, 3РП, point 13 and 17-19
    p.timers.wait(2000);
    ASSERT_EQ(d.int1RV, 1);
    d.cmdKZ1_MouseDown();
    d.cmdKZ1_MouseUp();
    EXPECT_EQ(d.int1RV, 1);
    EXPECT_TRUE(d.bln1RV2);
    EXPECT_TRUE(w().tim1RV2.Enabled());
    d.cmdKZ3_MouseDown();
    p.timers.wait(500);
    d.cmdKZ3_MouseUp();
    EXPECT_EQ(d.int1RV, 0);
    EXPECT_TRUE(d.bln1RV);
    EXPECT_FALSE(d.bln1RV2);
    p.timers.wait(1999);
    EXPECT_EQ(d.int1RV, 0);
    p.timers.wait(1);
    EXPECT_EQ(d.int1RV, 1);
    d.picRS1_MouseUp();
    EXPECT_FALSE(d.bln1RV);
}

// A hand press on a coil forces every relay with a coil picture to its hand flag.
TEST_F(Dz2, HandPressReleasesTheOtherRelays) {
    d.blnAV = true;
    d.bln4RP = true;
    d.bln5RP = true;
    p.input.mousePress(w().pic3RP);
    EXPECT_TRUE(d.bln3RP);
    EXPECT_FALSE(d.bln4RP);
    EXPECT_FALSE(d.bln5RP);
    EXPECT_EQ(w().pic3RP.picture(), dz2_img::imgCoilOperated);
    EXPECT_EQ(w().pic4RP.picture(), dz2_img::imgCoilReleased);
    // The next idle tick recomputes 3РП from the circuit, the coil still held.
    p.timers.wait(140);
    EXPECT_FALSE(d.bln3RP);
    p.input.mouseRelease(w().pic3RP);
    // 2РП held with the supply off stays operated until the release.
    p.input.mousePress(w().pic2RP);
    p.timers.wait(1000);
    EXPECT_TRUE(d.bln2RP);
    EXPECT_EQ(w().pic2RP.picture(), dz2_img::imgCoilOperated);
    p.input.mouseRelease(w().pic2RP);
    EXPECT_FALSE(d.bln2RP);
    // A press on the coil of 1РП or 1РВ changes no picture of its own.
    p.input.mousePress(w().pic1RP);
    EXPECT_EQ(w().pic1RP.picture(), dz2_img::imgCoilReleased);
    p.input.mouseRelease(w().pic1RP);
    p.input.mousePress(w().pic1RV);
    EXPECT_EQ(w().pic1RV.picture(), dz2_img::imgCoilReleased);
    p.input.mouseRelease(w().pic1RV);
}

// With K1 released while KT runs, a press on 6РП starts the КРБ-126 time relay from zero.
TEST_F(Dz2, Press6RPRestartsKT) {
    p.menu("mnuTlsK3Ten");
    p.input.click(w().picAV[0]);
    p.timers.wait(4100);  // TimerK31 of the opening has ticked
    d.cmdKZ1_MouseDown();
    ASSERT_EQ(p.crb.intKT, ktRunning);
    p.timers.wait(2000);
    d.pic6RP_MouseDown();
    EXPECT_EQ(p.crb.intKT, ktRunning);
    EXPECT_TRUE(p.crb.frm().TimerKT.Enabled());
    p.timers.wait(2999);
    EXPECT_TRUE(p.crb.frm().TimerKT.Enabled());  // would have timed out 1000 ms ago
    p.timers.wait(1);
    EXPECT_FALSE(p.crb.frm().TimerKT.Enabled());
}

// A link counts from the next pass; no picture but its own changes at the click.
TEST_F(Dz2, LinkCountsFromTheNextPass) {
    d.blnAV = true;
    d.blnD39 = true;
    d.bln5RP = true;
    d.blnRS1 = true;
    d.Log4RP();
    ASSERT_FALSE(d.blnD37);
    unsigned rev4 = w().pic4RP.revision();
    p.input.click(w().picN1);
    EXPECT_FALSE(d.blnD37);
    EXPECT_EQ(w().pic4RP.revision(), rev4);
    d.Log4RP();
    EXPECT_TRUE(d.blnD37);
}

// A pass run from the КРБ-126 side never reopens a closed ДЗ-2 window; flag writes do not either.
TEST(Dz2Window, FlagWritesDoNotOpen) {
    Panel p;
    p.start();
    p.crb.picAV_Click(0);  // writes bln1K and bln3K
    EXPECT_FALSE(p.dz2.window.isOpen());
    EXPECT_TRUE(p.dz2.bln1K);
    p.dz2.blnN1 = true;
    EXPECT_FALSE(p.dz2.window.isOpen());
    p.timers.wait(10000);
    EXPECT_FALSE(p.dz2.window.isOpen());
}

// Every field of the record is named, once.
TEST(Dz2Fields, EveryFieldNamedOnce) {
    constexpr std::size_t flags = (sizeof(Dz2State) - sizeof(Stage)) / sizeof(Flag);
    EXPECT_EQ(std::size(kDz2Fields), flags + 1);
    for (std::size_t i = 0; i < std::size(kDz2Fields); ++i)
        for (std::size_t j = i + 1; j < std::size(kDz2Fields); ++j)
            EXPECT_STRNE(kDz2Fields[i].name, kDz2Fields[j].name);
}

}  // namespace
