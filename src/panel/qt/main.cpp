#include <QApplication>
#include <QFont>

#include "panel/qt/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setFont(QFont("DejaVu Sans", 9));
    Panel panel;
    MainWindow window(panel);
    window.start();
    return app.exec();
}
