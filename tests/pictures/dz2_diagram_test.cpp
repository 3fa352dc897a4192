#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "distance/dz2_pictures.h"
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

// The picture boxes of coils, contacts and the supply switch, and the links.
const BoxPlace kPictureBoxes[] = {
    {"picAV(1)", 100, 0, 570, 570, true, imgSwitchOpen},
    {"picAV(0)", 13990, 0, 570, 570, true, imgSwitchOpen},
    {"picCon1(0)", 8720, 2715, 540, 600, false, imgContactClosed},
    {"picCon1(1)", 7080, 5880, 540, 600, false, imgContactClosed},
    {"picCon1(2)", 3130, 1440, 540, 600, false, imgContactClosed},
    {"picCon3(0)", 3130, 1980, 540, 600, false, imgContactClosed},
    {"pic1RP", 11420, 585, 420, 840, true, imgCoilBlank},
    {"picCon1RP(0)", 4600, 8520, 600, 480, true, imgDelayContactCupOpen},
    {"picCon1RP(1)", 7170, 4200, 600, 480, true, imgDelayChangeoverUp},
    {"pic2RP", 12340, 1275, 420, 840, true, imgCoilBlank},
    {"picCon2RP(0)", 3720, 560, 540, 540, false, imgContactClosed},
    {"picCon2RP(1)", 2400, 4995, 540, 480, true, imgContactOpen},
    {"pic3RP", 12360, 3270, 420, 840, true, imgCoilBlank},
    {"picCon3RP(0)", 3480, 3400, 540, 480, true, imgContactOpen},
    {"picCon3RP(1)", 2300, 6735, 540, 480, true, imgContactOpen},
    {"picCon3RP(2)", 2300, 9810, 540, 480, true, imgContactOpen},
    {"pic4RP", 13560, 5235, 420, 840, true, imgCoilBlank},
    {"picCon4RP(0)", 8760, 4890, 540, 480, true, imgContactOpen},
    {"picCon4RP(1)", 9960, 5420, 540, 480, true, imgContactOpen},
    {"pic5RP", 13200, 6585, 420, 840, true, imgCoilBlank},
    {"picCon5RP(0)", 7200, 7680, 540, 480, true, imgContactOpen},
    {"picCon5RP(1)", 2300, 7905, 540, 480, true, imgContactOpen},
    {"pic6RP", 13440, 8280, 420, 840, true, imgCoilBlank},
    {"picCon6RP(0)", 3480, 4000, 540, 480, false, imgDelayContactCupOpen},
    {"picCon6RP(1)", 8380, 9810, 600, 480, true, imgDelayContactCupOpen},
    {"picCon6RP(2)", 6360, 160, 540, 600, false, imgContactClosed},
    {"pic1RV", 11880, 7155, 420, 840, true, imgCoilBlank},
    {"pic1VCon(0)", 8880, 7900, 540, 480, true, imgContactOpen},
    {"pic1VCon(1)", 2280, 8940, 540, 480, true, imgContactOpen},
    {"picRS1", 5180, 3400, 540, 480, true, imgContactOpen},
    {"picRS3", 8420, 1420, 540, 480, true, imgContactOpen},
    {"picN1", 3720, 7060, 1080, 675, true, imgLinkOpen},
    {"picN2", 5520, 9600, 1080, 675, true, imgLinkOpen},
    {"picN4", 11760, 5180, 1080, 675, true, imgLinkOpen},
};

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

struct LinePlace {
    const char* name;
    int x1, y1, x2, y2;  // twips
    int width;           // pixels
};

// The jumper wires and the fixed link 13-19.
const LinePlace kJumperWires[] = {
    {"Line1(4)", 400, 840, 1190, 840, 2},     {"Line1(3)", 400, 1710, 1190, 1710, 2},
    {"Line1(1)", 400, 2940, 1190, 2940, 2},   {"Line1(0)", 400, 5260, 1190, 5260, 2},
    {"Line1(2)", 400, 5840, 1190, 5840, 2},   {"Line3132", 1290, 3000, 1290, 5160, 2},
    {"lin2224", 8400, 400, 8700, 400, 5},     {"lin2426", 9160, 400, 9560, 400, 5},
    {"lin3032", 7200, 3680, 7400, 3680, 5},   {"lin4344", 8370, 3900, 8370, 4040, 5},
    {"lin2325", 8640, 4460, 9300, 4460, 5},   {"lin2123", 8380, 4680, 8380, 4900, 5},
    {"lin1719", 7200, 6975, 7580, 6975, 5},   {"lin1517", 8040, 6980, 8400, 6980, 5},
    {"lin3537", 3740, 8175, 4680, 8175, 5},   {"lin3335", 3500, 8400, 3500, 8565, 5},
    {"lin1319", 6320, 6980, 6720, 6980, 5},
};

