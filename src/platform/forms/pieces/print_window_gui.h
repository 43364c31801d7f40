// Printing a window as it looks: the print dialog, then the window's image
// scaled onto the page.  Forms hold this step as a function, so that tests
// hand in their own instead of a printer.
#pragma once

#include <functional>

class QWidget;

namespace velder {

using PrintWindow = std::function<void(QWidget &window)>;

// Nothing is printed when the person cancels the print dialog.
void printWindowImage(QWidget &window);

} // namespace velder
