#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include "panel/qt/panel_style.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setFont(QFont("DejaVu Sans", 9));
    PanelStyle::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
