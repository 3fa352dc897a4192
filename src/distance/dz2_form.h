#pragma once
#include <functional>
#include <vector>

#include "common/window.h"
#include "distance/dz2_pictures.h"

// The window frmChildDZ2 with every control at its design values.
// No caption; opens maximised; light green beyond the diagram. The stored client area holds
// only for the restored window.
struct FrmChildDZ2 : WindowModel {
    static constexpr const char* kCaption = "";
    static constexpr bool kMaximised = true;
    static constexpr int kLeft = 60, kTop = 345, kClientWidth = 9315, kClientHeight = 5235;
    static constexpr Colour kBackColour = fromBgr(0x0080FF80);

    // The tick handlers of the window's timers.
    struct Ticks {
        std::function<void()> tim1RP, tim6RP, tim6RP1, tim1RV1, tim1RV2;
    };
    FrmChildDZ2(TimerQueue& timers, Ticks ticks);

    const PictureList& ImageList1 = kDz2Pictures;

    // Supply switch AV, one pole on each bus.
    PictureBox picAV[2]{{"picAV(0)", kDz2Pictures, 13990, 0, 570, 570, true, dz2_img::imgSwitchOpen},
                        {"picAV(1)", kDz2Pictures, 100, 0, 570, 570, true, dz2_img::imgSwitchOpen}};
    // Break contacts of КРБ-126 relays K1 and K3 in this diagram.
    PictureBox picCon1[3]{{"picCon1(0)", kDz2Pictures, 8720, 2715, 540, 600, false, dz2_img::imgContactClosed},
                          {"picCon1(1)", kDz2Pictures, 7080, 5880, 540, 600, false, dz2_img::imgContactClosed},
                          {"picCon1(2)", kDz2Pictures, 3130, 1440, 540, 600, false, dz2_img::imgContactClosed}};
    PictureBox picCon3[1]{{"picCon3(0)", kDz2Pictures, 3130, 1980, 540, 600, false, dz2_img::imgContactClosed}};
    // 1РП: coil 1РПр, its delayed make contact 33-41R and its changeover contact 32-30/23.
    PictureBox pic1RP{"pic1RP", kDz2Pictures, 11420, 585, 420, 840, true, dz2_img::imgCoilBlank};
    PictureBox picCon1RP[2]{
        {"picCon1RP(0)", kDz2Pictures, 4600, 8520, 600, 480, true, dz2_img::imgDelayContactCupOpen},
        {"picCon1RP(1)", kDz2Pictures, 7170, 4200, 600, 480, true, dz2_img::imgDelayChangeoverUp}};
    // 2РП: coil, break contact after terminal 39, make contact after terminal 51.
    PictureBox pic2RP{"pic2RP", kDz2Pictures, 12340, 1275, 420, 840, true, dz2_img::imgCoilBlank};
    PictureBox picCon2RP[2]{{"picCon2RP(0)", kDz2Pictures, 3720, 560, 540, 540, false, dz2_img::imgContactClosed},
                            {"picCon2RP(1)", kDz2Pictures, 2400, 4995, 540, 480, true, dz2_img::imgContactOpen}};
    // 3РП: coil and three make contacts.
    PictureBox pic3RP{"pic3RP", kDz2Pictures, 12360, 3270, 420, 840, true, dz2_img::imgCoilBlank};
    PictureBox picCon3RP[3]{{"picCon3RP(0)", kDz2Pictures, 3480, 3400, 540, 480, true, dz2_img::imgContactOpen},
                            {"picCon3RP(1)", kDz2Pictures, 2300, 6735, 540, 480, true, dz2_img::imgContactOpen},
                            {"picCon3RP(2)", kDz2Pictures, 2300, 9810, 540, 480, true, dz2_img::imgContactOpen}};
    // 4РП: coil, make contact 21-25 and changeover contact on the line of 41R.
    PictureBox pic4RP{"pic4RP", kDz2Pictures, 13560, 5235, 420, 840, true, dz2_img::imgCoilBlank};
    PictureBox picCon4RP[2]{{"picCon4RP(0)", kDz2Pictures, 8760, 4890, 540, 480, true, dz2_img::imgContactOpen},
                            {"picCon4RP(1)", kDz2Pictures, 9960, 5420, 540, 480, true, dz2_img::imgContactOpen}};
    // 5РП: coil and two make contacts.
    PictureBox pic5RP{"pic5RP", kDz2Pictures, 13200, 6585, 420, 840, true, dz2_img::imgCoilBlank};
    PictureBox picCon5RP[2]{{"picCon5RP(0)", kDz2Pictures, 7200, 7680, 540, 480, true, dz2_img::imgContactOpen},
                            {"picCon5RP(1)", kDz2Pictures, 2300, 7905, 540, 480, true, dz2_img::imgContactOpen}};
    // 6РП: coil, two delayed make contacts and the delayed break contact of the top row.
    PictureBox pic6RP{"pic6RP", kDz2Pictures, 13440, 8280, 420, 840, true, dz2_img::imgCoilBlank};
    PictureBox picCon6RP[3]{
        // 36 pixels wide for its 40-pixel pictures: shows their left 36 columns
        {"picCon6RP(0)", kDz2Pictures, 3480, 4000, 540, 480, false, dz2_img::imgDelayContactCupOpen},
        {"picCon6RP(1)", kDz2Pictures, 8380, 9810, 600, 480, true, dz2_img::imgDelayContactCupOpen},
        {"picCon6RP(2)", kDz2Pictures, 6360, 160, 540, 600, false, dz2_img::imgContactClosed}};
    // Time relay 1РВ: coil and the contacts of its two stages.
    PictureBox pic1RV{"pic1RV", kDz2Pictures, 11880, 7155, 420, 840, true, dz2_img::imgCoilBlank};
    PictureBox pic1VCon[2]{{"pic1VCon(0)", kDz2Pictures, 8880, 7900, 540, 480, true, dz2_img::imgContactOpen},
                           {"pic1VCon(1)", kDz2Pictures, 2280, 8940, 540, 480, true, dz2_img::imgContactOpen}};
    // Contacts Р of the impedance relays РС1 (zones I, II) and РС3 (zone III).
    PictureBox picRS1{"picRS1", kDz2Pictures, 5180, 3400, 540, 480, true, dz2_img::imgContactOpen};
    PictureBox picRS3{"picRS3", kDz2Pictures, 8420, 1420, 540, 480, true, dz2_img::imgContactOpen};

