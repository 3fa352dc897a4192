#include <iostream>

#include "panel/panel.h"
#include "scenario.h"

// scenario FILE...: plays each file against a fresh panel; prints every failed expect and ends
// with "N passed, N failed" counting the files.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: scenario FILE...\n";
        return 2;
    }
    int passed = 0, failed = 0;
    for (int i = 1; i < argc; ++i) {
        Panel panel;
        panel.start();
        ScenarioResult r = runScenarioFile(panel, argv[i], std::cout);
        for (auto& m : r.messages) std::cout << m << '\n';
        (r.passed ? passed : failed)++;
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
