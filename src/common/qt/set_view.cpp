#include "set_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "dispatcher.h"
#include "qcolour.h"

namespace {

// The focus rectangle as the style draws it (only after the keyboard moved the focus, where the
// style says so).
void drawFocus(QWidget* w, QPainter& p, const QRect& r) {
    if (!w->hasFocus()) return;
    QStyleOptionFocusRect opt;
    opt.initFrom(w);
    opt.rect = r;
    opt.backgroundColor = w->palette().color(w->backgroundRole());
    w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, w);
}

// A picture box: the picture from its top-left corner, cut at its edges, its back colour beyond.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(const PictureBox& box, const PixmapList& pictures, QWidget* parent)
        : QWidget(parent), box_(box), pictures_(pictures) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPixmap* pm = pictures_.at(box_.picture());
        if (!pm || pm->width() < width() || pm->height() < height()) p.fillRect(rect(), qcolour(box_.backColour()));
        if (pm) p.drawPixmap(0, 0, *pm);
    }

private:
    const PictureBox& box_;
    const PixmapList& pictures_;
};

// A check box with no caption: its square alone, whole, whatever the style's indicator size (a
// style draws its indicator at its own size and would cut it at the 13-pixel box's edges).
class SquareCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int side = std::min(width(), height());
        const QRect square(0, (height() - side) / 2, side, side);
        p.setPen(palette().color(QPalette::WindowText));
        p.setBrush(palette().color(QPalette::Base));
        p.drawRect(square.adjusted(0, 0, -1, -1));
        drawFocus(this, p, square.adjusted(1, 1, -1, -1));
        if (!isChecked()) return;
        // The tick: seven columns three pixels tall, down to the fourth column and up again.
        const QPoint at = square.topLeft() + QPoint((side - 13) / 2 + 3, (side - 13) / 2 + 3);
        const QColor ink = palette().color(QPalette::Text);
        for (int i = 0; i < 7; ++i) p.fillRect(at.x() + i, at.y() + (i <= 2 ? 2 + i : 6 - i), 1, 3, ink);
    }
};

// A command button in the graphical style: a raised face in its back colour, sunken while held.
class GraphicalButton : public QPushButton {
public:
    GraphicalButton(const Button& model, QWidget* parent)
        : QPushButton(QString::fromStdString(model.caption()), parent), model_(model) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QBrush face(qcolour(model_.backColour()));
        qDrawWinButton(&p, rect(), palette(), isDown(), &face);
        if (!text().isEmpty())
            p.drawText(rect().translated(isDown() ? QPoint(1, 1) : QPoint()), Qt::AlignCenter, text());
        drawFocus(this, p, rect().adjusted(4, 4, -4, -4));
    }

private:
    const Button& model_;
};

}  // namespace

const QPixmap* PixmapList::at(int number) const {
    if (number <= 0 || number >= static_cast<int>(pictures_.size())) return nullptr;
    std::optional<QPixmap>& pm = pictures_[number];
    if (!pm && partial_ && partial_->number == number) {
        while (!pm) step(*partial_);
        partial_.reset();
    }
    if (!pm) pm = QPixmap::fromImage(draw_(number));
    return pm->isNull() ? nullptr : &*pm;
}

int PixmapList::firstUndrawn() const {
    for (int n = 1; n < static_cast<int>(pictures_.size()); ++n)
        if (!pictures_[n]) return n;
    return 0;
}

bool PixmapList::drawNext() {
    if (!partial_) {
        const int n = firstUndrawn();
        if (n == 0) return false;
        Parts parts = inParts_ ? inParts_(n) : Parts();
        if (!parts) {
            pictures_[n] = QPixmap::fromImage(draw_(n));
            return firstUndrawn() != 0;
        }
        partial_ = Partial{n, std::move(parts), {}, {}, 0};
    }
    step(*partial_);
    if (pictures_[partial_->number]) partial_.reset();
    return firstUndrawn() != 0;
}

// The next part of the picture, or the next band of its pixmap; the pixmap takes the converted
// image as it is, so no step converts the whole picture.
void PixmapList::step(Partial& p) const {
    constexpr int kBandRows = 32;
    if (p.next) {
        std::optional<QImage> img = p.next();
        if (!img) return;
        p.next = nullptr;
        p.image = std::move(*img);
        if (p.image.isNull()) {
            pictures_[p.number] = QPixmap();
            return;
        }
        p.converted = QImage(p.image.size(), p.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                       : QImage::Format_RGB32);
        return;
    }
    const int rows = std::min(kBandRows, p.image.height() - p.row);
    const QImage band = p.image.copy(0, p.row, p.image.width(), rows).convertToFormat(p.converted.format());
    for (int y = 0; y < rows; ++y)
        std::memcpy(p.converted.scanLine(p.row + y), band.constScanLine(y), band.bytesPerLine());
    p.row += rows;
    if (p.row >= p.image.height()) pictures_[p.number] = QPixmap::fromImage(std::move(p.converted));
}

int SetView::px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }

