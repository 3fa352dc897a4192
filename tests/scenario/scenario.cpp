#include "scenario.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>

#include "panel/panel.h"

namespace {

// What the runner needs of a set: its fields, its window and its control box.
struct SetAccess {
    std::string prefix;
    std::function<std::optional<std::string>(std::string_view)> field;  // formatted flag or stage
    std::function<std::vector<std::string>()> fieldNames;
    std::function<WindowModel*()> model;
    std::function<void()> close;
};

std::string boolText(bool b) { return b ? "true" : "false"; }

std::string colourText(Colour c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

template <class Set, class State, std::size_t N>
SetAccess makeAccess(std::string prefix, Set& set, const Field<State> (&fields)[N]) {
    SetAccess a;
    a.prefix = std::move(prefix);
    a.field = [&set, &fields](std::string_view name) -> std::optional<std::string> {
        const Field<State>* f = findField<State>(fields, name);
        if (!f) return std::nullopt;
        State& s = set;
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

std::vector<SetAccess> setsOf(Panel& p) {
    std::vector<SetAccess> sets;
    sets.push_back(makeAccess("crb", p.crb, kCrbFields));
    sets.push_back(makeAccess("dz2", p.dz2, kDz2Fields));
    return sets;
}

// A property of a control, formatted as `expect` takes it; nullopt where the control has none.
std::optional<std::string> property(const Control& c, std::string_view prop) {
    auto kind = c.kind();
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
    if (prop == "left") return std::to_string(c.left());
    if (prop == "top") return std::to_string(c.top());
    if (prop == "width") return std::to_string(c.width());
    if (prop == "height") return std::to_string(c.height());
    switch (kind) {
    case ControlKind::PictureBox:
        if (prop == "picture") return std::to_string(static_cast<const PictureBox&>(c).picture());
        if (prop == "colour") return colourText(c.backColour());
        break;
    case ControlKind::CheckBox:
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

std::vector<std::string> propertiesOf(const Control& c) {
    std::vector<std::string> out;
    for (const char* p : {"picture", "visible", "colour", "backcolour", "enabled", "interval", "value", "text", "left",
                          "top", "width", "height"})
        if (property(c, p)) out.push_back(p);
    return out;
}

class Runner {
public:
    Runner(Panel& p, std::string file) : panel_(p), file_(std::move(file)), sets_(setsOf(p)) {}

    ScenarioResult run(std::istream& in) {
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            line_ = number;
            if (!statement(line)) {
                result_.passed = false;
                break;
            }
        }
        return std::move(result_);
    }

private:
    // Returns false where the file must stop (an error).
    bool statement(std::string line) {
        if (auto hash = line.find(" #"); hash != std::string::npos) line.erase(hash);
        if (auto hash = line.find("\t#"); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') return true;
        std::string name;
        words >> name;
        std::string rest;
        std::getline(words >> std::ws, rest);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r' || rest.back() == '\t')) rest.pop_back();
        if (!name.empty() && name.back() == '\r') name.pop_back();

        if (verb == "dump") {
            for (auto& l : dumpPanel(panel_)) {
                std::printf("%s\n", l.c_str());
                result_.dumped.push_back(l);
            }
            return true;
        }
        if (name.empty()) return error("malformed line: " + line);
        if (verb == "menu") {
            if (!rest.empty()) return error("malformed line: " + line);
            return panel_.menu(name) || error("unknown menu item " + name);
        }
        if (verb == "wait") {
            long long ms = 0;
            if (!number(name, ms) || ms < 0 || !rest.empty()) return error("malformed wait: " + line);
            panel_.timers.wait(ms);
            return true;
        }
        if (verb == "close") {
            SetAccess* set = findSet(name);
            if (!set || !rest.empty()) return error("unknown set " + name);
            if (!set->model()) return error("close of a closed window: " + name);
            set->close();
            return true;
        }
        if (verb == "expect") return expect(name, rest);
        if (verb == "press" || verb == "release" || verb == "click" || verb == "dblclick" || verb == "slide" ||
            verb == "focus")
            return input(verb, name, rest);
        return error("unknown statement " + verb);
    }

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
            if (!number(rest, v)) return error("malformed slide value");
            if (v < s.min() || v > s.max()) return error("slider value out of range: " + rest);
            panel_.input.focus(s);
            s.setValue(static_cast<int>(v));
            return true;
        }
        if (!rest.empty()) return error("malformed line: " + verb + " " + name + " " + rest);
        if (verb == "focus") {
            panel_.input.focus(*c);
            return true;
        }
        if (kind == ControlKind::Slider) return error(verb + " on the slider " + name);
        if (verb == "press") panel_.input.mousePress(*c);
        else if (verb == "release") panel_.input.mouseRelease(*c);
        else if (verb == "click") panel_.input.click(*c);
        else panel_.input.doubleClick(*c);
        return true;
    }

    bool expect(const std::string& name, const std::string& value) {
        // Only a label's text may be empty.
        if (value.empty() && !name.ends_with(".text")) return error("expect without a value: " + name);
        std::string got;
        if (!read(name, got)) return false;
        std::string want = value;
        if (got.size() == 6 && want.size() == 6 && name.ends_with("colour"))
            for (char& ch : want) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (got != want) fail("expected " + name + " " + value + ", got " + got);
        return true;
    }

    // Reads a value by name; false on an unknown name (an error).
    bool read(const std::string& name, std::string& out) {
        auto dot = name.find('.');
        SetAccess* set = dot == std::string::npos ? nullptr : findSet(name.substr(0, dot));
        if (!set) return error("unknown name " + name);
        std::string rest = name.substr(dot + 1);
        if (auto v = set->field(rest)) return out = *v, true;
        WindowModel* m = set->model();
        if (rest == "open") return out = boolText(m != nullptr), true;
        if (rest == "background") return out = m ? std::to_string(m->background()) : "closed", true;
        auto pdot = rest.rfind('.');
        if (pdot == std::string::npos) return error("unknown name " + name);
        if (!m) return out = "closed", true;
        Control* c = m->controls.find(rest.substr(0, pdot));
        if (!c) return error("unknown control " + name);
        auto v = property(*c, rest.substr(pdot + 1));
        if (!v) return error("no such value " + name);
        out = *v;
        return true;
    }

    bool control(const std::string& name, Control*& out) {
        auto dot = name.find('.');
        SetAccess* set = dot == std::string::npos ? nullptr : findSet(name.substr(0, dot));
        if (!set) return error("unknown control " + name);
        WindowModel* m = set->model();
        if (!m) return error("control of a closed window: " + name);
        out = m->controls.find(name.substr(dot + 1));
        return out || error("unknown control " + name);
    }

    SetAccess* findSet(const std::string& prefix) {
        for (auto& s : sets_)
            if (s.prefix == prefix) return &s;
        return nullptr;
    }

    static bool number(const std::string& text, long long& v) {
        if (text.empty()) return false;
        char* end = nullptr;
        v = std::strtoll(text.c_str(), &end, 10);
        return *end == '\0';
    }

    void fail(const std::string& what) {
        result_.passed = false;
        result_.messages.push_back(file_ + ":" + std::to_string(line_) + ": " + what);
    }
    bool error(const std::string& what) {
        fail("error: " + what);
        return false;
    }

    Panel& panel_;
    std::string file_;
    std::vector<SetAccess> sets_;
    ScenarioResult result_;
    int line_ = 0;
};

}  // namespace

ScenarioResult runScenario(Panel& panel, std::istream& in, const std::string& file) {
    return Runner(panel, file).run(in);
}

std::vector<std::string> dumpPanel(Panel& panel) {
    std::vector<std::string> out;
    for (auto& set : setsOf(panel)) {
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
