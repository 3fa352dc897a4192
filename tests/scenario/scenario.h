#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class Panel;

// Plays a scenario file against a panel: drives it as a trainee does, with the virtual clock, and
// checks what it shows. The format is described in the team's scenario notes.
struct ScenarioResult {
    bool passed = true;
    std::vector<std::string> messages;  // "FILE:LINE: expected NAME VALUE, got VALUE", errors alike
};

// `dump` writes its lines to `dump` as it comes to them.
ScenarioResult runScenario(Panel& panel, std::istream& in, const std::string& file, std::ostream& dump);
// The same for the file at `path`; one that is no regular file, or cannot be opened or read to its
// end, fails with the reason.
ScenarioResult runScenarioFile(Panel& panel, const std::string& path, std::ostream& dump);
// The program `scenario FILE...`: plays each file against a fresh panel, writes to `out` what
// `dump` prints, every message and "N passed, N failed"; returns the exit status.
int scenarioMain(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
// Every value that `expect` can check, one "NAME VALUE" line each.
std::vector<std::string> dumpPanel(Panel& panel);
