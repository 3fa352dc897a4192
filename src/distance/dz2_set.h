#pragma once
#include "blocking/crb_report.h"
#include "common/fields.h"
#include "common/timer_queue.h"
#include "distance/dz2_form.h"

class CrbSet;

// The ДЗ-2 state record. A point (blnD..) is live when it is fed from the left bus; a relay is
// operated when its coil is fed; a trailing 1 marks a coil held down by hand.
// bln1K and bln3K, in the base, are written by the КРБ-126 set.
struct Dz2State : CrbReport {
    // Read and written by the panel's other parts.
    Flag blnAV;    // supply switch AV on
    Flag bln1RP;   // zone switching relay 1РП (winding 1РПр fed from terminal 24)
    Flag bln1RP1;  // pic1RP held down
    Flag bln1RP2;  // contacts of 1РП in the operated position; return one tim1RP tick after 1РП
    Flag bln2RP;   // 2РП, fed from point 47 through switch П
    Flag bln2RP1;
    Flag bln3RP;  // 3РП, fed from point 32
    Flag bln3RP1;
    Flag bln4RP;  // output relay 4РП
    Flag bln4RP1;
    Flag bln5RP;  // 5РП, fed from point 13, self-holding
    Flag bln5RP1;
    Flag bln6RP;   // acceleration relay 6РП
    Flag bln1RV;   // time relay 1РВ
    Flag bln1RV1;  // pic1RV held down
    Flag bln1RV2;  // first-stage contact of 1РВ closed (feeds 2РУ)
    Flag bln1RV3;  // second-stage contact of 1РВ closed (feeds 3РУ)
    Flag bln1RN;   // 1РН; never operates, so its break contact 53-39 stays closed
    Flag blnRS1;   // impedance relay РС1 of zones I and II
    Flag blnRS3;   // impedance relay РС3 of zone III
    Stage int1RV = 0;  // stage of 1РВ: 0 none, 1 first, 2 second

    // The set's own.
    Flag blnD47;   // point 47
    Flag bln2834;  // jumper 28-34 (Check4)
    Flag blnD39;   // point 39, the operating bus of the lower rows
    Flag bln2224;  // terminal jumpers, as LogLine1 last read their boxes
    Flag bln2426;
    Flag bln3032;
    Flag bln2123;
    Flag bln2325;
    Flag bln1517;
    Flag bln1719;
    Flag bln3335;
    Flag bln3537;
    Flag bln4344;
    Flag blnD22;  // point 22, after the 6РП break contact of the top row
    Flag blnD26;  // point 26, after the 2РП break contact of the top row
    Flag blnD32;  // point 32, after contact Р of РС1 and winding 1РПу
    Flag blnD13;  // point 13, after the 3РП make contact
    Flag blnD23;  // point 23, after the 1РП changeover contact in its operated position
    Flag blnD33;
    Flag blnD35;  // after the 5РП make contact
    Flag blnD37;
    Flag blnN1;  // links closed
    Flag blnN2;
    Flag blnN4;
    Flag bln1RU;  // indicator relays fed
    Flag bln2RU;
    Flag bln3RU;
    Flag bln5RU;
    Flag blnKZ2II;  // "КЗ(2) II" held down
};

// The ДЗ-2 set: one object for the whole run, its window frmChildDZ2 open or closed.
class Dz2Set : public Dz2State {
public:
    Dz2Set(TimerQueue& timers, CrbSet& crb);

    ChildWindow<FrmChildDZ2> window;
    // The window's controls; touching them opens the window.
    FrmChildDZ2& frm() { return window.form(); }

    // Jumpers into flags.
    void LogLine1();
    // The passes, each in its fixed order of statements; a call while the window is closed opens it.
    void Log1();
    void Log1RP();
    void LogKZ2();
    void Log2();
    void Log3RP();
    void Log5RP();
    void Log1RV();
    void Log4RP();
    void Log3();
    void St();

