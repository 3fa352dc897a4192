/*
 * Models a relay set: clicks and timer ticks change a few state fields, and Logic() then works out
 * the relays, starts timers, redraws the window and reports to the ДЗ-2 set. The relays feed one
 * another, so ticks bring the passes that finish a change: from the settled state with the supply
 * on, pressing KP drops K1 and starts KT, and 400 ms later K3 drops and lets K1 operate again.
 * St() draws the unpowered scheme without such a pass.
 */
#include "crb_set.h"

using namespace crb_img;

CrbSet::CrbSet(TimerQueue& timers, CrbReport& dz2)
    : window([this] { return build(); }, [this] { Form_Load(); }), timers_(timers), dz2_(dz2) {}

std::unique_ptr<FrmChildCrb> CrbSet::build() {
    auto f = std::make_unique<FrmChildCrb>(
        timers_, [this] { TimerK31_Timer(); }, [this] { TimerKT_Timer(); }, [this] { TimerKT1_Timer(); });
    for (int i = 0; i < 2; ++i) {
        f->picAV[i].Click = [this, i] { picAV_Click(i); };
        f->picAV[i].DblClick = [this, i] { picAV_DblClick(i); };
        f->picK1[i].MouseDown = [this, i] { picK1_MouseDown(i); };
        f->picKP[i].MouseDown = [this, i] { picKP_MouseDown(i); };
        f->picKP[i].MouseUp = [this, i] { picKP_MouseUp(i); };
    }
    f->picK3.MouseDown = [this] { picK3_MouseDown(); };
    f->Command1.Click = [this] { Command1_Click(); };
    f->KTSlider.LostFocus = [this] { KTSlider_LostFocus(); };
    return f;
}

void CrbSet::Form_Load() { St(); }

void CrbSet::St() {
    FrmChildCrb& w = frm();
    blnAV = false;
    blnK1 = false;
    blnK3 = false;
    intKT = ktIdle;
    w.Line3.setColour(kBlack);
    w.Line4[0].setColour(kBlack);
    w.Line4[1].setColour(kBlack);
    w.Line4[2].setColour(kBlack);
    w.setBackground(imgSchemeOff);
    // A tick left pending would run Logic(), which draws released coils over the blank ones set by
    // Pic1().
    w.TimerK31.setEnabled(false);
    w.TimerKT.setEnabled(false);
    w.TimerKT1.setEnabled(false);
    Pic1();
}

void CrbSet::Pic1() {
    FrmChildCrb& w = frm();
    w.picK1[0].setPicture(imgCoilBlank);
    w.picK1[1].setPicture(imgCoilBlank);
    w.picK3.setPicture(imgCoilBlank);
    w.picCon1[0].setPicture(imgContactClosed);
    w.picCon1[1].setPicture(imgContactClosed);
    w.picCon1[2].setPicture(imgContactClosed);
    w.picCon1[3].setPicture(imgContactClosed);
    w.picCon1[4].setPicture(imgContactOpen);
    w.picCon3[0].setPicture(imgContactClosed);
    w.picCon3[1].setPicture(imgContactClosed);
    w.picKP[0].setPicture(imgContactOpen);
    w.picKP[1].setPicture(imgContactClosed);
    w.picConT[0].setPicture(imgContactClosed);
    w.picConT[1].setPicture(imgContactOpen);
    w.picConT[2].setPicture(imgDelayContactOpen);
    w.picAV[0].setPicture(imgSwitchOpen);
    w.picAV[1].setPicture(imgSwitchOpen);
    w.picKT.setPicture(imgCoilBlank);
}

