#include <QApplication>
#include <gtest/gtest.h>

#include "panel/qt/application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();  // as the program does; a test says where Qt's translation is missing
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
