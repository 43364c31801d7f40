// The writers of bare declaration fields, for the UIF declaration and the
// Namibia social security files: a quoted text or unquoted digits.
//
// Each checks its value, appends a line to the error log for every finding
// and returns what the caller puts into the file.  Findings quote the
// caller's error text and the employee master's name.  A line that begins
// with "VERWERP" (and, for numbers, "ABORT") rejects the declaration; the
// caller chooses this per field with an error text that begins
// "Verwerp agv".  A log line that cannot be written raises Error.
#pragma once

#include "returns/sars/fields/field_context.h"

#include <QString>

namespace velder {

class ErrorLog;

// The value in double quotes, cut to the width; "" for an empty value.  The
// employee number (0 for the employer's fields) is quoted by the finding of a
// required field left empty.  Double quotes and line breaks are removed, since
// they would end the field early, and so are the `unquotable` characters of
// the caller's file.
QString quotedText(ErrorLog &log, const FieldContext &who, int width, int employeeNumber,
                   const QString &errorText, QString value, bool required,
                   QStringView unquotable = {});

// The digits unquoted; "" for an empty value or one that holds letters; a
// value beyond the width is cut to it.
QString bareDigits(ErrorLog &log, const FieldContext &who, int width, const QString &errorText,
                   QString value, bool required);

} // namespace velder
