/*
 * Checks drawn pictures pixel by pixel, first the small ones alone and then the two large diagrams
 * with the form's controls laid over them. Small pictures are compared with lists of points that
 * must be inked or white, so their leads stay on the rows and columns where the diagram's wires
 * arrive. The fixture then takes the real positions of boxes and lines from a form, converts them
 * from twips to pixels, and looks for wire at the places where they meet the drawing. Moving a
 * control, a lead or a wire therefore means moving its counterpart as well.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "blocking/crb_form.h"
#include "blocking/crb_pictures.h"
#include "distance/dz2_pictures.h"
#include "pictures/pictures.h"

// The artwork of the КРБ-126 set: sizes and depths, the leads of the small pictures, and the
// diagram under the window's picture boxes and lines.

namespace {

using namespace crb_img;

// The mask drops the alpha byte, so only the colour decides. A point outside the image counts as
// no ink: it fails a check that wants ink and passes one that wants white.
bool ink(const QImage& img, int x, int y) {
    return img.valid(x, y) && (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}
// Stricter than ink(): a coloured wire is ink but not black. Outside the image the answer is false
// here too.
bool blackAt(const QImage& img, int x, int y) { return img.valid(x, y) && (img.pixel(x, y) & 0xFFFFFF) == 0; }
// Looks through a square of 2r + 1 pixels a side, 3 by 3 by default, which forgives a line that
// falls one pixel beside its wire after rounding.
bool inkNear(const QImage& img, int x, int y, int r = 1) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (ink(img, x + dx, y + dy)) return true;
    return false;
}
// Dividing by a double keeps the fraction for lround; an integer division would cut it off and
// shift some controls by a pixel.
int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

// ---------------------------------------------------------------------------------------------
// Small pictures.

// Both picture lists: every picture at the size and depth its list gives, none beyond.
TEST(PictureLists, EveryPictureHasItsSizeAndDepth) {
    // Ties a table of sizes to the function that draws from it, so both sets go through the same
    // checks.
    struct List {
        const char* name;
        const PictureList& sizes;
        QImage (*draw)(int);
    } lists[] = {{"crb", kCrbPictures, &pictures::crb}, {"dz2", kDz2Pictures, &pictures::dz2}};
    for (const List& l : lists) {
        // Pictures are numbered from 1, so the last number equals the count.
        for (int n = 1; n <= l.sizes.count(); ++n) {
            SCOPED_TRACE(std::string(l.name) + " " + std::to_string(n));
            const PictureSize s = l.sizes.size(n);
            const QImage img = l.draw(n);
            // Stops here on a null image, whose size and format would only add more failures.
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.width(), s.width);
            EXPECT_EQ(img.height(), s.height);
            // A depth of 1 must give a one-bit image; any other depth in the list is expected as
            // 32-bit RGB.
            EXPECT_EQ(img.format(), s.depth == 1 ? QImage::Format_Mono : QImage::Format_RGB32);
        }
        // The numbers just below and just above the list must give a null image, which shows that
        // the list and the drawing code end at the same picture.
        EXPECT_TRUE(l.draw(0).isNull()) << l.name;
        EXPECT_TRUE(l.draw(l.sizes.count() + 1).isNull()) << l.name;
    }
}

// One picture with the points to test in it. Points in neither list are left unchecked, so the
// artwork may change there.
struct Pixels {
    int picture;
    std::vector<QPoint> inked;   // must be ink (any colour but white)
    std::vector<QPoint> blank;   // must be white
};

// Lists the points of a filled rectangle, both ends included: run(0, 4, 17, 18) gives 5 columns by
// 2 rows, 10 points. With equal ends it is a single row or column.
std::vector<QPoint> run(int x0, int x1, int y0, int y1) {
    std::vector<QPoint> v;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) v.push_back({x, y});
    return v;
}
// Joins two point lists. The first is taken by value, so the named constants stay as they are. A
// point present in both appears twice and is merely tested twice.
std::vector<QPoint> operator+(std::vector<QPoint> a, const std::vector<QPoint>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Leads on exactly the rows and columns that the diagram's wires take.
const std::vector<QPoint> kContactLeads = run(0, 4, 17, 18) + run(27, 35, 17, 18);
// Rows 16 and 19 border the lead on rows 17 and 18, so a lead that is too thick or one row off
// puts ink here. The columns nearest the contact itself are left out.
const std::vector<QPoint> kContactBesideLeads = run(0, 2, 16, 16) + run(0, 2, 19, 19) + run(29, 35, 16, 16) +
                                                run(29, 35, 19, 19);
// The coil picture is 28 pixels wide; its leads run from either edge to the outline at columns 4
// and 23.
const std::vector<QPoint> kCoilLeads = run(0, 3, 27, 28) + run(24, 27, 27, 28);
// Four bars, two pixels thick, that overlap at the corners.
const std::vector<QPoint> kCoilOutline = run(4, 5, 4, 51) + run(22, 23, 4, 51) + run(4, 23, 4, 5) + run(4, 23, 50, 51);
const std::vector<QPoint> kCoilBesideLeads = run(0, 3, 26, 26) + run(0, 3, 29, 29) + run(24, 27, 26, 26) +
                                             run(24, 27, 29, 29);
// The wire is three pixels wide. Rows 13 to 29 are missing because the blade and the pivot lie
// there and differ between the open and the closed switch.
const std::vector<QPoint> kSwitchWire = run(18, 20, 0, 12) + run(18, 20, 30, 37);
// Four points, two pixels from (19, 27): the ring around the hole of the pivot.
const std::vector<QPoint> kSwitchPivot = {{19, 25}, {19, 29}, {17, 27}, {21, 27}};
// The upper part ends at row 10, since the bar on rows 11 and 12 reaches from column 14 to 24 and
// crosses these columns.
const std::vector<QPoint> kSwitchBesideWire = run(17, 17, 0, 10) + run(21, 21, 0, 10) + run(17, 17, 30, 37) +
                                              run(21, 21, 30, 37);

TEST(CrbPictures, LeadsLieOnTheirRowsAndColumns) {
    // Open and closed forms share their leads and differ in between: a closed contact has ink
    // across columns 10 to 26 of the lead rows, an open one is white from 13 to 24. In the same
    // way the switch has ink or white in columns 18 to 20 above the pivot.
    const Pixels cases[] = {
        {imgContactClosed, kContactLeads + run(10, 26, 17, 18), kContactBesideLeads + run(0, 35, 0, 3)},
        {imgContactOpen, kContactLeads, kContactBesideLeads + run(13, 24, 17, 18)},
        {imgDelayContactOpen, kContactLeads, kContactBesideLeads + run(13, 24, 17, 18)},
        {imgCoilBlank, kCoilLeads + kCoilOutline, kCoilBesideLeads + run(6, 21, 6, 49)},
        {imgCoilReleased, kCoilLeads + kCoilOutline, kCoilBesideLeads},
        {imgCoilOperated, kCoilLeads + kCoilOutline, kCoilBesideLeads},
        {imgSwitchClosed, kSwitchWire + kSwitchPivot + run(18, 20, 13, 24) + run(14, 24, 11, 12), kSwitchBesideWire},
        {imgSwitchOpen, kSwitchWire + kSwitchPivot + run(14, 24, 11, 12), kSwitchBesideWire + run(18, 20, 14, 20)},
        {imgBoxGreen, run(18, 20, 0, 8) + run(18, 20, 29, 37), run(17, 17, 0, 8) + run(21, 21, 29, 37)},
        {imgBoxRed, run(18, 20, 0, 8) + run(18, 20, 29, 37), run(17, 17, 0, 8) + run(21, 21, 29, 37)},
    };
    for (const Pixels& c : cases) {
        const QImage img = pictures::crb(c.picture);
        for (QPoint p : c.inked) EXPECT_TRUE(ink(img, p.x(), p.y())) << "picture " << c.picture << " at " << p.x() << "," << p.y();
        for (QPoint p : c.blank) EXPECT_FALSE(ink(img, p.x(), p.y())) << "picture " << c.picture << " at " << p.x() << "," << p.y();
    }
}

TEST(CrbPictures, ColoursOfTheCoilsAndBoxes) {
    const struct {
        int picture;
        QRgb inside;
    } cases[] = {
        {imgCoilBlank, qRgb(255, 255, 255)}, {imgCoilReleased, qRgb(0, 128, 255)}, {imgCoilOperated, qRgb(255, 0, 0)},
        {imgBoxGreen, qRgb(0, 255, 0)},      {imgBoxRed, qRgb(255, 0, 0)},
    };
    for (const auto& c : cases) {
        const QImage img = pictures::crb(c.picture);
        // The picture number picks the sample point: boxes are expected at or below imgBoxRed,
        // coils above it. A picture added to the table has to fit this order or it is sampled at
        // the wrong place.
        const QPoint centre = c.picture <= imgBoxRed ? QPoint(16, 18) : QPoint(14, 14);
        EXPECT_EQ(img.pixel(centre) & 0xFFFFFF, c.inside & 0xFFFFFF) << "picture " << c.picture;
        // Samples a lead, at the top edge for a box and at the left edge for a coil. It must be
        // black whatever the colour inside.
        EXPECT_TRUE(blackAt(img, c.picture <= imgBoxRed ? 19 : 0, c.picture <= imgBoxRed ? 0 : 27)) << c.picture;
    }
    // The open switch is a 24-bit picture in black and white only.
    const QImage open = pictures::crb(imgSwitchOpen);
    // Goes over the whole picture and stops at the first other colour, so one wrong shade does not
    // report thousands of pixels.
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x) {
            QRgb c = open.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
        }
}

TEST(CrbPictures, OnlyTheDelayedContactCarriesTheArch) {
    // The arch stands above the blade, in the top rows that picConT(2) shows.
    auto inkAbove = [](int picture) {
        // Counts the inked pixels in a field of 11 columns by 7 rows; the bool from ink() adds 0
        // or 1.
        const QImage img = pictures::crb(picture);
        int n = 0;
        for (QPoint p : run(12, 22, 0, 6)) n += ink(img, p.x(), p.y());
        return n;
    };
    // More than 6 asks for a real shape rather than a stray dot, without fixing the exact form of
    // the arch. The plain contacts must leave the field white.
    EXPECT_GT(inkAbove(imgDelayContactOpen), 6);
    EXPECT_EQ(inkAbove(imgContactOpen), 0);
    EXPECT_EQ(inkAbove(imgContactClosed), 0);
}

// ---------------------------------------------------------------------------------------------
// The diagram under the window's controls.

class CrbDiagram : public ::testing::Test {
protected:
    // Has to stay above the form: members are built in the order they are declared, and the form's
    // constructor takes this queue.
    TimerQueue q;
    FrmChildCrb f{q, {}, {}, {}};
    QImage off = pictures::crb(imgSchemeOff);
    QImage on = pictures::crb(imgSchemeOn);

    // The picture each box shows in service: the reset look of the window.
    static int servicePicture(const std::string& name) {
        // Keyed by control name, index included. It has to name each picture box of the form, 18
        // at present.
        static const std::map<std::string, int> pics = {
            {"picAV(0)", imgSwitchOpen},     {"picAV(1)", imgSwitchOpen},     {"picK1(0)", imgCoilBlank},
            {"picK1(1)", imgCoilBlank},      {"picK3", imgCoilBlank},         {"picKT", imgCoilBlank},
            {"picCon1(0)", imgContactClosed}, {"picCon1(1)", imgContactClosed}, {"picCon1(2)", imgContactClosed},
            {"picCon1(3)", imgContactClosed}, {"picCon1(4)", imgContactOpen},   {"picCon3(0)", imgContactClosed},
            {"picCon3(1)", imgContactClosed}, {"picKP(0)", imgContactOpen},     {"picKP(1)", imgContactClosed},
            {"picConT(0)", imgContactClosed}, {"picConT(1)", imgContactOpen},   {"picConT(2)", imgDelayContactOpen},
        };
        auto it = pics.find(name);
        // 0 is no picture number, so a box missing from the map shows up as a failure in the test
        // that asserts on it.
        return it == pics.end() ? 0 : it->second;
    }

    // Collects the picture boxes of the form. The kind check is what makes the static_cast valid.
    std::vector<const PictureBox*> boxes() const {
        std::vector<const PictureBox*> v;
        for (const Control* c : f.controls.all())
            if (c->kind() == ControlKind::PictureBox) v.push_back(static_cast<const PictureBox*>(c));
        return v;
    }
    std::vector<const Line*> lines() const {
        std::vector<const Line*> v;
        for (const Control* c : f.controls.all())
            if (c->kind() == ControlKind::Line) v.push_back(static_cast<const Line*>(c));
        return v;
    }

    // The pixels just outside a box where the wires of the drawing must take over its leads, each
    // with the box's own pixel next to it.
    struct LeadEnd {
        QPoint outside, inside;
    };
    // Takes the top left pixel of a box and the picture it shows, and returns the pixel pairs to
    // compare along its edges. The column and row offsets repeat the leads listed for the small
    // pictures above, so both have to change together.
    static std::vector<LeadEnd> leadEnds(QPoint at, int picture) {
        const int l = at.x(), t = at.y();
        std::vector<LeadEnd> v;
        // Pairs for a lead that crosses a horizontal edge: a row of outside points, with the
        // inside ones dy rows away.
        auto across = [&](int x0, int x1, int y, int dy) {
            for (int x = x0; x <= x1; ++x) v.push_back({{x, y}, {x, y + dy}});
        };
        // The same for a vertical edge, where the inside points lie dx columns away.
        auto along = [&](int x, int y0, int y1, int dx) {
            for (int y = y0; y <= y1; ++y) v.push_back({{x, y}, {x + dx, y}});
        };
        switch (picture) {
        case imgSwitchOpen:
        case imgSwitchClosed:
            // The switch is 38 rows high. With its top at row 8, row 7 is paired with row 8 and
            // row 46 with row 45.
            across(l + 18, l + 20, t - 1, 1);
            across(l + 18, l + 20, t + 38, -1);
            break;
        case imgCoilBlank:
            // At 28 columns wide, the first column to the right of the coil is l + 28.
            along(l - 1, t + 27, t + 28, 1);
            along(l + 28, t + 27, t + 28, -1);
            break;
        default:
            // Contacts, 36 columns wide. The coloured coil pictures would land here as well and
            // get the wrong offsets, so callers pass the service picture, in which coils are
            // blank.
            along(l - 1, t + 17, t + 18, 1);
            along(l + 36, t + 17, t + 18, -1);
        }
        return v;
    }

    // The window as it shows: the diagram with every box's picture and every line over it.
    QImage compose(int background, const std::map<std::string, int>& pictures, Colour outputWires) const {
        // Converted first because a one-bit image could not hold the colours painted below. The
        // parameter called pictures does not hide the namespace here, as a name before :: is not
        // looked up among variables.
        QImage img = pictures::crb(background).convertToFormat(QImage::Format_RGB32);
        QPainter p(&img);
        // Smoothed edges would bring in mixed shades and blur the line between ink and white that
        // the tests rely on.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const PictureBox* b : boxes()) {
            auto it = pictures.find(b->name());
            // The caller names just the boxes that differ from their service picture.
            const int n = it != pictures.end() ? it->second : servicePicture(b->name());
            const QImage pic = pictures::crb(n);
            // Copies no more of the picture than the box is large, from its top left corner, so a
            // box smaller than its picture shows a cropped one, as in the window.
            p.drawImage(QPoint(px(b->left()), px(b->top())), pic, QRect(0, 0, px(b->width()), px(b->height())));
        }
        for (const Line* l : lines()) {
            const std::string& name = l->name();
            // Lines whose names begin with Line3 or Line4 take the caller's colour; the others
            // keep the one they have in the form.
            const Colour c = name.starts_with("Line3") || name.starts_with("Line4") ? outputWires : l->colour();
            p.setPen(QPen(QColor::fromRgb(c), l->lineWidth(), Qt::SolidLine, Qt::FlatCap));
            // Twips become pixels at 15 to one, and the fraction is kept. The flat cap stops the
            // line at its end points, so it cannot cover a gap beyond them.
            p.drawLine(QPointF(l->x1() / 15.0, l->y1() / 15.0), QPointF(l->x2() / 15.0, l->y2() / 15.0));
        }
        // The painter lets go of the image before it is returned.
        p.end();
        return img;
    }
};

TEST_F(CrbDiagram, EveryBoxMeetsTheWiresOfTheDrawingAtItsLeads) {
    const auto all = boxes();
    // Guards against a loop over too few boxes, which would pass without having checked the rest.
    ASSERT_EQ(all.size(), 18u);
    for (const PictureBox* b : all) {
        const int picture = servicePicture(b->name());
        ASSERT_NE(picture, 0) << b->name();
        const QPoint at(px(b->left()), px(b->top()));
        for (LeadEnd end : leadEnds(at, picture)) {
            const QPoint e = end.outside;
            if (!off.valid(e)) continue;  // the top of the − pole runs off the picture
            // Without colour the wire has to be black. In the colour picture it may be red or
            // blue, so ink is enough there.
            EXPECT_TRUE(blackAt(off, e.x(), e.y())) << b->name() << " at " << e.x() << "," << e.y();
            EXPECT_TRUE(ink(on, e.x(), e.y())) << b->name() << " at " << e.x() << "," << e.y();
        }
    }
}

TEST_F(CrbDiagram, ComposedWindowHasNoGapAtAnyBoxEdge) {
    // Across each lead end the box's own lead and the drawing's wire touch: ink on both sides.
    const QImage look = compose(imgSchemeOff, {}, kBlack);
    for (const PictureBox* b : boxes()) {
        const int picture = servicePicture(b->name());
        const QPoint at(px(b->left()), px(b->top()));
        for (LeadEnd e : leadEnds(at, picture)) {
            if (!look.valid(e.outside)) continue;
            // Ink outside shows that the wire arrives, ink inside that the lead takes it up. White
            // on either side would be a visible break at the edge of the box.
            EXPECT_TRUE(ink(look, e.outside.x(), e.outside.y()) && ink(look, e.inside.x(), e.inside.y()))
                << b->name() << " at " << e.outside.x() << "," << e.outside.y();
        }
    }
}

TEST_F(CrbDiagram, EveryLineLiesOverAWireButTheOneFromTerminal27) {
    int checked = 0;
    for (const Line* l : lines()) {
        // This line has no wire beneath it; its row is checked after the loop.
        if (l->name() == "Line1(5)") continue;
        const double x1 = l->x1() / 15.0, y1 = l->y1() / 15.0, x2 = l->x2() / 15.0, y2 = l->y2() / 15.0;
        const int steps = static_cast<int>(std::ceil(std::max(std::abs(x2 - x1), std::abs(y2 - y1))));
        for (int i = 0; i <= steps; ++i) {
            const double x = x1 + (x2 - x1) * i / steps, y = y1 + (y2 - y1) * i / steps;
            // floor gives the pixel that holds the point, also for a negative coordinate, which a
            // plain cast would move towards zero.
            const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
            EXPECT_TRUE(inkNear(off, ix, iy)) << l->name() << " at " << ix << "," << iy;
            EXPECT_TRUE(inkNear(on, ix, iy)) << l->name() << " at " << ix << "," << iy;
        }
        ++checked;
    }
    // 12 lines plus the skipped one. A line added to the form fails here until somebody decides
    // whether it needs a wire under it.
    EXPECT_EQ(checked, 12);
    // Line1(5) draws the C1 row from terminal 27 to the joint at x 118 where the drawing has none.
    for (QPoint p : run(94, 112, 389, 390)) EXPECT_FALSE(ink(off, p.x(), p.y())) << p.x() << "," << p.y();
}

TEST_F(CrbDiagram, NothingIsDrawnOutsideItsArea) {
    // Ink may lie in columns 15 to 804 and rows 1 to 467; the margin around them must be white in
    // both diagrams.
    for (const QImage* img : {&off, &on})
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x)
                if (x < 15 || x > 804 || y < 1 || y > 467) {
                    ASSERT_FALSE(ink(*img, x, y)) << x << "," << y;
                }
}

TEST_F(CrbDiagram, BothPicturesAreOneDrawing) {
    // Picture 11 is picture 12 with some wires coloured: the same pixels are ink in both.
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x) ASSERT_EQ(ink(off, x, y), ink(on, x, y)) << x << "," << y;
}

TEST_F(CrbDiagram, SupplyWiresAreRedAndBlueInTheColourPicture) {
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    // One point on a wire with the colour expected there. The name serves the failure message.
    const struct {
        const char* wire;
        QPoint at;
        QRgb colour;
    } cases[] = {
        {"+ bus", {17, 100}, red},
        {"+ bus, foot", {17, 460}, red},
        {"+ bus to 24", {40, 163}, red},
        {"24 to the delayed contact of KT", {150, 162}, red},
        {"24 row at the delayed contact", {250, 163}, red},
        {"+ riser", {212, 250}, red},
        {"+ riser to coil KT", {240, 201}, red},
        {"+ riser to break contact of KP", {225, 277}, red},
        {"make contact of KP to break contact of K3", {200, 315}, red},
        {"+ riser to break contact of K3", {290, 314}, red},
        {"break contact of K1 to D4", {195, 352}, red},
        {"D4 to coil K3", {345, 353}, red},
        {"link down to R4", {326, 372}, red},
        {"link at R4", {300, 390}, red},
        {"left of the lone output contact", {550, 118}, red},
        {"left of the output pair", {663, 117}, red},
        {"riser of the pair", {673, 90}, red},
        {"left of the upper contact of the pair", {677, 70}, red},
        {"- bus", {802, 100}, blue},
        {"- bus, foot", {802, 460}, blue},
        {"make contact of KT to 30", {680, 201}, blue},
        {"30 to the - bus", {785, 200}, blue},
        {"- riser", {719, 300}, blue},
        {"- riser to break contact of K2", {680, 239}, blue},
        {"- riser to coil K1", {700, 277}, blue},
        {"- riser to coil K2", {660, 316}, blue},
        {"- riser to break contact of KT", {690, 353}, blue},
        // wires of neither potential at rest
        {"coil KT to R5", {330, 200}, qRgb(0, 0, 0)},
        {"break contact of K2, left", {450, 238}, qRgb(0, 0, 0)},
        {"25 to break contact of K1", {100, 352}, qRgb(0, 0, 0)},
        {"make contact of KP, left", {120, 314}, qRgb(0, 0, 0)},
        {"capacitor loop", {118, 420}, qRgb(0, 0, 0)},
        {"bottom wire", {300, 447}, qRgb(0, 0, 0)},
        {"C1 to R4", {200, 390}, qRgb(0, 0, 0)},
        {"21 up to the button", {477, 60}, qRgb(0, 0, 0)},
        {"behind the lone output contact", {620, 118}, qRgb(0, 0, 0)},
        {"outlet of the pair", {740, 117}, qRgb(0, 0, 0)},
        {"R3 to break contact of KT", {600, 353}, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(on.pixel(c.at) & 0xFFFFFF, c.colour & 0xFFFFFF) << c.wire;
        // Black in the plain diagram proves that the point really lies on a wire, so a sample that
        // has slipped off it cannot pass unnoticed.
        EXPECT_TRUE(blackAt(off, c.at.x(), c.at.y())) << c.wire;
    }
}

TEST_F(CrbDiagram, SymbolsAndLetteringStayBlack) {
    // A terminal ring, a coil outline, a resistor, the terminal block, lettering: black and
    // nothing coloured about them, in the colour picture too.
    const struct {
        // A small area that holds a symbol or some lettering, chosen clear of coloured wires.
        const char* what;
        QRect area;
    } cases[] = {
        {"ring of terminal 24", QRect(76, 151, 9, 2)},
        {"ring of terminal 30", QRect(753, 189, 8, 3)},
        {"outline of coil KT", QRect(265, 180, 2, 10)},
        {"outline of coil K1", QRect(660, 260, 2, 10)},
        {"resistor R5", QRect(400, 195, 30, 2)},
        {"title", QRect(57, 82, 100, 22)},
        {"number 24", QRect(72, 157, 16, 12)},
        {"designation 1РН", QRect(386, 102, 32, 14)},
        {"designation C1'", QRect(172, 402, 32, 14)},
    };
    for (const auto& c : cases) {
        int black = 0;
        // bottom() and right() of a QRect are the last row and column inside it, hence <=. An area
        // of 9 by 2 from (76, 151) covers columns 76 to 84 and rows 151 and 152.
        for (int y = c.area.top(); y <= c.area.bottom(); ++y)
            for (int x = c.area.left(); x <= c.area.right(); ++x) {
                const QRgb p = on.pixel(x, y) & 0xFFFFFF;
                EXPECT_TRUE(p == 0 || p == 0xFFFFFF) << c.what << " at " << x << "," << y;
                black += p == 0;
            }
        // An area of white paper would satisfy the colour check too, so some black must be found.
        EXPECT_GT(black, 0) << c.what;
    }
}

// The looks of the window, saved for the eye when CRB_LOOK_DIR names a folder.
TEST_F(CrbDiagram, LooksOfTheWindow) {
    // Holds just the boxes that change when the supply is on; the others keep their service
    // picture.
    const std::map<std::string, int> supplyOn = {
        {"picAV(0)", imgSwitchClosed}, {"picAV(1)", imgSwitchClosed}, {"picK1(0)", imgCoilReleased},
        {"picK1(1)", imgCoilReleased}, {"picK3", imgCoilOperated},    {"picKT", imgCoilReleased},
        {"picCon3(0)", imgContactOpen}, {"picCon3(1)", imgContactOpen},
    };
    const QImage reset = compose(imgSchemeOff, {}, kBlack);
    // Uses the coloured diagram and red output wires, so boxes, lines and background show the same
    // state.
    const QImage live = compose(imgSchemeOn, supplyOn, kRed);
    EXPECT_EQ(reset.size(), QSize(851, 493));
    // The closed pole carries the + bus through its box.
    for (int y = 8; y < 46; ++y)
        if (y < 8 + 26 || y > 8 + 28) {  // but the hole of the pivot
            EXPECT_TRUE(ink(live, 17, y)) << y;
        }
    // When the variable is unset or empty no file is written; the checks above run either way.
    const QByteArray dir = qgetenv("CRB_LOOK_DIR");
    if (!dir.isEmpty()) {
        reset.save(QString::fromLocal8Bit(dir) + "/crb-look-reset.png");
        live.save(QString::fromLocal8Bit(dir) + "/crb-look-supply-on.png");
    }
}

}  // namespace
