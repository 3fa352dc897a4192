#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include "panel/qt/main_window.h"
#include "panel/qt/panel_style.h"

namespace {

bool hasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The value of Qt's option -name (or --name) on the command line, the last one as Qt takes it; ""
// when it is not given.
QString qtOption(int argc, char** argv, std::string_view name) {
    QString value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--")) a.remove_prefix(1);
        if (a.size() == name.size() + 1 && a[0] == '-' && a.substr(1) == name) value = QString::fromLocal8Bit(argv[++i]);
    }
    return value;
}

// What the application is to start on, read before Qt takes its options out of the command line:
// the platform asked for (-platform, else QT_QPA_PLATFORM; "" for Qt's own choice) and the displays.
struct Start {
    QStringList platforms;  // the names of a list such as "wayland;xcb", without their ":options"
    QString wayland;        // "wayland-0 (WAYLAND_DISPLAY)", or ""
    QString x;              // ":0 (DISPLAY)", ":1 (-display)", or ""
};

Start startOf(int argc, char** argv) {
    Start s;
    QString platform = qtOption(argc, argv, "platform");
    if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (const QString& p : platform.split(';', Qt::SkipEmptyParts)) s.platforms << p.section(':', 0, 0);
    if (hasEnv("WAYLAND_DISPLAY")) s.wayland = qEnvironmentVariable("WAYLAND_DISPLAY") + " (WAYLAND_DISPLAY)";
    if (QString d = qtOption(argc, argv, "display"); !d.isEmpty()) s.x = d + " (-display)";
    else if (hasEnv("DISPLAY")) s.x = qEnvironmentVariable("DISPLAY") + " (DISPLAY)";
    return s;
}

// The one line for a platform that Qt could not start, from what was asked and Qt's fatal message,
// which ends with the list of the platform plugins there are. Each platform of a list has failed.
QString failure(const Start& s, const QString& fatal) {
    const QRegularExpressionMatch m = QRegularExpression("Available platform plugins are: (.*)\\.").match(fatal);
    const QStringList there = m.hasMatch() ? m.captured(1).split(", ") : QStringList();
    const auto has = [&](const QString& name) { return there.isEmpty() || there.contains(name); };
    QStringList missing, found;
    for (const QString& p : s.platforms) (has(p) ? found : missing) << p;
    // Qt's own choice is Wayland where WAYLAND_DISPLAY is set, then X.
    const auto tries = [&](const QString& kind) {
        return s.platforms.isEmpty() ||
               std::any_of(found.begin(), found.end(), [&](const QString& p) { return p.startsWith(kind); });
    };
    QStringList displays;
    if (!s.wayland.isEmpty() && tries("wayland"))
        displays << (has("wayland") ? s.wayland : s.wayland.chopped(1) + "; Qt has no wayland platform plugin here)");
    if (!s.x.isEmpty() && tries("xcb")) displays << s.x;

    QStringList why;
    if (!missing.isEmpty())
        why << QString("there is no Qt platform plugin %1 (there are: %2)").arg(missing.join(", "), there.join(", "));
    if (!displays.isEmpty()) why << "cannot open the display " + displays.join(", nor ");
    else if (!found.isEmpty()) why << QString("the Qt platform %1 could not start").arg(found.join(", "));
    return why.join("; ");
}

// Qt's messages while the application starts are held back until the program starts: then they go
// out as Qt would have written them; a command line that ends the program drops them, and a
// platform that cannot start is one line and exit status 1 instead of Qt's lines that end in
// "Reinstalling the application may fix this problem" and an abort.
struct Held {
    QtMsgType type;
    QByteArray category, file, function;
    int line;
    QString text;
};
std::mutex heldMutex;
std::vector<Held> held;
QtMessageHandler qtHandler = nullptr;
const Start* starting = nullptr;

// Hands the held messages to Qt's own handler; the caller holds heldMutex.
void replay() {
    for (const Held& h : held) {
        QMessageLogContext c(h.file.constData(), h.line, h.function.constData(), h.category.constData());
        qtHandler(h.type, c, h.text);
    }
    held.clear();
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains("platform plugin")) {
        std::fprintf(stderr, "epz1636: %s\n", qPrintable(failure(*starting, text)));
        // Qt aborts after a fatal message. Nothing of the program has started yet: no file is open
        // and no window exists, so ending here skips only the destructors of Qt's half-made
        // application, which would not run after an abort either.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    held.push_back({type, context.category, context.file, context.function, context.line, text});
    if (type == QtFatalMsg) replay();  // any other fatal message is Qt's, with what led to it
}

// Qt's own handler again, after the held messages.
void release() {
    qInstallMessageHandler(qtHandler);
    const std::lock_guard lock(heldMutex);
    replay();
}

// A display or a platform to start on, given in the environment or on the command line.
bool displayOrPlatform(int argc, char** argv) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (hasEnv(name)) return true;
    return !qtOption(argc, argv, "platform").isEmpty();
}

// One line for a command line that is not the program's, and exit status 2.
int usageError(const QString& what) {
    std::fprintf(stderr, "epz1636: %s See epz1636 --help.\n", qPrintable(what));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display the command line is still read, on the minimal platform, so that --help
    // and --version work; then the program says what is missing instead of starting.
    const bool headless = !displayOrPlatform(argc, argv);
    if (headless) qputenv("QT_QPA_PLATFORM", "minimal");
    const Start start = startOf(argc, argv);
    starting = &start;
    qtHandler = qInstallMessageHandler(holdBack);
    QApplication app(argc, argv);
    app.setApplicationVersion(EPZ_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription("The ЭПЗ-1636 relay protection panel simulator: its ДЗ-2 and КРБ-126 sets as "
                                     "live circuit diagrams.");
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(app.arguments())) return usageError(parser.errorText());
    parser.process(app);  // --help, --help-all and --version print and end the program here
    if (!parser.positionalArguments().isEmpty())
        return usageError(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (headless) {
        std::fprintf(stderr, "epz1636: no display (DISPLAY and WAYLAND_DISPLAY are not set): run it on a desktop, "
                             "or with QT_QPA_PLATFORM=offscreen for a headless check\n");
        return 1;
    }
    release();

    app.setFont(QFont("DejaVu Sans", 9));
    PanelStyle::install();
    Panel panel;
    MainWindow window(panel);
    window.start();
    return app.exec();
}
