#include "distance/dz2_pictures.h"
#include "pictures.h"

// Placeholder until the artwork lands: blank pictures of the right sizes.
QImage pictures::dz2(int number) {
    if (!kDz2Pictures.has(number)) return {};
    PictureSize s = kDz2Pictures.size(number);
    QImage img(s.width, s.height, s.depth == 1 ? QImage::Format_Mono : QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage pictures::dz2Diagram() {
    QImage img(kDz2DiagramSize.width, kDz2DiagramSize.height, QImage::Format_Mono);
    img.fill(Qt::white);
    return img;
}
