#include <cstdio>
#include <fstream>

#include "panel/panel.h"
#include "scenario.h"

// scenario FILE...: plays each file against a fresh panel; prints every failed expect and ends
// with "N passed, N failed" counting the files.
int main(int argc, char** argv) {
    int passed = 0, failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        ScenarioResult r;
        if (!in) {
            r.passed = false;
            r.messages.push_back(std::string(argv[i]) + ":0: error: cannot read the file");
        } else {
            Panel panel;
            panel.start();
            r = runScenario(panel, in, argv[i]);
        }
        for (auto& m : r.messages) std::printf("%s\n", m.c_str());
        (r.passed ? passed : failed)++;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
