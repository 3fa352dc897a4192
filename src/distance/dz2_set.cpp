#include "dz2_set.h"

#include "blocking/crb_set.h"

using namespace dz2_img;

Dz2Set::Dz2Set(TimerQueue& timers, CrbSet& crb)
    : window([this] { return build(); }, [this] { Form_Load(); }), timers_(timers), crb_(crb) {}

std::unique_ptr<FrmChildDZ2> Dz2Set::build() {
    auto f = std::make_unique<FrmChildDZ2>(timers_, FrmChildDZ2::Ticks{
                                                        [this] { tim1RP_Timer(); },
                                                        [this] { tim6RP_Timer(); },
                                                        [this] { tim6RP1_Timer(); },
                                                        [this] { tim1RV1_Timer(); },
                                                        [this] { tim1RV2_Timer(); },
                                                    });
    for (int i = 0; i < 2; ++i) {
        f->picAV[i].Click = [this, i] { picAV_Click(i); };
        f->picAV[i].DblClick = [this, i] { picAV_DblClick(i); };
    }
    f->Check1.Click = [this] { Check1_Click(); };
    f->Check2.Click = [this] { Check2_Click(); };
    f->Check3.Click = [this] { Check3_Click(); };
    f->Check4.Click = [this] { Check4_Click(); };
    f->Check5.Click = [this] { Check5_Click(); };
    f->ChecK6.Click = [this] { ChecK6_Click(); };
    f->che1517.Click = [this] { che1517_Click(); };
    f->che1719.Click = [this] { che1719_Click(); };
    f->che2123.Click = [this] { che2123_Click(); };
    f->che2224.Click = [this] { che2224_Click(); };
    f->che2325.Click = [this] { che2325_Click(); };
    f->che2426.Click = [this] { che2426_Click(); };
    f->che3032.Click = [this] { che3032_Click(); };
    f->che3335.Click = [this] { che3335_Click(); };
    f->che3537.Click = [this] { che3537_Click(); };
    f->che4344.Click = [this] { che4344_Click(); };
    f->opt1.Click = [this] { opt1_Click(); };
    f->opt2.Click = [this] { opt2_Click(); };
    f->cmdBlin.Click = [this] { cmdBlin_Click(); };
    f->cmdKZ1.MouseDown = [this] { cmdKZ1_MouseDown(); };
    f->cmdKZ1.MouseUp = [this] { cmdKZ1_MouseUp(); };
    f->cmdKZ2I.MouseDown = [this] { cmdKZ2I_MouseDown(); };
    f->cmdKZ2I.MouseUp = [this] { cmdKZ2I_MouseUp(); };
    f->cmdKZ2II.MouseDown = [this] { cmdKZ2II_MouseDown(); };
    f->cmdKZ2II.MouseUp = [this] { cmdKZ2II_MouseUp(); };
    f->cmdKZ3.MouseDown = [this] { cmdKZ3_MouseDown(); };
    f->cmdKZ3.MouseUp = [this] { cmdKZ3_MouseUp(); };
    f->cmdKZvcl.MouseDown = [this] { cmdKZvcl_MouseDown(); };
    f->cmdKZvcl.MouseUp = [this] { cmdKZvcl_MouseUp(); };
    f->cmdCach.MouseDown = [this] { cmdCach_MouseDown(); };
    f->cmdCach.MouseUp = [this] { cmdCach_MouseUp(); };
    f->pic1RP.MouseDown = [this] { pic1RP_MouseDown(); };
    f->pic1RP.MouseUp = [this] { pic1RP_MouseUp(); };
    f->pic2RP.MouseDown = [this] { pic2RP_MouseDown(); };
    f->pic2RP.MouseUp = [this] { pic2RP_MouseUp(); };
    f->pic3RP.MouseDown = [this] { pic3RP_MouseDown(); };
    f->pic3RP.MouseUp = [this] { pic3RP_MouseUp(); };
    f->pic4RP.MouseDown = [this] { pic4RP_MouseDown(); };
    f->pic4RP.MouseUp = [this] { pic4RP_MouseUp(); };
    f->pic5RP.MouseDown = [this] { pic5RP_MouseDown(); };
    f->pic5RP.MouseUp = [this] { pic5RP_MouseUp(); };
    f->pic6RP.MouseDown = [this] { pic6RP_MouseDown(); };
    f->pic6RP.MouseUp = [this] { pic6RP_MouseUp(); };
    f->pic1RV.MouseDown = [this] { pic1RV_MouseDown(); };
    f->pic1RV.MouseUp = [this] { pic1RV_MouseUp(); };
    f->picRS1.MouseDown = [this] { picRS1_MouseDown(); };
    f->picRS1.MouseUp = [this] { picRS1_MouseUp(); };
    f->picRS3.MouseDown = [this] { picRS3_MouseDown(); };
    f->picRS3.MouseUp = [this] { picRS3_MouseUp(); };
    f->picN1.Click = [this] { picN1_Click(); };
    f->picN1.DblClick = [this] { picN1_DblClick(); };
    f->picN2.Click = [this] { picN2_Click(); };
    f->picN2.DblClick = [this] { picN2_DblClick(); };
    f->picN4.Click = [this] { picN4_Click(); };
    f->picN4.DblClick = [this] { picN4_DblClick(); };
    return f;
}

