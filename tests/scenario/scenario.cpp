/*
 * Plays a text script against a Panel, one statement per line, and can print the panel's state as
 * text. Runner splits each line into verb, name and rest, then drives the menu, clock, windows or
 * input, or compares a value. Sets are reached through SetAccess closures, so the runner and the
 * dump share one way of reading them. An error stops the script at its line, while a failed
 * expectation is only recorded and play goes on; both leave the result not passed.
 */
#include "scenario.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "panel/panel.h"

namespace {

// What the runner needs of a set: its fields, its window and its control box.
struct SetAccess {
    // The part of a script name before its first dot, as "dz2" in "dz2.open".
    std::string prefix;
    // Gives nullopt for a name that is not in the set's field table, which lets read go on to the
    // window's names.
    std::function<std::optional<std::string>(std::string_view)> field;  // formatted flag or stage
    std::function<std::vector<std::string>()> fieldNames;
    // Null while the window is closed; callers test it before they touch a control.
    std::function<WindowModel*()> model;
    std::function<void()> close;
};

std::string boolText(bool b) { return b ? "true" : "false"; }

// A piece of the file quoted in a message, cut to a few dozen characters (not bytes: label texts
// are Cyrillic), so that a runaway line is not echoed whole.
std::string cut(std::string_view text) {
    // The count rises only on bytes that start a character. Text of exactly 40 characters comes
    // back whole; the start of a 41st cuts it there, so a character is never split.
    constexpr int kMost = 40;
    int chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a UTF-8 character
        if (chars++ == kMost) return std::string(text.substr(0, i)) + "...";
    }
    return std::string(text);
}

// The longest `wait`: every tick that falls due is played, and the ДЗ-2 window alone ticks every
// 140 ms, so one day is some 620,000 ticks, a few seconds of work.
constexpr long long kLongestWait = 24LL * 60 * 60 * 1000;