QRect SetView::lineArea(const Line& l) {
    int w = l.lineWidth() + 2;
    return QRect(QPoint(px(std::min(l.x1(), l.x2())) - w, px(std::min(l.y1(), l.y2())) - w),
                 QPoint(px(std::max(l.x1(), l.x2())) + w, px(std::max(l.y1(), l.y2())) + w));
}

SetView::SetView(WindowModel& model, const PixmapList& pictures, const QPixmap* fixedBackground, QColor backColour,
                 InputFocus& input, Dispatcher& dispatcher, QWidget* parent)
    : QWidget(parent),
      model_(model),
      pictures_(pictures),
      fixedBackground_(fixedBackground),
      backColour_(backColour),
      input_(input),
      dispatcher_(dispatcher) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (Control* c : model_.controls.all()) {
        if (c->kind() == ControlKind::Timer) continue;
        items_.push_back({c, makeWidget(*c), c->revision() - 1, {}});
    }
    // Lightweight controls (labels) lie under the windowed ones, as on the panel.
    for (auto& item : items_)
        if (item.widget && item.control->kind() == ControlKind::Label) item.widget->lower();
    for (auto& item : items_) sync(item);
    backgroundSeen_ = model_.backgroundRevision();
}

QWidget* SetView::makeWidget(Control& c) {
    QWidget* w = nullptr;
    switch (c.kind()) {
    case ControlKind::PictureBox:
        w = new PictureBoxWidget(static_cast<PictureBox&>(c), pictures_, this);
        break;
    case ControlKind::Button: {
        auto& model = static_cast<Button&>(c);
        w = model.graphical() ? new GraphicalButton(model, this)
                              : new QPushButton(QString::fromStdString(model.caption()), this);
        break;
    }
    case ControlKind::CheckBox:
        w = new SquareCheckBox(this);
        w->setAutoFillBackground(true);
        break;
    case ControlKind::OptionButton:
        w = new QRadioButton(this);
        w->setAutoFillBackground(true);
        break;
    case ControlKind::Label: {
        auto* l = new QLabel(this);
        l->setAutoFillBackground(true);
        w = l;
        break;
    }
    case ControlKind::Slider: {
        auto& model = static_cast<Slider&>(c);
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setRange(model.min(), model.max());
        s->setSingleStep(model.smallStep());
        s->setPageStep(model.largeStep());
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(1);
        s->setFocusPolicy(Qt::StrongFocus);
        // The user moves the slider: it has the focus, and the model takes the value.
        connect(s, &QSlider::valueChanged, this, [this, &model](int v) {
            if (v == model.value()) return;
            dispatcher_.run([&] {
                input_.focus(model);
                model.setValue(v);
            });
        });
        w = s;
        break;
    }
    default:
        return nullptr;  // lines are painted by the view
    }
    w->setObjectName(QString::fromStdString(c.name()));
    // A press gives a control the focus; Tab is the core's (focusNextPrevChild).
    w->setFocusPolicy(c.takesFocus() ? Qt::StrongFocus : Qt::NoFocus);
    w->installEventFilter(this);
    return w;
}

