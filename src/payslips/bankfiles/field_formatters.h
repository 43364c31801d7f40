// The field routines of the fixed-width and comma-separated payment files.
//
// Each takes plain values and returns a new text; none reads a table or a
// control.  The bank record layouts (record_layout.h) are sequences of these,
// so which side each one cuts or pads decides the bytes of every bank file.
// Amounts come as Money and are written with "." whatever the computer's
// regional settings.
#pragma once

#include "platform/error.h"
#include "platform/money/money.h"

#include <QString>

namespace velder {

// The text cut to its first `width` characters, or padded on the right with
// blanks to exactly `width`; nothing for a width of 0 or less.
QString padText(int width, const QString &text);
// `width` fill characters with the text over them from the first position; a
// longer text keeps its first `width` characters.
QString fillAlignLeft(const QString &text, int width, QChar fill);
// `width` fill characters with the text over them ending at the last
// position; a longer text keeps its last `width` characters.
QString fillAlignRight(const QString &text, int width, QChar fill);
// The amount in cents as digits: 0.07 gives "007", -12.5 gives "-1250".
QString amountCentsText(Money amount);
// The amount with two decimals and ".": -3 gives "-3.00".
QString amountText(Money amount);
// The first `width` decimal digits of the text, zeros put in front up to
// `width`: ("12-345 6", 8) gives "00123456".
QString digitsZeroPad(int width, const QString &text);
// The one-character text repeated `count` times.
QString repeatText(int count, const QString &text);
// The value's digits with zeros in front to `width` (a minus sign stays in
// front of the zeros).  A value with more characters than `width` raises
// TooManyEntries ("Te veel inskrywings"): a counter that outgrows its field.
QString numberZeroPad(int width, qint64 value);

// The message of a counter that outgrows its field, in Afrikaans; the file
// writer says it in the person's language (tooManyEntriesText).
extern const QString TooManyEntriesText;
QString tooManyEntriesText(bool eng);

// What NumberZeroPad raises.
class TooManyEntries : public Error {
public:
    TooManyEntries() : Error(TooManyEntriesText) {}
};

} // namespace velder
