// Declares QPixmapCache::totalUsed(), which Qt keeps for its own tests of the cache.
#define Q_TEST_QPIXMAPCACHE
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmapCache>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "panel/qt/main_window.h"

namespace {

// What Qt's pixmap cache holds, in KB. Qt gives the figure in whole MB, rounded up: the count adds
// pixmaps of the smallest cost, 1 KB, until that figure moves on, then takes them out again.
int pixmapCacheKb() {
    const int mb = QPixmapCache::totalUsed();
    std::vector<QPixmapCache::Key> fillers;
    while (QPixmapCache::totalUsed() == mb) fillers.push_back(QPixmapCache::insert(QPixmap(1, 1)));
    for (const QPixmapCache::Key& k : fillers) QPixmapCache::remove(k);
    return 1024 * mb + 1 - static_cast<int>(fillers.size());
}

// The count sees a single entry of the smallest cost come and go.
TEST(PixmapCacheCount, CountsEveryKilobyte) {
    const int before = pixmapCacheKb();
    const QPixmapCache::Key key = QPixmapCache::insert(QPixmap(16, 16));
    EXPECT_EQ(pixmapCacheKb(), before + 1);
    QPixmapCache::remove(key);
    EXPECT_EQ(pixmapCacheKb(), before);
}

// A set window closed with its control box and opened again from "Комплект", with the event loop
// run after each (the closed sub-window is deleted there).
struct Reopening {
    const char* name;
    const char* menu;
    QMdiSubWindow* (MainWindow::*sub)() const;
    friend void PrintTo(const Reopening& r, std::ostream* os) { *os << r.name; }
};

void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

struct ReopenView : ::testing::TestWithParam<Reopening> {
    Panel panel;
    MainWindow window{panel};
    QAction* open = nullptr;
    void SetUp() override {
        window.start();
        open = window.menuBar()->findChild<QAction*>(GetParam().menu);
        ASSERT_NE(open, nullptr);
        open->trigger();
        settle();
    }
    void cycle() {
        QMdiSubWindow* sub = (window.*GetParam().sub)();
        ASSERT_NE(sub, nullptr);
        sub->close();
        settle();
        open->trigger();
        settle();
    }
};

// The first reopening leaves in the cache what any reopening needs (its icon's pixmaps, the
// style's title-bar buttons); the later ones find it there and add nothing.
TEST_P(ReopenView, AReopenedWindowAddsNothingToThePixmapCache) {
    cycle();
    const int kb = pixmapCacheKb();
    ASSERT_LT(kb, QPixmapCache::cacheLimit() / 2);  // nothing was pushed out to make room
    for (int i = 0; i < 5; ++i) cycle();
    EXPECT_EQ(pixmapCacheKb(), kb);
    ASSERT_NE((window.*GetParam().sub)(), nullptr);
    EXPECT_TRUE((window.*GetParam().sub)()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, ReopenView,
                         ::testing::Values(Reopening{"frmChildCrb", "mnuComCrb126", &MainWindow::crbWindow},
                                           Reopening{"frmChildDZ2", "mnuComDZ2", &MainWindow::dz2Window}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
