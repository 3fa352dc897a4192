#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/qt/platform_start.h"
#include "panel/qt/main_window.h"
#include "panel/qt/application.h"

namespace {

// Qt's own options, which work here as in any Qt program. Qt takes them out of the command line
// before the program reads it, but for those of X11 on another platform; the program reads those
// and leaves them be. Qt's --help-all lists some of them: those of QApplication never, those of
// X11 only in an X11 session; the program lists the others.
struct QtOption {
    enum Listed { Always, InX11Session, Never };
    const char* name;
    const char* value;  // the name of its value, or null where it takes none
    const char* description;
    Listed listed;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "platformName[:options]", "", QtOption::Always},
    {"platformpluginpath", "path", "", QtOption::Always},
    {"platformtheme", "theme", "", QtOption::Always},
    {"plugin", "plugin", "", QtOption::Always},
    {"qwindowgeometry", "geometry", "", QtOption::Always},
    {"qwindowicon", "icon", "", QtOption::Always},
    {"qwindowtitle", "title", "", QtOption::Always},
    {"reverse", nullptr, "", QtOption::Always},
    {"session", "session", "", QtOption::Always},
    {"qmljsdebugger", "value", "", QtOption::Always},
    {"style", "style", "The widget style: Fusion, Windows, or one of a style plugin.", QtOption::Never},
    {"stylesheet", "stylesheet", "A style sheet for the application, from a file.", QtOption::Never},
    {"widgetcount", nullptr, "Prints at the end how many widgets were left undestroyed (debugging helper).",
     QtOption::Never},
    {"display", "display", "Display name, overrides $DISPLAY.", QtOption::InX11Session},
    {"name", "name", "Instance name according to ICCCM 4.1.2.5.", QtOption::InX11Session},
    {"nograb", nullptr, "Disable mouse grabbing (useful in debuggers).", QtOption::InX11Session},
    {"dograb", nullptr, "Force mouse grabbing (even when running in a debugger).", QtOption::InX11Session},
    {"visual", "id", "ID of the X11 Visual to use.", QtOption::InX11Session},
    {"geometry", "geometry", "Alias for --qwindowgeometry.", QtOption::InX11Session},
    {"icon", "icon", "Alias for --qwindowicon.", QtOption::InX11Session},
    {"title", "title", "Alias for --qwindowtitle.", QtOption::InX11Session},
};

// The program's command line. Qt's options are single-dash words (-display); so are the
// program's as long options (-help). With `all` (--help-all) the help lists the Qt options that
// Qt's own list leaves out.
void describe(QCommandLineParser& parser, bool all) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription("The ЭПЗ-1636 relay protection panel simulator: its ДЗ-2 and КРБ-126 sets as "
                                     "live circuit diagrams.");
    parser.addHelpOption();
    parser.addVersionOption();
    const bool x11Session = qgetenv("XDG_SESSION_TYPE") == "x11";
    for (const QtOption& o : kQtOptions) {
        QCommandLineOption option(o.name, o.description, o.value ? o.value : "");
        const bool listedByQt = o.listed == QtOption::Always || (o.listed == QtOption::InX11Session && x11Session);
        if (!all || listedByQt) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Whether the command line only asks for the help or the version, which show no window: read as
// the program reads it, before Qt starts.
bool onlyPrints(int argc, char** argv, bool& all) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser, false);
    if (!parser.parse(args)) return false;
    all = parser.isSet("help-all");
    return all || parser.isSet("help") || parser.isSet("version");
}

// The command line without the platform asked for, for the minimal platform in its place.
std::vector<char*> withoutPlatform(int argc, char** argv) {
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--")) a.remove_prefix(1);
        if (i > 0 && i + 1 < argc && (a == "-platform" || a == "-platformpluginpath")) ++i;
        else kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

// A display or a platform to start on, given in the environment or on the command line.
bool displayOrPlatform(int argc, char** argv) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    return !qtOption(argc, argv, "platform").isEmpty() || !qtOption(argc, argv, "display").isEmpty();
}

// One line for a command line that is not the program's, and exit status 2.
int usageError(const QString& what) {
    std::fprintf(stderr, "epz1636: %s See epz1636 --help.\n", qPrintable(what));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The help and the version print whatever the display and the platform, on the minimal
    // platform. Without a display the command line is still read there too; then the program says
    // what is missing instead of starting.
    bool all = false;
    const bool prints = onlyPrints(argc, argv, all);
    std::vector<char*> printing;
    if (prints) {
        printing = withoutPlatform(argc, argv);
        argc = static_cast<int>(printing.size()) - 1;
        argv = printing.data();
    }
    const bool headless = !prints && !displayOrPlatform(argc, argv);
    if (prints || headless) qputenv("QT_QPA_PLATFORM", "minimal");
    const PlatformStart start = platformStartOf(argc, argv);
    holdQtMessages("epz1636", start);
    QApplication app(argc, argv);
    app.setApplicationVersion(EPZ_VERSION);

    QCommandLineParser parser;
    describe(parser, all);
    if (!parser.parse(app.arguments())) return usageError(parser.errorText());
    parser.process(app);  // --help, --help-all and --version print and end the program here
    if (!parser.positionalArguments().isEmpty())
        return usageError(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (headless) {
        std::fprintf(stderr, "epz1636: no display (DISPLAY and WAYLAND_DISPLAY are not set): run it on a desktop, "
                             "or with QT_QPA_PLATFORM=offscreen for a headless check\n");
        return 1;
    }

    setUpApplication();
    Panel panel;
    MainWindow window(panel);
    window.start();
    releaseQtMessages();  // the window is shown: the platform has started
    return app.exec();
}
