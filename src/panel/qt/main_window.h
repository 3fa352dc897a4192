#pragma once
#include <QMainWindow>
#include <memory>

#include "common/qt/dispatcher.h"
#include "common/qt/set_view.h"
#include "panel/panel.h"

class QMdiArea;
class QMdiSubWindow;

// The main window mdifrmEPZ: a multiple-document frame with the menu bar of the panel. A set
// window is a sub-window whose widget is the set's view; it comes and goes with the core's window.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Panel& panel, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The program's start: maximised, the load handler's cascade, then the КРБ-126 window.
    void start();

    QMdiArea* workspace() const { return mdi_; }
    QMdiSubWindow* crbWindow() const { return crb_.sub; }
    QMdiSubWindow* dz2Window() const { return dz2_.sub; }
    SetView* crbView() const { return crb_.view; }
    SetView* dz2View() const { return dz2_.view; }
    Dispatcher& dispatcher() { return dispatcher_; }
    // The ДЗ-2 pictures, which the program draws while idle ahead of the window's first opening.
    const PixmapList& dz2Pictures() const { return dz2Pictures_; }
    const PixmapList& dz2Diagram() const { return dz2Diagram_; }
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct Child {
        QMdiSubWindow* sub = nullptr;
        SetView* view = nullptr;
        WindowModel* model = nullptr;
    };
    void buildMenus();
    void opened(Child& child, WindowModel& model, bool crb);
    void closed(Child& child);
    void shown(Child& child);
    void pressLost();
    // The window in front, the workspace's active child and the keyboard focus are the core's:
    // the view shows them after every piece of work, and tells the core where the user or the
    // window system moved them.
    void showFocus();
    void showFocusLater();
    void subWindowActivated(QMdiSubWindow* sub);
    const Child* childOf(const ControlRegistry* window) const;

    Panel& panel_;
    Dispatcher dispatcher_;
    QMdiArea* mdi_;
    PixmapList crbPictures_, dz2Pictures_;
    PixmapList dz2Diagram_;  // one picture: drawn while idle after the first frame, or when the window opens
    Child crb_, dz2_;
    bool showing_ = false, showPending_ = false;
    // What showFocus last showed: a tick that moves neither shows nothing again.
    const Control* shownFocus_ = nullptr;
    const ControlRegistry* shownActive_ = nullptr;
    // The receiver of the signals of the workspace and the application, and of the work put off
    // until Qt is done; the destructor ends it before anything of the window goes.
    std::unique_ptr<QObject> alive_ = std::make_unique<QObject>();
};