// Six upper-case hex digits, zero padded: 0xFF gives "0000FF". The mask keeps the text to six
// digits, which with the closing null fits in the buffer.
std::string colourText(Colour c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

// Builds the closures for one set. They hold references to the set and to its field table, so both
// must outlive the SetAccess; N is deduced from the table.
template <class Set, class State, std::size_t N>
SetAccess makeAccess(std::string prefix, Set& set, const Field<State> (&fields)[N]) {
    SetAccess a;
    a.prefix = std::move(prefix);
    a.field = [&set, &fields](std::string_view name) -> std::optional<std::string> {
        const Field<State>* f = findField<State>(fields, name);
        if (!f) return std::nullopt;
        // The table's member pointers belong to State, so the set is viewed as its State before
        // they are applied.
        State& s = set;
        // An entry with a flag pointer reads as true or false; one without is taken to have a
        // stage pointer and reads as a number.
        if (f->flag) return boolText(s.*(f->flag));
        return std::to_string(s.*(f->stage));
    };
    a.fieldNames = [&fields] {
        std::vector<std::string> names;
        for (const auto& f : fields) names.push_back(f.name);
        return names;
    };
    a.model = [&set]() -> WindowModel* { return set.window.peek(); };
    a.close = [&set] { set.window.close(); };
    return a;
}

// A further set needs an entry here to be known both to scripts and to the dump. The order of the
// entries is the order of the dump.
std::vector<SetAccess> setsOf(Panel& p) {
    std::vector<SetAccess> sets;
    sets.push_back(makeAccess("crb", p.crb, kCrbFields));
    sets.push_back(makeAccess("dz2", p.dz2, kDz2Fields));
    return sets;
}

// A property of a control, formatted as `expect` takes it; nullopt where the control has none.
std::optional<std::string> property(const Control& c, std::string_view prop) {
    auto kind = c.kind();
    // These two are answered for controls of any kind, so they stand before the branches that
    // return early for lines and timers.
    if (prop == "visible") return boolText(c.visible());
    if (prop == "backcolour") return colourText(c.backColour());
    if (kind == ControlKind::Line) {
        const auto& l = static_cast<const Line&>(c);
        if (prop == "colour") return colourText(l.colour());
        return std::nullopt;
    }
    if (kind == ControlKind::Timer) {
        const auto& t = static_cast<const Timer&>(c);
        if (prop == "enabled") return boolText(t.Enabled());
        if (prop == "interval") return std::to_string(t.Interval());
        return std::nullopt;
    }
    // Lines and timers have returned by now, so they report no position or size.
    if (prop == "left") return std::to_string(c.left());
    if (prop == "top") return std::to_string(c.top());
    if (prop == "width") return std::to_string(c.width());
    if (prop == "height") return std::to_string(c.height());
    switch (kind) {
    case ControlKind::PictureBox:
        if (prop == "picture") return std::to_string(static_cast<const PictureBox&>(c).picture());
        // On a picture box "colour" is another name for "backcolour", whereas on a line it is the
        // line's own colour.
        if (prop == "colour") return colourText(c.backColour());
        break;
    case ControlKind::CheckBox:
        // A check box gives its value as a number, an option button as true or false, so a script
        // must write them differently.
        if (prop == "value") return std::to_string(static_cast<const CheckBox&>(c).value());
        break;
    case ControlKind::OptionButton:
        if (prop == "value") return boolText(static_cast<const OptionButton&>(c).value());
        break;
    case ControlKind::Slider:
        if (prop == "value") return std::to_string(static_cast<const Slider&>(c).value());
        break;
    case ControlKind::Label:
        if (prop == "text") return static_cast<const Label&>(c).text();
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Finds the properties by asking property for each known name and keeping those that answer. A
// property added there must be listed here too, or the dump leaves it out; the list also sets the
// dump's order.
std::vector<std::string> propertiesOf(const Control& c) {
    std::vector<std::string> out;
    for (const char* p : {"picture", "visible", "colour", "backcolour", "enabled", "interval", "value", "text", "left",
                          "top", "width", "height"})
        if (property(c, p)) out.push_back(p);
    return out;
}

// Plays one script. The result is moved out at the end, so a Runner serves for a single run.
class Runner {
public:
    Runner(Panel& p, std::string file, std::ostream& dump)
        : panel_(p), file_(std::move(file)), dump_(dump), sets_(setsOf(p)) {}

    ScenarioResult run(std::istream& in) {
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // Blank lines and comments count too, so the number in a message matches the line in
            // an editor.
            ++number;
            line_ = number;
            if (!statement(line)) {
                result_.passed = false;
                return std::move(result_);
            }
        }
        // A read that failed part way (or a directory) is no end of the file.
        if (in.bad()) return unreadable(errno);
        return std::move(result_);
    }

    // Also called by runScenarioFile when the file does not open. The message has no line number,
    // since the failure belongs to no statement.
    ScenarioResult unreadable(int err) {
        result_.passed = false;
        result_.messages.push_back(file_ + ": error: cannot read the file: " + std::strerror(err));
        return std::move(result_);
    }

private:
    // Returns false where the file must stop (an error).
    bool statement(std::string line) {
        // A # starts a comment only after a blank or a tab, or as the first character of a verb:
        // "wait 500 # pause" becomes "wait 500", while a # inside a word stays.
        if (auto hash = line.find(" #"); hash != std::string::npos) line.erase(hash);
        if (auto hash = line.find("\t#"); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') return true;
        std::string name;
        words >> name;
        std::string rest;
        // The rest keeps its inner blanks, because an expected label text may have several words.
        std::getline(words >> std::ws, rest);
        auto trimEnd = [](std::string& t) {
            while (!t.empty() && (t.back() == ' ' || t.back() == '\r' || t.back() == '\t')) t.pop_back();
        };
        trimEnd(rest);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        trimEnd(line);
        // Kept for messages raised deeper down, in input and malformed, which do not receive the
        // whole line.
        text_ = line;

        // Stands before the check for a name, as dump is the one verb that needs none.
        if (verb == "dump") {
            for (auto& l : dumpPanel(panel_)) dump_ << l << '\n';
            return true;
        }
        if (name.empty()) return error("malformed line: " + cut(line));
        if (verb == "menu") {
            if (!rest.empty()) return error("malformed line: " + cut(line));
            // error returns false, so an unknown item both records its message and stops the
            // script.
            return panel_.menu(name) || error("unknown menu item " + cut(name));
        }
        if (verb == "wait") {
            long long ms = 0;
            if (!rest.empty()) return malformed(verb);
            if (!number(name, verb, ms)) return false;
            if (ms < 0) return error("negative wait: " + cut(name));
            // Checked before the clock moves, so that its sum cannot overflow.
            const long long now = panel_.timers.now(), end = TimerQueue::kNever;
            if (ms > end - now)
                return error("wait carries the virtual clock past its end (" + std::to_string(end) + " ms): " +
                             cut(name) + " ms at " + std::to_string(now) + " ms");
            // Comes after the test against the clock's end, so a wait that breaks both limits is
            // reported as passing the end.
            if (ms > kLongestWait)
                return error("wait longer than one day (" + std::to_string(kLongestWait) + " ms): " + cut(name));
            panel_.timers.wait(ms);
            return true;
        }
        if (verb == "close") {
            SetAccess* set = findSet(name);
            if (!set || !rest.empty()) return error("unknown set " + cut(name));
            // Closing needs an open window; a script that closes the same one twice stops here.
            if (!set->model()) return error("close of a closed window: " + name);
            set->close();
            return true;
        }
        if (verb == "expect") return expect(name, rest);
        if (verb == "press" || verb == "release" || verb == "click" || verb == "dblclick" || verb == "slide" ||
            verb == "focus")
            return input(verb, name, rest);
        return error("unknown statement " + cut(verb));
    }

    // Plays mouse, slider and focus statements. The checks come before the input is sent, so a
    // refused statement leaves the control as it was.
    bool input(const std::string& verb, const std::string& name, const std::string& rest) {
        Control* c = nullptr;
        if (!control(name, c)) return false;
        auto kind = c->kind();
        if (!c->visible()) return error(verb + " on a hidden control " + name);
        if (kind == ControlKind::Timer || kind == ControlKind::Line || kind == ControlKind::Label)
            return error(verb + " on " + name + ", which takes no input");
        if (verb == "slide") {
            long long v = 0;
            if (kind != ControlKind::Slider) return error("slide on " + name + ", which is no slider");
            auto& s = static_cast<Slider&>(*c);
            if (!number(rest, verb, v)) return false;
            if (v < s.min() || v > s.max()) return error("slider value out of range: " + cut(rest));
            // The focus moves to the slider before its value changes, and only once the number has
            // passed its range check.
            panel_.input.focus(s);
            s.setValue(static_cast<int>(v));
            return true;
        }
        if (!rest.empty()) return error("malformed line: " + cut(text_));
        if (verb == "focus") {
            panel_.input.focus(*c);
            return true;
        }
        // A slider takes only slide and focus, both dealt with above; the four mouse verbs stop
        // here.
        if (kind == ControlKind::Slider) return error(verb + " on the slider " + name);
        if (verb == "press") panel_.input.mousePress(*c);
        else if (verb == "release") panel_.input.mouseRelease(*c);
        else if (verb == "click") panel_.input.click(*c);
        else panel_.input.doubleClick(*c);
        return true;
    }

    bool expect(const std::string& name, const std::string& value) {
        // Only a label's text may be empty.
        if (value.empty() && !name.ends_with(".text")) return error("expect without a value: " + cut(name));
        std::string got;
        if (!read(name, got)) return false;
        std::string want = value;
        if (got.size() == 6 && want.size() == 6 && name.ends_with("colour"))
            for (char& ch : want) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // A mismatch is recorded with fail and true is still returned, so one run can report
        // several wrong values. Only a name that cannot be read stops the script.
        if (got != want) fail("expected " + name + " " + cut(value) + ", got " + cut(got));
        return true;
    }

    // Reads a value by name; false on an unknown name (an error).
    bool read(const std::string& name, std::string& out) {
        // The first dot ends the set's name and the last one starts the property:
        // "dz2.picN1.picture" is set dz2, control picN1, property picture.
        auto dot = name.find('.');
        SetAccess* set = dot == std::string::npos ? nullptr : findSet(name.substr(0, dot));
        if (!set) return error("unknown name " + cut(name));
        std::string rest = name.substr(dot + 1);
        // Fields are tried first and come from the set, not its window, so they can be read while
        // the window is closed.
        if (auto v = set->field(rest)) return out = *v, true;
        WindowModel* m = set->model();
        if (rest == "open") return out = boolText(m != nullptr), true;
        if (rest == "background") return out = m ? std::to_string(m->background()) : "closed", true;
        auto pdot = rest.rfind('.');
        if (pdot == std::string::npos) return error("unknown name " + cut(name));
        // With the window closed there are no controls to search, so the control and property
        // names go unchecked and the value reads "closed".
        if (!m) return out = "closed", true;
        Control* c = m->controls.find(rest.substr(0, pdot));
        if (!c) return error("unknown control " + cut(name));
        auto v = property(*c, rest.substr(pdot + 1));
        if (!v) return error("no such value " + cut(name));
        out = *v;
        return true;
    }

    // Finds a control to act on. Unlike read it treats a closed window as an error, and everything
    // after the first dot is the control's name.
    bool control(const std::string& name, Control*& out) {
        auto dot = name.find('.');
        SetAccess* set = dot == std::string::npos ? nullptr : findSet(name.substr(0, dot));
        if (!set) return error("unknown control " + cut(name));
        WindowModel* m = set->model();
        if (!m) return error("control of a closed window: " + cut(name));
        out = m->controls.find(name.substr(dot + 1));
        return out || error("unknown control " + cut(name));
    }

    // The pointer goes into sets_, which is filled once in the constructor and not resized, so it
    // stays valid through the run.
    SetAccess* findSet(const std::string& prefix) {
        for (auto& s : sets_)
            if (s.prefix == prefix) return &s;
        return nullptr;
    }

    // The number of every statement that takes one: the whole word, a whole number that fits in 64
    // bits. Each statement then checks its own range.
    bool number(const std::string& word, const std::string& verb, long long& v) {
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE
        // would otherwise be taken for this number's.
        errno = 0;
        v = std::strtoll(word.c_str(), &end, 10);
        // Any character left over refuses the word: "12x" stops at x, and a slide given "5 6"
        // stops at the blank.
        if (word.empty() || *end != '\0') return malformed(verb);
        if (errno == ERANGE) return error("number out of range: " + cut(word));
        return true;
    }
    bool malformed(const std::string& verb) { return error("malformed " + verb + ": " + cut(text_)); }

    void fail(const std::string& what) {
        result_.passed = false;
        result_.messages.push_back(file_ + ":" + std::to_string(line_) + ": " + what);
    }
    // Returning false lets a caller write "return error(...)" and so end the script in one step.
    bool error(const std::string& what) {
        fail("error: " + what);
        return false;
    }

    Panel& panel_;
    std::string file_;
    std::ostream& dump_;
    // Closures bound to panel_, which must therefore outlive the Runner.
    std::vector<SetAccess> sets_;
    ScenarioResult result_;
    int line_ = 0;
    std::string text_;  // the statement being played, without its comment
};

}  // namespace

ScenarioResult runScenario(Panel& panel, std::istream& in, const std::string& file, std::ostream& dump) {
    return Runner(panel, file, dump).run(in);
}

ScenarioResult runScenarioFile(Panel& panel, const std::string& path, std::ostream& dump) {
    std::ifstream in(path);
    // Taken straight after the open, before building the Runner can change errno.
    const int err = errno;
    Runner runner(panel, path, dump);
    return in ? runner.run(in) : runner.unreadable(err);
}

// Writes one "name value" line for each value, with the names that expect accepts. A closed window
// still gives its set's fields and "open false", but no background or controls.
std::vector<std::string> dumpPanel(Panel& panel) {
    std::vector<std::string> out;
    for (auto& set : setsOf(panel)) {
        // Safe to dereference, as the name comes from the same table that field searches.
        for (auto& f : set.fieldNames()) out.push_back(set.prefix + "." + f + " " + *set.field(f));
        WindowModel* m = set.model();
        out.push_back(set.prefix + ".open " + boolText(m != nullptr));
        if (!m) continue;
        out.push_back(set.prefix + ".background " + std::to_string(m->background()));
        for (Control* c : m->controls.all())
            for (auto& p : propertiesOf(*c))
                out.push_back(set.prefix + "." + c->name() + "." + p + " " + *property(*c, p));
    }
    return out;
}
