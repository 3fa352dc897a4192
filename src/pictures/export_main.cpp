#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/qt/platform_start.h"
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

// Writes the image as a PNG file whole, or leaves no file: the image goes to a temporary file that
// takes the name only once every byte of it is written. Returns why it failed, or "".
QString writePng(const QImage& img, const QString& name) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (QImageWriter writer(&buffer, "png"); !writer.write(img)) return writer.errorString();
    // Unbuffered, and written to the end by hand: QSaveFile's own buffer, flushed in commit(), hides
    // a failed write and commits a partial file, and a short write says nothing; the write after a
    // short one fails with the cause (a full disk, a file size limit) and keeps QSaveFile from
    // committing.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    for (qsizetype done = 0; done < png.size();) {
        const qint64 n = file.write(png.constData() + done, png.size() - done);
        if (n <= 0) return file.errorString();
        done += n;
    }
    if (!file.commit()) return file.errorString();
    return "";
}

}  // namespace

// pictures DIR: writes every numbered picture of both lists as DIR/crb-NN.png and DIR/dz2-NN.png.
int main(int argc, char** argv) {
    const std::string_view arg = argc == 2 ? argv[1] : "";
    if (arg == "--help" || arg == "-h") {
        std::printf("usage: pictures DIR\n"
                    "Writes every numbered picture of both sets as DIR/crb-NN.png, DIR/dz2-NN.png and\n"
                    "DIR/dz2-diagram.png, making DIR where it is missing. A folder whose name starts\n"
                    "with - is given as ./-name.\n");
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: pictures DIR\n");
        return 2;
    }
    if (arg.empty()) {
        std::fprintf(stderr, "pictures: the folder name is empty (usage: pictures DIR)\n");
        return 2;
    }
    if (arg[0] == '-') {
        std::fprintf(stderr, "pictures: unknown option %s (usage: pictures DIR; a folder named -x is ./-x)\n", argv[1]);
        return 2;
    }
    // Checked once, before Qt starts, so that a folder that cannot take the pictures is one line.
    const std::filesystem::path dir(argv[1]);
    if (std::string why = unwritable(dir); !why.empty()) {
        std::fprintf(stderr, "pictures: cannot write in the folder %s: %s\n", argv[1], why.c_str());
        return 1;
    }
    // The pictures are drawn into images and no window is shown: Qt's offscreen platform, unless the
    // user names another one. One that cannot start is one line.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const PlatformStart start = platformStartOf(argc, argv);
    holdQtMessages("pictures", start);
    QGuiApplication app(argc, argv);
    releaseQtMessages();
    auto save = [&](const QImage& img, const QString& name) {
        const std::filesystem::path file = dir / name.toStdString();
        if (QString why = writePng(img, QString::fromLocal8Bit(file.c_str())); !why.isEmpty()) {
            std::fprintf(stderr, "pictures: cannot write %s: %s\n", file.c_str(), qPrintable(why));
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
