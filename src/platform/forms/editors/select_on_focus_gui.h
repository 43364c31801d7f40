// A prefilled line edit whose whole text is selected whenever it takes the
// focus, by mouse as by keyboard, so that what is typed replaces the text
// instead of being added to it.
#pragma once

class QLineEdit;

namespace velder {

void selectTextOnFocus(QLineEdit *edit);

} // namespace velder
