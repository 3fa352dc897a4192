#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include "panel/qt/translation.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setFont(QFont("DejaVu Sans", 9));
    loadQtTranslation();  // as the program does; a test says where it is missing
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
