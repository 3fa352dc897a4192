/*
 * Renders small diagrams built in the test and checks single pixels against positions worked out
 * by hand. Each test makes its own Diagram and reads the rendered image through at, so no state
 * passes from one test to the next.
 */
#include <gtest/gtest.h>

#include "pictures/drawing.h"

// The diagram painter: where a wire's pixels go, and the colours of the two depths.

namespace {

using namespace drawing;

// The mask drops the alpha byte, so pixels compare as plain 0xRRGGBB and black is 0 at either
// depth.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST(Drawing, AWireCoversItsWidthFromItsPoints) {
    Diagram d(40, 40);
    d.wires.push_back({{{5, 10}, {20, 10}, {20, 30}}, 2});
    const QImage img = render(d, Depth::Mono);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Width 2 grows right and down from the points: row 10 gives rows 10-11, and the run
            // ends at 20 + 1 = 21, which fills the corner.
            const bool level = y >= 10 && y <= 11 && x >= 5 && x <= 21;
            const bool upright = x >= 20 && x <= 21 && y >= 10 && y <= 31;
            EXPECT_EQ(at(img, x, y) == 0, level || upright) << x << "," << y;
        }
}

TEST(Drawing, DepthsAndPotentials) {
    Diagram d(30, 12);
    d.wires.push_back({{{0, 1}, {29, 1}}, 2, Potential::Plus});
    // Width 3 from row 5 fills rows 5 to 7, hence blue at row 7 and white at row 8 below.
    d.wires.push_back({{{0, 5}, {29, 5}}, 3, Potential::Minus});
    d.wires.push_back({{{0, 9}, {29, 9}}, 2, Potential::None});
    const QImage colour = render(d, Depth::Colour), mono = render(d, Depth::Mono);
    EXPECT_EQ(colour.format(), QImage::Format_RGB32);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    const struct {
        int y;
        QRgb colour;
    } rows[] = {{0, 0xFFFFFF}, {1, 0xFF0000}, {2, 0xFF0000}, {5, 0x0000FF}, {7, 0x0000FF}, {8, 0xFFFFFF}, {10, 0}};
    for (const auto& r : rows) {
        EXPECT_EQ(at(colour, 15, r.y), r.colour) << r.y;
        // In mono each potential prints black; only bare paper stays white.
        EXPECT_EQ(at(mono, 15, r.y), r.colour == 0xFFFFFF ? 0xFFFFFFu : 0u) << r.y;
    }
}

TEST(Drawing, SymbolsCentreOnTheWireAndHideWhatRunsThroughThem) {
    Diagram d(60, 40);
    d.wires.push_back({{{0, 20}, {59, 20}}});
    d.terminals.push_back({{30, 20}, "", 11});
    d.joints.push_back({{8, 20}});
    const QImage img = render(d, Depth::Mono);
    // the ring around (31, 21), blank inside although the wire runs through it
    EXPECT_EQ(at(img, 31, 21), 0xFFFFFFu);
    EXPECT_EQ(at(img, 25, 20), 0xFFFFFFu);
    // Radius 11 about (31, 21) spans 22 pixels each way: columns 31 - 11 = 20 to 41, rows 21 - 11
    // = 10 to 31.
    EXPECT_EQ(at(img, 30, 10), 0u);
    EXPECT_EQ(at(img, 30, 31), 0u);
    EXPECT_EQ(at(img, 20, 21), 0u);
    EXPECT_EQ(at(img, 41, 20), 0u);
    // a joint is symmetric about the wire's middle
    for (int k = 0; k < 4; ++k) EXPECT_EQ(at(img, 9 - k, 18), at(img, 8 + k, 18)) << k;
    // The joint inks rows 18 to 23, three on either side of the wire's middle between rows 20 and
    // 21.
    EXPECT_EQ(at(img, 8, 18), 0u);
    EXPECT_EQ(at(img, 8, 23), 0u);
    EXPECT_EQ(at(img, 8, 17), 0xFFFFFFu);
    EXPECT_EQ(at(img, 8, 24), 0xFFFFFFu);
}

}  // namespace
