#include <QFont>
#include <QPainter>
#include <array>
#include <cstdlib>
#include <optional>

#include "distance/dz2_pictures.h"
#include "pictures.h"

// The fifteen small pictures of the ДЗ-2 window. Each is painted black on white into a 32-bit
// image with antialiasing off and then handed out at its own depth, so every lead lies on the
// exact rows at which the diagram's wires meet it.
namespace {

using namespace dz2_img;

class Canvas {
public:
    Canvas(int w, int h) : img_(w, h, QImage::Format_RGB32) {
        img_.fill(Qt::white);
        p_.begin(&img_);
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setRenderHint(QPainter::TextAntialiasing, false);
        ink(Qt::black);
    }

    void ink(QColor c) {
        colour_ = c;
        p_.setPen(QPen(c, 1));
        p_.setBrush(Qt::NoBrush);
    }
    // Columns x0..x1, rows y0..y1, inclusive.
    void fill(int x0, int y0, int x1, int y1) { p_.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), colour_); }
    void dot(int x, int y) { p_.drawPoint(x, y); }
    // A 1-px line, both ends included.
    void line(int x0, int y0, int x1, int y1) { p_.drawLine(x0, y0, x1, y1); }
    // A slanting blade `thick` pixels thick: the 1-px line repeated downwards (or, for a steep
    // line, to the right), so the thickness is the same along the whole blade.
    void blade(int x0, int y0, int x1, int y1, int thick = 3) {
        bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
        for (int k = 0; k < thick; ++k)
            steep ? line(x0 + k, y0, x1 + k, y1) : line(x0, y0 + k, x1, y1 + k);
    }
    // A ring 5 or 7 pixels across with its top-left pixel at (x, y).
    void ring(int x, int y, int size) {
        static constexpr std::array<const char*, 7> seven{"..###..", ".#...#.", "#.....#", "#.....#",
                                                         "#.....#", ".#...#.", "..###.."};
        static constexpr std::array<const char*, 5> five{".###.", "#...#", "#...#", "#...#", ".###."};
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c)
                if ((size == 7 ? seven[r] : five[r])[c] == '#') dot(x + c, y + r);
    }
    // A round stud 10 pixels across, white inside, with its top-left pixel at (x, y).
    void stud(int x, int y) {
        static constexpr std::array<const char*, 10> rows{"...####...", ".##....##.", ".#......#.", "#........#",
                                                          "#........#", "#........#", "#........#", ".#......#.",
                                                          ".##....##.", "...####..."};
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (rows[r][c] == '#') dot(x + c, y + r);
    }
    void text(const QRect& box, const QString& s, int pixelSize) {
        QFont f("DejaVu Sans");
        f.setPixelSize(pixelSize);
        f.setStyleStrategy(QFont::NoAntialias);
        p_.setFont(f);
        p_.drawText(box, Qt::AlignCenter, s);
    }
    void arc(const QRect& r, int startDeg, int spanDeg) { p_.drawArc(r, startDeg * 16, spanDeg * 16); }

    QImage done(int depth) {
        p_.end();
        return depth == 1 ? img_.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither) : img_;
    }

private:
    QImage img_;
    QPainter p_;
    QColor colour_;
};

// Coil: a 2-px outline from (1,1) to (26,54), its leads on rows 27-28 at both edges.
QImage coil(int depth, std::optional<QColor> fillColour) {
    Canvas c(28, 56);
    if (fillColour) {
        c.ink(*fillColour);
        c.fill(3, 3, 24, 52);
        c.ink(Qt::black);
    }
    c.fill(1, 1, 26, 2);
    c.fill(1, 53, 26, 54);
    c.fill(1, 1, 2, 54);
    c.fill(25, 1, 26, 54);
    c.fill(0, 27, 0, 28);
    c.fill(27, 27, 27, 28);
    return c.done(depth);
}

// The fixed side of a contact: its lead on rows 17-18 from `x0` to `x1` and a short stop at `stop`.
void fixedSide(Canvas& c, int x0, int x1, int stop) {
    c.fill(x0, 17, x1, 18);
    c.fill(stop, 13, stop + 1, 18);
}

// Pivot on the left: lead from the left edge into the ring at columns 4-10, rows 14-20.
void leftPivot(Canvas& c) {
    c.fill(0, 17, 3, 18);
    c.ring(4, 14, 7);
}

// Arch-shaped time-delay mark over an open blade: columns 10-24, rows 0-6, legs down to the blade.
void archMark(Canvas& c) {
    c.arc(QRect(10, 0, 14, 12), 0, 180);
    c.line(10, 6, 10, 13);
    c.line(24, 6, 24, 7);
}

