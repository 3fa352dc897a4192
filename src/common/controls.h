#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "colour.h"
#include "picture_list.h"
#include "timer_queue.h"

// Models of the controls of a set window. A model is what the screen shows; the view mirrors it.
// Every setter bumps the control's revision only when the value changes, so the view repaints
// exactly what changed. Places and sizes are in twips.

enum class ControlKind { PictureBox, Line, Button, CheckBox, OptionButton, Label, Slider, Timer };

class ControlRegistry;

class Control {
public:
    Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    ControlKind kind() const { return kind_; }
    // The object name: the control's name with its index, as "picAV(0)".
    const std::string& name() const { return name_; }
    unsigned revision() const { return rev_; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool visible() const { return visible_; }
    Colour backColour() const { return back_; }
    const std::string& toolTip() const { return toolTip_; }

    void setVisible(bool v) { set(visible_, v); }
    void setBackColour(Colour c) { set(back_, c); }
    void setToolTip(std::string t) { set(toolTip_, std::move(t)); }
    void place(int left, int top, int width, int height) {
        set(left_, left), set(top_, top), set(width_, width), set(height_, height);
    }

    // Whether the control can have the input focus at all; a hidden one cannot have it now.
    bool takesFocus() const {
        return kind_ != ControlKind::Line && kind_ != ControlKind::Label && kind_ != ControlKind::Timer;
    }
    // The window the control belongs to; null until a window's registry adds it.
    const ControlRegistry* window() const { return window_; }

    // Event handlers; an empty one means the control has none for that event.
    std::function<void()> MouseDown, MouseUp, Click, DblClick, LostFocus;

protected:
    friend class ControlRegistry;
    template <class T, class U>
    void set(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        ++rev_;
    }

private:
    ControlKind kind_;
    std::string name_;
    unsigned rev_ = 0;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    Colour back_ = kDefaultBackColour;
    std::string toolTip_;
    const ControlRegistry* window_ = nullptr;
};

// A picture box: no border; one that sizes itself takes the size of each picture it is given and
// keeps its left and top edge; one that does not keeps its size and shows its back colour where
// the picture does not reach.
class PictureBox : public Control {
public:
    PictureBox(std::string name, const PictureList& list, int left, int top, int width, int height,
               bool autoSize, int picture = 0)
        : Control(ControlKind::PictureBox, std::move(name)), list_(&list), autoSize_(autoSize) {
        place(left, top, width, height);
        setPicture(picture);
    }
    int picture() const { return picture_; }
    bool autoSize() const { return autoSize_; }
    const PictureList& list() const { return *list_; }
    void setPicture(int number) {
        if (number == picture_) return;  // a pass re-asserts most pictures; nothing to re-measure
        set(picture_, number);
        if (autoSize_ && number != 0) {
            PictureSize s = list_->size(number);
            place(left(), top(), s.width * kTwipsPerPixel, s.height * kTwipsPerPixel);
        }
    }

private:
    const PictureList* list_;
    bool autoSize_;
    int picture_ = 0;
};

// A straight line over the background, its ends in twips and its width in pixels.
class Line : public Control {
public:
    Line(std::string name, int x1, int y1, int x2, int y2, int lineWidth, Colour colour = kDefaultLineColour,
         bool visible = true)
        : Control(ControlKind::Line, std::move(name)), x1_(x1), y1_(y1), x2_(x2), y2_(y2), lineWidth_(lineWidth),
          colour_(colour) {
        setVisible(visible);
    }
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    int lineWidth() const { return lineWidth_; }
    Colour colour() const { return colour_; }
    void setColour(Colour c) { set(colour_, c); }

private:
    int x1_, y1_, x2_, y2_, lineWidth_;
    Colour colour_;
};

// A command button. A standard one has the platform's face; a graphical one shows its back colour.
class Button : public Control {
public:
    enum class Style { Standard, Graphical };
    Button(std::string name, std::string caption, int left, int top, int width, int height,
           Style style = Style::Standard)
        : Control(ControlKind::Button, std::move(name)), caption_(std::move(caption)), style_(style) {
        place(left, top, width, height);
    }
    const std::string& caption() const { return caption_; }
    bool graphical() const { return style_ == Style::Graphical; }

private:
    std::string caption_;
    Style style_;
};

// A check box: 0 unchecked, 1 checked. A click on a shown box toggles it, then reports Click.
class CheckBox : public Control {
public:
    CheckBox(std::string name, int left, int top, int width, int height, bool visible = true)
        : Control(ControlKind::CheckBox, std::move(name)) {
        place(left, top, width, height);
        setVisible(visible);
    }
    int value() const { return value_; }
    void setValue(int v) { set(value_, v); }

private:
    int value_ = 0;
};

// An option button; the option buttons of one window form one group with one selected.
class OptionButton : public Control {
public:
    OptionButton(std::string name, std::vector<OptionButton*>& group, int left, int top, int width, int height)
        : Control(ControlKind::OptionButton, std::move(name)), group_(&group) {
        place(left, top, width, height);
        group.push_back(this);
    }
    bool value() const { return value_; }
    // Selecting one clears the others of the group.
    void select() {
        for (OptionButton* o : *group_)
            if (o != this) o->set(o->value_, false);
        set(value_, true);
    }

private:
    std::vector<OptionButton*>* group_;
    bool value_ = false;
};

// A label; one that sizes itself grows to fit its text, which the view measures.
class Label : public Control {
public:
    Label(std::string name, int left, int top, int width, int height, bool autoSize)
        : Control(ControlKind::Label, std::move(name)), autoSize_(autoSize) {
        place(left, top, width, height);
    }
    const std::string& text() const { return text_; }
    bool autoSize() const { return autoSize_; }
    void setText(std::string t) { set(text_, std::move(t)); }

private:
    std::string text_;
    bool autoSize_;
};

// A horizontal slider with whole-number values.
class Slider : public Control {
public:
    Slider(std::string name, int left, int top, int width, int height, int min, int max, int value, int smallStep,
           int largeStep)
        : Control(ControlKind::Slider, std::move(name)), min_(min), max_(max), value_(value), small_(smallStep),
          large_(largeStep) {
        place(left, top, width, height);
    }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    int smallStep() const { return small_; }
    int largeStep() const { return large_; }
    void setValue(int v) { set(value_, v < min_ ? min_ : v > max_ ? max_ : v); }

private:
    int min_, max_, value_, small_, large_;
};

// A window timer: Enabled and Interval over the one timer queue. Its tick calls `Timer`.
// Destroying it (with its window) stops its countdown.
class Timer : public Control {
public:
    Timer(std::string name, TimerQueue& queue, int interval, bool enabled, std::function<void()> tick)
        : Control(ControlKind::Timer, std::move(name)), queue_(&queue), id_(queue.add(std::move(tick))) {
        setVisible(false);
        queue_->setInterval(id_, interval);
        queue_->setEnabled(id_, enabled);
    }
    ~Timer() override { queue_->remove(id_); }
    bool Enabled() const { return queue_->enabled(id_); }
    int Interval() const { return queue_->interval(id_); }
    void setEnabled(bool on) { queue_->setEnabled(id_, on); }
    void setInterval(int ms) { queue_->setInterval(id_, ms); }

private:
    TimerQueue* queue_;
    TimerQueue::Id id_;
};

// Every control of a window, found by object name. The order of adding is the window's focus
// order for the controls that take the focus.
class ControlRegistry {
public:
    ControlRegistry() = default;
    ControlRegistry(const ControlRegistry&) = delete;
    ControlRegistry& operator=(const ControlRegistry&) = delete;

    template <class C>
    C& add(C& c) {
        c.window_ = this;
        all_.push_back(&c);
        return c;
    }
    template <class C, std::size_t N>
    void add(C (&group)[N]) {
        for (C& c : group) add(c);
    }
    Control* find(std::string_view name) const {
        for (Control* c : all_)
            if (c->name() == name) return c;
        return nullptr;
    }
    const std::vector<Control*>& all() const { return all_; }

private:
    std::vector<Control*> all_;
};