    // Links Н1 (terminals 35-37), Н2 (61-63), Н4 (67-65).
    PictureBox picN1{"picN1", kDz2Pictures, 3720, 7060, 1080, 675, true, dz2_img::imgLinkOpen};
    PictureBox picN2{"picN2", kDz2Pictures, 5520, 9600, 1080, 675, true, dz2_img::imgLinkOpen};
    PictureBox picN4{"picN4", kDz2Pictures, 11760, 5180, 1080, 675, true, dz2_img::imgLinkOpen};

    // Target flags of the indicator relays; each is the only member of its group, with the index
    // of its object name.
    PictureBox blin1{"blin1(1)", kDz2Pictures, 10160, 4320, 375, 580, false};  // 1РУ
    PictureBox blin2{"blin2(2)", kDz2Pictures, 9980, 8020, 375, 580, false};   // 2РУ
    PictureBox blin3{"blin3(3)", kDz2Pictures, 9460, 9060, 375, 580, false};   // 3РУ
    PictureBox blin5{"blin5(0)", kDz2Pictures, 11730, 9910, 375, 580, false};  // 5РУ
    // Reset of the target flags.
    Button cmdBlin{"cmdBlin", "", 14520, 7800, 495, 495, Button::Style::Graphical};

    // The fault buttons, top to bottom.
    Button cmdKZ1{"cmdKZ1", "КЗ(1)", 120, 6120, 1215, 495};
    Button cmdKZ2II{"cmdKZ2II", "КЗ(2) II", 120, 6720, 1215, 495};
    Button cmdKZ2I{"cmdKZ2I", "КЗ(2) I", 120, 7320, 1215, 495};
    Button cmdKZ3{"cmdKZ3", "КЗ(2)III", 120, 7920, 1215, 495};
    Button cmdKZvcl{"cmdKZvcl", "ВключКЗ", 120, 8520, 1215, 495};
    Button cmdCach{"cmdCach", "Качания", 120, 9120, 1215, 495};