void SetView::sync(Item& item) {
    Control& c = *item.control;
    if (item.seen == c.revision()) return;
    item.seen = c.revision();
    if (!item.widget) {  // a line
        const auto& l = static_cast<const Line&>(c);
        QRect area = lineArea(l);
        update(item.lineRect.united(area));
        item.lineRect = area;
        return;
    }
    QWidget* w = item.widget;
    QRect geometry(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
    if (w->geometry() != geometry) w->setGeometry(geometry);
    if (!c.toolTip().empty()) w->setToolTip(QString::fromStdString(c.toolTip()));
    switch (c.kind()) {
    case ControlKind::CheckBox:
        static_cast<QCheckBox*>(w)->setChecked(static_cast<CheckBox&>(c).value() != 0);
        break;
    case ControlKind::OptionButton:
        static_cast<QRadioButton*>(w)->setChecked(static_cast<OptionButton&>(c).value());
        break;
    case ControlKind::Label: {
        auto& model = static_cast<Label&>(c);
        auto* l = static_cast<QLabel*>(w);
        l->setText(QString::fromStdString(model.text()));
        if (model.autoSize() && !model.text().empty()) l->resize(l->sizeHint());
        break;
    }
    case ControlKind::Slider: {
        auto* s = static_cast<QSlider*>(w);
        int v = static_cast<Slider&>(c).value();
        if (s->value() != v) s->setValue(v);
        break;
    }
    default:
        break;
    }
    // The back colour fills what the control shows around its text or indicator, in whichever
    // role the widget fills its background with (a radio button uses Button, a label Window).
    // Picture boxes and graphical buttons paint it themselves; a standard button has the
    // platform's face, and a slider has none.
    if (c.kind() == ControlKind::Label || c.kind() == ControlKind::CheckBox || c.kind() == ControlKind::OptionButton) {
        QPalette pal = w->palette();
        if (pal.color(w->backgroundRole()) != qcolour(c.backColour())) {
            pal.setColor(w->backgroundRole(), qcolour(c.backColour()));
            w->setPalette(pal);
        }
    }
    w->setVisible(c.visible());
    w->update();
}

void SetView::refresh() {
    if (backgroundSeen_ != model_.backgroundRevision()) {
        backgroundSeen_ = model_.backgroundRevision();
        update();
    }
    // A hidden widget that had the focus makes Qt look for the next one; the core has chosen it.
    refreshing_ = true;
    for (auto& item : items_) sync(item);
    refreshing_ = false;
}

QWidget* SetView::widgetOf(const Control* c) const {
    for (const auto& item : items_)
        if (item.control == c) return item.widget;
    return nullptr;
}

Control* SetView::controlOf(const QWidget* w) const {
    if (!w) return nullptr;
    for (const auto& item : items_)
        if (item.widget == w) return item.control;
    return nullptr;
}

void SetView::showFocus(const Control& c) {
    const bool tabbed = std::exchange(tabbed_, false);
    QWidget* w = widgetOf(&c);
    // The window's focus widget is the one that has the focus, or gets it when the window is
    // activated again.
    if (!w || (!tabbed && w->window()->focusWidget() == w)) return;
    w->setFocus(tabbed ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

bool SetView::focusNextPrevChild(bool next) {
    if (refreshing_) return true;
    tabbed_ = true;
    dispatcher_.run([&] { input_.key(next ? InputFocus::Key::Tab : InputFocus::Key::BackTab); });
    return true;
}

const QPixmap* SetView::backgroundPixmap() const {
    return fixedBackground_ ? fixedBackground_ : pictures_.at(model_.background());
}

void SetView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setClipRegion(e->region());
    p.fillRect(rect(), backColour_);
    if (const QPixmap* bg = backgroundPixmap()) p.drawPixmap(0, 0, *bg);
    for (const auto& item : items_) {
        if (item.widget || !item.control->visible()) continue;
        const auto& l = static_cast<const Line&>(*item.control);
        if (!item.lineRect.intersects(e->rect())) continue;
        QPen pen(qcolour(l.colour()), l.lineWidth());
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(px(l.x1()), px(l.y1()), px(l.x2()), px(l.y2()));
    }
}

// The keys on a focused control; true where the core takes them, not the widget.
bool SetView::keyEvent(const Control& c, QKeyEvent* e) {
    const int k = e->key();
    const bool press = e->type() == QEvent::KeyPress && !e->isAutoRepeat();
    // The arrow keys move the focus on from an option button as from the other buttons, without
    // selecting one (the platform's radio button would check its neighbour behind the core).
    if (c.kind() == ControlKind::OptionButton &&
        (k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Right || k == Qt::Key_Down)) {
        if (e->type() == QEvent::KeyPress) focusNextPrevChild(k == Qt::Key_Right || k == Qt::Key_Down);
        return true;
    }
    // The space bar and Enter are the core's, which knows what they do on each control; the
    // widget's own clicking would go behind it.
    const bool space = k == Qt::Key_Space, enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (!space && !enter) return false;
    if (press) dispatcher_.run([&] { input_.key(space ? InputFocus::Key::Space : InputFocus::Key::Enter); });
    return true;
}

// The mouse and the keys, translated once: press, release (Click when it ends over the control),
// double click, each with its button; the space bar and Enter on the focused control.
bool SetView::eventFilter(QObject* watched, QEvent* e) {
    auto type = e->type();
    // The press that gave a control the focus: the core's focus moves before the press reaches it.
    if (type == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason &&
        !dispatcher_.busy()) {
        if (Control* c = controlOf(static_cast<QWidget*>(watched))) dispatcher_.run([&] { input_.focus(*c); });
        return false;
    }
    bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick && !key)
        return QWidget::eventFilter(watched, e);
    auto* w = static_cast<QWidget*>(watched);
    Control* c = controlOf(w);
    if (!c) return false;
    if (key) return keyEvent(*c, static_cast<QKeyEvent*>(e));
    if (c->kind() == ControlKind::Slider) {  // the slider works itself; a press gives it the focus
        if (type != QEvent::MouseButtonRelease) dispatcher_.run([&] { input_.focus(*c); });
        return false;
    }
    auto* me = static_cast<QMouseEvent*>(e);
    const auto button = me->button() == Qt::LeftButton ? InputFocus::Button::Primary : InputFocus::Button::Other;
    if (type == QEvent::MouseButtonPress) {
        dispatcher_.run([&] { input_.mousePress(*c, button); });
    } else if (type == QEvent::MouseButtonRelease) {
        // A release whose press the core has already seen end (the window system took the
        // pointer away meanwhile) ends nothing.
        if (input_.pressed() != c) return c->kind() != ControlKind::Button;
        bool over = w->rect().contains(me->position().toPoint());
        dispatcher_.run([&] { input_.mouseRelease(*c, over, button); });
    } else {
        dispatcher_.run([&] { input_.mouseDoubleClick(*c, button); });
    }
    // Buttons keep their pressed look; everything else is the core's.
    return c->kind() != ControlKind::Button;
}
