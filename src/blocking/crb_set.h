#pragma once
#include "blocking/crb_form.h"
#include "blocking/crb_report.h"
#include "common/fields.h"

// The public state of the КРБ-126 set: four flags and the stage of the time relay KT.
struct CrbState {
    Flag blnAV;  // supply switch AV on
    Flag blnK1;  // relay K1, and with it its twin K2, operated
    Flag blnK3;  // relay K3 operated
    Flag blnKP;  // starting relay KP operated
    Stage intKT = 0;  // time relay KT: 0 idle, 1 running, 2 operated
};
enum : Stage { ktIdle = 0, ktRunning = 1, ktOperated = 2 };

// The КРБ-126 set: one object for the whole run, its window frmChildCrb open or closed.
class CrbSet : public CrbState {
public:
    CrbSet(TimerQueue& timers, CrbReport& dz2);

    ChildWindow<FrmChildCrb> window;
    // The window's controls; touching them opens the window.
    FrmChildCrb& frm() { return window.form(); }

    // The logic pass and the reset; a call while the window is closed opens it first.
    void Logic();
    void St();

    // Handlers of the window's controls.
    void Form_Load();
    void picAV_Click(int index);
    void picAV_DblClick(int index);
    void picK1_MouseDown(int index);
    void picK3_MouseDown();
    void picKP_MouseDown(int index);
    void picKP_MouseUp(int index);
    void Command1_Click();
    void KTSlider_LostFocus();
    void TimerK31_Timer();
    void TimerKT_Timer();
    void TimerKT1_Timer();

private:
    void Pic1();
    std::unique_ptr<FrmChildCrb> build();

    TimerQueue& timers_;
    CrbReport& dz2_;
};

// The flags and the stage of the set by name.
inline constexpr Field<CrbState> kCrbFields[] = {
    {"blnAV", &CrbState::blnAV}, {"blnK1", &CrbState::blnK1},         {"blnK3", &CrbState::blnK3},
    {"blnKP", &CrbState::blnKP}, {"intKT", nullptr, &CrbState::intKT},
};
