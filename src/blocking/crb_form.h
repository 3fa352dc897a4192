#pragma once
#include "blocking/crb_pictures.h"
#include "common/window.h"

// The window frmChildCrb with every control at its design values.
// Caption "КРБ-126"; client area 12405 x 7215 twips; stored place 165, 450 in the workspace.
struct FrmChildCrb : WindowModel {
    static constexpr const char* kCaption = "КРБ-126";
    static constexpr int kLeft = 165, kTop = 450, kClientWidth = 12405, kClientHeight = 7215;

    // tick handlers of the three timers
    FrmChildCrb(TimerQueue& timers, std::function<void()> k31, std::function<void()> kt, std::function<void()> kt1);

    const PictureList& ImageList1 = kCrbPictures;

    // Picture boxes over the supply switch, coils and contacts.
    PictureBox picAV[2]{{"picAV(0)", kCrbPictures, -30, 120, 570, 570, true, crb_img::imgSwitchOpen},
                        {"picAV(1)", kCrbPictures, 11740, 0, 570, 570, true, crb_img::imgSwitchOpen}};
    PictureBox picK1[2]{{"picK1(0)", kCrbPictures, 9840, 3740, 420, 840, false},
                        {"picK1(1)", kCrbPictures, 8930, 4320, 420, 840, false}};
    PictureBox picK3{"picK3", kCrbPictures, 5450, 4880, 420, 840, false};
    PictureBox picKT{"picKT", kCrbPictures, 3920, 2600, 420, 840, true};
    PictureBox picCon1[5]{{"picCon1(0)", kCrbPictures, 2160, 5020, 540, 480, true},
                          {"picCon1(1)", kCrbPictures, 8480, 1500, 540, 480, true},
                          {"picCon1(2)", kCrbPictures, 10140, 1500, 540, 480, true},
                          {"picCon1(3)", kCrbPictures, 8900, 3320, 540, 480, true},
                          {"picCon1(4)", kCrbPictures, 4680, 3880, 540, 480, true}};
    PictureBox picCon3[2]{{"picCon3(0)", kCrbPictures, 4680, 4460, 540, 480, true},
                          {"picCon3(1)", kCrbPictures, 10200, 780, 540, 480, true}};
    PictureBox picKP[2]{{"picKP(0)", kCrbPictures, 2280, 4460, 540, 480, true},
                        {"picKP(1)", kCrbPictures, 3600, 3880, 540, 480, true}};
    PictureBox picConT[3]{{"picConT(0)", kCrbPictures, 9480, 5020, 540, 480, true},
                          {"picConT(1)", kCrbPictures, 9000, 2740, 540, 480, true},
                          // 8 pixels shorter than its pictures: shows their top 24 rows
                          {"picConT(2)", kCrbPictures, 3840, 2180, 540, 360, false}};

    // Lines over wires, 2 pixels wide.
    Line Line1[8]{{"Line1(0)", 1770, 6700, 6580, 6700, 2}, {"Line1(1)", 6580, 5280, 6580, 6700, 2},
                  {"Line1(2)", 1770, 5280, 1770, 6700, 2}, {"Line1(3)", 1395, 5300, 2200, 5300, 2},
                  {"Line1(4)", 1200, 6420, 2600, 6420, 2}, {"Line1(5)", 1400, 5850, 2150, 5850, 2},
                  {"Line1(6)", 1200, 6050, 1200, 6420, 2}, {"Line1(7)", 5865, 5300, 7055, 5300, 2}};
    Line Line2{"Line2", 7800, 5300, 9320, 5300, 2};
    Line Line3{"Line3", 9120, 1770, 9600, 1770, 2, kDefaultLineColour};
    Line Line4[3]{{"Line4(0)", 10720, 1770, 11200, 1770, 2, kDefaultLineColour},
                  {"Line4(1)", 10720, 1050, 11000, 1050, 2, kDefaultLineColour},
                  {"Line4(2)", 11010, 1050, 11010, 1770, 2, kDefaultLineColour}};

    Button Command1{"Command1", "Стоп", 6600, 0, 1215, 495};
    // The KT time in whole seconds; hidden at design.
    Slider KTSlider{"KTSlider", 9960, 6240, 1575, 630, 3, 19, 3, 1, 5};

    Timer TimerK31;  // drop-out delay of K3
    Timer TimerKT;   // time of KT
    Timer TimerKT1;  // time for which KT stays operated
};
