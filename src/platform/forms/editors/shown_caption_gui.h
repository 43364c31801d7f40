// The caption a clerk sees beside an editor, for a message about what was
// typed into it: its accessible name where a form gave it one (a line of a
// sheet named by its description and column), else the text of the label
// whose buddy the editor is (the label of a form layout's row is one),
// without its shortcut mark and closing colon.
#pragma once

#include <QString>

class QWidget;

namespace velder {

// `fallback` (the field's stored name) where no label names the editor.
QString shownCaption(const QWidget *editor, const QString &fallback);

} // namespace velder
