#include <gtest/gtest.h>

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

}  // namespace
