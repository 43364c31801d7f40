// The writers of SARS code-and-value fields, for the e-filing certificate
// file, the income-tax registration file and the older certificate files.
//
// Each returns the field code, a comma and the checked value (the code and a
// comma alone for an empty one), and appends a line to the error log for
// every finding, naming the code, its description and whose field it is: the
// employer for codes up to "2999", else the pay sheet's employee.  No value
// may hold a comma or a pipe in these files.  An empty mandatory field and a
// numeric field holding letters are what SARS refuses a file for: those
// findings also reject the declaration (`DeclarationRejected`).  A log line
// that cannot be written raises Error.
#pragma once

#include "returns/sars/fields/field_context.h"

#include <QString>

namespace velder {

class ErrorLog;

// Alphanumeric: the value in double quotes, cut to the width.  Quotes, line
// breaks, commas and pipes are removed from it.
QString codeAndText(ErrorLog &log, const FieldContext &who, int width, const QString &code,
                    QString value, bool required);

// Numeric of an exact number of digits: a shorter value is logged and written
// as it is, a longer one logged and cut.
QString codeAndExactNumber(ErrorLog &log, const FieldContext &who, int width, const QString &code,
                           QString value, bool required);

// Numeric of at most `width` digits: a longer value is logged and cut.
QString codeAndNumber(ErrorLog &log, const FieldContext &who, int width, const QString &code,
                      QString value, bool required);

} // namespace velder
