// The trainee's inputs: jumpers, fault buttons, hand operation of the coils, links.
#include "blocking/crb_set.h"
#include "dz2_set.h"

using namespace dz2_img;

// Every wire follows its box; the flags take the boxes' state. Check2 and Check5 write the bare
// state of their box into points 47 and 39 until the next main pass computes them in full.
void Dz2Set::LogLine1() {
    FrmChildDZ2& w = frm();
    auto on = [](const CheckBox& c) { return c.value() != 0; };
    w.Line1[0].setVisible(on(w.Check1));
    w.Line1[1].setVisible(on(w.Check2));
    blnD47 = on(w.Check2);
    w.Line1[2].setVisible(on(w.Check3));
    w.Line1[3].setVisible(on(w.Check4));
    bln2834 = on(w.Check4);
    w.Line1[4].setVisible(on(w.Check5));
    blnD39 = on(w.Check5);
    w.Line3132.setVisible(on(w.ChecK6));
    w.lin2224.setVisible(on(w.che2224));
    bln2224 = on(w.che2224);
    w.lin2426.setVisible(on(w.che2426));
    bln2426 = on(w.che2426);
    w.lin2123.setVisible(on(w.che2123));
    bln2123 = on(w.che2123);
    w.lin2325.setVisible(on(w.che2325));
    bln2325 = on(w.che2325);
    w.lin3335.setVisible(on(w.che3335));
    bln3335 = on(w.che3335);
    w.lin3537.setVisible(on(w.che3537));
    bln3537 = on(w.che3537);
    w.lin3032.setVisible(on(w.che3032));
    bln3032 = on(w.che3032);
    w.lin4344.setVisible(on(w.che4344));
    bln4344 = on(w.che4344);
    w.lin1517.setVisible(on(w.che1517));
    bln1517 = on(w.che1517);
    w.lin1719.setVisible(on(w.che1719));
    bln1719 = on(w.che1719);
}

// The fault buttons: KP of the КРБ-126 set and the impedance relays, for as long as one is held.

void Dz2Set::Reset1RV() {
    FrmChildDZ2& w = frm();
    bln1RV = false;
    w.tim1RV1.setEnabled(false);
    w.tim1RV2.setEnabled(false);
    int1RV = 0;
}

void Dz2Set::cmdKZ1_MouseDown() {
    crb_.blnKP = true;
    crb_.Logic();
    Log1();
}

void Dz2Set::cmdKZ1_MouseUp() {
    crb_.blnKP = false;
    crb_.Logic();
    Log1();
}

void Dz2Set::cmdKZ2I_MouseDown() {
    crb_.blnKP = true;
    blnRS1 = true;
    blnRS3 = true;
    crb_.Logic();
    Log1();
}

void Dz2Set::cmdKZ2I_MouseUp() {
    crb_.blnKP = false;
    blnRS1 = false;
    blnRS3 = false;
    Reset1RV();
    crb_.Logic();
    Log1();
}

// РС1 of zone II operates only at the next tick of tim1RP, through LogKZ2.
void Dz2Set::cmdKZ2II_MouseDown() {
    blnKZ2II = true;
    crb_.blnKP = true;
    blnRS3 = true;
    frm().tim1RP.setEnabled(true);
    crb_.Logic();
    Log1();
}

void Dz2Set::cmdKZ2II_MouseUp() {
    blnKZ2II = false;
    crb_.blnKP = false;
    blnRS1 = false;
    blnRS3 = false;
    Reset1RV();
    crb_.Logic();
    Log1();
}

void Dz2Set::cmdKZ3_MouseDown() {
    crb_.blnKP = true;
    blnRS3 = true;
    crb_.Logic();
    Log1();
}

void Dz2Set::cmdKZ3_MouseUp() {
    crb_.blnKP = false;
    blnRS3 = false;
    Reset1RV();
    crb_.Logic();
    Log1();
    Log4RP();
}

// Switching onto a fault: 6РП operates at once, and the fault is asserted again every 750 ms.
void Dz2Set::cmdKZvcl_MouseDown() {
    bln6RP = true;
    frm().tim6RP1.setEnabled(true);
    crb_.blnKP = true;
    blnRS1 = true;
    blnRS3 = true;
    crb_.Logic();
    Log1();
    Log4RP();
}

