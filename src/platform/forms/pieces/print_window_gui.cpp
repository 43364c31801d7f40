// A window's image on the printer.
#include "platform/forms/pieces/print_window_gui.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace velder {

void printWindowImage(QWidget &window)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double scale = std::min(page.width() / window.width(), page.height() / window.height());
    painter.scale(scale, scale);
    window.render(&painter);
}

} // namespace velder
