#include "panel.h"

// The Click handlers of the menu items. Each statement reaches its control through the set
// object, which opens a closed window (with its reset) before the statement acts.

// Makes the КРБ-126 window visible: a closed one opens with its reset, an open one comes forward,
// a minimised one in its normal state.
void Panel::mnuComCrb126_Click() { input.activate(crb.window.show().controls); }

// Makes the ДЗ-2 window visible: a closed one opens with its reset and full pass, an open one
// comes forward, a minimised one in its normal state.
void Panel::mnuComDZ2_Click() { input.activate(dz2.window.show().controls); }

void Panel::mnuTlsKT_Click() { crb.frm().KTSlider.setVisible(true); }
void Panel::mnuTlsK3One_Click() { crb.frm().TimerK31.setInterval(400); }
void Panel::mnuTlsK3Fiv_Click() { crb.frm().TimerK31.setInterval(2000); }
void Panel::mnuTlsK3Ten_Click() { crb.frm().TimerK31.setInterval(4000); }

void Panel::mnuTls1RPOne_Click() { dz2.frm().tim1RP.setInterval(140); }
void Panel::mnuTls1RPTen_Click() { dz2.frm().tim1RP.setInterval(1400); }

namespace {
// The sixteen jumper boxes, in the order in which both mode items set them.
void showJumperBoxes(FrmChildDZ2& w, bool shown) {
    for (CheckBox* box : {&w.che1517, &w.che1719, &w.che2123, &w.che2224, &w.che2325, &w.che2426, &w.che3032,
                          &w.che3335, &w.che3537, &w.che4344, &w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5,
                          &w.ChecK6})
        box->setVisible(shown);
}
}  // namespace

// Commissioning: the jumper boxes shown; a closed window opens first.
void Panel::mnuRezNalPer_Click() { showJumperBoxes(dz2.frm(), true); }
void Panel::mnuRezNalRV1_Click() { dz2.frm().sld1RV1.setVisible(true); }
void Panel::mnuRezNalRV2_Click() { dz2.frm().sld1RV2.setVisible(true); }

// Operation: the jumper boxes and the 1РВ sliders hidden; their values stay in force.
void Panel::mnuRezExp_Click() {
    showJumperBoxes(dz2.frm(), false);
    dz2.frm().sld1RV1.setVisible(false);
    dz2.frm().sld1RV2.setVisible(false);
}