void Dz2Set::cmdKZvcl_MouseUp() {
    bln6RP = false;
    frm().tim6RP1.setEnabled(false);
    crb_.blnKP = false;
    blnRS1 = false;
    blnRS3 = false;
    Reset1RV();
    crb_.Logic();
    Log1();
}

void Dz2Set::tim6RP1_Timer() {
    crb_.blnKP = true;
    blnRS1 = true;
    blnRS3 = true;
    crb_.Logic();
    Log3RP();
    Log1();
    Log4RP();
}

// A power swing: the impedance relays operate, KP does not.
void Dz2Set::cmdCach_MouseDown() {
    blnRS1 = true;
    blnRS3 = true;
    Log1();
}

void Dz2Set::cmdCach_MouseUp() {
    blnRS1 = false;
    blnRS3 = false;
    Log1();
}

// Coils held down by hand: the relay flags follow the hand flags until a pass recomputes them.

void Dz2Set::pic1RP_MouseDown() {
    bln1RP1 = true;
    Log2();
}

void Dz2Set::pic1RP_MouseUp() {
    bln1RP1 = false;
    Log2();
}

void Dz2Set::pic2RP_MouseDown() {
    bln2RP1 = true;
    Log2();
}

void Dz2Set::pic2RP_MouseUp() {
    bln2RP1 = false;
    Log2();
}

void Dz2Set::pic3RP_MouseDown() {
    bln3RP1 = true;
    Log2();
}

void Dz2Set::pic3RP_MouseUp() {
    bln3RP1 = false;
    Log2();
}

void Dz2Set::pic4RP_MouseDown() {
    bln4RP1 = true;
    Log2();
}

void Dz2Set::pic4RP_MouseUp() {
    bln4RP1 = false;
    Log2();
}

void Dz2Set::pic5RP_MouseDown() {
    bln5RP1 = true;
    Log2();
}

void Dz2Set::pic5RP_MouseUp() {
    bln5RP1 = false;
    Log2();
}

void Dz2Set::pic1RV_MouseDown() {
    bln1RV1 = true;
    Log1();
}

void Dz2Set::pic1RV_MouseUp() {
    bln1RV1 = false;
    int1RV = 0;
    Log1();
}

void Dz2Set::picRS1_MouseDown() {
    blnRS1 = true;
    Log1();
}

void Dz2Set::picRS1_MouseUp() {
    blnRS1 = false;
    Log1();
}

void Dz2Set::picRS3_MouseDown() {
    blnRS3 = true;
    Log1();
}

void Dz2Set::picRS3_MouseUp() {
    blnRS3 = false;
    Log1();
}

// 6РП operates at once and stops the КРБ-126 time relay KT, returning it to idle; the КРБ-126
// pass starts KT afresh where its supply is on and K1 released.
void Dz2Set::pic6RP_MouseDown() {
    bln6RP = true;
    crb_.frm().TimerKT.setEnabled(false);
    crb_.frm().TimerKT1.setEnabled(false);
    crb_.intKT = ktIdle;
    crb_.Logic();
    Log1();
}

// 6РП drops out 2000 ms after the release; a countdown already running goes on.
void Dz2Set::pic6RP_MouseUp() { frm().tim6RP.setEnabled(true); }

void Dz2Set::tim6RP_Timer() {
    bln6RP = false;
    frm().tim6RP.setEnabled(false);
    Log1();
}

// Links: a click closes one, a double click (a click, then this) opens it. The link shows its
// bar and stores its flag; the next pass counts it.
namespace {
void setLink(PictureBox& box, Flag& link, bool closed) {
    box.setPicture(closed ? imgLinkClosed : imgLinkOpen);
    link = closed;
}
}  // namespace

void Dz2Set::picN1_Click() { setLink(frm().picN1, blnN1, true); }
void Dz2Set::picN1_DblClick() { setLink(frm().picN1, blnN1, false); }
void Dz2Set::picN2_Click() { setLink(frm().picN2, blnN2, true); }
void Dz2Set::picN2_DblClick() { setLink(frm().picN2, blnN2, false); }
void Dz2Set::picN4_Click() { setLink(frm().picN4, blnN4, true); }
void Dz2Set::picN4_DblClick() { setLink(frm().picN4, blnN4, false); }
