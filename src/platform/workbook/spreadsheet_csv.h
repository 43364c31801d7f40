// The comma-separated files the program hands to the spreadsheet program: a
// title line, a line of column labels, then one line per row; Windows-1252
// with CR LF line ends, written whole or not at all.
//
// Numbers are written in the computer's notation without grouping (whole
// numbers as digits), dates as the computer's short date, an empty value as
// nothing.  A field that holds a comma, a double quote or a line end is
// quoted as RFC 4180 says, so that it stays in its column.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <variant>

namespace velder {

using SpreadsheetValue = std::variant<std::monostate, QString, qint64, double, Money, QDate>;

struct SpreadsheetText {
    QString title;
    QStringList labels;
    QList<QList<SpreadsheetValue>> rows;
};

// The value as the file shows it, before quoting.
QString spreadsheetValueText(const SpreadsheetValue &value, const QLocale &locale);

// The field quoted where it must be.
QString spreadsheetField(const QString &text);

QStringList spreadsheetLines(const SpreadsheetText &text, const QLocale &locale);

// Raises Error naming the file when it cannot be written; an older file is
// then left as it was.
void writeSpreadsheetText(const QString &path, const SpreadsheetText &text,
                          const QLocale &locale = QLocale());

} // namespace velder
