#pragma once
#include <QImage>
#include <functional>
#include <optional>

// Every numbered picture of both sets, drawn by code at its exact size and depth
// (QImage::Format_Mono for 1 bit, Format_RGB32 for 24 bit), antialiasing off.
namespace pictures {
QImage crb(int number);  // ImageList1 of the КРБ-126 window, 1 to 12; a null image for others
QImage dz2(int number);  // ImageList1 of the ДЗ-2 window, 1 to 15; a null image for others
QImage dz2Diagram();     // the ДЗ-2 diagram, the background of its window
// The ДЗ-2 diagram drawn a small part at a call, for a program that draws it while idle: each call
// draws the next part and gives nothing, the last one gives the image that dz2Diagram() gives.
std::function<std::optional<QImage>()> dz2DiagramInParts();
}  // namespace pictures
