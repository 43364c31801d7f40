// The users window's grid over "WAGWOORD": user, password, access level.
//
// The password column never shows anything: a password typed into it is
// stored only as its salted hash.  An access level is a number from 1 to 5.
// The grid posts a row at a time; rows keep the table's order, which is the
// order the login tries them in.
#pragma once

#include "platform/forms/grid/grid_model.h"

#include <QList>

namespace velder::UsersGrid {

enum Column { UserColumn, PasswordColumn, AccessColumn };
inline constexpr int NameLength = 20;
// The login dialog takes no more.
inline constexpr int PasswordLength = 10;

QList<GridColumn> columns();

} // namespace velder::UsersGrid
