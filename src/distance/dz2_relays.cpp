// The relay chain of the lower rows, the indicators with the output relay, and the redraw.
#include "blocking/crb_set.h"
#include "dz2_set.h"

using namespace dz2_img;

void Dz2Set::Log3RP() {
    // 3РП from point 32 through the rest position of the 1РП changeover contact or jumper 30-32.
    bln3RP = blnAV && blnD32 && (bln3032 || !bln1RP2);
    Log5RP();
    Log4RP();
}

void Dz2Set::Log5RP() {
    // Point 13 from the operating bus through the 3РП make contact.
    blnD13 = blnD39 && bln3RP;
    // 5РП from point 13 through the K1 break contact, its own make contact, or, while 1РВ is
    // operated, from terminal 15 through jumper 15-17.
    bln5RP = blnAV && blnD13 && (!bln1K || bln5RP || (bln1RV && bln1517));
    Log1RV();
    Log4RP();
    Log3();
}

void Dz2Set::Log1RV() {
    FrmChildDZ2& w = frm();
    w.tim1RV1.setInterval(w.sld1RV1.value() * 1000);
    w.tim1RV2.setInterval(w.sld1RV2.value() * 1000);
    // The coil at terminal 17: from point 13 (joined to terminal 19) through jumper 17-19, or from
    // terminal 15 through jumper 15-17 while 5РП is operated.
    bln1RV = blnAV && ((blnD13 && bln1719) || (bln5RP && bln1517));
    if (bln1RV) {
        w.pic1RV.setPicture(imgCoilOperated);
        w.tim1RV1.setEnabled(true);
        w.tim1RV2.setEnabled(true);
    } else {
        w.pic1RV.setPicture(imgCoilReleased);
        w.tim1RV1.setEnabled(false);
        w.tim1RV2.setEnabled(false);
        int1RV = 0;
    }
    bln1RV2 = bln1RV && int1RV == 1;
    bln1RV3 = bln1RV && int1RV == 2;
    // The timer of the stage reached stops; the other one goes on or starts afresh.
    if (bln1RV2) w.tim1RV1.setEnabled(false);
    if (bln1RV3) w.tim1RV2.setEnabled(false);
    w.pic1VCon[0].setPicture(bln1RV2 ? imgContactClosed : imgDelayContactOpen);
    w.pic1VCon[1].setPicture(bln1RV3 ? imgContactClosed : imgDelayContactOpen);
    crb_.Logic();
}

void Dz2Set::tim1RV1_Timer() {
    int1RV = 1;
    Log3RP();
}

void Dz2Set::tim1RV2_Timer() {
    int1RV = 2;
    Log3RP();
}

void Dz2Set::Log4RP() {
    FrmChildDZ2& w = frm();
    // Point 23 from point 32 through the 1РП changeover contact in its operated position.
    blnD23 = blnD32 && bln1RP2;
    // Point 35 from the operating bus through the 5РП make contact, with РС1 operated.
    blnD35 = blnD39 && bln5RP && blnRS1;
    blnD33 = blnD35 && bln3335;
    // Point 37 from point 33 through the 1РП contact 33-37, which opens while its coil picture is
    // held down, or from point 35 through jumper 35-37 or link Н1.
    blnD37 = (blnD33 && !bln1RP1) || (blnD35 && (bln3537 || blnN1));

    // 1РУ from point 23 to terminal 25 through jumper 23-25, through jumper 21-23 and the 4РП make
    // contact, or through jumper 43-44 and the K1 break contact; back through link Н4 and 4РП.
    if (blnAV && blnD23 && ((bln4344 && !bln1K) || bln2325 || (bln4RP && bln2123)) && blnN4) {
        w.blin1.setVisible(true);
        w.cmdBlin.setVisible(true);
        bln1RU = true;
    } else {
        bln1RU = false;
    }
    // 3РУ through the second-stage contact of 1РВ.
    if (blnAV && bln1RV3 && blnN4) {
        w.blin3.setVisible(true);
        w.cmdBlin.setVisible(true);
        bln3RU = true;
    } else {
        bln3RU = false;
    }
    // 2РУ from point 37 through the first-stage contact of 1РВ.
    if (blnAV && blnD37 && bln1RV2 && blnN4) {
        w.blin2.setVisible(true);
        w.cmdBlin.setVisible(true);
        bln2RU = true;
    } else {
        bln2RU = false;
    }
    // 5РУ from point 47 through the 3РП make contact, link Н2 and the delayed make contact of 6РП.
    if (blnAV && blnD47 && bln3RP && blnN2 && bln6RP) {
        w.blin5.setVisible(true);
        w.cmdBlin.setVisible(true);
        bln5RU = true;
    } else {
        bln5RU = false;
    }
    // 4РП through any indicator relay, and holding itself from point 37 through 41R and its own
    // changeover contact.
    bln4RP = blnAV && (bln1RU || bln2RU || bln3RU || bln5RU || (blnD37 && bln4RP));
}

