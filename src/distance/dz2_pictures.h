#pragma once
#include "common/picture_list.h"

// ImageList1 of the ДЗ-2 window.
namespace dz2_img {
enum : int {
    imgCoilBlank = 1,
    imgCoilReleased = 2,
    imgCoilOperated = 3,
    imgContactClosed = 4,
    imgContactOpen = 5,
    imgDelayContactOpen = 6,
    imgDelayChangeoverUp = 7,
    imgContactClosedRight = 8,
    imgChangeoverUpRight = 9,
    imgDelayContactCupOpen = 10,
    imgSwitchOpen = 11,
    imgSwitchClosed = 12,
    imgDelayContactCupClosed = 13,
    imgLinkOpen = 14,
    imgLinkClosed = 15,
};
}  // namespace dz2_img

inline constexpr PictureSize kDz2PictureSizes[] = {
    {28, 56, 1}, {28, 56, 24}, {28, 56, 24}, {36, 32, 1}, {36, 32, 1}, {36, 32, 1}, {40, 32, 1}, {36, 32, 1},
    {46, 32, 1}, {40, 32, 1},  {38, 38, 24}, {38, 38, 1}, {40, 32, 1}, {72, 45, 1}, {72, 45, 1},
};
inline constexpr PictureList kDz2Pictures{kDz2PictureSizes};

// The ДЗ-2 diagram, the window's background; it is not in the list.
inline constexpr PictureSize kDz2DiagramSize{1029, 873, 1};
