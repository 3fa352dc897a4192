#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "distance/dz2_form.h"
#include "pictures/pictures.h"

// The ДЗ-2 diagram against the controls that lie over it: the picture boxes meet its wires at
// their leads, the jumper wires close gaps that it leaves blank, the target flags cover the
// indicators, the controls that stand on paper find it blank.
//
// The places are the window's, in twips, one table per kind of control.
namespace {

using namespace dz2_img;

struct BoxPlace {
    const char* name;
    int left, top, width, height;  // twips
    bool autoSize;
    int picture;  // the picture it shows at design
};

struct LinePlace {
    const char* name;
    int x1, y1, x2, y2;  // twips
    int width;           // pixels
};

struct RectPlace {
    const char* name;
    int left, top, width, height;  // twips
};

// The places come from the window model itself, so the drawing is checked against exactly what
// the window shows.
struct Places {
    TimerQueue timers;
    FrmChildDZ2 form{timers, {}};
    std::vector<BoxPlace> boxes;       // coils, contacts, the supply switch and the links
    std::vector<LinePlace> wires;      // the jumper wires and the fixed link 13-19
    std::vector<RectPlace> flags;      // the target flags over the indicator bodies
    std::vector<RectPlace> onPaper;    // jumper boxes, option buttons, labels (Label1 while empty)
    Places() {
        for (const Control* c : form.controls.all()) {
            const char* name = c->name().c_str();
            switch (c->kind()) {
            case ControlKind::PictureBox: {
                const auto& b = static_cast<const PictureBox&>(*c);
                if (c->name().starts_with("blin")) flags.push_back({name, b.left(), b.top(), b.width(), b.height()});
                else boxes.push_back({name, b.left(), b.top(), b.width(), b.height(), b.autoSize(), b.picture()});
                break;
            }
            case ControlKind::Line: {
                const auto& l = static_cast<const Line&>(*c);
                wires.push_back({name, l.x1(), l.y1(), l.x2(), l.y2(), l.lineWidth()});
                break;
            }
            case ControlKind::CheckBox:
            case ControlKind::OptionButton:
            case ControlKind::Label:
                onPaper.push_back({name, c->left(), c->top(), c->width(), c->height()});
                break;
            default:
                break;
            }
        }
    }
};

const Places& places() {
    static const Places p;
    return p;
}

// The pictures that the passes give a box besides its design picture, where they are shaped
// otherwise: the changeover contact of 4РП (46 pixels wide released, 36 operated), the delayed
// contacts closed, the supply switch on, the links closed.
const std::pair<const char*, int> kOtherPictures[] = {
    {"picCon4RP(1)", imgChangeoverUpRight}, {"picCon4RP(1)", imgContactClosedRight},
    {"picCon1RP(0)", imgDelayContactCupClosed}, {"picCon1RP(1)", imgDelayContactCupClosed},
    {"picCon6RP(0)", imgDelayContactCupClosed}, {"picCon6RP(1)", imgDelayContactCupClosed},
    {"picCon6RP(2)", imgDelayContactOpen},     {"picAV(0)", imgSwitchClosed},
    {"picAV(1)", imgSwitchClosed},             {"picN1", imgLinkClosed},
    {"picN2", imgLinkClosed},                  {"picN4", imgLinkClosed},
};

int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
QRect pxRect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

bool black(const QImage& img, int x, int y) {
    return img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 128;
}

const BoxPlace& box(const char* name) {
    for (const BoxPlace& b : places().boxes)
        if (std::string(b.name) == name) return b;
    throw std::invalid_argument(name);
}

// The part of a picture that a box shows: the whole picture when the box sizes itself, else what
// its stored size leaves of it.
QRect shown(const BoxPlace& b, int picture) {
    PictureSize s = kDz2Pictures.size(picture);
    QRect r(px(b.left), px(b.top), s.width, s.height);
    if (!b.autoSize) r.setSize(r.size().boundedTo(QSize(px(b.width), px(b.height))));
    return r;
}

struct Lead {
    QPoint at;      // the first pixel of the lead outside the box
    bool upright;   // the lead runs upright (so a miss is measured across columns)
};

// Where the leads of `picture` leave the edges of its shown part, one pixel outside it.
std::vector<Lead> leadsOf(int picture, QRect r) {
    std::vector<Lead> leads;
    auto sides = [&](int row) {
        for (int y : {row, row + 1}) {
            leads.push_back({{r.left() - 1, r.top() + y}, false});
            leads.push_back({{r.right() + 1, r.top() + y}, false});
        }
    };
    auto up = [&](int column) {
        for (int x : {column, column + 1}) leads.push_back({{r.left() + x, r.top() - 1}, true});
    };
    switch (picture) {
    case imgCoilBlank:
    case imgCoilReleased:
    case imgCoilOperated:
        sides(27);
        break;
    case imgSwitchOpen:
    case imgSwitchClosed:
        for (int x : {18, 19, 20}) leads.push_back({{r.left() + x, r.bottom() + 1}, true});
        break;
    case imgLinkOpen:
    case imgLinkClosed:
        sides(31);
        break;
    case imgDelayChangeoverUp:
        sides(17);
        up(30);
        break;
    case imgChangeoverUpRight:
        sides(17);
        up(13);
        break;
    default:
        sides(17);
    }
    return leads;
}

// The diagram has ink at the lead's pixel, or one pixel to either side of it.
bool meets(const QImage& d, const Lead& l) {
    for (int k : {0, -1, 1}) {
        QPoint p = l.upright ? l.at + QPoint(k, 0) : l.at + QPoint(0, k);
        if (black(d, p.x(), p.y())) return true;
    }
    return false;
}

// The pixels a line control paints: its ends at twips / 15, its width in pixels, flat ends.
QImage lineMask(const LinePlace& l, QSize size) {
    QImage m(size, QImage::Format_RGB32);
    m.fill(Qt::white);
    QPainter p(&m);
    QPen pen(Qt::black, l.width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(px(l.x1), px(l.y1), px(l.x2), px(l.y2));
    return m;
}

class Dz2Diagram : public ::testing::Test {
protected:
    static void SetUpTestSuite() { diagram_ = new QImage(pictures::dz2Diagram()); }
    static void TearDownTestSuite() {
        delete diagram_;
        diagram_ = nullptr;
    }
    static const QImage& diagram() { return *diagram_; }

private:
    static inline QImage* diagram_ = nullptr;
};

TEST_F(Dz2Diagram, IsOneBitOfItsSizeDrawnWithinItsMargins) {
    const QImage& d = diagram();
    EXPECT_EQ(d.size(), QSize(kDz2DiagramSize.width, kDz2DiagramSize.height));
    EXPECT_EQ(d.format(), QImage::Format_Mono);
    const QRect drawn(QPoint(20, 2), QPoint(954, 698));
    int outside = 0, inside = 0;
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            if (black(d, x, y)) (drawn.contains(x, y) ? inside : outside)++;
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 10000);
    // The buses: left at x 25-26 from y 2 to 466 (open only inside stud 28, rows 329-336, whose
    // ring closes it), right at x 951-952 from y 2 to 672.
    for (int y = 2; y <= 466; ++y)
        if (y < 329 || y > 336) {
            EXPECT_TRUE(black(d, 25, y) && black(d, 26, y)) << y;
        }
    EXPECT_TRUE(black(d, 25, 328) && black(d, 25, 337) && black(d, 21, 333) && black(d, 30, 333));
    for (int y = 2; y <= 672; ++y) EXPECT_TRUE(black(d, 951, y) && black(d, 952, y)) << y;
}

// Drawn a part at a call, for the idle time of the program, it is the same drawing, and no part
// is the whole of it.
TEST_F(Dz2Diagram, DrawnInPartsItIsTheSameDrawing) {
    auto next = pictures::dz2DiagramInParts();
    int parts = 1;
    std::optional<QImage> img;
    while (!(img = next())) ++parts;
    EXPECT_GT(parts, 10);
    EXPECT_EQ(img->format(), QImage::Format_Mono);
    EXPECT_TRUE(*img == diagram());
}

TEST_F(Dz2Diagram, EveryPictureBoxMeetsTheWiresAtItsLeads) {
    const QImage& d = diagram();
    // The window's 31 boxes of coils, contacts and the switch, and its three links.
    ASSERT_EQ(places().boxes.size(), 34u);
    auto check = [&](const BoxPlace& b, int picture) {
        SCOPED_TRACE(std::string(b.name) + " picture " + std::to_string(picture));
        for (const Lead& l : leadsOf(picture, shown(b, picture)))
            EXPECT_TRUE(meets(d, l)) << "lead at " << l.at.x() << "," << l.at.y();
    };
    for (const BoxPlace& b : places().boxes) check(b, b.picture);
    for (auto [name, picture] : kOtherPictures) check(box(name), picture);
}

// A box that does not size itself is cut at its edges: picCon6RP(0) shows 36 of the 40 columns, so
// the wire of its row must start right there.
TEST_F(Dz2Diagram, ABoxNarrowerThanItsPictureMeetsTheWireAtItsOwnEdge) {
    const BoxPlace& b = box("picCon6RP(0)");
    QRect r = shown(b, imgDelayContactCupOpen);
    EXPECT_EQ(r.width(), 36);
    for (int y : {17, 18}) EXPECT_TRUE(black(diagram(), r.right() + 1, r.top() + y));
}

TEST_F(Dz2Diagram, JumperWiresCloseGapsThatTheDrawingLeavesBlank) {
    const QImage& d = diagram();
    ASSERT_EQ(places().wires.size(), 17u);  // sixteen jumper wires and lin1319
    for (const LinePlace& l : places().wires) {
        SCOPED_TRACE(l.name);
        QImage m = lineMask(l, d.size());
        const bool upright = px(l.x1) == px(l.x2);
        // The pixels of the line, along its run (u) and across it (v).
        int uFirst = 1 << 20, uLast = -1;
        std::vector<QPoint> pixels;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                if (black(m, x, y)) {
                    pixels.push_back({x, y});
                    int u = upright ? y : x;
                    uFirst = std::min(uFirst, u);
                    uLast = std::max(uLast, u);
                }
        ASSERT_FALSE(pixels.empty());
        int blanks = 0, inked = 0;
        for (QPoint p : pixels) {
            int u = upright ? p.y() : p.x();
            if (u <= uFirst + 1 || u >= uLast - 1) continue;  // the ends may lie on their studs
            (black(d, p.x(), p.y()) ? inked : blanks)++;
        }
        EXPECT_EQ(inked, 0) << "the drawing crosses the gap";
        EXPECT_GT(blanks, 0);
        // Each end touches the terminal, stud or wire it joins: ink within one pixel of the end,
        // across the line's own breadth.
        auto inkNear = [&](int u0, int u1) {
            for (QPoint p : pixels) {
                int v = upright ? p.x() : p.y();
                for (int u = u0; u <= u1; ++u)
                    if (upright ? black(d, v, u) : black(d, u, v)) return true;
            }
            return false;
        };
        EXPECT_TRUE(inkNear(uFirst - 1, uFirst + 1)) << "the start misses at " << uFirst;
        EXPECT_TRUE(inkNear(uLast - 1, uLast + 1)) << "the end misses at " << uLast;
    }
}

TEST_F(Dz2Diagram, TargetFlagsLieOverTheIndicatorBodies) {
    const QImage& d = diagram();
    ASSERT_EQ(places().flags.size(), 4u);
    for (const RectPlace& f : places().flags) {
        SCOPED_TRACE(f.name);
        QRect r = pxRect(f.left, f.top, f.width, f.height);
        // Each side of the flag lies within a pixel of an outline of the body.
        auto column = [&](int x) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) n += black(d, x, y);
            return n;
        };
        auto row = [&](int y) {
            int n = 0;
            for (int x = r.left(); x <= r.right(); ++x) n += black(d, x, y);
            return n;
        };
        auto nearSide = [&](auto count, int at, int length) {
            for (int k : {0, -1, 1})
                if (count(at + k) >= length * 8 / 10) return true;
            return false;
        };
        EXPECT_TRUE(nearSide(column, r.left(), r.height()));
        EXPECT_TRUE(nearSide(column, r.right(), r.height()));
        EXPECT_TRUE(nearSide(row, r.top(), r.width()));
        EXPECT_TRUE(nearSide(row, r.bottom(), r.width()));
    }
}