// Cup-shaped time-delay mark: a U open upward on rows `top`..`top`+6 over columns 13-25, with two
// legs at columns 17 and 21 from its bottom down to the blade, whose top rows there are `foot17`
// and `foot21`.
void cupMark(Canvas& c, int top, int foot17, int foot21) {
    static constexpr std::array<const char*, 6> cup{".#.........#.", ".#.........#.", ".#.........#.",
                                                    "..#.......#..", "...#.....#...", "....#####...."};
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 13; ++k)
            if (cup[r][k] == '#') c.dot(13 + k, top + r);
    c.line(17, top + 6, 17, foot17);
    c.line(21, top + 6, 21, foot21);
}

QImage contact(int number) {
    switch (number) {
    case imgContactClosed: {
        Canvas c(36, 32);
        leftPivot(c);
        c.fill(11, 16, 25, 18);
        fixedSide(c, 27, 35, 27);
        return c.done(1);
    }
    case imgContactOpen:
    case imgDelayContactOpen: {
        Canvas c(36, 32);
        leftPivot(c);
        c.blade(9, 14, 29, 5);
        fixedSide(c, 27, 35, 27);
        if (number == imgDelayContactOpen) archMark(c);
        return c.done(1);
    }
    case imgDelayChangeoverUp:
    case imgDelayContactCupOpen: {
        Canvas c(40, 32);
        leftPivot(c);
        c.blade(9, 14, 29, 6);
        fixedSide(c, 32, 39, 32);
        if (number == imgDelayChangeoverUp) c.fill(30, 0, 31, 8);
        cupMark(c, 0, 10, 8);
        return c.done(1);
    }
    case imgDelayContactCupClosed: {
        Canvas c(40, 32);
        leftPivot(c);
        c.fill(11, 16, 30, 18);
        fixedSide(c, 32, 39, 32);
        cupMark(c, 5, 15, 15);
        return c.done(1);
    }
    case imgContactClosedRight: {
        Canvas c(36, 32);
        c.ring(26, 15, 5);
        c.fill(31, 17, 35, 18);
        c.fill(10, 16, 25, 18);
        fixedSide(c, 0, 8, 7);
        return c.done(1);
    }
    case imgChangeoverUpRight: {
        Canvas c(46, 32);
        c.ring(27, 14, 7);
        c.fill(34, 17, 45, 18);
        c.blade(28, 14, 15, 6);
        c.fill(13, 0, 14, 8);
        fixedSide(c, 0, 7, 6);
        return c.done(1);
    }
    }
    return {};
}

// Supply switch AV on an upright wire at columns 18-20: bar on rows 11-12, ring on rows 25-29.
QImage supplySwitch(bool closed) {
    Canvas c(38, 38);
    c.fill(18, 0, 20, 10);
    c.fill(14, 11, 24, 12);
    c.ring(17, 25, 5);
    c.fill(18, 30, 20, 37);
    if (closed)
        c.fill(18, 14, 20, 24);
    else
        c.blade(21, 24, 32, 14);
    return c.done(closed ? 1 : 24);
}

// Link: studs 2 (lower left), 3 (upper middle) and 1 (lower right), wires on rows 31-32 to the
// edges, and a thick bar from stud 2 to stud 3 (open) or to stud 1 (closed).
QImage link(bool closed) {
    Canvas c(72, 45);
    const QPoint s2(14, 27), s3(32, 4), s1(51, 27);  // top-left pixels of the 10-px studs
    c.fill(0, 31, 14, 32);
    c.fill(60, 31, 71, 32);
    for (QPoint s : {s2, s3, s1}) c.stud(s.x(), s.y());
    if (closed)
        c.fill(s2.x() + 4, 30, s1.x() + 5, 33);
    else
        for (int k = 0; k < 4; ++k) c.line(s2.x() + 3 + k, 31, s3.x() + 3 + k, 9);
    c.text(QRect(s2.x(), 37, 10, 8), "2", 8);
    c.text(QRect(s1.x(), 37, 10, 8), "1", 8);
    c.text(QRect(s3.x() + 11, 4, 8, 10), "3", 8);
    return c.done(1);
}

}  // namespace

QImage pictures::dz2(int number) {
    switch (number) {
    case imgCoilBlank:
        return coil(1, std::nullopt);
    case imgCoilReleased:
        return coil(24, QColor(0, 128, 255));
    case imgCoilOperated:
        return coil(24, QColor(255, 0, 0));
    case imgSwitchOpen:
        return supplySwitch(false);
    case imgSwitchClosed:
        return supplySwitch(true);
    case imgLinkOpen:
        return link(false);
    case imgLinkClosed:
        return link(true);
    default:
        return contact(number);
    }
}
