#include "drawing.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kPaper = 0xFFFFFFFF;

// The RGB32 sheet every element is drawn on, with the few primitives the symbols need.
class Sheet {
public:
    // The sheet is paper once fillRows() has covered every row, and is drawn on after begin().
    Sheet(int w, int h, Depth depth) : img_(w, h, QImage::Format_RGB32), depth_(depth) {}
    void fillRows(int y, int rows) {
        rows = std::min(rows, img_.height() - y);
        if (rows <= 0) return;
        // The band as an image of its own over the sheet's rows.
        QImage(img_.scanLine(y), img_.width(), rows, img_.bytesPerLine(), img_.format()).fill(kPaper);
    }
    void begin() {
        p_.begin(&img_);
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setRenderHint(QPainter::TextAntialiasing, false);
    }
    QImage finish() {
        p_.end();
        return img_;
    }

    QRgb ink(Potential pot) const {
        if (depth_ == Depth::Mono) return kInk;
        switch (pot) {
        case Potential::Plus: return qRgb(255, 0, 0);
        case Potential::Minus: return qRgb(0, 0, 255);
        case Potential::None: break;
        }
        return kInk;
    }
    Depth depth() const { return depth_; }

    void rect(const QRect& r, QRgb c) { p_.fillRect(r, QColor::fromRgb(c)); }

    // A straight run of a wire of width w from point a to point b (top-left pixels of its section).
    void run(QPoint a, QPoint b, int w, QRgb c) {
        if (a.x() == b.x() || a.y() == b.y()) {
            int x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
            int y0 = std::min(a.y(), b.y()), y1 = std::max(a.y(), b.y());
            rect(QRect(x0, y0, x1 - x0 + w, y1 - y0 + w), c);
            return;
        }
        QPointF half(w / 2.0, w / 2.0);
        line(QPointF(a) + half, QPointF(b) + half, w, c);
    }

    // An aliased slanting stroke between two points in pixel-edge coordinates.
    void line(QPointF a, QPointF b, double w, QRgb c) {
        p_.setPen(QPen(QColor::fromRgb(c), w, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(a, b);
    }

    // Pixels whose centres lie within `outer` of (cx, cy) and beyond `inner`; half 1 keeps those
    // above the centre only, half 2 those left of it (the arch of a delayed contact).
    void ring(double cx, double cy, double outer, double inner, QRgb c, int half = 0) {
        int x0 = int(std::floor(cx - outer)), x1 = int(std::ceil(cx + outer));
        int y0 = int(std::floor(cy - outer)), y1 = int(std::ceil(cy + outer));
        QColor colour = QColor::fromRgb(c);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
                if (half == 1 && dy > 0) continue;
                if (half == 2 && dx > 0) continue;
                if (d2 <= outer * outer + 1e-9 && (inner < 0 || d2 > inner * inner + 1e-9)) p_.fillRect(QRect(x, y, 1, 1), colour);
            }
    }
    void disk(double cx, double cy, double r, QRgb c) { ring(cx, cy, r, -1, c); }

    void polygon(const QPolygonF& poly, QRgb c) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor::fromRgb(c));
        p_.drawPolygon(poly);
        p_.setBrush(Qt::NoBrush);
    }

    void outline(const QRect& r, int w, QRgb c) {
        rect(QRect(r.left(), r.top(), r.width(), w), c);
        rect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
        rect(QRect(r.left(), r.top(), w, r.height()), c);
        rect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
    }

    void frame(const Frame& f) {
        QPen pen(QColor::fromRgb(kInk), f.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        if (f.dashed) pen.setDashPattern({6.0 / f.width, 4.0 / f.width});
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        // An aliased pen of odd width w drawn at x + w/2 covers exactly the columns x..x+w-1.
        QRectF r = QRectF(f.rect).adjusted(f.width / 2.0, f.width / 2.0, -f.width / 2.0, -f.width / 2.0);
        if (f.radius > 0)
            p_.drawRoundedRect(r, f.radius, f.radius);
        else
            p_.drawRect(r);
    }

    void text(const Text& t) {
        QFont font("DejaVu Sans");
        font.setPixelSize(t.pixelSize);
        font.setBold(t.bold);
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
        p_.setFont(font);
        p_.setPen(QColor::fromRgb(kInk));
        p_.drawText(t.box, t.align, t.text);
    }

private:
    QImage img_;
    Depth depth_;
    QPainter p_;
};

// A symbol drawn along a wire: u runs along the wire from its end `at`, v across it (v 0 and 1 are
// the wire's two rows). Running down, u is y and v is x, which mirrors the symbol about the diagonal.
struct Along {
    Sheet& s;
    QPoint at;
    bool down;
    QPointF pt(double u, double v) const { return down ? QPointF(at.x() + v, at.y() + u) : QPointF(at.x() + u, at.y() + v); }
    void rect(int u, int v, int lu, int lv) const {
        s.rect(down ? QRect(at.x() + v, at.y() + u, lv, lu) : QRect(at.x() + u, at.y() + v, lu, lv), kInk);
    }
    void ring(double u, double v, double outer, double inner, bool archOnly = false) const {
        QPointF c = pt(u, v);
        s.ring(c.x(), c.y(), outer, inner, kInk, archOnly ? (down ? 2 : 1) : 0);
    }
    void line(double u0, double v0, double u1, double v1, double w) const { s.line(pt(u0, v0), pt(u1, v1), w, kInk); }
};

