#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "panel/qt/main_window.h"
#include "common/qt/qcolour.h"
#include "pictures/pictures.h"

namespace {

// The ДЗ-2 window in the program, opened from its menu.
struct Dz2View : ::testing::Test {
    Panel panel;
    MainWindow window{panel};
    void SetUp() override {
        window.start();
        action("mnuComDZ2")->trigger();
        QApplication::processEvents();
    }
    QWidget* widget(const char* name) {
        return window.dz2Window() ? window.dz2Window()->findChild<QWidget*>(name) : nullptr;
    }
    QAction* action(const char* name) { return window.menuBar()->findChild<QAction*>(name); }
    QImage shot() { return window.dz2View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Runs the virtual clock on, as if that much time had passed with every tick at its moment.
    void wait(int ms) {
        window.dispatcher().run([&] { panel.timers.wait(ms); });
    }
};

bool dark(QRgb c) { return qGray(c) < 128; }

// Every pixel of the client area that no widget and no line covers shows the diagram from the
// top-left corner, and the back colour beyond it.
void expectDiagramFromTheTopLeft(SetView* view, const WindowModel& model, const QImage& shown) {
    static const QImage diagram = pictures::dz2Diagram().convertToFormat(QImage::Format_RGB32);
    QRegion covered;
    for (QWidget* w : view->findChildren<QWidget*>())
        if (w->isVisible()) covered += w->geometry();
    for (Control* c : model.controls.all())
        if (c->kind() == ControlKind::Line && c->visible()) {
            const auto& l = static_cast<const Line&>(*c);
            covered += QRect(QPoint(SetView::px(std::min(l.x1(), l.x2())), SetView::px(std::min(l.y1(), l.y2()))),
                             QPoint(SetView::px(std::max(l.x1(), l.x2())), SetView::px(std::max(l.y1(), l.y2()))))
                           .adjusted(-3, -3, 3, 3);
        }
    const QRgb back = qcolour(FrmChildDZ2::kBackColour).rgb();
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (covered.contains(QPoint(x, y))) continue;
            QRgb want = diagram.rect().contains(x, y) ? diagram.pixel(x, y) : back;
            wrong += shown.pixel(x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
}

// The program from its start, with the ДЗ-2 window not open yet.
struct Dz2Ahead : ::testing::Test {
    Panel panel;
    MainWindow window{panel};
    void SetUp() override { window.start(); }
    int drawnPictures() const {
        int n = 0;
        for (int i = 1; i <= kDz2Pictures.count(); ++i) n += window.dz2Pictures().drawn(i);
        return n;
    }
    bool diagramDrawn() const { return window.dz2Diagram().drawn(1); }
    void open() {
        window.menuBar()->findChild<QAction*>("mnuComDZ2")->trigger();
        QApplication::processEvents();
    }
};

// After the first frame, while the program is idle, the small pictures are drawn one at a pass of
// the event loop and then the diagram in many small steps; the first opening finds them all.
TEST_F(Dz2Ahead, ThePicturesAreDrawnWhileIdleBeforeTheFirstOpening) {
    EXPECT_TRUE(window.dispatcher().idle());  // nothing is drawn ahead of the first frame
    EXPECT_EQ(drawnPictures(), 0);
    int passes = 0, passesOfTheDiagram = 0;
    for (int before = 0; passes < 5000 && !diagramDrawn(); ++passes) {
        QApplication::processEvents();
        const int now = drawnPictures();
        EXPECT_LE(now - before, 1);
        before = now;
        if (now == kDz2Pictures.count()) ++passesOfTheDiagram;
    }
    EXPECT_TRUE(diagramDrawn());
    EXPECT_EQ(drawnPictures(), kDz2Pictures.count());
    EXPECT_GT(passesOfTheDiagram, 20);
    EXPECT_TRUE(window.dispatcher().idle());

    open();
    ASSERT_NE(window.dz2View(), nullptr);
    expectDiagramFromTheTopLeft(window.dz2View(), panel.dz2.frm(),
                                window.dz2View()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Opened while the diagram is half drawn, the window has the rest drawn at once.
TEST_F(Dz2Ahead, OpenedBeforeTheIdleDrawingIsDoneTheRestIsDrawnThen) {
    for (int passes = 0; passes < 5000 && drawnPictures() < kDz2Pictures.count(); ++passes)
        QApplication::processEvents();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_FALSE(diagramDrawn());
    open();
    EXPECT_TRUE(diagramDrawn());
    expectDiagramFromTheTopLeft(window.dz2View(), panel.dz2.frm(),
                                window.dz2View()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Dz2View, AFaultButtonActsWhileItIsHeld) {
    QWidget* button = widget("cmdKZ2I");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(static_cast<QPushButton*>(button)->text(), QString::fromUtf8("КЗ(2) I"));
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(panel.crb.blnKP);
    EXPECT_TRUE(panel.dz2.blnRS1);
    // The pointer leaves and comes back while the button is held: nothing more reaches the core.
    QTest::mouseMove(button, QPoint(-50, -50));
    QTest::mouseMove(button, QPoint(5, 5));
    EXPECT_TRUE(panel.crb.blnKP);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(panel.crb.blnKP);
    EXPECT_FALSE(panel.dz2.blnRS1);
}

TEST_F(Dz2View, JumpersShowWithTheMenuAndAClickShowsTheWire) {
    auto* box = static_cast<QCheckBox*>(widget("che1517"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    action("mnuRezNalPer")->trigger();
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(panel.dz2.frm().lin1517.visible());
    QTest::keyClick(box, Qt::Key_Space);  // the box has the focus from the click
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(panel.dz2.frm().lin1517.visible());
    action("mnuRezExp")->trigger();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(Dz2View, ToolTipsAndTheLabelTextReachTheWidgets) {
    EXPECT_EQ(widget("opt1")->toolTip(), QString::fromUtf8("Совместно"));
    EXPECT_EQ(widget("pic4RP")->toolTip(), QString::fromUtf8("4РП-выходное реле"));
    auto* label = widget("Label1(1)");
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->width(), 45 / 15);
}

// Each of the sixteen jumper boxes shows its whole square, four edges inside its 13 x 13 pixels,
// and its tick inside once it is checked.
TEST_F(Dz2View, EveryJumperBoxShowsItsWholeSquare) {
    action("mnuRezNalPer")->trigger();
    auto boxes = window.dz2View()->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 16);
    for (bool checked : {false, true}) {
        if (checked)
            for (QCheckBox* box : boxes) QTest::mouseClick(box, Qt::LeftButton);
        QImage img = shot();
        for (QCheckBox* box : boxes) {
            QRect r = box->geometry();
            ASSERT_EQ(r.size(), QSize(13, 13)) << box->objectName().toStdString();
            int edges = 0, inkInside = 0;
            for (int i = 0; i < 13; ++i)
                edges += dark(img.pixel(r.left() + i, r.top())) + dark(img.pixel(r.left() + i, r.bottom())) +
                         dark(img.pixel(r.left(), r.top() + i)) + dark(img.pixel(r.right(), r.top() + i));
            for (int y = 1; y < 12; ++y)
                for (int x = 1; x < 12; ++x) inkInside += dark(img.pixel(r.left() + x, r.top() + y));
            EXPECT_EQ(edges, 4 * 13) << box->objectName().toStdString();
            if (checked) {
                EXPECT_GE(inkInside, 15) << box->objectName().toStdString();
            } else {
                EXPECT_EQ(inkInside, 0) << box->objectName().toStdString();
            }
        }
    }
}

// What a control shows around its indicator or text is the back colour its model gives it: the
// corners of the option buttons of switch П and of the labels are white on the white diagram.
TEST_F(Dz2View, OptionButtonsAndLabelsShowTheirBackColour) {
    QImage img = shot();
    int seen = 0;
    for (Control* c : panel.dz2.frm().controls.all()) {
        if (c->kind() != ControlKind::OptionButton && c->kind() != ControlKind::Label) continue;
        QWidget* w = widget(c->name().c_str());
        ASSERT_NE(w, nullptr);
        if (!w->isVisible() || w->width() < 2 || w->height() < 2) continue;
        QRect r = w->geometry();
        for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            EXPECT_EQ(QColor(img.pixel(corner)), qcolour(c->backColour())) << c->name();
        ++seen;
    }
    EXPECT_GE(seen, 2);
}

// A dropped target flag shows the reset button: its face orange, raised, and sunken while held.
TEST_F(Dz2View, TheResetButtonOfTheFlagsHasAnOrangeFace) {
    action("mnuRezNalPer")->trigger();
    for (const char* name : {"Check5", "Check2", "che1719", "picN1", "picN4", "picAV(0)"})
        QTest::mouseClick(widget(name), Qt::LeftButton);
    QTest::mousePress(widget("cmdKZ2I"), Qt::LeftButton);
    wait(2000);  // the first stage of 1РВ: 2РУ drops its flag
    QTest::mouseRelease(widget("cmdKZ2I"), Qt::LeftButton);
    QWidget* button = widget("cmdBlin");
    ASSERT_TRUE(button->isVisible());
    const QColor orange(255, 128, 0);
    auto look = [&] {
        QImage img = button->grab().toImage();
        EXPECT_EQ(QColor(img.pixel(img.width() / 2, img.height() / 2)), orange);
        EXPECT_EQ(QColor(img.pixel(4, 4)), orange);
        return std::pair(qGray(img.pixel(0, 0)), qGray(img.pixel(img.width() - 1, img.height() - 1)));
    };
    auto [topLeft, bottomRight] = look();
    EXPECT_GT(topLeft, bottomRight);  // raised: lit from the top left
    QTest::mousePress(button, Qt::LeftButton);
    auto [heldTopLeft, heldBottomRight] = look();
    EXPECT_LT(heldTopLeft, heldBottomRight);  // held: sunken
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(panel.dz2.frm().blin2.visible());
}

// Restored from maximised, the window shows its stored client area with the top-left corner of
// its diagram; maximised again it fills the workspace; minimised and restored, the same again.
TEST_F(Dz2View, RestoredTheWindowShowsItsStoredClientArea) {
    QMdiSubWindow* sub = window.dz2Window();
    SetView* view = window.dz2View();
    ASSERT_TRUE(sub->isMaximized());
    const QSize stored(621, 349);
    auto expectRestored = [&] {
        QApplication::processEvents();
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_EQ(view->size(), stored);
        QPoint at = view->mapTo(window.workspace()->viewport(), QPoint(0, 0));
        EXPECT_LE(std::abs(at.x() - 4) + std::abs(at.y() - 23), 2) << at.x() << "," << at.y();
        EXPECT_GE(sub->y(), 0);
        expectDiagramFromTheTopLeft(view, panel.dz2.frm(), shot());
    };
    sub->showNormal();
    expectRestored();
    sub->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), window.workspace()->viewport()->rect());
    expectDiagramFromTheTopLeft(view, panel.dz2.frm(), shot());
    sub->showMinimized();
    QApplication::processEvents();
    sub->showNormal();
    expectRestored();
    sub->showMinimized();
    QApplication::processEvents();
    sub->showNormal();
    expectRestored();
}

}  // namespace
