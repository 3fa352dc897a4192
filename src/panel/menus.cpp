#include "panel.h"

// The Click handlers of the menu items. Each statement reaches its control through the set
// object, which opens a closed window (with its reset) before the statement acts.

// Makes the КРБ-126 window visible; a closed one opens with its reset.
void Panel::mnuComCrb126_Click() { crb.window.open(); }

void Panel::mnuComDZ2_Click() {}

void Panel::mnuTlsKT_Click() { crb.frm().KTSlider.setVisible(true); }
void Panel::mnuTlsK3One_Click() { crb.frm().TimerK31.setInterval(400); }
void Panel::mnuTlsK3Fiv_Click() { crb.frm().TimerK31.setInterval(2000); }
void Panel::mnuTlsK3Ten_Click() { crb.frm().TimerK31.setInterval(4000); }

void Panel::mnuTls1RPOne_Click() {}
void Panel::mnuTls1RPTen_Click() {}

void Panel::mnuRezNalPer_Click() {}
void Panel::mnuRezNalRV1_Click() {}
void Panel::mnuRezNalRV2_Click() {}
void Panel::mnuRezExp_Click() {}