void drawContact(Sheet& s, const Contact& c) {
    Along a{s, c.at, c.down};
    const int fixed = c.length - 9;
    a.rect(0, 0, 5, 2);                          // lead to the pivot
    a.ring(7.5, 1.0, 3.2, 2.0);                  // pivot circle, centred 7 px in
    a.rect(fixed, 0, c.length - fixed, 2);      // fixed side
    a.rect(fixed, -4, 2, 4);                     // its stop
    if (c.closed) {
        a.rect(10, 0, fixed - 10, 2);            // blade level on the wire
    } else {
        a.line(9.5, 0.0, fixed - 1.0, -9.0, 2);  // blade raised towards the upper right
    }
    if (c.delay) {
        // An arch on two legs standing on the blade (its slope: 9 px rise over fixed - 10.5).
        const double slope = 9.0 / (fixed - 10.5);
        auto bladeV = [&](double u) { return c.closed ? 0.0 : -(u - 9.5) * slope; };
        const double l = 14, r = 20, top = -12;
        a.line(l + 0.5, bladeV(l + 0.5), l + 0.5, top, 1);
        a.line(r + 0.5, bladeV(r + 0.5), r + 0.5, top, 1);
        a.ring((l + r + 1) / 2.0, top, (r - l + 1) / 2.0, (r - l + 1) / 2.0 - 1.0, true);
    }
}

void drawSwitch(Sheet& s, const Switch& w) {
    const int x = w.at.x(), y = w.at.y();
    s.rect(QRect(x, y, 3, 11), kInk);                    // wire from the top
    s.rect(QRect(x - 5, y + 11, 13, 2), kInk);           // crossbar, rows 11..12
    s.ring(x + 1.5, y + 27.5, 2.5, 1.5, kInk);           // pivot circle, rows 25..29
    s.rect(QRect(x, y + 30, 3, w.length - 30), kInk);    // wire on below
    if (w.closed)
        s.rect(QRect(x, y + 13, 3, 12), kInk);           // blade upright against the crossbar
    else
        s.line(QPointF(x + 1.5, y + 25.0), QPointF(x + 12.0, y + 15.0), 2.5, kInk);  // leaning away
}

void drawDiode(Sheet& s, const Diode& d) {
    // Drawn pointing right in a box of length L along the wire and breadth B, then turned.
    const QRect b = d.box;
    const bool level = d.towards == Diode::Right || d.towards == Diode::Left;
    const double L = level ? b.width() : b.height(), B = level ? b.height() : b.width();
    auto map = [&](double u, double v) {
        if (d.towards == Diode::Left || d.towards == Diode::Up) u = L - u;
        return level ? QPointF(b.left() + u, b.top() + v) : QPointF(b.left() + v, b.top() + u);
    };
    s.polygon(QPolygonF({map(0, 0), map(0, B), map(L - 2, B / 2.0)}), kInk);
    QPointF p = map(L - 2, 0), q = map(L, B);
    s.rect(QRectF(p, q).normalized().toRect(), kInk);
}

// The elements in the order they are drawn, each with its cost in a step: a terminal or a circle
// is drawn a pixel at a time, a label or a terminal's number lays out its text.
enum class Kind { Frame, Wire, Coil, Resistor, Capacitor, Diode, Contact, Switch, Terminal, Circle, Joint, Label, End };
constexpr int kCost[] = {2, 1, 1, 1, 1, 1, 1, 1, 16, 4, 1, 4};
// What one step draws: elements of this much cost, or this many rows of paper or of the one-bit copy.
constexpr int kStepCost = 64;
constexpr int kStepRows = 128;

size_t countOf(const Diagram& d, Kind k) {
    switch (k) {
    case Kind::Frame: return d.frames.size();
    case Kind::Wire: return d.wires.size();
    case Kind::Coil: return d.coils.size();
    case Kind::Resistor: return d.resistors.size();
    case Kind::Capacitor: return d.capacitors.size();
    case Kind::Diode: return d.diodes.size();
    case Kind::Contact: return d.contacts.size();
    case Kind::Switch: return d.switches.size();
    case Kind::Terminal: return d.terminals.size();
    case Kind::Circle: return d.circles.size();
    case Kind::Joint: return d.joints.size();
    case Kind::Label: return d.labels.size();
    case Kind::End: break;
    }
    return 0;
}

