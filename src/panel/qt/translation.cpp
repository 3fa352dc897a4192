#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool loadQtTranslation() {
    static QTranslator qt;  // lives as long as the application that uses it
    if (!qt.isEmpty()) return true;
    if (!qt.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return QCoreApplication::installTranslator(&qt);
}
