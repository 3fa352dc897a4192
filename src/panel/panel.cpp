#include "panel.h"

Panel::Panel() : crb(timers, dz2), dz2(timers, crb) {
    crb.window.closing = [this](const FrmChildCrb& f) { input.forget(f.controls); };
}

// Makes the КРБ-126 window visible; a closed one opens with its reset.
void Panel::mnuComCrb126_Click() { crb.window.open(); }

const std::vector<Panel::MenuItem>& Panel::menuBar() {
    static const std::vector<MenuItem> bar = {
        {"mnuCom(0)", "Комплект", nullptr, {{"mnuComCrb126", "КРБ-126", &Panel::mnuComCrb126_Click}}},
    };
    return bar;
}

namespace {
const Panel::MenuItem* findLeaf(const std::vector<Panel::MenuItem>& items, std::string_view name) {
    for (const auto& m : items) {
        if (m.click && name == m.name) return &m;
        if (const auto* found = findLeaf(m.items, name)) return found;
    }
    return nullptr;
}
}  // namespace

bool Panel::menu(std::string_view name) {
    const MenuItem* item = findLeaf(menuBar(), name);
    if (!item) return false;
    (this->*item->click)();
    return true;
}