    // Handlers of the window's controls.
    void Form_Load();
    // The jumper boxes: each Click re-reads all sixteen.
    void Check1_Click() { LogLine1(); }
    void Check2_Click() { LogLine1(); }
    void Check3_Click() { LogLine1(); }
    void Check4_Click() { LogLine1(); }
    void Check5_Click() { LogLine1(); }
    void ChecK6_Click() { LogLine1(); }
    void che1517_Click() { LogLine1(); }
    void che1719_Click() { LogLine1(); }
    void che2123_Click() { LogLine1(); }
    void che2224_Click() { LogLine1(); }
    void che2325_Click() { LogLine1(); }
    void che2426_Click() { LogLine1(); }
    void che3032_Click() { LogLine1(); }
    void che3335_Click() { LogLine1(); }
    void che3537_Click() { LogLine1(); }
    void che4344_Click() { LogLine1(); }
    void opt1_Click();
    void opt2_Click();
    void picAV_Click(int index);
    void picAV_DblClick(int index);
    void cmdBlin_Click();
    void cmdKZ1_MouseDown();
    void cmdKZ1_MouseUp();
    void cmdKZ2I_MouseDown();
    void cmdKZ2I_MouseUp();
    void cmdKZ2II_MouseDown();
    void cmdKZ2II_MouseUp();
    void cmdKZ3_MouseDown();
    void cmdKZ3_MouseUp();
    void cmdKZvcl_MouseDown();
    void cmdKZvcl_MouseUp();
    void cmdCach_MouseDown();
    void cmdCach_MouseUp();
    void pic1RP_MouseDown();
    void pic1RP_MouseUp();
    void pic2RP_MouseDown();
    void pic2RP_MouseUp();
    void pic3RP_MouseDown();
    void pic3RP_MouseUp();
    void pic4RP_MouseDown();
    void pic4RP_MouseUp();
    void pic5RP_MouseDown();
    void pic5RP_MouseUp();
    void pic6RP_MouseDown();
    void pic6RP_MouseUp();
    void pic1RV_MouseDown();
    void pic1RV_MouseUp();
    void picRS1_MouseDown();
    void picRS1_MouseUp();
    void picRS3_MouseDown();
    void picRS3_MouseUp();
    void picN1_Click();
    void picN1_DblClick();
    void picN2_Click();
    void picN2_DblClick();
    void picN4_Click();
    void picN4_DblClick();
    void tim1RP_Timer();
    void tim6RP_Timer();
    void tim6RP1_Timer();
    void tim1RV1_Timer();
    void tim1RV2_Timer();

private:
    std::unique_ptr<FrmChildDZ2> build();
    // The release of a fault button stops 1РВ and returns it to no stage.
    void Reset1RV();

    TimerQueue& timers_;
    CrbSet& crb_;
};

// Every flag and the stage of the set by name.
inline constexpr Field<Dz2State> kDz2Fields[] = {
    {"blnAV", &Dz2State::blnAV},       {"bln1RP", &Dz2State::bln1RP},     {"bln1RP1", &Dz2State::bln1RP1},
    {"bln1RP2", &Dz2State::bln1RP2},   {"bln2RP", &Dz2State::bln2RP},     {"bln2RP1", &Dz2State::bln2RP1},
    {"bln3RP", &Dz2State::bln3RP},     {"bln3RP1", &Dz2State::bln3RP1},   {"bln4RP", &Dz2State::bln4RP},
    {"bln4RP1", &Dz2State::bln4RP1},   {"bln5RP", &Dz2State::bln5RP},     {"bln5RP1", &Dz2State::bln5RP1},
    {"bln6RP", &Dz2State::bln6RP},     {"bln3K", &Dz2State::bln3K},       {"bln1K", &Dz2State::bln1K},
    {"bln1RV", &Dz2State::bln1RV},     {"bln1RV1", &Dz2State::bln1RV1},   {"bln1RV2", &Dz2State::bln1RV2},
    {"bln1RV3", &Dz2State::bln1RV3},   {"bln1RN", &Dz2State::bln1RN},     {"blnRS1", &Dz2State::blnRS1},
    {"blnRS3", &Dz2State::blnRS3},     {"int1RV", nullptr, &Dz2State::int1RV},
    {"blnD47", &Dz2State::blnD47},     {"bln2834", &Dz2State::bln2834},   {"blnD39", &Dz2State::blnD39},
    {"bln2224", &Dz2State::bln2224},   {"bln2426", &Dz2State::bln2426},   {"bln3032", &Dz2State::bln3032},
    {"bln2123", &Dz2State::bln2123},   {"bln2325", &Dz2State::bln2325},   {"bln1517", &Dz2State::bln1517},
    {"bln1719", &Dz2State::bln1719},   {"bln3335", &Dz2State::bln3335},   {"bln3537", &Dz2State::bln3537},
    {"bln4344", &Dz2State::bln4344},   {"blnD22", &Dz2State::blnD22},     {"blnD26", &Dz2State::blnD26},
    {"blnD32", &Dz2State::blnD32},     {"blnD13", &Dz2State::blnD13},     {"blnD23", &Dz2State::blnD23},
    {"blnD33", &Dz2State::blnD33},     {"blnD35", &Dz2State::blnD35},     {"blnD37", &Dz2State::blnD37},
    {"blnN1", &Dz2State::blnN1},       {"blnN2", &Dz2State::blnN2},       {"blnN4", &Dz2State::blnN4},
    {"bln1RU", &Dz2State::bln1RU},     {"bln2RU", &Dz2State::bln2RU},     {"bln3RU", &Dz2State::bln3RU},
    {"bln5RU", &Dz2State::bln5RU},     {"blnKZ2II", &Dz2State::blnKZ2II},
};
