// Typing into a field and leaving it as a clerk does, so that what the field
// does on leaving (reading a date, checking an amount) runs without Enter,
// which a dialog would also take as a press of its default button.
#pragma once

#include <QString>

class QLineEdit;

namespace velder {

void typeAndLeave(QLineEdit *field, const QString &text);

} // namespace velder