void drawElement(Sheet& s, const Diagram& d, Kind k, size_t i) {
    switch (k) {
    case Kind::Frame: s.frame(d.frames[i]); break;
    case Kind::Wire: {
        const Wire& w = d.wires[i];
        QRgb c = s.ink(w.potential);
        for (size_t p = 0; p + 1 < w.points.size(); ++p) s.run(w.points[p], w.points[p + 1], w.width, c);
        if (w.points.size() == 1) s.run(w.points[0], w.points[0], w.width, c);
        break;
    }
    case Kind::Coil: {
        const Coil& c = d.coils[i];
        s.rect(c.body, s.depth() == Depth::Colour && c.fill ? c.fill->rgb() : kPaper);
        s.outline(c.body, 2, kInk);
        break;
    }
    case Kind::Resistor:
        s.rect(d.resistors[i].body, kPaper);
        s.outline(d.resistors[i].body, 2, kInk);
        break;
    case Kind::Capacitor: {
        const QRect& b = d.capacitors[i].box;
        s.rect(b, kPaper);
        if (d.capacitors[i].acrossLevelWire) {
            s.rect(QRect(b.left(), b.top(), 2, b.height()), kInk);
            s.rect(QRect(b.right() - 1, b.top(), 2, b.height()), kInk);
        } else {
            s.rect(QRect(b.left(), b.top(), b.width(), 2), kInk);
            s.rect(QRect(b.left(), b.bottom() - 1, b.width(), 2), kInk);
        }
        break;
    }
    case Kind::Diode: drawDiode(s, d.diodes[i]); break;
    case Kind::Contact: drawContact(s, d.contacts[i]); break;
    case Kind::Switch: drawSwitch(s, d.switches[i]); break;
    case Kind::Terminal: {
        const Terminal& t = d.terminals[i];
        double cx = t.at.x() + t.wireWidth / 2.0, cy = t.at.y() + t.wireWidth / 2.0;
        s.disk(cx, cy, t.radius + 0.5, kPaper);
        s.ring(cx, cy, t.radius + 0.5, t.radius - 0.5, kInk);
        QRect box(int(cx) - t.radius, int(cy) - t.radius, 2 * t.radius, 2 * t.radius);
        s.text({box, t.text, t.pixelSize});
        break;
    }
    case Kind::Circle: {
        const Circle& c = d.circles[i];
        double cx = c.at.x() + c.wireWidth / 2.0, cy = c.at.y() + c.wireWidth / 2.0;
        s.disk(cx, cy, c.radius + 0.5, kPaper);
        s.ring(cx, cy, c.radius + 0.5, c.radius - 0.5, kInk);
        break;
    }
    case Kind::Joint: {
        const Joint& j = d.joints[i];
        s.disk(j.at.x() + j.wireWidth / 2.0, j.at.y() + j.wireWidth / 2.0, j.radius, s.ink(j.potential));
        break;
    }
    case Kind::Label: s.text(d.labels[i]); break;
    case Kind::End: break;
    }
}

}  // namespace

struct Rendering::State {
    State(Diagram diagram, Depth depth) : d(std::move(diagram)), sheet(d.width, d.height, depth) {}
    Diagram d;
    Sheet sheet;
    enum { Paper, Elements, Mono, Done } stage = Paper;
    int row = 0;
    Kind kind = Kind::Frame;
    size_t index = 0;
    QImage rgb, mono;
};

Rendering::Rendering(Diagram d, Depth depth) : s_(std::make_unique<State>(std::move(d), depth)) {}
Rendering::~Rendering() = default;

bool Rendering::step() {
    State& s = *s_;
    switch (s.stage) {
    case State::Paper:
        s.sheet.fillRows(s.row, kStepRows);
        s.row += kStepRows;
        if (s.row >= s.d.height) {
            s.sheet.begin();
            s.stage = State::Elements;
        }
        return true;
    case State::Elements:
        for (int cost = 0; cost < kStepCost && s.kind != Kind::End;) {
            if (s.index >= countOf(s.d, s.kind)) {
                s.kind = Kind(int(s.kind) + 1);
                s.index = 0;
                continue;
            }
            drawElement(s.sheet, s.d, s.kind, s.index++);
            cost += kCost[int(s.kind)];
        }
        if (s.kind != Kind::End) return true;
        s.rgb = s.sheet.finish();
        if (s.sheet.depth() == Depth::Colour) {
            s.stage = State::Done;
            return false;
        }
        s.mono = QImage(s.d.width, s.d.height, QImage::Format_Mono);
        s.mono.setColorTable({kPaper, kInk});
        s.mono.fill(0);
        s.row = 0;
        s.stage = State::Mono;
        return true;
    case State::Mono: {
        // One bit: whatever is not paper is ink.
        for (int end = std::min(s.row + kStepRows, s.d.height); s.row < end; ++s.row) {
            const QRgb* line = reinterpret_cast<const QRgb*>(s.rgb.constScanLine(s.row));
            for (int x = 0; x < s.d.width; ++x)
                if ((line[x] & 0xFFFFFF) != 0xFFFFFF) s.mono.setPixel(x, s.row, 1);
        }
        if (s.row < s.d.height) return true;
        s.rgb = QImage();
        s.stage = State::Done;
        return false;
    }
    case State::Done: break;
    }
    return false;
}

QImage Rendering::take() {
    return std::move(s_->sheet.depth() == Depth::Colour ? s_->rgb : s_->mono);
}

QImage render(const Diagram& d, Depth depth) {
    Rendering r(d, depth);
    while (r.step()) {
    }
    return r.take();
}

}  // namespace drawing
