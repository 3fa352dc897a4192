#include "panel.h"

Panel::Panel() : crb(timers, dz2), dz2(timers, crb) {
    // A window that opens comes forward with the focus on the first control of its order.
    crb.window.opened = [this](const FrmChildCrb& f) { input.activate(f.controls); };
    dz2.window.opened = [this](const FrmChildDZ2& f) { input.activate(f.controls); };
    crb.window.closing = [this](const FrmChildCrb& f) { input.forget(f.controls); };
    dz2.window.closing = [this](const FrmChildDZ2& f) { input.forget(f.controls); };
}

const std::vector<Panel::MenuItem>& Panel::menuBar() {
    // Built once, on the first call, so pointers to its items stay valid afterwards. A null
    // handler marks a heading.
    static const std::vector<MenuItem> bar = {
        {"mnuCom(0)",
         "Комплект",
         nullptr,
         {{"mnuComCrb126", "КРБ-126", &Panel::mnuComCrb126_Click}, {"mnuComDZ2", "ДЗ-2", &Panel::mnuComDZ2_Click}}},
        {"mnuTools",
         "Настройки",
         nullptr,
         {{"mnuTlsKT", "КТ", &Panel::mnuTlsKT_Click},
          {"mnuTlsK3",
           "К3",
           nullptr,
           {{"mnuTlsK3One", "0,4 c", &Panel::mnuTlsK3One_Click},
            {"mnuTlsK3Fiv", "2 c", &Panel::mnuTlsK3Fiv_Click},
            {"mnuTlsK3Ten", "4 c", &Panel::mnuTlsK3Ten_Click}}},
          {"mnuTls1RP",
           "1РП",
           nullptr,
           {{"mnuTls1RPOne", "0,14 с", &Panel::mnuTls1RPOne_Click},
            {"mnuTls1RPTen", "1,4 с", &Panel::mnuTls1RPTen_Click}}}}},
        {"mnuRez",
         "Режим",
         nullptr,
         {{"mnuRezNal",
           "Наладка",
           nullptr,
           {{"mnuRezNalPer", "Перемычки", &Panel::mnuRezNalPer_Click},
            {"mnuRezNalRV1", "1РВ проскальзывающий", &Panel::mnuRezNalRV1_Click},
            {"mnuRezNalRV2", "1РВ упорный", &Panel::mnuRezNalRV2_Click}}},
          {"mnuRezExp", "Эксплуатация", &Panel::mnuRezExp_Click}}},
    };
    return bar;
}

namespace {
const Panel::MenuItem* findLeaf(const std::vector<Panel::MenuItem>& items, std::string_view name) {
    for (const auto& m : items) {
        // A heading never matches by its own name: "mnuTlsK3" finds nothing, while "mnuTlsK3Ten"
        // is reached through it.
        if (m.click && name == m.name) return &m;
        if (const auto* found = findLeaf(m.items, name)) return found;
    }
    return nullptr;
}
}  // namespace

bool Panel::menu(std::string_view name) {
    const MenuItem* item = findLeaf(menuBar(), name);
    // False covers unknown names and headings alike; no handler has run.
    if (!item) return false;
    (this->*item->click)();
    return true;
}
