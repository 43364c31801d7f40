// The users window "User access levels": the payroll's users, their
// passwords and access levels.
//
// Always in English, without a close button: "OK" is the only way out.  It
// adds the default administrator when no level-5 user is left, then asks for
// a password: the user it belongs to becomes the session's (the main window
// shows him); when none is given, the payroll is closed.
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/navigators/navigator_widget.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace velder {

class GridModel;
struct Session;

class UsersWindow : public QDialog {
    Q_OBJECT
public:
    // `users` and `levels` are the payroll's "WAGWOORD" and "TOEGANG";
    // `closePayroll` is the main window's "Close payroll", `showUser` shows
    // the session's user on the main window.
    UsersWindow(Session &session, Table &users, Table &levels, std::function<void()> closePayroll,
                std::function<void()> showUser, QWidget *parent = nullptr);

    GridModel *model() const { return model_; }

    NavigatorWidget *usersNavigator;
    QTableView *grid;
    QLabel *levelLabel;
    QComboBox *levelList;
    QToolButton *helpButton;
    QPlainTextEdit *helpMemo;
    QPushButton *okButton;

public slots:
    // Leaving is only through "OK".
    void reject() override {}

private:
    NavigatorWidget *makeNavigator();
    void saveUsers();
    void fillLevelList(Table &levels);
    void currentRowChanged(int current, int previous);
    void levelChosen(int item);
    int currentRow() const;
    void goToRow(int row);
    void runSafely(const std::function<void()> &step);

    Session &session_;
    Table &users_;
    ScopedOpen usersOpen_;
    ScopedOpen levelsOpen_;
    std::function<void()> closePayroll_;
    std::function<void()> showUser_;
    GridModel *model_;
};

} // namespace velder
