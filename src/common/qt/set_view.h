#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "common/input.h"
#include "common/window.h"

class Dispatcher;
class QKeyEvent;

// The pixmaps of one window's picture list, each drawn the first time it is shown and kept: a
// picture that no window shows yet costs nothing at start.
class PixmapList {
public:
    PixmapList(QImage (*draw)(int), int count) : draw_(draw), pictures_(count + 1) {}
    // Picture `number`, or null for 0 ("no picture") and numbers beyond the list. The pixmap stays
    // where it is for the life of the list.
    const QPixmap* at(int number) const;

private:
    QImage (*draw_)(int);
    mutable std::vector<std::optional<QPixmap>> pictures_;  // index 0 stands for "no picture"
};

// The client area of a set window: the background picture at the top left, the back colour
// beyond it, line controls painted over the background, and one widget per other control at its
// place (twips / 15). It mirrors the window model and decides nothing: mouse input goes to the
// core's input focus through the dispatcher, and refresh() repaints only what changed.
class SetView : public QWidget {
public:
    SetView(WindowModel& model, const PixmapList& pictures, const QPixmap* fixedBackground, QColor backColour,
            InputFocus& input, Dispatcher& dispatcher, QWidget* parent = nullptr);

    void refresh();
    static int px(int twips);
    // The widget that shows `c`, or null where this view shows no widget for it.
    QWidget* widgetOf(const Control* c) const;
    // The control that `w` shows, or null.
    Control* controlOf(const QWidget* w) const;
    // Gives the keyboard focus to the widget of `c`, as the last move came: by Tab, the style
    // shows the focus.
    void showFocus(const Control& c);
    // The client size the window has when it is neither maximised nor minimised.
    void setClientSize(QSize size) {
        clientSize_ = size;
        updateGeometry();
    }
    QSize sizeHint() const override { return clientSize_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool keyEvent(const Control& c, QKeyEvent* e);
    // Tab and Shift+Tab anywhere in the view move the core's focus.
    bool focusNextPrevChild(bool next) override;

private:
    struct Item {
        Control* control;
        QWidget* widget;      // null for lines, which the view paints itself
        unsigned seen;
        QRect lineRect;       // for lines: the area last painted
    };
    void sync(Item& item);
    QWidget* makeWidget(Control& c);
    const QPixmap* backgroundPixmap() const;
    static QRect lineArea(const Line& l);

    WindowModel& model_;
    const PixmapList& pictures_;
    const QPixmap* fixedBackground_;
    QColor backColour_;
    InputFocus& input_;
    Dispatcher& dispatcher_;
    std::vector<Item> items_;
    unsigned backgroundSeen_ = 0;
    QSize clientSize_;
    bool refreshing_ = false;
    bool tabbed_ = false;  // the last move of the focus came from Tab
};
