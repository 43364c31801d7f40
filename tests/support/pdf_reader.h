// Reading a PDF the program wrote with an outside reader (poppler-utils), so a
// test knows the file opens in a program other than the one that made it.
// A reader that fails or is missing fails the test.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace velder {

// The text of every page, as pdftotext reads it (pages separated by form feeds).
QString pdfText(const QString &pdfPath);
// The page count pdfinfo reports; 0 when it cannot tell.
int pdfPageCount(const QString &pdfPath);
// The first page's size in millimetres as pdfinfo reports it; empty when it
// cannot tell.
QSizeF pdfPageSizeMm(const QString &pdfPath);
// One page rendered by pdftoppm as a PNG beside the PDF, loaded back.
QImage pdfPageImage(const QString &pdfPath, int page);

} // namespace velder
