#include "blocking/crb_pictures.h"
#include "pictures.h"

// Placeholder until the artwork lands: blank pictures of the right sizes.
QImage pictures::crb(int number) {
    if (!kCrbPictures.has(number)) return {};
    PictureSize s = kCrbPictures.size(number);
    QImage img(s.width, s.height, s.depth == 1 ? QImage::Format_Mono : QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
