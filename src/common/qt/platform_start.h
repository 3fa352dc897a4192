#pragma once
#include <QString>
#include <QStringList>
#include <string_view>

// What a program starts Qt's platform on, read before Qt takes its options out of the command
// line: the platform asked for (-platform, else QT_QPA_PLATFORM; none for Qt's own choice) and the
// displays.
struct PlatformStart {
    QStringList platforms;  // the names of a list such as "wayland;xcb", without their ":options"
    QString wayland;        // "wayland-0 (WAYLAND_DISPLAY)", or ""
    QString x;              // ":0 (DISPLAY)", ":1 (-display)", or ""
};

// The value of Qt's option -name (or --name) on the command line, the last one as Qt takes it; ""
// where it is not given.
QString qtOption(int argc, char** argv, std::string_view name);
PlatformStart platformStartOf(int argc, char** argv);

// Qt's messages while the program starts are held back until releaseQtMessages(): then they go
// out as Qt would have written them, and a program that ends before that drops them. A fatal
// message in the meantime, which Qt would follow with an abort, is one line "PROGRAM: ..." and
// exit status 1 instead: a platform that cannot start is named with the cause, in place of Qt's
// lines that end in "Reinstalling the application may fix this problem".
void holdQtMessages(const char* program, const PlatformStart& start);
// The program has started: Qt's own handler again, after the held messages.
void releaseQtMessages();
