#include "main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "blocking/crb_pictures.h"
#include "common/qt/qcolour.h"
#include "distance/dz2_pictures.h"
#include "pictures/pictures.h"

namespace {

// The panel's windows carry no icon of their own. One blank icon serves every set window and
// every opening: Qt caches an icon's pixmaps under the icon's key, so a new icon for each window
// would leave new entries in the pixmap cache at every opening.
const QIcon& blankIcon() {
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        return QIcon(pm);
    }();
    return icon;
}

}  // namespace

MainWindow::MainWindow(Panel& panel, QWidget* parent)
    : QMainWindow(parent),
      panel_(panel),
      dispatcher_(panel.timers, [this] { refresh(); }),
      mdi_(new QMdiArea(this)),
      crbPictures_(&pictures::crb, kCrbPictures.count()),
      dz2Pictures_(&pictures::dz2, kDz2Pictures.count()),
      dz2Diagram_([](int) { return pictures::dz2Diagram(); }, 1, [](int) { return pictures::dz2DiagramInParts(); }) {
    setObjectName("mdifrmEPZ");
    setWindowTitle(QString::fromUtf8(Panel::kCaption));
    mdi_->setBackground(qcolour(kWorkspaceColour));
    mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(mdi_);
    buildMenus();
    // Restored, the frame has a client area of 4680 x 3195 twips below its menu bar, at the
    // window system's place.
    resize(4680 / kTwipsPerPixel, 3195 / kTwipsPerPixel + menuBar()->sizeHint().height());
    // What the workspace and the application report reaches this window through alive_, which
    // the destructor ends first: a window being destroyed receives nothing.
    connect(mdi_, &QMdiArea::subWindowActivated, alive_.get(), [this](QMdiSubWindow* sub) { subWindowActivated(sub); });
    connect(qApp, &QApplication::focusChanged, alive_.get(), [this] { showFocusLater(); });

    panel_.crb.window.openChanged = [this](bool open) {
        if (open) opened(crb_, *panel_.crb.window.peek(), true);
        else closed(crb_);
    };
    panel_.dz2.window.openChanged = [this](bool open) {
        if (open) opened(dz2_, *panel_.dz2.window.peek(), false);
        else closed(dz2_);
    };
    panel_.crb.window.shown = [this] { shown(crb_); };
    panel_.dz2.window.shown = [this] { shown(dz2_); };
}

MainWindow::~MainWindow() {
    panel_.crb.window.openChanged = nullptr;
    panel_.dz2.window.openChanged = nullptr;
    panel_.crb.window.shown = nullptr;
    panel_.dz2.window.shown = nullptr;
    alive_.reset();
    // The set windows go while the dispatcher and the pictures that their views use are still
    // here; the views' widgets report nothing more to the core.
    for (Child* child : {&crb_, &dz2_}) {
        if (child->sub) child->sub->removeEventFilter(this);
        delete child->sub;
        *child = {};
    }
}

void MainWindow::start() {
    showMaximized();
    mdi_->cascadeSubWindows();  // the load handler's cascade: no child window is open yet
    dispatcher_.run([this] { panel_.start(); });
    // Once the first frame is on the screen, the ДЗ-2 pictures are drawn while the program is idle,
    // so that its window opens the first time as fast as any later time.
    afterFirstFrame(this, [this] {
        dispatcher_.whenIdle([this] { return dz2Pictures_.drawNext(); });
        dispatcher_.whenIdle([this] { return dz2Diagram_.drawNext(); });
    });
}

void MainWindow::buildMenus() {
    std::function<void(QMenu*, const Panel::MenuItem&)> add = [&](QMenu* parent, const Panel::MenuItem& item) {
        QString caption = QString::fromUtf8(item.caption);
        if (!item.click) {
            QMenu* sub = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            sub->setObjectName(item.name);
            for (const auto& child : item.items) add(sub, child);
            return;
        }
        QAction* a = parent->addAction(caption);
        a->setObjectName(item.name);
        std::string name = item.name;
        connect(a, &QAction::triggered, this, [this, name] { dispatcher_.run([&] { panel_.menu(name); }); });
    };
    for (const auto& menu : Panel::menuBar()) add(nullptr, menu);
}

void MainWindow::opened(Child& child, WindowModel& model, bool crb) {
    using Crb = FrmChildCrb;
    using Dz2 = FrmChildDZ2;
    auto* view = crb ? new SetView(model, crbPictures_, nullptr, qcolour(kWhite), panel_.input, dispatcher_)
                     : new SetView(model, dz2Pictures_, dz2Diagram_.at(1), qcolour(Dz2::kBackColour), panel_.input,
                                   dispatcher_);
    // The view fills the client area whatever its size: its picture from the top-left corner, its
    // back colour beyond. It is never given a fixed size, which the frame would centre.
    view->setClientSize(crb ? QSize(SetView::px(Crb::kClientWidth), SetView::px(Crb::kClientHeight))
                            : QSize(SetView::px(Dz2::kClientWidth), SetView::px(Dz2::kClientHeight)));
    auto* sub = new QMdiSubWindow(mdi_);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The system menu is the platform's: it has no "Stay on Top", the one item that checks.
    for (QAction* a : sub->systemMenu()->actions())
        if (a->isCheckable()) sub->systemMenu()->removeAction(a);
    sub->setWindowIcon(blankIcon());
    sub->setWidget(view);
    sub->installEventFilter(this);
    child = {sub, view, &model};
    shownFocus_ = nullptr, shownActive_ = nullptr;  // new controls may stand where closed ones stood
    if (crb) {
        // Close and minimise, no maximise; neither the border nor the system menu resizes it.
        sub->setObjectName("frmChildCrb");
        sub->setWindowTitle(QString::fromUtf8(Crb::kCaption));
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
        mdi_->addSubWindow(sub);
        sub->resize(sub->sizeHint());
        sub->move(SetView::px(Crb::kLeft), SetView::px(Crb::kTop));
        sub->show();
    } else {
        // Opens maximised; restored, its client area is the stored one, at its stored place.
        sub->setObjectName("frmChildDZ2");
        sub->setWindowTitle(QString());
        mdi_->addSubWindow(sub);
        sub->ensurePolished();
        sub->resize(sub->sizeHint());
        // The stored place is the client area's; the frame around it stays inside the workspace.
        QMargins frame = sub->contentsMargins();
        sub->move(std::max(0, SetView::px(Dz2::kLeft) - frame.left()), std::max(0, SetView::px(Dz2::kTop) - frame.top()));
        sub->showMaximized();
    }
}

