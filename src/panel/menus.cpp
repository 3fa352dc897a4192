#include "panel.h"

// The Click handlers of the menu items. Each statement reaches its control through the set
// object, which opens a closed window (with its reset) before the statement acts.

// Makes the КРБ-126 window visible; a closed one opens with its reset.
void Panel::mnuComCrb126_Click() { crb.window.open(); }

// Makes the ДЗ-2 window visible; a closed one opens with its reset and full pass.
void Panel::mnuComDZ2_Click() { dz2.window.open(); }

void Panel::mnuTlsKT_Click() { crb.frm().KTSlider.setVisible(true); }
void Panel::mnuTlsK3One_Click() { crb.frm().TimerK31.setInterval(400); }
void Panel::mnuTlsK3Fiv_Click() { crb.frm().TimerK31.setInterval(2000); }
void Panel::mnuTlsK3Ten_Click() { crb.frm().TimerK31.setInterval(4000); }

void Panel::mnuTls1RPOne_Click() { dz2.frm().tim1RP.setInterval(140); }
void Panel::mnuTls1RPTen_Click() { dz2.frm().tim1RP.setInterval(1400); }

// Commissioning: the jumper boxes, one statement each.
void Panel::mnuRezNalPer_Click() {
    dz2.frm().che1517.setVisible(true);
    dz2.frm().che1719.setVisible(true);
    dz2.frm().che2123.setVisible(true);
    dz2.frm().che2224.setVisible(true);
    dz2.frm().che2325.setVisible(true);
    dz2.frm().che2426.setVisible(true);
    dz2.frm().che3032.setVisible(true);
    dz2.frm().che3335.setVisible(true);
    dz2.frm().che3537.setVisible(true);
    dz2.frm().che4344.setVisible(true);
    dz2.frm().Check1.setVisible(true);
    dz2.frm().Check2.setVisible(true);
    dz2.frm().Check3.setVisible(true);
    dz2.frm().Check4.setVisible(true);
    dz2.frm().Check5.setVisible(true);
    dz2.frm().ChecK6.setVisible(true);
}
void Panel::mnuRezNalRV1_Click() { dz2.frm().sld1RV1.setVisible(true); }
void Panel::mnuRezNalRV2_Click() { dz2.frm().sld1RV2.setVisible(true); }

// Operation: the jumper boxes and the 1РВ sliders hidden; their values stay in force.
void Panel::mnuRezExp_Click() {
    dz2.frm().che1517.setVisible(false);
    dz2.frm().che1719.setVisible(false);
    dz2.frm().che2123.setVisible(false);
    dz2.frm().che2224.setVisible(false);
    dz2.frm().che2325.setVisible(false);
    dz2.frm().che2426.setVisible(false);
    dz2.frm().che3032.setVisible(false);
    dz2.frm().che3335.setVisible(false);
    dz2.frm().che3537.setVisible(false);
    dz2.frm().che4344.setVisible(false);
    dz2.frm().Check1.setVisible(false);
    dz2.frm().Check2.setVisible(false);
    dz2.frm().Check3.setVisible(false);
    dz2.frm().Check4.setVisible(false);
    dz2.frm().Check5.setVisible(false);
    dz2.frm().ChecK6.setVisible(false);
    dz2.frm().sld1RV1.setVisible(false);
    dz2.frm().sld1RV2.setVisible(false);
}