TEST_F(Dz2Diagram, ControlsOnPaperFindItBlank) {
    const QImage& d = diagram();
    ASSERT_EQ(places().onPaper.size(), 22u);  // sixteen jumper boxes, opt1 and opt2, four labels
    for (const RectPlace& c : places().onPaper) {
        SCOPED_TRACE(c.name);
        QRect r = pxRect(c.left, c.top, c.width, c.height);
        int inked = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) inked += black(d, x, y);
        EXPECT_EQ(inked, 0);
    }
}

// The window laid out for a look, with every jumper closed: once with the design pictures and once
// with the other pictures that the passes give (the first one named for a box), written to the
// folder DZ2_LOOK_DIR, where it is set, as dz2-window-0.png and dz2-window-1.png. The leads of
// each picture must find ink on the composed image too.
TEST_F(Dz2Diagram, ComposedWindowForALook) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        QImage w = diagram().convertToFormat(QImage::Format_RGB32);
        QPainter p(&w);
        std::vector<std::pair<const BoxPlace*, int>> shownPictures;
        for (const BoxPlace& b : places().boxes) {
            int picture = b.picture;
            if (variant == 1)
                for (auto [name, other] : kOtherPictures)
                    if (std::string(name) == b.name) {
                        picture = other;
                        break;
                    }
            shownPictures.push_back({&b, picture});
            QImage pic = pictures::dz2(picture);
            QRect r(px(b.left), px(b.top), px(b.width), px(b.height));
            if (b.autoSize) r.setSize(pic.size());
            else p.fillRect(r, Qt::white);
            p.setClipRect(r);
            p.drawImage(r.topLeft(), pic);
            p.setClipping(false);
        }
        for (const LinePlace& l : places().wires) {
            QPen pen(Qt::black, l.width);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(px(l.x1), px(l.y1), px(l.x2), px(l.y2));
        }
        p.setPen(QColor(255, 128, 0));
        p.setBrush(Qt::NoBrush);
        for (const RectPlace& f : places().flags)
            p.drawRect(pxRect(f.left, f.top, f.width, f.height).adjusted(0, 0, -1, -1));
        p.end();
        for (auto [b, picture] : shownPictures)
            for (const Lead& l : leadsOf(picture, shown(*b, picture))) EXPECT_TRUE(meets(w, l)) << b->name;
        QString dir = qEnvironmentVariable("DZ2_LOOK_DIR");
        if (dir.isEmpty()) continue;
        QString file = QDir(dir).filePath(QString("dz2-window-%1.png").arg(variant));
        EXPECT_TRUE(w.save(file)) << file.toStdString();
    }
}

}  // namespace

