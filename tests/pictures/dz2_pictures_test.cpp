#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <utility>
#include <vector>

#include "distance/dz2_pictures.h"
#include "pictures/pictures.h"

// The fifteen small pictures of the ДЗ-2 window: sizes, depths, and the rows and columns at which
// their leads, rings, blades and marks must lie so that they meet the diagram.
namespace {

using namespace dz2_img;

bool black(const QImage& img, int x, int y) {
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 128;
}
int blackIn(const QImage& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += black(img, x, y);
    return n;
}

using Pixel = std::pair<int, int>;
// The black pixels joined to (x, y), eight-connected.
std::set<Pixel> component(const QImage& img, int x, int y) {
    std::set<Pixel> seen;
    if (!black(img, x, y)) return seen;
    std::vector<Pixel> todo{{x, y}};
    seen.insert({x, y});
    while (!todo.empty()) {
        auto [cx, cy] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (black(img, cx + dx, cy + dy) && seen.insert({cx + dx, cy + dy}).second)
                    todo.push_back({cx + dx, cy + dy});
    }
    return seen;
}
// The least Chebyshev distance between two sets of pixels (1: they touch).
int gap(const std::set<Pixel>& a, const std::set<Pixel>& b) {
    int best = 1 << 20;
    for (auto [ax, ay] : a)
        for (auto [bx, by] : b) best = std::min(best, std::max(std::abs(ax - bx), std::abs(ay - by)));
    return best;
}

// Lettering needs the QGuiApplication that drawing_app.cpp makes for every test of this program.
class Dz2Pictures : public ::testing::Test {};

TEST_F(Dz2Pictures, CoilsHaveTheirOutlineLeadsAndFill) {
    struct Case {
        int number;
        QRgb inside;
    } cases[] = {{imgCoilBlank, qRgb(255, 255, 255)},
                 {imgCoilReleased, qRgb(0, 128, 255)},
                 {imgCoilOperated, qRgb(255, 0, 0)}};
    for (auto c : cases) {
        SCOPED_TRACE(c.number);
        QImage img = pictures::dz2(c.number);
        // 2-px outline from (1,1) to (26,54), white outside it.
        for (int x = 1; x <= 26; ++x)
            for (int y : {1, 2, 53, 54}) EXPECT_TRUE(black(img, x, y)) << x << "," << y;
        for (int y = 1; y <= 54; ++y)
            for (int x : {1, 2, 25, 26}) EXPECT_TRUE(black(img, x, y)) << x << "," << y;
        EXPECT_EQ(img.pixel(3, 3), c.inside);
        EXPECT_EQ(img.pixel(14, 28), c.inside);
        EXPECT_EQ(img.pixel(24, 52), c.inside);
        // Leads on rows 27-28 at both edges, nowhere else on the edge columns.
        for (int y = 0; y < 56; ++y) {
            EXPECT_EQ(black(img, 0, y), y == 27 || y == 28) << y;
            EXPECT_EQ(black(img, 27, y), y == 27 || y == 28) << y;
        }
        EXPECT_EQ(blackIn(img, 0, 0, 27, 0), 0);
        EXPECT_EQ(blackIn(img, 0, 55, 27, 55), 0);
    }
}

// Every contact: the leads that leave its edges on rows 17-18 and its pivot ring.
TEST_F(Dz2Pictures, ContactLeadsLeaveTheEdgesOnRows17And18) {
    struct Case {
        int number;
        int ringLeft, ringTop, ringSize;
        int topWire;  // first column of the wire leaving the top edge, or -1
    } cases[] = {
        {imgContactClosed, 4, 14, 7, -1},      {imgContactOpen, 4, 14, 7, -1},
        {imgDelayContactOpen, 4, 14, 7, -1},   {imgDelayChangeoverUp, 4, 14, 7, 30},
        {imgContactClosedRight, 26, 15, 5, -1}, {imgChangeoverUpRight, 27, 14, 7, 13},
        {imgDelayContactCupOpen, 4, 14, 7, -1}, {imgDelayContactCupClosed, 4, 14, 7, -1},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.number);
        QImage img = pictures::dz2(c.number);
        int right = img.width() - 1;
        for (int x : {0, right}) {
            for (int y = 0; y < 32; ++y) EXPECT_EQ(black(img, x, y), y == 17 || y == 18) << x << "," << y;
        }
        // The ring: its outer pixels black, its middle white.
        int mid = c.ringSize / 2;
        EXPECT_TRUE(black(img, c.ringLeft, c.ringTop + mid));
        EXPECT_TRUE(black(img, c.ringLeft + c.ringSize - 1, c.ringTop + mid));
        EXPECT_TRUE(black(img, c.ringLeft + mid, c.ringTop));
        EXPECT_TRUE(black(img, c.ringLeft + mid, c.ringTop + c.ringSize - 1));
        EXPECT_FALSE(black(img, c.ringLeft + mid, c.ringTop + mid));
        // A changeover contact's wire leaves the top edge at two columns and runs down to the blade.
        if (c.topWire >= 0) {
            EXPECT_EQ(blackIn(img, c.topWire, 0, c.topWire + 1, 4), 10);
            EXPECT_FALSE(black(img, c.topWire - 1, 0));
            EXPECT_FALSE(black(img, c.topWire + 2, 0));
        }
    }
}

