/*
 * Runs short scripts against a started panel and checks what the runner reports. The first test
 * goes through a table of scripts and compares the pass flag and the first message: a failed
 * expect reads "expected ..., got ...", a statement that cannot run reads "error: ...". The other
 * two check that an error ends the run, and that the lines of a dump, put behind the word expect,
 * hold on a second panel fresh from its start. Scripts go in as string streams, and the name
 * passed with them stands in front of the messages.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "panel/panel.h"
#include "scenario/scenario.h"

namespace {

// Builds and starts a new panel for the script, so no state passes from one case to the next. The
// name t.scn given here is the prefix in the expected messages. Whatever a dump statement writes
// is dropped.
ScenarioResult play(const std::string& text) {
    Panel panel;
    panel.start();
    std::istringstream in(text);
    std::ostringstream dumped;
    return runScenario(panel, in, "t.scn", dumped);
}

TEST(ScenarioRunner, ReportsFailuresAndErrorsByLine) {
    // A message quotes at most 40 characters (not bytes) of the line.
    const std::string longWord(4 << 20, 'x'), longQuote = std::string(40, 'x') + "...";
    // This letter takes two bytes in UTF-8, so 40 of them make 80 bytes. The word must be quoted
    // whole, and one letter more must bring the "..."; a limit counted in bytes would already cut
    // the first. In the case of "wait 1 " the seven characters before the long word leave 33 of
    // the 40 for it.
    std::string cyrillic40;
    for (int i = 0; i < 40; ++i) cyrillic40 += "Ж";
    struct Case {
        std::string script;
        bool passed;
        std::string firstMessage;  // "" where none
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
        // Numbers: every statement that takes one reads it the same way, and a wait is checked
        // against the clock and the longest one before the clock moves.
        {"wait\n", false, "t.scn:1: error: malformed line: wait"},
        {"wait 10x\n", false, "t.scn:1: error: malformed wait: wait 10x"},
        {"wait -1\n", false, "t.scn:1: error: negative wait: -1"},
        {"wait 99999999999999999999\n", false, "t.scn:1: error: number out of range: 99999999999999999999"},
        {"wait 86400000\n", true, ""},
        {"wait 86400001\n", false, "t.scn:1: error: wait longer than one day (86400000 ms): 86400001"},
        {"wait 5000\nwait 9223372036854775000\n", false,
         "t.scn:2: error: wait carries the virtual clock past its end (9223372036854775807 ms): "
         "9223372036854775000 ms at 5000 ms"},
        {"menu mnuTlsKT\nslide crb.KTSlider\n", false, "t.scn:2: error: malformed slide: slide crb.KTSlider"},
        {"menu mnuTlsKT\nslide crb.KTSlider -99999999999999999999\n", false,
         "t.scn:2: error: number out of range: -99999999999999999999"},
        {longWord + "\n", false, "t.scn:1: error: malformed line: " + longQuote},
        {"menu " + cyrillic40 + "\n", false, "t.scn:1: error: unknown menu item " + cyrillic40},
        {"menu " + cyrillic40 + "Ж\n", false, "t.scn:1: error: unknown menu item " + cyrillic40 + "..."},
        {"wait 1 " + longWord + "\n", false, "t.scn:1: error: malformed wait: wait 1 " + std::string(33, 'x') + "..."},
        {"expect crb.blnK1 " + longWord + "\n", false, "t.scn:1: expected crb.blnK1 " + longQuote + ", got false"},
    };
    for (const auto& k : cases) {
        // Cut to 80 bytes, so that a failing case does not print a word of 4 MiB.
        const std::string script = k.script.substr(0, 80);
        ScenarioResult r = play(k.script);
        EXPECT_EQ(r.passed, k.passed) << script;
        // The emptiness test keeps front() off an empty list and turns "no message" into the "" of
        // the table. Later messages are not compared.
        EXPECT_EQ(r.messages.empty() ? "" : r.messages.front(), k.firstMessage) << script;
    }
}

TEST(ScenarioRunner, AnErrorStopsTheFile) {
    // On a fresh panel blnK1 is false, so the second line would add a message of its own if the
    // run went on past the error.
    ScenarioResult r = play("bogus\nexpect crb.blnK1 true\n");
    EXPECT_EQ(r.messages.size(), 1u);
}

TEST(ScenarioRunner, DumpPrintsWhatExpectAccepts) {
    Panel panel;
    panel.start();
    auto lines = dumpPanel(panel);
    // With no lines the script built below would be empty and its run would prove nothing.
    ASSERT_FALSE(lines.empty());
    std::string script;
    for (const auto& l : lines) script += "expect " + l + "\n";
    std::istringstream in(script);
    Panel again;
    again.start();
    std::ostringstream none;
    ScenarioResult r = runScenario(again, in, "dump.scn", none);
    EXPECT_TRUE(r.passed) << (r.messages.empty() ? "" : r.messages.front());

    // The statement writes the same lines to the stream it is given.
    std::istringstream dumpIn("dump\n");
    std::ostringstream dumped;
    // This counts on the expects above having left the panel as it started: the text must equal
    // the lines of the first panel, with a newline after the last one too.
    runScenario(again, dumpIn, "dump.scn", dumped);
    std::string want;
    for (const auto& l : lines) want += l + "\n";
    EXPECT_EQ(dumped.str(), want);
}

}  // namespace
