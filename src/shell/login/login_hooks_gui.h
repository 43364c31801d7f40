// The logins as the rest of the program asks for them, and the main
// window's "User" and "&Change Passwords" entries wired to them.
#pragma once

#include "shell/login/login.h"

class QWidget;

namespace velder {

class DataModule;
class MainWindow;

// The login that makes a user the session's, shown over `parent`: on leaving
// the users window.  True when accepted.
bool signInOver(Session &session, Table &users, QWidget *parent);
// The same at opening a payroll and at the "User" entry; the main window then
// shows the user.
bool signIn(Session &session, Table &users, MainWindow &mainForm);

// A password asked only to confirm a step: true when it is a user's of
// `users` (or the technician's) at one of `levels`; the session keeps its user.
bool confirmLogin(Session &session, Table &users, QWidget *parent, QList<int> levels = EveryLevel);

// The "User" entry signs in again; "&Change Passwords" opens the users window,
// whose closing login signs in (the main window shows the user) and closes the
// payroll when it fails.
void installLoginHooks(Session &session, DataModule &data, MainWindow &mainForm);

} // namespace velder