// The blade: closed, it stops one pixel short of the fixed lead; open, it stands clear of it; on a
// changeover contact it lies on the upward wire.
TEST_F(Dz2Pictures, BladesMeetOrClearTheirFixedSide) {
    struct Case {
        int number;
        Pixel pivotLead, fixedLead;
        int least, most;  // the gap between the two, in pixels (2: one blank pixel between)
    } cases[] = {
        {imgContactClosed, {0, 17}, {35, 17}, 2, 2},
        {imgContactOpen, {0, 17}, {35, 17}, 4, 99},
        {imgDelayContactOpen, {0, 17}, {35, 17}, 4, 99},
        {imgDelayChangeoverUp, {0, 17}, {39, 17}, 4, 99},
        {imgDelayContactCupOpen, {0, 17}, {39, 17}, 4, 99},
        {imgDelayContactCupClosed, {0, 17}, {39, 17}, 2, 2},
        {imgContactClosedRight, {35, 17}, {0, 17}, 2, 2},
        {imgChangeoverUpRight, {45, 17}, {0, 17}, 4, 99},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.number);
        QImage img = pictures::dz2(c.number);
        auto pivot = component(img, c.pivotLead.first, c.pivotLead.second);
        auto fixed = component(img, c.fixedLead.first, c.fixedLead.second);
        int g = gap(pivot, fixed);
        EXPECT_GE(g, c.least);
        EXPECT_LE(g, c.most);
    }
    QImage up = pictures::dz2(imgDelayChangeoverUp);
    EXPECT_TRUE(component(up, 0, 17).count({30, 0}));
    QImage upRight = pictures::dz2(imgChangeoverUpRight);
    EXPECT_TRUE(component(upRight, 45, 17).count({13, 0}));
    EXPECT_EQ(blackIn(upRight, 0, 17, 7, 18), 16);  // the open left lead, columns 0-7
}

TEST_F(Dz2Pictures, DelayMarksStandWhereTheyBelong) {
    struct Case {
        int number;
        QRect mark;   // where the mark lies
        bool marked;  // whether there is one
    } cases[] = {
        {imgContactOpen, QRect(QPoint(10, 0), QPoint(24, 3)), false},
        {imgDelayContactOpen, QRect(QPoint(10, 0), QPoint(24, 6)), true},
        {imgDelayChangeoverUp, QRect(QPoint(13, 0), QPoint(25, 6)), true},
        {imgDelayContactCupOpen, QRect(QPoint(13, 0), QPoint(25, 6)), true},
        {imgDelayContactCupClosed, QRect(QPoint(13, 5), QPoint(25, 11)), true},
        {imgContactClosed, QRect(QPoint(10, 0), QPoint(24, 11)), false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.number);
        QImage img = pictures::dz2(c.number);
        int n = blackIn(img, c.mark.left(), c.mark.top(), c.mark.right(), c.mark.bottom());
        if (c.marked) {
            EXPECT_GE(n, 12);
            // Its legs reach the blade: the mark is one piece with the pivot.
            auto pivot = component(img, 0, 17);
            int inMark = 0;
            for (auto [x, y] : pivot) inMark += c.mark.contains(x, y);
            EXPECT_EQ(inMark, n);
        } else {
            EXPECT_EQ(n, 0);
        }
    }
}

TEST_F(Dz2Pictures, SupplySwitchPoles) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        QImage img = pictures::dz2(closed ? imgSwitchClosed : imgSwitchOpen);
        for (int x = 0; x < 38; ++x) {
            EXPECT_EQ(black(img, x, 0), x >= 18 && x <= 20) << x;
            EXPECT_EQ(black(img, x, 37), x >= 18 && x <= 20) << x;
        }
        EXPECT_EQ(blackIn(img, 18, 0, 20, 10), 33);    // the wire from the top edge
        EXPECT_GE(blackIn(img, 14, 11, 24, 12), 20);   // the bar
        EXPECT_EQ(blackIn(img, 0, 13, 37, 13), 0);     // nothing touches the bar from below
        EXPECT_TRUE(black(img, 17, 27) && black(img, 21, 27) && black(img, 19, 25) && black(img, 19, 29));
        EXPECT_FALSE(black(img, 19, 27));              // the ring
        EXPECT_EQ(blackIn(img, 18, 30, 20, 37), 24);   // the wire down to the bottom edge
        EXPECT_EQ(blackIn(img, 18, 14, 20, 22), closed ? 27 : 0);
    }
    // Picture 11 is 24 bit, but black and white only.
    QImage open = pictures::dz2(imgSwitchOpen);
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 38; ++x) {
            QRgb p = open.pixel(x, y);
            EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
        }
}

TEST_F(Dz2Pictures, LinksJoinStud2ToStud3OrToStud1) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        QImage img = pictures::dz2(closed ? imgLinkClosed : imgLinkOpen);
        for (int y = 0; y < 45; ++y) {
            EXPECT_EQ(black(img, 0, y), y == 31 || y == 32) << y;
            EXPECT_EQ(black(img, 71, y), y == 31 || y == 32) << y;
        }
        auto left = component(img, 0, 31);
        EXPECT_EQ(left.count({71, 31}) == 1, closed);  // closed: one piece from edge to edge
        EXPECT_EQ(left.count({36, 4}) == 1, !closed);  // open: stud 2 joined to stud 3
        EXPECT_EQ(black(img, 37, 31), closed);         // the bar between studs 2 and 1
    }
}

}  // namespace
