#include "platform_start.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// The one line for a platform plugin that Qt could not start, from what was asked and Qt's fatal
// message, which ends with the list of the platform plugins there are. Each platform of a list has
// failed.
QString pluginFailure(const PlatformStart& s, const QString& fatal) {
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

// The one line for any other fatal message: a platform that loaded and then failed inside Qt (no
// DRM device, no frame buffer, no EGL display), with Qt's own words for the cause.
QString platformFailure(const PlatformStart& s, const QString& fatal) {
    QString name = QGuiApplication::platformName();
    if (name.isEmpty()) name = s.platforms.join(";");
    if (name.isEmpty()) name = "of Qt's choice";
    return QString("cannot start on the platform %1: %2").arg(name, fatal.simplified());
}

struct Held {
    QtMsgType type;
    QByteArray category, file, function;
    int line;
    QString text;
};
std::mutex heldMutex;
std::vector<Held> held;
QtMessageHandler qtHandler = nullptr;
const char* program = "";
const PlatformStart* starting = nullptr;

// Hands the held messages to Qt's own handler; the caller holds heldMutex.
void replay() {
    for (const Held& h : held) {
        QMessageLogContext c(h.file.constData(), h.line, h.function.constData(), h.category.constData());
        qtHandler(h.type, c, h.text);
    }
    held.clear();
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString line = text.contains("platform plugin") ? pluginFailure(*starting, text)
                                                              : platformFailure(*starting, text);
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(line));
        // Qt aborts after a fatal message. The program has not started yet: no file of it is open
        // and its windows are not shown, so ending here skips only the destructors of a half-made
        // application, which would not run after an abort either.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    held.push_back({type, context.category, context.file, context.function, context.line, text});
}

}  // namespace

QString qtOption(int argc, char** argv, std::string_view name) {
    QString value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--")) a.remove_prefix(1);
        if (a.size() == name.size() + 1 && a[0] == '-' && a.substr(1) == name) value = QString::fromLocal8Bit(argv[++i]);
    }
    return value;
}

PlatformStart platformStartOf(int argc, char** argv) {
    PlatformStart s;
    QString platform = qtOption(argc, argv, "platform");
    if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (const QString& p : platform.split(';', Qt::SkipEmptyParts)) s.platforms << p.section(':', 0, 0);
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) s.wayland = qEnvironmentVariable("WAYLAND_DISPLAY") + " (WAYLAND_DISPLAY)";
    if (QString d = qtOption(argc, argv, "display"); !d.isEmpty()) s.x = d + " (-display)";
    else if (!qEnvironmentVariableIsEmpty("DISPLAY")) s.x = qEnvironmentVariable("DISPLAY") + " (DISPLAY)";
    return s;
}

void holdQtMessages(const char* name, const PlatformStart& start) {
    program = name;
    starting = &start;
    qtHandler = qInstallMessageHandler(holdBack);
}

void releaseQtMessages() {
    qInstallMessageHandler(qtHandler);
    const std::lock_guard lock(heldMutex);
    replay();
}
