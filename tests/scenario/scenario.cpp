#include "scenario.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

#include "panel/panel.h"

namespace {

// What the runner needs of a set: its fields, its window and its control box.
struct SetAccess {
    std::string prefix;
    std::function<std::optional<std::string>(std::string_view)> field;  // formatted flag or stage
    std::function<std::vector<std::string>()> fieldNames;
    std::function<WindowModel*()> model;
    std::function<void()> close;
    const WindowModel* design = nullptr;  // the window as it is built, for the names of a closed one
};

// The value of every property of a closed window's controls.
const std::string kClosed = "closed";

std::string boolText(bool b) { return b ? "true" : "false"; }

// The length of the UTF-8 character that starts at text[i], or 0 where the bytes there are none:
// the second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) -> unsigned {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : low, high = lead == 0xED ? 0x9F : high;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : low, high = lead == 0xF4 ? 0x8F : high;
    else return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(k) & 0xC0) != 0x80) return 0;
    return length;
}

// Whether the character of `length` bytes at text[i] is a control character: C0, DEL or C1.
bool isControl(std::string_view text, std::size_t i, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (length == 1) return lead < 0x20 || lead == 0x7F;
    return length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

// The code point of the UTF-8 character of `length` bytes at text[i].
char32_t codePoint(std::string_view text, std::size_t i, std::size_t length) {
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = static_cast<unsigned char>(text[i]) & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

// Whether a character shows nothing, or a blank that is no blank of the file's words: the format
// characters (the byte order mark, the zero-width ones, the direction marks, embeddings, overrides
// and isolates, which also turn the text around them), the line and paragraph separators and every
// space but the ASCII one.
bool isUnseen(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> kUnseen[] = {
        {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},   {0x180E, 0x180E},
        {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    return std::ranges::any_of(kUnseen, [c](const auto& r) { return c >= r.first && c <= r.second; });
}

// The character of `length` bytes at text[i] as a message shows it, so that a terminal shows what
// the file holds and an escape can be told from the text: a control character, a character that
// shows nothing and a byte that is no UTF-8 (length 0) escaped, and a backslash doubled.
std::string shown(std::string_view text, std::size_t i, std::size_t length) {
    char buf[16];
    if (length == 0 || (length == 1 && isControl(text, i, length))) {
        switch (text[i]) {
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\r': return "\\r";
        default: break;
        }
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i]));
        return buf;
    }
    if (text[i] == '\\') return "\\\\";
    if (const char32_t c = codePoint(text, i, length); isControl(text, i, length) || isUnseen(c)) {
        std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(c));
        return buf;
    }
    return std::string(text.substr(i, length));
}

// Text quoted in a message, escaped, and cut to `most` characters (not bytes: label texts are
// Cyrillic), so that a runaway line is not echoed whole.
std::string escaped(std::string_view text, std::size_t most = std::string::npos) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++chars) {
        if (chars == most) return out + "...";
        const std::size_t length = utf8Length(text, i);
        out += shown(text, i, length);
        i += std::max<std::size_t>(length, 1);
    }
    return out;
}
std::string cut(std::string_view text) { return escaped(text, 40); }

// The longest line of a file; a longer one is no scenario.
constexpr std::size_t kLongestLine = 64 * 1024;

enum class Read { Line, TooLong, End };

// The next line of a file, without its end: LF, CRLF and a lone CR each end a line.
Read readLine(std::streambuf& in, std::string& line) {
    using Traits = std::streambuf::traits_type;
    line.clear();
    for (;;) {
        const auto c = in.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) return line.empty() ? Read::End : Read::Line;
        if (c == '\n') return Read::Line;
        if (c == '\r') {
            if (in.sgetc() == '\n') in.sbumpc();
            return Read::Line;
        }
        if (line.size() == kLongestLine) return Read::TooLong;
        line += Traits::to_char_type(c);
    }
}

// Why a file could not be read to its end.
struct ReadError {
    std::string reason;
};

// A file read through its descriptor, which it owns. A read that fails throws a ReadError, and so
// does an end that comes before the size the file had when it was opened: a file cut short while
// it is read was not read to its end, even where the cut falls on a line end.
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(int fd) : fd_(fd) {}
    void expectSize(long long size) { size_ = size; }
    // Why the file is shorter now than when it was opened, or "".
    std::string shrunk() const {
        struct stat st{};
        if (::fstat(fd_, &st) != 0 || st.st_size >= size_) return "";
        return "it was cut short while it was read: it has " + std::to_string(st.st_size) + " bytes, and had " +
               std::to_string(size_) + " when it was opened";
    }
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;
    ~FileBuffer() override { ::close(fd_); }

