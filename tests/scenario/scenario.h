#pragma once
#include <istream>
#include <string>
#include <vector>

class Panel;

// Plays a scenario file against a panel: drives it as a trainee does, with the virtual clock, and
// checks what it shows. The format is described in the team's scenario notes.
struct ScenarioResult {
    bool passed = true;
    std::vector<std::string> messages;  // "FILE:LINE: expected NAME VALUE, got VALUE", errors alike
    std::vector<std::string> dumped;    // lines printed by `dump`
};

ScenarioResult runScenario(Panel& panel, std::istream& in, const std::string& file);
// Every value that `expect` can check, one "NAME VALUE" line each.
std::vector<std::string> dumpPanel(Panel& panel);
