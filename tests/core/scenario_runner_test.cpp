#include <gtest/gtest.h>

#include <sstream>

#include "panel/panel.h"
#include "scenario/scenario.h"

namespace {

ScenarioResult play(const std::string& text) {
    Panel panel;
    panel.start();
    std::istringstream in(text);
    return runScenario(panel, in, "t.scn");
}

TEST(ScenarioRunner, ReportsFailuresAndErrorsByLine) {
    struct Case {
        const char* script;
        bool passed;
        const char* firstMessage;  // "" where none
    } cases[] = {
        {"click crb.picAV(0)\nexpect crb.blnK1 true\n", true, ""},
        {"# comment\n\nexpect crb.blnK1 true # trailing comment\n", false, "t.scn:3: expected crb.blnK1 true, got false"},
        {"expect crb.Line3.colour 000000\nexpect crb.Line3.colour ff0000\n", false,
         "t.scn:2: expected crb.Line3.colour ff0000, got 000000"},
        {"frobnicate crb.picAV(0)\nexpect crb.blnK1 true\n", false, "t.scn:1: error: unknown statement frobnicate"},
        {"press crb.KTSlider\n", false, "t.scn:1: error: press on a hidden control crb.KTSlider"},
        {"menu mnuTlsKT\nclick crb.KTSlider\n", false, "t.scn:2: error: click on the slider crb.KTSlider"},
        {"menu mnuTlsKT\nslide crb.KTSlider 20\n", false, "t.scn:2: error: slider value out of range: 20"},
        {"click crb.Line3\n", false, "t.scn:1: error: click on crb.Line3, which takes no input"},
        {"close crb\nclose crb\n", false, "t.scn:2: error: close of a closed window: crb"},
        {"close crb\nclick crb.picAV(0)\n", false, "t.scn:2: error: control of a closed window: crb.picAV(0)"},
        {"close crb\nexpect crb.picAV(0).picture 4\n", false, "t.scn:2: expected crb.picAV(0).picture 4, got closed"},
        {"expect crb.nothing true\n", false, "t.scn:1: error: unknown name crb.nothing"},
        {"menu mnuNothing\n", false, "t.scn:1: error: unknown menu item mnuNothing"},
        {"wait soon\n", false, "t.scn:1: error: malformed wait: wait soon"},
    };
    for (const auto& k : cases) {
        ScenarioResult r = play(k.script);
        EXPECT_EQ(r.passed, k.passed) << k.script;
        EXPECT_EQ(r.messages.empty() ? "" : r.messages.front(), k.firstMessage) << k.script;
    }
}

TEST(ScenarioRunner, AnErrorStopsTheFile) {
    ScenarioResult r = play("bogus\nexpect crb.blnK1 true\n");
    EXPECT_EQ(r.messages.size(), 1u);
}

TEST(ScenarioRunner, DumpPrintsWhatExpectAccepts) {
    Panel panel;
    panel.start();
    auto lines = dumpPanel(panel);
    ASSERT_FALSE(lines.empty());
    std::string script;
    for (const auto& l : lines) script += "expect " + l + "\n";
    std::istringstream in(script);
    Panel again;
    again.start();
    ScenarioResult r = runScenario(again, in, "dump.scn");
    EXPECT_TRUE(r.passed) << (r.messages.empty() ? "" : r.messages.front());
}

}  // namespace