protected:
    int_type underflow() override {
        ssize_t n;
        do n = ::read(fd_, buf_, sizeof buf_);
        while (n < 0 && errno == EINTR);
        if (n < 0) throw ReadError{std::strerror(errno)};
        if (n == 0 && read_ < size_)
            throw ReadError{"it was cut short while it was read: it ended after " + std::to_string(read_) +
                            " bytes, and had " + std::to_string(size_) + " when it was opened"};
        if (n == 0) return traits_type::eof();
        read_ += n;
        setg(buf_, buf_, buf_ + n);
        return traits_type::to_int_type(buf_[0]);
    }

private:
    int fd_;
    long long size_ = 0, read_ = 0;  // the size at the open, and the bytes read
    char buf_[1 << 14];
};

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

// Both windows built once with their design values. Their timers are registered in a queue of
// their own, which never moves.
struct Designs {
    TimerQueue timers;
    FrmChildCrb crb{timers, {}, {}, {}};
    FrmChildDZ2 dz2{timers, {}};
};
const Designs& designs() {
    static const Designs d;
    return d;
}

template <class Set, class State, std::size_t N>
SetAccess makeAccess(std::string prefix, Set& set, const Field<State> (&fields)[N], const WindowModel& design) {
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
    a.design = &design;
    return a;
}

std::vector<SetAccess> setsOf(Panel& p) {
    std::vector<SetAccess> sets;
    sets.push_back(makeAccess("crb", p.crb, kCrbFields, designs().crb));
    sets.push_back(makeAccess("dz2", p.dz2, kDz2Fields, designs().dz2));
    return sets;
}

