#include <QApplication>
#include <QFont>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "panel/qt/main_window.h"

namespace {

// Without a display Qt aborts and suggests reinstalling; say what is missing instead. A platform
// that the user chose, with QT_QPA_PLATFORM or -platform, is left to Qt.
bool displayOrPlatform(int argc, char** argv) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    for (int i = 1; i < argc; ++i)
        if (std::string_view a = argv[i]; a == "-platform" || a == "--platform") return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayOrPlatform(argc, argv)) {
        std::fprintf(stderr, "epz1636: no display (DISPLAY and WAYLAND_DISPLAY are not set): run it on a desktop, "
                             "or with QT_QPA_PLATFORM=offscreen for a headless check\n");
        return 1;
    }
    QApplication app(argc, argv);
    app.setFont(QFont("DejaVu Sans", 9));
    Panel panel;
    MainWindow window(panel);
    window.start();
    return app.exec();
}
