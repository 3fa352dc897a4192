#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/qt/set_view.h"

namespace {

std::vector<int> drawn;

// Picture n is n x n pixels; picture 3 cannot be drawn.
QImage draw(int number) {
    drawn.push_back(number);
    return number == 3 ? QImage() : QImage(number, number, QImage::Format_RGB32);
}

// A picture is drawn the first time it is asked for, and only then; one that is never shown is
// never drawn.
TEST(PixmapList, APictureIsDrawnAtItsFirstUseAndOnce) {
    drawn.clear();
    const PixmapList list(&draw, 4);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(list.at(0), nullptr);
    EXPECT_EQ(list.at(5), nullptr);
    EXPECT_TRUE(drawn.empty());

    const QPixmap* two = list.at(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->size(), QSize(2, 2));
    EXPECT_EQ(list.at(2), two);
    EXPECT_EQ(list.at(3), nullptr);
    EXPECT_EQ(list.at(3), nullptr);
    EXPECT_EQ(drawn, (std::vector<int>{2, 3}));
}

// Ahead of their first use, the pictures are drawn one a step, in order, each once; one shown
// meanwhile is not drawn again, nor is one that cannot be drawn.
TEST(PixmapList, DrawnAheadOneAStep) {
    drawn.clear();
    PixmapList list(&draw, 4);
    ASSERT_NE(list.at(2), nullptr);
    EXPECT_TRUE(list.drawNext());
    EXPECT_EQ(drawn, (std::vector<int>{2, 1}));
    EXPECT_TRUE(list.drawn(1));
    EXPECT_FALSE(list.drawn(3));
    EXPECT_TRUE(list.drawNext());
    EXPECT_FALSE(list.drawNext());
    EXPECT_FALSE(list.drawNext());
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(list.at(3), nullptr);
    EXPECT_EQ(list.at(4)->size(), QSize(4, 4));
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 3, 4}));
}

// A one-bit picture of 40 x 70 with a pattern that a conversion could get wrong at a band's edge.
QImage pattern() {
    QImage img(40, 70, QImage::Format_Mono);
    img.setColorTable({0xFFFFFFFF, 0xFF000000});
    img.fill(0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((x * 7 + y * 3) % 5 == 0 || y == 31 || y == 32) img.setPixel(x, y, 1);
    return img;
}

// Picture 1 has a drawing in three parts; its whole drawing gives nothing.
struct InParts : ::testing::Test {
    int parts = 0;
    PixmapList make() {
        return PixmapList([](int) { return QImage(); }, 1, [this](int) -> PixmapList::Parts {
            return [this]() -> std::optional<QImage> {
                if (++parts < 3) return std::nullopt;
                return pattern();
            };
        });
    }
    static QImage shown(const QPixmap* pm) { return pm->toImage().convertToFormat(QImage::Format_RGB32); }
    static QImage expected() { return pattern().convertToFormat(QImage::Format_RGB32); }
};

// Drawn ahead, the picture takes a step per part and a step per band of its pixmap (32 rows), and
// shows the same pixels as drawn whole.
TEST_F(InParts, APictureInPartsTakesAStepPerPartAndPerBand) {
    PixmapList list = make();
    int steps = 1;
    while (list.drawNext()) {
        ++steps;
        EXPECT_FALSE(list.drawn(1));
    }
    EXPECT_EQ(steps, 3 + 3);
    EXPECT_EQ(parts, 3);
    EXPECT_TRUE(list.drawn(1));
    ASSERT_NE(list.at(1), nullptr);
    EXPECT_EQ(shown(list.at(1)), expected());
    EXPECT_FALSE(list.drawNext());
    EXPECT_EQ(parts, 3);
}

// Shown while half drawn, after any step, the picture is finished from where it stood; shown
// before any step, it is drawn whole, as at any first use.
TEST_F(InParts, AHalfDrawnPictureIsFinishedWhenShown) {
    for (int ahead = 1; ahead < 6; ++ahead) {
        SCOPED_TRACE(ahead);
        parts = 0;
        PixmapList list = make();
        for (int i = 0; i < ahead; ++i) list.drawNext();
        const QPixmap* pm = list.at(1);
        ASSERT_NE(pm, nullptr);
        EXPECT_EQ(parts, 3);
        EXPECT_EQ(shown(pm), expected());
        EXPECT_FALSE(list.drawNext());
    }
    parts = 0;
    PixmapList list = make();
    EXPECT_EQ(list.at(1), nullptr);
    EXPECT_EQ(parts, 0);
}

}  // namespace
