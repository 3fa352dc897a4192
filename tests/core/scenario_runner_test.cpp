#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// A folder of its own for the files a test plays, removed with it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = testing::TempDir() + "scenario_runner_XXXXXX";
        path_ = mkdtemp(name.data()) ? name : "";
    }
    ~ScratchFolder() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The program over each file as the user runs it: the first line it prints and its exit status.
TEST(ScenarioRunner, ReportsFailuresAndErrorsByLine) {
    ScratchFolder dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_EQ(mkfifo((dir.path() + "/fifo.scn").c_str(), 0600), 0);

    // A message quotes at most 40 characters (not bytes) of the line; the longest line is 64 KiB.
    const std::size_t kLongestLine = 64 * 1024;
    const std::string expectK1 = "expect crb.blnK1 ", longWord(kLongestLine - expectK1.size(), 'x'),
                      longQuote = std::string(40, 'x') + "...";
    std::string cyrillic40;
    for (int i = 0; i < 40; ++i) cyrillic40 += "Ж";
    struct Case {
        std::string text;     // what the file holds
        std::string where;    // FILE:LINE or FILE of the first message; "" where the file passes
        std::string message;  // that message after "WHERE: "
        int exit;
        std::string file = "t.scn";  // the file played: written with `text` in the folder, or a path
    } cases[] = {
        {"click crb.picAV(0)\nexpect crb.blnK1 true\n", "", "", 0},
        {"# comment\n\nexpect crb.blnK1 true # trailing comment\n", "t.scn:3", "expected crb.blnK1 true, got false", 1},
        {"expect crb.Line3.colour 000000\nexpect crb.Line3.colour ff0000\n", "t.scn:2",
         "expected crb.Line3.colour ff0000, got 000000", 1},
        {"frobnicate crb.picAV(0)\nexpect crb.blnK1 true\n", "t.scn:1", "error: unknown statement frobnicate", 1},
        {"press crb.KTSlider\n", "t.scn:1", "error: press on a hidden control crb.KTSlider", 1},
        {"menu mnuTlsKT\nclick crb.KTSlider\n", "t.scn:2", "error: click on the slider crb.KTSlider", 1},
        {"menu mnuTlsKT\nslide crb.KTSlider 20\n", "t.scn:2", "error: slider value out of range: 20", 1},
        {"click crb.Line3\n", "t.scn:1", "error: click on crb.Line3, which takes no input", 1},
        {"close crb\nclose crb\n", "t.scn:2", "error: close of a closed window: crb", 1},
        {"close crb\nclick crb.picAV(0)\n", "t.scn:2", "error: control of a closed window: crb.picAV(0)", 1},
        {"close crb\nexpect crb.picAV(0).picture 4\n", "t.scn:2", "expected crb.picAV(0).picture 4, got closed", 1},
        {"expect crb.nothing true\n", "t.scn:1", "error: unknown name crb.nothing", 1},
        {"menu mnuNothing\n", "t.scn:1", "error: unknown menu item mnuNothing", 1},
        // Keys act on the focused control of the window in front; the focus reads by full name.
        {"key tab\nexpect focus crb.picK1(0)\nclose crb\nkey tab\nexpect focus none\n", "", "", 0},
        {"key escape\n", "t.scn:1", "error: unknown key escape", 1},
        // The focus expected is a control that can take it, named whether its window is open or not.
        {"expect focus crb.nosuch\n", "t.scn:1", "error: unknown control crb.nosuch", 1},
        {"expect focus Command1\n", "t.scn:1", "error: unknown control Command1", 1},
        {"expect focus crb.Line3\n", "t.scn:1", "error: expect focus crb.Line3, which takes no focus", 1},
        {"close crb\nexpect focus crb.Command1\n", "t.scn:2", "expected focus crb.Command1, got none", 1},
        {"key tab tab\n", "t.scn:1", "error: malformed key: key tab tab", 1},
        {"wait soon\n", "t.scn:1", "error: malformed wait: wait soon", 1},
        // Numbers: every statement that takes one reads it the same way, digits only, and a wait
        // is checked against the clock and the longest one before the clock moves.
        {"wait\n", "t.scn:1", "error: malformed wait: wait", 1},
        {"wait 10x\n", "t.scn:1", "error: malformed wait: wait 10x", 1},
        {"wait -1\n", "t.scn:1", "error: negative wait: -1", 1},
        {"wait -0\nexpect crb.open true\n", "t.scn:1", "error: negative wait: -0", 1},
        {"wait +100\nexpect crb.open true\n", "t.scn:1", "error: malformed wait: wait +100", 1},
        {"wait 99999999999999999999\n", "t.scn:1", "error: number out of range: 99999999999999999999", 1},
        {"wait 86400000\nexpect crb.open true\n", "", "", 0},
        {"wait 86400001\n", "t.scn:1", "error: wait longer than one day (86400000 ms): 86400001", 1},
        {"wait 5000\nwait 9223372036854775000\n", "t.scn:2",
         "error: wait carries the virtual clock past its end (9223372036854775807 ms): "
         "9223372036854775000 ms at 5000 ms",
         1},
        {"menu mnuTlsKT\nslide crb.KTSlider\n", "t.scn:2", "error: malformed slide: slide crb.KTSlider", 1},
        {"menu mnuTlsKT\nslide crb.KTSlider -99999999999999999999\n", "t.scn:2",
         "error: number out of range: -99999999999999999999", 1},
        // Every statement takes exactly its words; only a label's text is the rest of the line.
        {"dump extra words\nexpect crb.open true\n", "t.scn:1", "error: malformed dump: dump extra words", 1},
        {"close crb now\n", "t.scn:1", "error: malformed close: close crb now", 1},
        {"expect crb.blnK1 false extra\n", "t.scn:1", "error: malformed expect: expect crb.blnK1 false extra", 1},
        // Long lines and long words.
        {longWord + "\n", "t.scn:1", "error: unknown statement " + longQuote, 1},
        {"menu " + cyrillic40 + "\n", "t.scn:1", "error: unknown menu item " + cyrillic40, 1},
        {"menu " + cyrillic40 + "Ж\n", "t.scn:1", "error: unknown menu item " + cyrillic40 + "...", 1},
        {"wait 1 " + longWord + "\n", "t.scn:1", "error: malformed wait: wait 1 " + std::string(33, 'x') + "...", 1},
        {expectK1 + longWord + "\n", "t.scn:1", "expected crb.blnK1 " + longQuote + ", got false", 1},
        {expectK1 + longWord + "x\n", "t.scn:1", "error: line longer than 64 KiB", 1},
        // Line ends: LF, CRLF and a lone CR. A tab is a blank; any other control character, and
        // text that is no UTF-8, is an error, shown escaped.
        {"# notes\rexpect crb.open false\r", "t.scn:2", "expected crb.open false, got true", 1},
        {"expect crb.open true\r\n\rexpect crb.blnK1 true\n", "t.scn:3", "expected crb.blnK1 true, got false", 1},
        {"expect\tcrb.blnK1\vfalse\n", "t.scn:1", "error: control character \\x0b: expect\\tcrb.blnK1\\x0bfalse", 1},
        {std::string("expect crb.open true # \0\n", 25), "t.scn:1",
         "error: control character \\x00: expect crb.open true # \\x00", 1},
        {"menu \x1b[31mmnuComDZ2\nexpect crb.open true\n", "t.scn:1",
         "error: control character \\x1b: menu \\x1b[31mmnuComDZ2", 1},
        {"# \xcf\xf3\xf1\xea\nexpect crb.open true\n", "t.scn:1", "error: not valid UTF-8 (\\xcf): # \\xcf\\xf3\\xf1\\xea",
         1},
        {"menu \xc2\x85mnuComDZ2\n", "t.scn:1", "error: control character \\u{0085}: menu \\u{0085}mnuComDZ2", 1},
        // A character that shows nothing, or a blank that is none of the words', is escaped the
        // same way: a message says what the file holds, and a direction override cannot turn it
        // round. A backslash is doubled, so that an escape is never the file's own text.
        {"\xef\xbb\xbf" "expect crb.open true\n", "t.scn:1", "error: unknown statement \\u{FEFF}expect", 1},
        {"menu mnu\xe2\x80\xaeTlsKT\n", "t.scn:1", "error: unknown menu item mnu\\u{202E}TlsKT", 1},
        {"menu \xe2\x81\xa6mnuTlsKT\xe2\x81\xa9\n", "t.scn:1", "error: unknown menu item \\u{2066}mnuTlsKT\\u{2069}", 1},
        {"menu mnuTlsKT\xc2\xa0\n", "t.scn:1", "error: unknown menu item mnuTlsKT\\u{00A0}", 1},
        {"wait 1\xe2\x80\xa8\n", "t.scn:1", "error: malformed wait: wait 1\\u{2028}", 1},
        {"menu a\xe2\x80\x8b\xe2\x80\xb0\xf3\xa0\x80\x81\n", "t.scn:1", "error: unknown menu item a\\u{200B}\xe2\x80\xb0\\u{E0001}",
         1},
        {"menu a\\x0b\n", "t.scn:1", "error: unknown menu item a\\\\x0b", 1},
        {"expect crb.open true\nexpect crb.blnK1 \\u{FEFF}\n", "t.scn:2", "expected crb.blnK1 \\\\u{FEFF}, got false", 1},
        {"", "a\\\\b.scn", "error: no expect: nothing is checked", 1, "a\\b.scn"},
        // A file that checks nothing fails.
        {"", "t.scn", "error: no expect: nothing is checked", 1},
        {"# a note\n\n", "t.scn", "error: no expect: nothing is checked", 1},
        {"click crb.picAV(0)\nwait 100\n", "t.scn", "error: no expect: nothing is checked", 1},
        // A closed window has the names of an open one, and every value of its controls is "closed".
        {"close crb\nexpect crb.Line3.colour closed\n", "", "", 0},
        {"expect dz2.nosuch.nosuch closed\n", "t.scn:1", "error: unknown control dz2.nosuch.nosuch", 1},
        {"close crb\nexpect crb.Line3.nosuch closed\n", "t.scn:2", "error: no such value crb.Line3.nosuch", 1},
        // Only a regular file is read.
        {"", "fifo.scn", "error: cannot read the file: not a regular file", 1, "fifo.scn"},
        {"", "/dev/zero", "error: cannot read the file: not a regular file", 1, "/dev/zero"},
    };
    for (const auto& k : cases) {
        const auto inFolder = [&](const std::string& name) {
            return name.starts_with('/') ? name : dir.path() + "/" + name;
        };
        const std::string path = inFolder(k.file);
        if (!k.file.starts_with('/') && k.file != "fifo.scn") std::ofstream(path, std::ios::binary) << k.text;
        std::ostringstream out, err;
        const int exit = scenarioMain({path}, out, err);
        std::string first;
        std::getline(std::istringstream(out.str()), first);
        const std::string script = k.text.substr(0, 80);
        EXPECT_EQ(exit, k.exit) << script;
        EXPECT_EQ(first, k.where.empty() ? "1 passed, 0 failed" : inFolder(k.where) + ": " + k.message) << script;
    }
}

