// The main window "Main Menu", the hub from which every function is reached.
//
// Two faces fill it below the title panel: mainPanel while no payroll is open
// (payrolls, backup, tools) and buttonPanel while one is open (the functions
// on that payroll).  Every button and menu item is a row of main_entries.h,
// named as its component so that it can be found by name; an entry with an
// access rule asks access.h first.  The forms the entries open are commands
// (main_commands.h), run from `commands`.  The status bar shows the hint, the user
// (Gebruiker) and the payroll (payrollName).
#pragma once

#include "shell/mainwindow/main_commands.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QMenu;
class QStackedWidget;

namespace velder {

struct Session;
struct MainEntry;
class DataModule;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Session &session, QWidget *parent = nullptr);

    // The open payroll's name, shown in status panel 2 and kept in the session.
    const QString &stelsel() const { return fStelsel_; }
    void setStelsel(const QString &value);
    // The logged-in user, shown in status panel 1 and kept in the session.
    const QString &gebruiker() const { return fGebruiker_; }
    void setGebruiker(const QString &value);

    // The second face, for the payroll just opened; from then on the "Reports"
    // menu stays on the menu bar.
    void showPayrollFace(const QString &payrollName);
    void showMainFace();
    bool payrollFaceShown() const;
    // Closes the open payroll: every view of the data module, the data root as
    // the current directory, the first face, no payroll and no user.
    void closePayroll();

    // The data module that payrolls open in.  Until it is set, "&Select a
    // payroll to work in" says that the function is not available yet.
    void setDataModule(DataModule &data) { data_ = &data; }

    // What the "User" entry and "&Change Passwords" (once admitted) run: the
    // login dialog and the users window.  Until they are set, the entries say
    // that the function is not available yet.
    void setLoginHook(std::function<void()> hook) { loginHook_ = std::move(hook); }
    void setUsersHook(std::function<void()> hook) { usersHook_ = std::move(hook); }
    // Runs once when the window first shows, before a payroll can be opened:
    // brings the payroll folders up to date and answers whether the program
    // folder and the data root share a file system.
    void setFirstShow(std::function<bool()> firstShow) { firstShow_ = std::move(firstShow); }

    // Status panel 0 (hint), 1 (user) or 2 (payroll).
    QLabel *statusPanel(int index) const;

    QWidget *titlePanel;
    QStackedWidget *faces;
    QWidget *mainPanel;
    QWidget *buttonPanel;
    QLabel *statusLabel; // the first face's status line
    QLabel *payrollNameLabel;
    QMenu *reportsMenu;
    QMenu *reportsPopup;
    // What each command opens; one left empty says that its function is not
    // available yet.
    MainCommandHooks commands;

signals:
    // The window has closed: the program ends after this.
    void closed();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makeTitlePanel();
    QWidget *makeMainPanel();
    QWidget *makeButtonPanel();
    void makeMenus();
    void makeStatusBar();
    QWidget *makeButton(const MainEntry &entry, QWidget *parent);
    void runEntry(const MainEntry &entry);
    void openEntryForm(const MainEntry &entry);
    void selectPayroll(const QString &caption);
    void displayHint(const QString &hint);
    void openWebSite();

    Session &session_;
    DataModule *data_ = nullptr;
    QString fStelsel_;
    QString fGebruiker_;
    QLabel *statusPanels_[3];
    bool shownBefore_ = false;
    std::function<void()> loginHook_;
    std::function<void()> usersHook_;
    std::function<bool()> firstShow_;
};

} // namespace velder
