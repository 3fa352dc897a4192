#pragma once
#include <cstdint>

// A colour as 0xRRGGBB.
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
    return (static_cast<Colour>(r) << 16) | (static_cast<Colour>(g) << 8) | static_cast<Colour>(b);
}
// A colour as the panel stores it, &H00BBGGRR&.
constexpr Colour fromBgr(std::uint32_t bgr) { return rgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);
// The platform's defaults: window text for lines, button face for boxes, application workspace.
constexpr Colour kDefaultLineColour = kBlack;
constexpr Colour kDefaultBackColour = rgb(240, 240, 240);
constexpr Colour kWorkspaceColour = rgb(171, 171, 171);
