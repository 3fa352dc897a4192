#pragma once
#include <QIcon>
#include <QProxyStyle>

// The application's style: the one Qt chose, except that the icons of a child window's title-bar
// buttons are made once. The base style makes new ones each time it draws the buttons that a
// maximised child puts in the menu bar, and Qt's pixmap cache keeps the pixmaps of every one, each
// under a key of its own, until the cache is full.
class PanelStyle : public QProxyStyle {
public:
    // Makes it the application's style, over the style the application has now, unless it is
    // already. Nothing that the style draws changes.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

private:
    explicit PanelStyle(const QString& base) : QProxyStyle(base) {}

    // Minimise, restore and close: the base style draws them from fixed pictures, the same for any
    // option and widget.
    mutable QIcon minIcon_, normalIcon_, closeIcon_;
};
