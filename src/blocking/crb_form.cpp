/*
 * Builds the window in its design state: the three timers get their intervals and tick handlers,
 * then each control joins the registry that the view draws from and lookups by name search.
 */
#include "crb_form.h"

FrmChildCrb::FrmChildCrb(TimerQueue& timers, std::function<void()> k31, std::function<void()> kt,
                         std::function<void()> kt1)
    : TimerK31("TimerK31", timers, 400, false, std::move(k31)),
      TimerKT("TimerKT", timers, 20000, false, std::move(kt)),
      TimerKT1("TimerKT1", timers, 500, true, std::move(kt1)) {
    setBackground(crb_img::imgSchemeOff);
    KTSlider.setVisible(false);
    // The focus order of the window.
    controls.add(Command1);
    controls.add(picK1);
    controls.add(picK3);
    controls.add(picAV);
    controls.add(picKT);
    controls.add(picKP[0]);
    controls.add(picCon1[4]);
    controls.add(picKP[1]);
    // Stops at 3 because picCon1[4] has already joined, between the two picKP boxes; a second
    // entry would give it two widgets.
    for (int i = 0; i < 4; ++i) controls.add(picCon1[i]);
    controls.add(picCon3);
    controls.add(picConT);
    controls.add(KTSlider);
    controls.add(Line1);
    controls.add(Line2);
    controls.add(Line3);
    controls.add(Line4);
    controls.add(TimerK31);
    controls.add(TimerKT);
    controls.add(TimerKT1);
}
