// The kind of a sheet file, told by its content, and its cells.
#include "platform/workbook/sheet_reader.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>

namespace velder {

namespace {

// A zip archive's local header: .xlsx is a zip of XML parts.
const QByteArray ZipSignature("PK\x03\x04", 4);
// The compound document of the old Office files.
const QByteArray CompoundDocumentSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

SheetCells cellsOf(const QString &path, const QLocale &locale, CommaFields fields)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.errorString());
    const QByteArray start = file.peek(CompoundDocumentSignature.size());
    if (start.startsWith(ZipSignature))
        return xlsxCells(path);
    if (start == CompoundDocumentSignature)
        return xlsCells(path);
    return commaSeparatedCells(file.readAll(), locale, fields);
}

} // namespace

SheetReader::SheetReader(const QString &path, const QLocale &locale, CommaFields fields)
{
    try {
        cells_ = cellsOf(path, locale, fields);
    } catch (const Error &error) {
        throw Error(QStringLiteral("Cannot read the sheet %1: %2")
                        .arg(QDir::toNativeSeparators(path), error.message()));
    }
}

SheetCell SheetReader::cell(int row, int column) const
{
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? SheetCell{} : found->second;
}

} // namespace velder