// The control that has the input focus, by its full name, or "none".
std::string focusText(Panel& p) {
    const Control* f = p.input.focused();
    for (auto& set : setsOf(p))
        if (WindowModel* m = set.model(); f && m && f->window() == &m->controls) return set.prefix + "." + f->name();
    return "none";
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

// The words of a line, split at blanks; the `most`-th of them, where there is one, is the rest of
// the line. The line ends in no blank.
std::vector<std::string> split(std::string_view line, std::size_t most) {
    std::vector<std::string> words;
    for (auto i = line.find_first_not_of(' '); i != std::string_view::npos; i = line.find_first_not_of(' ', i)) {
        auto end = words.size() + 1 == most ? std::string_view::npos : line.find(' ', i);
        words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

class Runner {
public:
    Runner(Panel& p, const std::string& file, std::ostream& dump)
        : panel_(p), file_(escaped(file)), dump_(dump), sets_(setsOf(p)) {}

    ScenarioResult run(std::istream& in) {
        try {
            std::string line;
            for (Read r; (r = readLine(*in.rdbuf(), line)) != Read::End;) {
                ++line_;
                const bool played = r == Read::Line ? statement(std::move(line)) : error("line longer than 64 KiB");
                if (!played) return stopped(in);
            }
        } catch (const ReadError& e) {  // a read that failed part way is no end of the file
            return unreadable(e.reason);
        }
        if (!checked_) fileError("no expect: nothing is checked");
        return std::move(result_);
    }

    ScenarioResult unreadable(const std::string& reason) {
        fileError("cannot read the file: " + reason);
        return std::move(result_);
    }

private:
    using Words = std::vector<std::string>;

    // The file stopped at an error before its end. It may have been cut short meanwhile, and the
    // error be the cut's: a read that races a truncation can return the zeros of the pages cut off.
    ScenarioResult stopped(std::istream& in) {
        if (const auto* file = dynamic_cast<const FileBuffer*>(in.rdbuf()))
            if (std::string why = file->shrunk(); !why.empty()) fileError("cannot read the file: " + why);
        return std::move(result_);
    }

    // Returns false where the file must stop (an error).
    bool statement(std::string line) {
        if (!checkText(line)) return false;
        std::replace(line.begin(), line.end(), '\t', ' ');
        if (auto hash = line.find(" #"); hash != std::string::npos) line.erase(hash);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text_ = line;
        Words words = split(line, std::string::npos);
        if (words.empty() || words[0][0] == '#') return true;

        // Each statement with the words it takes, its verb among them. One that takes the rest of
        // the line has it as its last word, which may hold blanks or be missing.
        struct Statement {
            std::string_view verb;
            std::size_t words;
            bool restOfLine;
            bool (Runner::*play)(const Words&);
        };
        static constexpr Statement kStatements[] = {
            {"menu", 2, false, &Runner::menu},      {"press", 2, false, &Runner::input},
            {"release", 2, false, &Runner::input},  {"click", 2, false, &Runner::input},
            {"dblclick", 2, false, &Runner::input}, {"slide", 3, false, &Runner::input},
            {"focus", 2, false, &Runner::input},    {"close", 2, false, &Runner::close},
            {"wait", 2, false, &Runner::wait},      {"expect", 3, true, &Runner::expect},
            {"dump", 1, false, &Runner::dump},      {"key", 2, false, &Runner::key},
        };
        const auto* s = std::ranges::find(kStatements, words[0], &Statement::verb);
        if (s == std::end(kStatements)) return error("unknown statement " + cut(words[0]));
        if (s->restOfLine) words = split(line, s->words);
        if (s->restOfLine ? words.size() + 1 < s->words : words.size() != s->words) return malformed(words[0]);
        const bool played = (this->*s->play)(words);
        // As the program does after every piece of work: a focused control that the statement
        // hid passes the focus on.
        panel_.input.settle();
        return played;
    }

    // A line is UTF-8 text in which a tab is the only control character.
    bool checkText(const std::string& line) {
        for (std::size_t i = 0, length; i < line.size(); i += length) {
            length = utf8Length(line, i);
            if (length == 0) return error("not valid UTF-8 (" + shown(line, i, 0) + "): " + cut(line));
            if (line[i] != '\t' && isControl(line, i, length))
                return error("control character " + shown(line, i, length) + ": " + cut(line));
        }
        return true;
    }

    bool dump(const Words&) {
        for (auto& l : dumpPanel(panel_)) dump_ << l << '\n';
        return true;
    }

    bool menu(const Words& w) { return panel_.menu(w[1]) || error("unknown menu item " + cut(w[1])); }

    bool wait(const Words& w) {
        long long ms = 0;
        if (!number(w[1], w[0], ms)) return false;
        // Checked before the clock moves, so that its sum cannot overflow.
        const long long now = panel_.timers.now(), end = TimerQueue::kNever;
        if (ms > end - now)
            return error("wait carries the virtual clock past its end (" + std::to_string(end) + " ms): " + cut(w[1]) +
                         " ms at " + std::to_string(now) + " ms");
        if (ms > kLongestWait)
            return error("wait longer than one day (" + std::to_string(kLongestWait) + " ms): " + cut(w[1]));
        panel_.timers.wait(ms);
        return true;
    }

    bool close(const Words& w) {
        SetAccess* set = findSet(w[1]);
        if (!set) return error("unknown set " + cut(w[1]));
        if (!set->model()) return error("close of a closed window: " + w[1]);
        set->close();
        return true;
    }

    bool input(const Words& w) {
        const std::string &verb = w[0], &name = w[1];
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
            if (!number(w[2], verb, v)) return false;
            if (v < s.min() || v > s.max()) return error("slider value out of range: " + cut(w[2]));
            panel_.input.focus(s);
            s.setValue(static_cast<int>(v));
            return true;
        }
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

    // A key on the focused control of the window in front.
    bool key(const Words& w) {
        using K = InputFocus::Key;
        static constexpr std::pair<std::string_view, K> kKeys[] = {
            {"tab", K::Tab}, {"shift+tab", K::BackTab}, {"space", K::Space}, {"enter", K::Enter}};
        const auto* k = std::ranges::find(kKeys, w[1], &std::pair<std::string_view, K>::first);
        if (k == std::end(kKeys)) return error("unknown key " + cut(w[1]));
        panel_.input.key(k->second);
        return true;
    }

    bool expect(const Words& w) {
        const std::string& name = w[1];
        const std::string value = w.size() > 2 ? w[2] : "";
        // Only a label's text may be empty or hold blanks.
        if (!name.ends_with(".text")) {
            if (value.empty()) return error("expect without a value: " + cut(name));
            if (value.find(' ') != std::string::npos) return malformed(w[0]);
        }
        if (name == "focus" && value != "none" && !focusable(value)) return false;
        std::string got;
        if (!read(name, got)) return false;
        checked_ = true;
        std::string want = value;
        if (got != kClosed && got.size() == 6 && want.size() == 6 && name.ends_with("colour"))
            for (char& ch : want) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (got != want) fail("expected " + name + " " + cut(value) + ", got " + cut(got));
        return true;
    }

    // Reads a value by name; false on an unknown name (an error), whether its window is open or not.
    bool read(const std::string& name, std::string& out) {
        if (name == "focus") return out = focusText(panel_), true;
        auto dot = name.find('.');
        SetAccess* set = dot == std::string::npos ? nullptr : findSet(name.substr(0, dot));
        if (!set) return error("unknown name " + cut(name));
        std::string rest = name.substr(dot + 1);
        if (auto v = set->field(rest)) return out = *v, true;
        WindowModel* m = set->model();
        if (rest == "open") return out = boolText(m != nullptr), true;
        if (rest == "background") return out = m ? std::to_string(m->background()) : kClosed, true;
        auto pdot = rest.rfind('.');
        if (pdot == std::string::npos) return error("unknown name " + cut(name));
        const WindowModel& window = m ? *m : *set->design;
        const Control* c = window.controls.find(rest.substr(0, pdot));
        if (!c) return error("unknown control " + cut(name));
        auto v = property(*c, rest.substr(pdot + 1));
        if (!v) return error("no such value " + cut(name));
        out = m ? *v : kClosed;
        return true;
    }

    // Whether the control named can take the focus, whether its window is open or not; an error
    // where it is unknown or takes none.
    bool focusable(const std::string& name) {
        auto dot = name.find('.');
        SetAccess* set = dot == std::string::npos ? nullptr : findSet(name.substr(0, dot));
        const Control* c = set ? set->design->controls.find(name.substr(dot + 1)) : nullptr;
        if (!c) return error("unknown control " + cut(name));
        return c->takesFocus() || error("expect focus " + name + ", which takes no focus");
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

    // The number of every statement that takes one: digits only, a whole number that fits in 64
    // bits. Each statement then checks its own range.
    bool number(const std::string& word, const std::string& verb, long long& v) {
        const bool negative = word.starts_with('-');
        const std::string_view digits = std::string_view(word).substr(negative ? 1 : 0);
        if (digits.empty() || !std::ranges::all_of(digits, [](char ch) { return ch >= '0' && ch <= '9'; }))
            return malformed(verb);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), v).ec != std::errc{})
            return error("number out of range: " + cut(word));
        if (negative) return error("negative " + verb + ": " + cut(word));
        return true;
    }
    bool malformed(const std::string& verb) { return error("malformed " + verb + ": " + cut(text_)); }

    void fail(const std::string& what) {
        result_.passed = false;
        result_.messages.push_back(file_ + ":" + std::to_string(line_) + ": " + what);
    }
    bool error(const std::string& what) {
        fail("error: " + what);
        return false;
    }
    // An error of the whole file, at no line.
    void fileError(const std::string& what) {
        result_.passed = false;
        result_.messages.push_back(file_ + ": error: " + what);
    }

    Panel& panel_;
    std::string file_;  // as messages show it
    std::ostream& dump_;
    std::vector<SetAccess> sets_;
    ScenarioResult result_;
    int line_ = 0;
    std::string text_;      // the statement being played, without its comment
    bool checked_ = false;  // an expect has been played
};

}  // namespace

