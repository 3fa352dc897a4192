/*
 * Builds the window's starting state by completing what the member initialisers in the header
 * leave open. The initialiser list ties five timers to the shared queue and their handlers; the
 * body then sets colours, tooltips, hidden controls and the starting option. Last, it hands the
 * controls to the registry inherited from WindowModel. Declaring a member does not register it, so
 * a new control also needs an add call here.
 */
#include "dz2_form.h"

// Each handler is moved out of ticks, so the body must not call or copy them from there.
FrmChildDZ2::FrmChildDZ2(TimerQueue& timers, Ticks ticks)
    : tim1RP("tim1RP", timers, 140, false, std::move(ticks.tim1RP)),
      tim6RP("tim6RP", timers, 2000, false, std::move(ticks.tim6RP)),
      tim6RP1("tim6RP1", timers, 750, false, std::move(ticks.tim6RP1)),
      tim1RV1("tim1RV1", timers, 1000, false, std::move(ticks.tim1RV1)),
      tim1RV2("tim1RV2", timers, 2000, false, std::move(ticks.tim1RV2)) {
    // The contact boxes that are taller than their pictures show white under them.
    for (PictureBox* p : {&picCon1[0], &picCon1[1], &picCon1[2], &picCon3[0], &picCon2RP[0], &picCon6RP[0],
                          &picCon6RP[1], &picCon6RP[2]})
        p->setBackColour(kWhite);

    pic1RP.setToolTip("1РП-реле переключения зон");
    pic4RP.setToolTip("4РП-выходное реле");
    pic6RP.setToolTip("6РП-реле ускорения");
    pic1RV.setToolTip("1РВ-выдержка времени I,II зоны");
    picRS1.setToolTip("Реле сопротивления I, II зоны");
    picRS3.setToolTip("Рале сопротивления III зоны");

    // The bytes run blue, green, red: 00, 80, FF gives red 255, green 128, blue 0.
    const Colour orange = fromBgr(0x000080FF);
    // The flags name no picture in the header, so their back colour is what marks them once shown.
    for (PictureBox* b : {&blin1, &blin2, &blin3, &blin5}) {
        b->setBackColour(orange);
        b->setVisible(false);
    }
    cmdBlin.setBackColour(orange);
    cmdBlin.setVisible(false);

    opt1.setBackColour(kWhite);
    opt2.setBackColour(kWhite);
    opt1.setToolTip("Совместно");
    opt2.setToolTip("Раздельно");
    // opt1 and opt2 share optGroup; the window starts in the "Совместно" position.
    opt1.select();

    sld1RV1.setVisible(false);
    sld1RV2.setVisible(false);

    for (Label& l : Label1) l.setBackColour(kWhite);
    Label2.setBackColour(kWhite);

    // Picture boxes, buttons, check boxes, option buttons and sliders, then lines, labels, timers.
    controls.add(picAV);
    // An array is passed whole: this one call covers picCon1[0] to picCon1[2].
    controls.add(picCon1);
    controls.add(picCon3);
    controls.add(pic1RP);
    controls.add(picCon1RP);
    controls.add(pic2RP);
    controls.add(picCon2RP);
    controls.add(pic3RP);
    controls.add(picCon3RP);
    controls.add(pic4RP);
    controls.add(picCon4RP);
    controls.add(pic5RP);
    controls.add(picCon5RP);
    controls.add(pic6RP);
    controls.add(picCon6RP);
    controls.add(pic1RV);
    controls.add(pic1VCon);
    controls.add(picRS1);
    controls.add(picRS3);
    controls.add(picN1);
    controls.add(picN2);
    controls.add(picN4);
    controls.add(blin1);
    controls.add(blin2);
    controls.add(blin3);
    controls.add(blin5);
    controls.add(cmdBlin);
    controls.add(cmdKZ1);
    controls.add(cmdKZ2II);
    controls.add(cmdKZ2I);
    controls.add(cmdKZ3);
    controls.add(cmdKZvcl);
    controls.add(cmdCach);
    // The list holds addresses because a list of the objects themselves would register copies, not
    // the members.
    for (CheckBox* c : {&Check5, &Check4, &Check2, &Check1, &Check3, &ChecK6, &che2224, &che2426, &che3032, &che4344,
                        &che2325, &che2123, &che1719, &che1517, &che3537, &che3335})
        controls.add(*c);
    controls.add(opt1);
    controls.add(opt2);
    controls.add(sld1RV1);
    controls.add(sld1RV2);
    controls.add(Line1);
    for (Line* l : {&Line3132, &lin2224, &lin2426, &lin3032, &lin4344, &lin2325, &lin2123, &lin1719, &lin1517,
                    &lin3537, &lin3335, &lin1319})
        controls.add(*l);
    controls.add(Label1);
    controls.add(Label2);
    // Timers join the registry too, although they have no place in the diagram.
    controls.add(tim1RP);
    controls.add(tim6RP);
    controls.add(tim6RP1);
    controls.add(tim1RV1);
    controls.add(tim1RV2);
}
