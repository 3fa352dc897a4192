#pragma once
#include <span>

// A numbered picture list (ImageList1 of a window): pictures numbered from 1, each with its size,
// so that a box that sizes itself takes the right size in the core, without any bitmap.
struct PictureSize {
    int width;   // pixels
    int height;  // pixels
    int depth;   // bits per pixel: 1 or 24
};

class PictureList {
public:
    constexpr explicit PictureList(std::span<const PictureSize> sizes) : sizes_(sizes) {}
    constexpr int count() const { return static_cast<int>(sizes_.size()); }
    constexpr bool has(int number) const { return number >= 1 && number <= count(); }
    // The size of picture `number`; number 0 (no picture) and unknown numbers are 0 x 0.
    constexpr PictureSize size(int number) const { return has(number) ? sizes_[number - 1] : PictureSize{0, 0, 0}; }

private:
    std::span<const PictureSize> sizes_;
};

constexpr int kTwipsPerPixel = 15;