// A stream that runs `act` at the first character written to it.
class OnFirstWrite : public std::streambuf {
public:
    explicit OnFirstWrite(std::function<void()> act) : act_(std::move(act)) {}

protected:
    int_type overflow(int_type c) override {
        if (act_) std::exchange(act_, nullptr)();
        return traits_type::not_eof(c);
    }

private:
    std::function<void()> act_;
};

// A file that is cut short while it is read was not read to its end, though what is left of it
// ends at a line end and lost only a contradicting expect. The runner reads in blocks of 16 KiB;
// `dump` cuts the file when the first block has been read, behind it or inside it.
TEST(ScenarioRunner, AFileCutShortWhileReadFails) {
    ScratchFolder dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string path = dir.path() + "/cut.scn", head = "expect crb.open true\ndump\n";
    std::string text = head;
    for (int i = 0; i < 10000; ++i) text += "wait 0\n";
    text += "expect crb.open false\n";
    for (const std::size_t cut : {head.size() + 3000 * 7, head.size() + 7}) {
        std::ofstream(path, std::ios::binary) << text;
        OnFirstWrite cutter([&] { ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(cut)), 0); });
        std::ostream dump(&cutter);
        Panel panel;
        panel.start();
        const ScenarioResult r = runScenarioFile(panel, path, dump);
        EXPECT_FALSE(r.passed);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0], path + ": error: cannot read the file: it was cut short while it was read: it ended after " +
                                     std::to_string(std::max<std::size_t>(cut, 16384)) + " bytes, and had " +
                                     std::to_string(text.size()) + " when it was opened");
    }
}

// A file that stops at an error and has been cut short meanwhile says both.
TEST(ScenarioRunner, AFileCutShortBehindAnErrorSaysSo) {
    ScratchFolder dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string path = dir.path() + "/cut.scn", head = "expect crb.open true\ndump\nbogus\n";
    std::string text = head;
    for (int i = 0; i < 10000; ++i) text += "wait 0\n";
    std::ofstream(path, std::ios::binary) << text;
    OnFirstWrite cutter([&] { ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(head.size())), 0); });
    std::ostream dump(&cutter);
    Panel panel;
    panel.start();
    const ScenarioResult r = runScenarioFile(panel, path, dump);
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.messages, (std::vector<std::string>{
                              path + ":3: error: unknown statement bogus",
                              path + ": error: cannot read the file: it was cut short while it was read: it has " +
                                  std::to_string(head.size()) + " bytes, and had " + std::to_string(text.size()) +
                                  " when it was opened",
                          }));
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
