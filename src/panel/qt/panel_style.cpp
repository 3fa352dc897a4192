#include "panel_style.h"

#include <QApplication>

void PanelStyle::install() {
    if (dynamic_cast<PanelStyle*>(QApplication::style())) return;
    QApplication::setStyle(new PanelStyle(QApplication::style()->name()));
}

QIcon PanelStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    QIcon* kept = icon == SP_TitleBarMinButton      ? &minIcon_
                  : icon == SP_TitleBarNormalButton ? &normalIcon_
                  : icon == SP_TitleBarCloseButton  ? &closeIcon_
                                                    : nullptr;
    if (!kept) return QProxyStyle::standardIcon(icon, option, widget);
    if (kept->isNull()) *kept = QProxyStyle::standardIcon(icon, option, widget);
    return *kept;
}
