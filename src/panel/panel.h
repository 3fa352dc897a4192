#pragma once
#include <string_view>
#include <vector>

#include "blocking/crb_set.h"
#include "common/input.h"
#include "distance/dz2_set.h"

// The two sets as one panel, with the main window's menus as the core sees them.
// The main window mdifrmEPZ: caption "ЭПЗ-1636", opens maximised.
class Panel {
public:
    Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    static constexpr const char* kCaption = "ЭПЗ-1636";

    TimerQueue timers;
    InputFocus input;
    CrbSet crb;
    Dz2Set dz2;

    // The program's start: the main window loads (its cascade finds no child window open), then
    // the КРБ-126 window opens as if "Комплект" / "КРБ-126" were chosen.
    void start() { mnuComCrb126_Click(); }

    // "Комплект"
    void mnuComCrb126_Click();
    void mnuComDZ2_Click();
    // "Настройки"
    void mnuTlsKT_Click();
    void mnuTlsK3One_Click();
    void mnuTlsK3Fiv_Click();
    void mnuTlsK3Ten_Click();
    void mnuTls1RPOne_Click();
    void mnuTls1RPTen_Click();
    // "Режим"
    void mnuRezNalPer_Click();
    void mnuRezNalRV1_Click();
    void mnuRezNalRV2_Click();
    void mnuRezExp_Click();

    // A menu item of the bar: a leaf has a handler, a submenu its items.
    struct MenuItem {
        const char* name;
        const char* caption;
        void (Panel::*click)() = nullptr;
        std::vector<MenuItem> items = {};
    };
    static const std::vector<MenuItem>& menuBar();
    // Chooses a leaf item by name; false when there is no such leaf.
    bool menu(std::string_view name);
};
