#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "pictures.h"

namespace {

// Why no file can be written in the folder, or "" when one can. The folder is made where it is
// missing, and a file is made in it for real: permission bits say nothing for root, nor for a
// read-only file system.
std::string unwritable(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    const std::filesystem::path probe = dir / ".pictures-probe";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return std::strerror(errno);
    std::fclose(f);
    std::filesystem::remove(probe, ec);
    return "";
}

}  // namespace

// pictures DIR: writes every numbered picture of both lists as DIR/crb-NN.png and DIR/dz2-NN.png.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pictures DIR\n");
        return 2;
    }
    if (!*argv[1]) {
        std::fprintf(stderr, "pictures: the folder name is empty (usage: pictures DIR)\n");
        return 2;
    }
    // Checked once, before Qt starts, so that a folder that cannot take the pictures is one line.
    const std::filesystem::path dir(argv[1]);
    if (std::string why = unwritable(dir); !why.empty()) {
        std::fprintf(stderr, "pictures: cannot write in the folder %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    auto save = [&](const QImage& img, const QString& name) {
        const std::filesystem::path file = dir / name.toStdString();
        if (!img.save(QString::fromLocal8Bit(file.c_str()))) {
            std::fprintf(stderr, "pictures: cannot write %s\n", file.c_str());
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