void Dz2Set::Form_Load() {
    // The new window shows every terminal jumper and link open; the circuit takes them as open too,
    // so that what the trainee sees is what acts.
    bln2224 = false;
    bln2426 = false;
    bln3032 = false;
    bln2123 = false;
    bln2325 = false;
    bln1517 = false;
    bln1719 = false;
    bln3335 = false;
    bln3537 = false;
    bln4344 = false;
    blnN1 = false;
    blnN2 = false;
    blnN4 = false;
    St();
}

void Dz2Set::St() {
    blnAV = false;
    bln1RP = false;
    bln1RP1 = false;
    bln1RP2 = false;
    bln2RP = false;
    bln2RP1 = false;
    bln3RP = false;
    bln3RP1 = false;
    bln4RP = false;
    bln4RP1 = false;
    bln5RP = false;
    bln5RP1 = false;
    bln6RP = false;
    bln1K = false;
    bln3K = false;
    blnRS1 = false;
    blnRS3 = false;
    bln1RV = false;
    bln1RV1 = false;
    int1RV = 0;
    bln1RV2 = false;
    bln1RV3 = false;
    bln1RN = false;
    blnD22 = false;
    blnD26 = false;
    blnD32 = false;
    blnD47 = false;
    bln2834 = false;
    blnD39 = false;
    Log1();
}

void Dz2Set::Log1() {
    FrmChildDZ2& w = frm();
    const bool check1 = w.Check1.value() == 1, check2 = w.Check2.value() == 1, check3 = w.Check3.value() == 1,
               check5 = w.Check5.value() == 1;

    // Point 47: from bus 28 through jumper 28-32; through jumper 28-34 and the КРБ-126 box, where
    // the K1 and K3 break contacts lie in parallel; from point 39 through the 3РП or 6РП make contact.
    blnD47 = check2 || (bln2834 && (!bln1K || !bln3K)) || (blnD39 && (bln3RP || bln6RP));
    // Point 39: jumper 28-35; jumper 28-32 and the 3РП or 6РП make contact; jumper 28-31 and the
    // 2РП make contact (terminal 51); jumper 28-33 and the 1РН break contact (terminal 53).
    blnD39 = check5 || (check2 && (bln3RP || bln6RP)) || (check1 && bln2RP) || (check3 && !bln1RN);
    // Point 32: from point 47 through contact Р of РС1 and winding 1РПу.
    blnD32 = blnD47 && blnRS1;
    // 2РП from point 47 through switch П: "Совместно" through contact Р of РС3, "Раздельно" directly.
    bln2RP = blnAV && blnD47 && ((w.opt1.value() && blnRS3) || w.opt2.value());
    // Point 26 through the 2РП break contact, point 22 on through the 6РП break contact.
    blnD26 = blnD39 && !bln2RP;
    blnD22 = blnD26 && !bln6RP;

    Log1RP();
    Log3RP();
    Log5RP();
    Log1RV();
    Log4RP();
    Log3();

    w.Label1[1].setText(blnD37 ? "blnD37True" : "blnD37False");
}

void Dz2Set::Log1RP() {
    FrmChildDZ2& w = frm();
    // Winding 1РПр from point 26 through jumper 24-26 or from point 22 through jumper 22-24.
    bln1RP = blnAV && ((blnD26 && bln2426) || (blnD22 && bln2224));
    if (!bln1RP) {
        w.pic1RP.setPicture(imgCoilReleased);
        w.tim1RP.setEnabled(true);
    } else {
        w.pic1RP.setPicture(imgCoilOperated);
        w.tim1RP.setEnabled(false);
        bln1RP2 = true;
    }
    w.picCon1RP[0].setPicture(bln1RP2 ? imgDelayContactCupClosed : imgDelayContactCupOpen);
    w.picCon1RP[1].setPicture(bln1RP2 ? imgDelayContactCupClosed : imgDelayChangeoverUp);
    if (!blnKZ2II) Log3RP();
}

// The 1РП contacts return; the idle re-evaluation of both sets.
void Dz2Set::tim1RP_Timer() {
    bln1RP2 = false;
    blnD23 = false;
    crb_.Logic();
    if (blnKZ2II) LogKZ2();
    Log4RP();
    Log1RP();
}

// A zone II fault: РС1 operates and point 32 is taken as live.
void Dz2Set::LogKZ2() {
    blnRS1 = true;
    blnD32 = true;
    Log3RP();
}

// Hand operation: every relay that has a coil picture follows its hand flag.
void Dz2Set::Log2() {
    bln1RP = bln1RP1;
    bln2RP = bln2RP1;
    bln3RP = bln3RP1;
    bln4RP = bln4RP1;
    bln5RP = bln5RP1;
    bln1RV = bln1RV1;
    Log3();
}

void Dz2Set::opt1_Click() { Log1(); }
void Dz2Set::opt2_Click() { Log1(); }

// Supply of both sets on.
void Dz2Set::picAV_Click(int) {
    blnAV = true;
    crb_.blnAV = true;
    crb_.Logic();
    Log1();
}

// Supply of both sets off; the КРБ-126 set resets, this one only recomputes.
void Dz2Set::picAV_DblClick(int) {
    blnAV = false;
    crb_.blnAV = false;
    crb_.St();
    crb_.Logic();
    Log1();
}