void MainWindow::closed(Child& child) {
    QMdiSubWindow* sub = child.sub;
    child = {};
    shownFocus_ = nullptr, shownActive_ = nullptr;
    if (sub) {
        sub->removeEventFilter(this);
        sub->close();
    }
}

// A menu made the window visible: a minimised one is shown again in its normal state, and the
// focus is shown again wherever it is.
void MainWindow::shown(Child& child) {
    if (child.sub && child.sub->isMinimized()) child.sub->showNormal();
    shownFocus_ = nullptr;
}

// The window system took the pointer away (the frame or the window with the pressed control was
// deactivated, hidden or minimised): the press ends on its control now, since its own release
// will not come.
void MainWindow::pressLost() {
    const Control* pressed = panel_.input.pressed();
    if (!pressed) return;
    if (const Child* holder = childOf(pressed->window()))
        if (auto* button = qobject_cast<QAbstractButton*>(holder->view->widgetOf(pressed))) button->setDown(false);
    dispatcher_.run([this] { panel_.input.pressLost(); });
}

bool MainWindow::event(QEvent* e) {
    const auto type = e->type();
    if (type == QEvent::WindowDeactivate || type == QEvent::Hide || (type == QEvent::WindowStateChange && isMinimized()))
        pressLost();
    const bool result = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::WindowStateChange && !isMinimized()))
        showFocusLater();
    return result;
}

// The control box of a set window closes the set's window in the core, which stops its timers.
bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    // Minimised or restored, the window shows the core's focus again: on its controls, or on its
    // bar while it is minimised.
    if (e->type() == QEvent::WindowStateChange) {
        shownFocus_ = nullptr;
        showFocusLater();
    }
    const Control* pressed = panel_.input.pressed();
    const Child* holder = pressed ? childOf(pressed->window()) : nullptr;
    if (holder && holder->sub == watched &&
        (e->type() == QEvent::Hide || (e->type() == QEvent::WindowStateChange && sub->isMinimized())))
        pressLost();
    // A minimised window's bar holds the keyboard focus; Tab does not move it behind the core.
    if (e->type() == QEvent::KeyPress && sub && sub->isMinimized()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return true;
    }
    if (e->type() == QEvent::Close) {
        if (watched == crb_.sub) dispatcher_.run([this] { panel_.crb.window.close(); });
        else if (watched == dz2_.sub) dispatcher_.run([this] { panel_.dz2.window.close(); });
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::refresh() {
    panel_.input.settle();
    if (crb_.view) crb_.view->refresh();
    if (dz2_.view) dz2_.view->refresh();
    if (panel_.input.focused() != shownFocus_ || panel_.input.active() != shownActive_) showFocus();
}

const MainWindow::Child* MainWindow::childOf(const ControlRegistry* window) const {
    for (const Child* child : {&crb_, &dz2_})
        if (window && child->model && window == &child->model->controls) return child;
    return nullptr;
}

void MainWindow::showFocus() {
    const Child* active = childOf(panel_.input.active());
    if (!active || showing_) return;
    showing_ = true;
    // Minimised and restored, or deactivated, the frame may have no active child left.
    if ((isActiveWindow() ? mdi_->activeSubWindow() : mdi_->currentSubWindow()) != active->sub)
        mdi_->setActiveSubWindow(active->sub);
    // The controls of a minimised window take no keys: its bar has the keyboard focus, and the
    // core keeps its focus for when the window is restored.
    if (active->sub->isMinimized()) {
        if (QApplication::focusWidget() != active->sub) active->sub->setFocus(Qt::OtherFocusReason);
    } else if (const Control* f = panel_.input.focused()) {
        if (const Child* holder = childOf(f->window())) holder->view->showFocus(*f);
    }
    shownFocus_ = panel_.input.focused();
    shownActive_ = panel_.input.active();
    showing_ = false;
}

// The window system or a sub-window moved the keyboard focus or the active child of its own accord
// (restoring a window, activating the frame again): once it is done, the view shows the core's
// again. A press on a control is the core's already (the view's mouse translation).
void MainWindow::showFocusLater() {
    if (dispatcher_.busy() || showing_ || showPending_) return;
    showPending_ = true;
    QMetaObject::invokeMethod(
        alive_.get(),
        [this] {
            showPending_ = false;
            showFocus();
        },
        Qt::QueuedConnection);
}

// A click on a window or its title bar, or the window system, activated a set window.
void MainWindow::subWindowActivated(QMdiSubWindow* sub) {
    if (dispatcher_.busy() || showing_ || !sub) return;
    for (const Child* child : {&crb_, &dz2_})
        if (child->sub == sub && panel_.input.active() != &child->model->controls)
            dispatcher_.run([&] { panel_.input.activate(child->model->controls); });
}
