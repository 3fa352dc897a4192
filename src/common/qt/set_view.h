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
// picture that no window shows yet costs nothing at start. While the program is idle, drawNext()
// draws them ahead of their first use a small step at a time; a picture that has a drawing in
// parts is drawn a part at a step, and its pixmap is made a band of rows at a step.
class PixmapList {
public:
    // A picture drawn in parts: each call draws the next part, and the last one gives the image.
    using Parts = std::function<std::optional<QImage>()>;
    // `inParts`: for a picture number, its drawing in parts, or an empty function where it has none.
    PixmapList(QImage (*draw)(int), int count, std::function<Parts(int)> inParts = {})
        : draw_(draw), inParts_(std::move(inParts)), pictures_(count + 1) {}
    // Picture `number`, or null for 0 ("no picture") and numbers beyond the list. The pixmap stays
    // where it is for the life of the list. A picture half drawn ahead is finished first.
    const QPixmap* at(int number) const;
    // Draws the next step of the pictures not drawn yet; returns whether a step remains.
    bool drawNext();
    // Whether picture `number` is drawn.
    bool drawn(int number) const { return number > 0 && number < int(pictures_.size()) && pictures_[number]; }

private:
    // The picture under way: its parts, then its image, copied a band of rows at a time into the
    // pixmap's format.
    struct Partial {
        int number;
        Parts next;
        QImage image, converted;
        int row = 0;
    };
    void step(Partial& p) const;
    int firstUndrawn() const;

    QImage (*draw_)(int);
    std::function<Parts(int)> inParts_;
    mutable std::vector<std::optional<QPixmap>> pictures_;  // index 0 stands for "no picture"
    mutable std::optional<Partial> partial_;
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