    // The jumpers, hidden and unchecked. Five join the left bus (terminal 28) to an input stud,
    // ChecK6 joins studs 32 and 31, the others join two terminals.
    CheckBox Check5{"Check5", 600, 600, 200, 200, false};   // 28-35
    CheckBox Check4{"Check4", 600, 1440, 200, 200, false};  // 28-34
    CheckBox Check2{"Check2", 600, 2600, 200, 200, false};  // 28-32
    CheckBox Check1{"Check1", 600, 4920, 200, 200, false};  // 28-31
    CheckBox Check3{"Check3", 600, 5520, 200, 200, false};  // 28-33
    CheckBox ChecK6{"ChecK6", 960, 4080, 200, 200, false};  // 32-31
    CheckBox che2224{"che2224", 8400, 0, 200, 200, false};
    CheckBox che2426{"che2426", 9360, 0, 200, 200, false};
    CheckBox che3032{"che3032", 7200, 3240, 200, 200, false};
    CheckBox che4344{"che4344", 8040, 3840, 200, 200, false};
    CheckBox che2325{"che2325", 8880, 4200, 200, 200, false};
    CheckBox che2123{"che2123", 7920, 4680, 200, 200, false};
    CheckBox che1719{"che1719", 7320, 7200, 200, 200, false};
    CheckBox che1517{"che1517", 8160, 7200, 200, 200, false};
    CheckBox che3537{"che3537", 4080, 7800, 200, 200, false};
    CheckBox che3335{"che3335", 3120, 8400, 200, 200, false};

    // Switch П: "Совместно" through contact Р of РС3, "Раздельно" directly.
    std::vector<OptionButton*> optGroup;
    OptionButton opt1{"opt1", optGroup, 7200, 1800, 255, 255};
    OptionButton opt2{"opt2", optGroup, 7200, 2400, 255, 255};

    // The stage times of 1РВ in whole seconds, hidden.
    Slider sld1RV1{"sld1RV1", 7200, 8160, 1575, 630, 1, 10, 2, 1, 5};
    Slider sld1RV2{"sld1RV2", 5640, 8640, 1575, 630, 2, 10, 4, 1, 5};

    // The wires of the jumpers, hidden; lin1319 is the fixed link 13-19, always shown.
    Line Line1[5]{{"Line1(0)", 400, 5260, 1190, 5260, 2, kBlack, false},
                  {"Line1(1)", 400, 2940, 1190, 2940, 2, kBlack, false},
                  {"Line1(2)", 400, 5840, 1190, 5840, 2, kBlack, false},
                  {"Line1(3)", 400, 1710, 1190, 1710, 2, kBlack, false},
                  {"Line1(4)", 400, 840, 1190, 840, 2, kBlack, false}};
    Line Line3132{"Line3132", 1290, 3000, 1290, 5160, 2, kBlack, false};
    Line lin2224{"lin2224", 8400, 400, 8700, 400, 5, kBlack, false};
    Line lin2426{"lin2426", 9160, 400, 9560, 400, 5, kBlack, false};
    Line lin3032{"lin3032", 7200, 3680, 7400, 3680, 5, kBlack, false};
    Line lin4344{"lin4344", 8370, 3900, 8370, 4040, 5, kBlack, false};
    Line lin2325{"lin2325", 8640, 4460, 9300, 4460, 5, kBlack, false};
    Line lin2123{"lin2123", 8380, 4680, 8380, 4900, 5, kBlack, false};
    Line lin1719{"lin1719", 7200, 6975, 7580, 6975, 5, kBlack, false};
    Line lin1517{"lin1517", 8040, 6980, 8400, 6980, 5, kBlack, false};
    Line lin3537{"lin3537", 3740, 8175, 4680, 8175, 5, kBlack, false};
    Line lin3335{"lin3335", 3500, 8400, 3500, 8565, 5, kBlack, false};
    Line lin1319{"lin1319", 6320, 6980, 6720, 6980, 5, kBlack, true};

    // White labels; Label1 sizes itself to its text (the view measures it), Label2 does not.
    Label Label1[3]{{"Label1(0)", 4080, 6480, 45, 195, true},
                    {"Label1(1)", 5280, 1200, 45, 195, true},
                    {"Label1(2)", 4200, 6000, 45, 195, true}};
    Label Label2{"Label2", 4680, 4680, 1215, 495, false};

    Timer tim1RP;   // return delay of the 1РП contacts; the idle cycle of the window
    Timer tim6RP;   // drop-out delay of 6РП after a hand press
    Timer tim6RP1;  // repeat of "ВключКЗ"
    Timer tim1RV1;  // first stage of 1РВ
    Timer tim1RV2;  // second stage of 1РВ
};