struct RectPlace {
    const char* name;
    int left, top, width, height;  // twips
};

// The target flags over the indicator bodies.
const RectPlace kIndicatorFlags[] = {
    {"blin1(1)", 10160, 4320, 375, 580},
    {"blin2(2)", 9980, 8020, 375, 580},
    {"blin3(3)", 9460, 9060, 375, 580},
    {"blin5(0)", 11730, 9910, 375, 580},
};

// Controls that stand on blank paper: the jumper boxes, the option buttons of switch П, the labels
// (Label1 as it is while empty).
const RectPlace kOnPaper[] = {
    {"Check5", 600, 600, 200, 200},    {"Check4", 600, 1440, 200, 200},   {"Check2", 600, 2600, 200, 200},
    {"Check1", 600, 4920, 200, 200},   {"Check3", 600, 5520, 200, 200},   {"ChecK6", 960, 4080, 200, 200},
    {"che2224", 8400, 0, 200, 200},    {"che2426", 9360, 0, 200, 200},    {"che3032", 7200, 3240, 200, 200},
    {"che4344", 8040, 3840, 200, 200}, {"che2325", 8880, 4200, 200, 200}, {"che2123", 7920, 4680, 200, 200},
    {"che1719", 7320, 7200, 200, 200}, {"che1517", 8160, 7200, 200, 200}, {"che3537", 4080, 7800, 200, 200},
    {"che3335", 3120, 8400, 200, 200}, {"opt1", 7200, 1800, 255, 255},    {"opt2", 7200, 2400, 255, 255},
    {"Label1(0)", 4080, 6480, 45, 195}, {"Label1(1)", 5280, 1200, 45, 195}, {"Label1(2)", 4200, 6000, 45, 195},
    {"Label2", 4680, 4680, 1215, 495},
};

int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
QRect pxRect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

bool black(const QImage& img, int x, int y) {
    return img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 128;
}

const BoxPlace& box(const char* name) {
    for (const BoxPlace& b : kPictureBoxes)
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

TEST_F(Dz2Diagram, EveryPictureBoxMeetsTheWiresAtItsLeads) {
    const QImage& d = diagram();
    auto check = [&](const BoxPlace& b, int picture) {
        SCOPED_TRACE(std::string(b.name) + " picture " + std::to_string(picture));
        for (const Lead& l : leadsOf(picture, shown(b, picture)))
            EXPECT_TRUE(meets(d, l)) << "lead at " << l.at.x() << "," << l.at.y();
    };
    for (const BoxPlace& b : kPictureBoxes) check(b, b.picture);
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
    for (const LinePlace& l : kJumperWires) {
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
    for (const RectPlace& f : kIndicatorFlags) {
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
    for (const RectPlace& c : kOnPaper) {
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
// temporary folder as dz2-window-0.png and dz2-window-1.png. The leads of each picture must find
// ink on the composed image too.
TEST_F(Dz2Diagram, ComposedWindowForALook) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        QImage w = diagram().convertToFormat(QImage::Format_RGB32);
        QPainter p(&w);
        std::vector<std::pair<const BoxPlace*, int>> shownPictures;
        for (const BoxPlace& b : kPictureBoxes) {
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
        for (const LinePlace& l : kJumperWires) {
            QPen pen(Qt::black, l.width);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(px(l.x1), px(l.y1), px(l.x2), px(l.y2));
        }
        p.setPen(QColor(255, 128, 0));
        p.setBrush(Qt::NoBrush);
        for (const RectPlace& f : kIndicatorFlags)
            p.drawRect(pxRect(f.left, f.top, f.width, f.height).adjusted(0, 0, -1, -1));
        p.end();
        for (auto [b, picture] : shownPictures)
            for (const Lead& l : leadsOf(picture, shown(*b, picture))) EXPECT_TRUE(meets(w, l)) << b->name;
        QString file = QDir::temp().filePath(QString("dz2-window-%1.png").arg(variant));
        EXPECT_TRUE(w.save(file)) << file.toStdString();
    }
}

}  // namespace