void Dz2Set::cmdBlin_Click() {
    FrmChildDZ2& w = frm();
    w.blin1.setVisible(false);
    w.blin2.setVisible(false);
    w.blin3.setVisible(false);
    w.blin5.setVisible(false);
    w.cmdBlin.setVisible(false);
}

void Dz2Set::Log3() {
    FrmChildDZ2& w = frm();
    w.picAV[0].setPicture(blnAV ? imgSwitchClosed : imgSwitchOpen);
    w.picAV[1].setPicture(blnAV ? imgSwitchClosed : imgSwitchOpen);

    // Break contacts of the КРБ-126 relays: open while the relay is operated.
    const int k1 = bln1K ? imgContactOpen : imgContactClosed;
    w.picCon1[0].setPicture(k1);
    w.picCon1[1].setPicture(k1);
    w.picCon1[2].setPicture(k1);
    w.picCon3[0].setPicture(bln3K ? imgContactOpen : imgContactClosed);

    w.pic2RP.setPicture(bln2RP ? imgCoilOperated : imgCoilReleased);
    w.picCon2RP[0].setPicture(bln2RP ? imgContactOpen : imgContactClosed);
    w.picCon2RP[1].setPicture(bln2RP ? imgContactClosed : imgContactOpen);

    const int make3 = bln3RP ? imgContactClosed : imgContactOpen;
    w.pic3RP.setPicture(bln3RP ? imgCoilOperated : imgCoilReleased);
    w.picCon3RP[0].setPicture(make3);
    w.picCon3RP[1].setPicture(make3);
    w.picCon3RP[2].setPicture(make3);

    w.pic4RP.setPicture(bln4RP ? imgCoilOperated : imgCoilReleased);
    w.picCon4RP[0].setPicture(bln4RP ? imgContactClosed : imgContactOpen);
    w.picCon4RP[1].setPicture(bln4RP ? imgContactClosedRight : imgChangeoverUpRight);

    const int make5 = bln5RP ? imgContactClosed : imgContactOpen;
    w.pic5RP.setPicture(bln5RP ? imgCoilOperated : imgCoilReleased);
    w.picCon5RP[0].setPicture(make5);
    w.picCon5RP[1].setPicture(make5);

    const int make6 = bln6RP ? imgDelayContactCupClosed : imgDelayContactCupOpen;
    w.pic6RP.setPicture(bln6RP ? imgCoilOperated : imgCoilReleased);
    w.picCon6RP[0].setPicture(make6);
    w.picCon6RP[1].setPicture(make6);
    w.picCon6RP[2].setPicture(bln6RP ? imgDelayContactOpen : imgContactClosed);
    if (!bln6RP) w.tim6RP.setEnabled(false);

    w.picRS1.setPicture(blnRS1 ? imgContactClosed : imgContactOpen);
    w.picRS3.setPicture(blnRS3 ? imgContactClosed : imgContactOpen);
}