// The order matters: K1 is worked out from the K3 of the pass before, then K3 and KT from the new
// K1. When the supply comes on, K3 is still released, so K1 operates; with KP released, K3 then
// picks up in the same pass and KT stays idle.
void CrbSet::Logic() {
    FrmChildCrb& w = frm();

    // Supply.
    w.setBackground(blnAV ? imgSchemeOn : imgSchemeOff);
    w.picAV[0].setPicture(blnAV ? imgSwitchClosed : imgSwitchOpen);
    w.picAV[1].setPicture(blnAV ? imgSwitchClosed : imgSwitchOpen);

    // KT time from the slider, before any countdown of this pass starts.
    w.TimerKT.setInterval(w.KTSlider.value() * 1000);

    // K1 and K2 are fed through KP's break contact in series with K1's own make contact
    // (self-holding while KP is released), or through K3's break contact; only with the supply on.
    blnK1 = blnAV && ((blnK1 && !blnKP) || !blnK3);
    w.picK1[0].setPicture(blnK1 ? imgCoilOperated : imgCoilReleased);
    w.picK1[1].setPicture(blnK1 ? imgCoilOperated : imgCoilReleased);
    for (int i = 0; i < 4; ++i) w.picCon1[i].setPicture(blnK1 ? imgContactOpen : imgContactClosed);
    w.picCon1[4].setPicture(blnK1 ? imgContactClosed : imgContactOpen);
    dz2_.bln1K = blnK1;

    // K3 picks up with K1 operated, KT idle and KP released; otherwise its drop-out delay runs.
    if (blnAV && blnK1 && intKT == ktIdle && !blnKP)
        blnK3 = true;
    else
        w.TimerK31.setEnabled(true);

    w.picK3.setPicture(blnK3 ? imgCoilOperated : imgCoilReleased);
    w.picCon3[0].setPicture(blnK3 ? imgContactOpen : imgContactClosed);
    w.picCon3[1].setPicture(blnK3 ? imgContactOpen : imgContactClosed);
    // Only the pick-up is reported here; TimerK31_Timer() clears the field, so ДЗ-2 sees K3
    // operated throughout the drop-out delay.
    if (blnK3) dz2_.bln3K = true;

    // KT's coil is fed through K2's break contact: it starts, or runs again, while K1 is released.
    if (blnAV && !blnK1) intKT = ktRunning;

    switch (intKT) {
    case ktIdle:
        w.picKT.setPicture(imgCoilReleased);
        w.picConT[0].setPicture(imgContactClosed);
        w.picConT[1].setPicture(imgContactOpen);
        w.picConT[2].setPicture(imgDelayContactOpen);
        break;
    case ktRunning:
        w.picKT.setPicture(imgCoilOperated);
        w.picConT[0].setPicture(imgContactOpen);
        w.picConT[1].setPicture(imgContactClosed);
        w.picConT[2].setPicture(imgDelayContactOpen);
        w.TimerKT.setEnabled(true);
        break;
    // The coil and the other two contacts keep their pictures from the running stage.
    case ktOperated:
        w.picConT[2].setPicture(imgContactClosed);
        w.TimerKT1.setEnabled(true);
        break;
    default:
        break;
    }

    // Output wires: red where the + potential passes a closed break contact.
    w.Line3.setColour(blnK1 ? kBlue : kRed);
    Colour pair = (blnK1 && blnK3) ? kBlue : kRed;
    w.Line4[0].setColour(pair);
    w.Line4[1].setColour(pair);
    w.Line4[2].setColour(pair);
}

void CrbSet::picAV_Click(int) {
    blnAV = true;
    Logic();
}

void CrbSet::picAV_DblClick(int) { St(); }

// The press lasts only if the pass finds a feed: with the supply on and KP released K1 holds
// itself; with the supply off the pass clears it again.
void CrbSet::picK1_MouseDown(int) {
    blnK1 = true;
    Logic();
}

// Logic() never clears blnK3; where the pick-up condition fails, it starts the timer whose tick
// drops K3 again.
void CrbSet::picK3_MouseDown() {
    blnK3 = true;
    Logic();
}

// KP's contacts are drawn in the press and release handlers, since Logic() only reads blnKP.
void CrbSet::picKP_MouseDown(int) {
    FrmChildCrb& w = frm();
    blnKP = true;
    w.picKP[0].setPicture(imgContactClosed);
    w.picKP[1].setPicture(imgContactOpen);
    Logic();
}

void CrbSet::picKP_MouseUp(int) {
    FrmChildCrb& w = frm();
    blnKP = false;
    w.picKP[0].setPicture(imgContactOpen);
    w.picKP[1].setPicture(imgContactClosed);
    Logic();
}

void CrbSet::Command1_Click() {
    FrmChildCrb& w = frm();
    // Both stop before Logic(), which may start TimerKT anew: with the supply on and K1 released,
    // the stage goes from idle straight back to running.
    w.TimerKT.setEnabled(false);
    w.TimerKT1.setEnabled(false);
    intKT = ktIdle;
    Logic();
}

void CrbSet::KTSlider_LostFocus() { frm().KTSlider.setVisible(false); }

void CrbSet::TimerK31_Timer() {
    blnK3 = false;
    dz2_.bln3K = false;
    Logic();
    // This must follow Logic(): while KT is not idle, the pass fails K3's pick-up condition and
    // enables this timer again.
    frm().TimerK31.setEnabled(false);
}

void CrbSet::TimerKT_Timer() {
    intKT = ktOperated;
    frm().picConT[2].setPicture(imgContactClosed);
    Logic();
    frm().TimerKT.setEnabled(false);
}

void CrbSet::TimerKT1_Timer() {
    intKT = ktIdle;
    Logic();
    frm().TimerKT1.setEnabled(false);
}
