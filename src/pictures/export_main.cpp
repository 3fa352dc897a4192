#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "pictures.h"

// pictures DIR: writes every numbered picture of both lists as DIR/crb-NN.png and DIR/dz2-NN.png.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pictures DIR\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    auto save = [&](const QImage& img, const QString& name) {
        if (!img.save(dir.filePath(name))) {
            std::fprintf(stderr, "pictures: cannot write %s\n", qPrintable(name));
            return false;
        }
        return true;
    };
    bool ok = true;
    for (int n = 1; !pictures::crb(n).isNull(); ++n) ok &= save(pictures::crb(n), QString("crb-%1.png").arg(n, 2, 10, QChar('0')));
    for (int n = 1; !pictures::dz2(n).isNull(); ++n) ok &= save(pictures::dz2(n), QString("dz2-%1.png").arg(n, 2, 10, QChar('0')));
    ok &= save(pictures::dz2Diagram(), "dz2-diagram.png");
    return ok ? 0 : 1;
}
