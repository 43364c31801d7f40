// A navigator of the four moving buttons (first, prior, next, last) over a
// table: each press moves the table, shows a refused move through the prompt
// and then calls `moved` so that the form shows the new record. A `mayMove`
// that answers false (typing it could not store) keeps the table where it is.
#pragma once

#include <functional>

class QWidget;

namespace velder {

class NavigatorWidget;
class Prompt;
class Table;

NavigatorWidget *movingNavigator(Table &table, Prompt &prompt, std::function<void()> moved,
                                 QWidget *parent, std::function<bool()> mayMove = {});

} // namespace velder