namespace {

// The mean row of the black pixels of column x within `reach` rows of row y (pixel centres), or
// NaN where there are none.
double inkRow(const QImage& d, int x, double y, int reach) {
    double sum = 0;
    int n = 0;
    for (int r = int(std::floor(y)) - reach; r <= int(std::ceil(y)) + reach; ++r)
        if (black(d, x, r)) sum += r + 0.5, ++n;
    return n ? sum / n : std::nan("");
}

// The two diagonals of the top rows cross between terminals 24 and 26: from terminal 24, whose
// centre is (596, 29), one falls to (663, 66); from (590, 66) the other climbs to the centre of
// terminal 26, (653, 29). Each column of each runs on its line, outside the terminal rings and
// away from the crossing.
TEST_F(Dz2Diagram, TheDiagonalsBetweenTerminals24And26RunOnTheirLines) {
    struct Diagonal {
        QPointF from, to;
        int x0, x1;  // the columns to measure
    } diagonals[] = {
        {{596, 29}, {663, 66}, 611, 660},
        {{591, 67}, {653, 29}, 593, 638},
    };
    for (const auto& g : diagonals) {
        double slope = (g.to.y() - g.from.y()) / (g.to.x() - g.from.x());
        for (int x = g.x0; x <= g.x1; ++x) {
            if (x >= 617 && x <= 636) continue;  // the crossing
            double want = g.from.y() + (x + 0.5 - g.from.x()) * slope;
            double got = inkRow(diagram(), x, want, 4);
            EXPECT_NEAR(got, want, 1.0) << "column " << x << " of the diagonal from " << g.from.x();
        }
    }
}

}  // namespace
