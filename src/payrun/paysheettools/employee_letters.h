// The employee's letters ("Briewe", the data module's letters, following the
// employee master): turning them by the corners of the letter's picture, and
// the printed letter on the company's letterhead.
#pragma once

#include "platform/report/report.h"

#include <QPoint>

namespace velder {

class Table;
class DataModule;

enum class LetterTurn { None, Previous, Next };

// The corner zone under `point`, in the picture's own pixels: the left one
// (0..25 across, 335..360 down) turns back, the right one (710..735 across,
// the same height) forward.
LetterTurn letterTurnAt(const QPoint &point);

// Back: to the previous letter, nothing on the first; a new letter not yet
// stored is dropped instead.  Forward: to the next letter and, past the last
// (or on none), a new empty one; nothing while a new one is open.
void turnLetter(Table &letters, LetterTurn turn);

// "Druk Brief": the letter shown, for the employee shown, on the company's
// letterhead.  No letter says so.
Report letterReport(DataModule &data);

// A text as lines of at most `width` characters, broken between words (a
// longer word is cut); its own line breaks are kept.
QStringList wrappedLines(const QString &text, int width);

} // namespace velder
