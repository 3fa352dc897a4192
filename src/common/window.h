#pragma once
#include <functional>
#include <memory>

#include "controls.h"

class InputFocus;

// The model of a set window: its controls and its background picture.
class WindowModel {
public:
    virtual ~WindowModel() = default;
    ControlRegistry controls;
    int background() const { return background_; }
    unsigned backgroundRevision() const { return backgroundRev_; }
    void setBackground(int number) {
        if (background_ != number) background_ = number, ++backgroundRev_;
    }

private:
    int background_ = 0;
    unsigned backgroundRev_ = 0;
};

// The window of a set, open or closed. The set object lives for the whole run; its window opens
// when something touches it (form()), never when a flag is written, and closes only by the user.
// Opening builds the controls with their design values, tells the view, runs the load handler,
// then reports the window opened (it comes forward).
template <class Form>
class ChildWindow {
public:
    using Build = std::function<std::unique_ptr<Form>()>;
    ChildWindow(Build build, std::function<void()> load) : build_(std::move(build)), load_(std::move(load)) {}

    bool isOpen() const { return form_ != nullptr; }
    // The window's model without opening it: null while closed.
    Form* peek() const { return form_.get(); }
    // The window's model, opened on demand.
    Form& form() {
        if (!form_) open();
        return *form_;
    }
    void open() {
        if (form_) return;
        form_ = build_();
        if (openChanged) openChanged(true);
        load_();
        if (opened && form_) opened(*form_);
    }
    // Makes the window visible (a menu shows it): a closed one opens; the view shows a minimised
    // one again in its normal state.
    Form& show() {
        Form& f = form();
        if (shown) shown();
        return f;
    }
    // The control box: destroys the controls and their timers. The set's flags stay.
    void close() {
        if (!form_) return;
        if (closing) closing(*form_);
        if (openChanged) openChanged(false);
        form_.reset();
    }

    // Hooks: the view follows opening, showing and closing; the panel's input focus takes an
    // opened window forward and forgets a closed one.
    std::function<void(bool open)> openChanged;
    std::function<void()> shown;
    std::function<void(const Form&)> opened, closing;

private:
    Build build_;
    std::function<void()> load_;
    std::unique_ptr<Form> form_;
};
