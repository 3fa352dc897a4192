#include "application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "panel_style.h"

namespace {

// Where Qt's translation is not installed, Qt's texts stay English.
void loadQtTranslation() {
    static QTranslator qt;  // lives as long as the application that uses it
    if (qt.isEmpty() && qt.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

}  // namespace

void setUpApplication() {
    QApplication::setFont(QFont("DejaVu Sans", 9));
    loadQtTranslation();
    PanelStyle::install();
}
