/*
 * Numbers the window's pictures and gives their pixel sizes, which self-sizing boxes use.
 */
#pragma once
#include "common/picture_list.h"

// ImageList1 of the КРБ-126 window.
namespace crb_img {
enum : int {
    imgBoxGreen = 1,
    imgBoxRed = 2,
    imgSwitchClosed = 3,
    imgSwitchOpen = 4,
    imgCoilBlank = 5,
    imgCoilReleased = 6,
    imgCoilOperated = 7,
    imgContactClosed = 8,
    imgContactOpen = 9,
    imgDelayContactOpen = 10,
    imgSchemeOn = 11,
    imgSchemeOff = 12,
};
}  // namespace crb_img

// Entry n - 1 belongs to picture n, so the order must follow the enum: imgContactClosed = 8 reads
// {36, 32, 1}, which makes a box 540 x 480 twips.
inline constexpr PictureSize kCrbPictureSizes[] = {
    {38, 38, 24}, {38, 38, 24}, {38, 38, 1}, {38, 38, 24}, {28, 56, 1},   {28, 56, 24},
    {28, 56, 24}, {36, 32, 1},  {36, 32, 1}, {36, 32, 1},  {851, 493, 24}, {851, 493, 1},
};
inline constexpr PictureList kCrbPictures{kCrbPictureSizes};