ScenarioResult runScenario(Panel& panel, std::istream& in, const std::string& file, std::ostream& dump) {
    return Runner(panel, file, dump).run(in);
}

ScenarioResult runScenarioFile(Panel& panel, const std::string& path, std::ostream& dump) {
    Runner runner(panel, path, dump);
    // Only a regular file has an end to play to: a FIFO waits for a writer, a device such as
    // /dev/zero never ends. The open does not wait either, and the check is of what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return runner.unreadable(std::strerror(errno));
    FileBuffer file(fd);
    struct stat st{};
    if (::fstat(fd, &st) != 0) return runner.unreadable(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return runner.unreadable(std::strerror(EISDIR));
    if (!S_ISREG(st.st_mode)) return runner.unreadable("not a regular file");
    file.expectSize(st.st_size);
    std::istream in(&file);
    return runner.run(in);
}

int scenarioMain(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "usage: scenario FILE...\n";
        return 2;
    }
    int passed = 0, failed = 0;
    for (const auto& f : files) {
        Panel panel;
        panel.start();
        ScenarioResult r = runScenarioFile(panel, f, out);
        for (auto& m : r.messages) out << m << '\n';
        (r.passed ? passed : failed)++;
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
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
    out.push_back("focus " + focusText(panel));
    return out;
}
