#include <iostream>

#include "scenario.h"

// scenario FILE...: plays each file against a fresh panel; prints every failed expect and ends
// with "N passed, N failed" counting the files.
int main(int argc, char** argv) { return scenarioMain({argv + 1, argv + argc}, std::cout, std::cerr); }
