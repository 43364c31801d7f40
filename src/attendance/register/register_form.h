// The attendance register `RegisterForm` "Bywoningsregister": the current
// period as a caption and a strip, both read again whenever the window is
// active again, the week template, the current period's days, the register
// rows of each pay-sheet line with their split worked out as they are shown,
// and the steps of register_steps.h behind its buttons.  The line chosen in
// the top grid of "Verlof" or "Register" is the employee whose rows the grid
// below shows and takes.  A carry into the pay sheets reads the week template
// when it runs, and is refused, writing nothing, once another computer moved
// the period after the caption showed it (the caption then shows the new one)
// or, as the carry itself finds, where the register holds days of another
// period.  Closed however (Voltooi, Escape, the close box), the window stores
// what its grids hold first, and stays open with the typing shown where that
// is refused.  Opened modally from the pay sheet and from the main window.
#pragma once

#include "attendance/register/register_steps.h"
#include "core/scoped_open.h"

#include <QDialog>
#include <QVariant>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velder {

class GridModel;
class NavigatorWidget;
class RecordGridWidget;
struct Session;
class DataModule;
class Table;

class RegisterForm : public QDialog {
public:
    RegisterForm(Session &session, DataModule &data, QWidget *parent = nullptr);
    ~RegisterForm() override;

    QLabel *periodPanel;
    QTabWidget *tabPages;
    // "Verlof"
    RecordGridWidget *leaveLinesGrid;
    QPushButton *spoedButton;
    QPushButton *resetButton;
    NavigatorWidget *leaveNavigator;
    QTableView *leaveGrid;
    // "Register"
    RecordGridWidget *registerLinesGrid;
    QPushButton *skepButton;
    QPushButton *registerButton;
    QPushButton *draOorButton;
    NavigatorWidget *registerNavigator;
    QTableView *registerGrid;
    // "Periode Opstelling"
    QTableView *periodGrid;
    QPushButton *voerInButton;
    // "Week Opstelling"
    QTableView *weekGrid;
    QLineEdit *urePerDagEdit;
    QCheckBox *omskakelBox;
    // "Hulp"
    QPlainTextEdit *helpText;
    QPushButton *voltooiButton;

    Table &week() { return *week_; }
    Table &periodSetup() { return *setup_; }
    Table &entries() { return *entries_; }

    // However the window is left; not before what its grids hold is stored.
    void done(int result) override;

protected:
    bool event(QEvent *event) override;

private:
    QWidget *buildLeavePage();
    QWidget *buildRegisterPage();
    QWidget *buildPeriodPage();
    QWidget *buildWeekPage();
    QTableView *gridOver(GridModel *model);
    // A grid of the pay-sheet lines whose row chosen is the employee shown.
    RecordGridWidget *linesGridOver(GridModel *model);
    // What the rows' grids hold stored first; refused, he stays.
    void chooseEmployee(int row);
    // Both grids of the lines on the pay sheet's record.
    void showChosenEmployee();
    void addCalculatedFields();
    void loadHelp();
    // The caption of the current period, the pay sheets' stamp read first.
    std::optional<RegisterPeriod> showCurrentPeriod();
    // Raises, naming the period now current and showing it, where the period
    // was moved since the caption showed it; `step` is the carry's caption.
    void requireCarryIntoPeriodShown(const QString &step);
    // The week template's worked weekdays as stored now.
    WorkedWeekdays storedWorkedWeekdays();
    bool confirmed(const QStringList &questions);
    // The second asking's prefix before a wipe.
    QString lastWarning() const;
    // Posts what the grids hold, runs `step` and shows every grid afresh.
    void run(const std::function<void()> &step);
    const RegisterRowsDays &shownRowsDays();

    Session &session_;
    DataModule &data_;
    std::unique_ptr<Table> week_;
    WorkedWeekdays workedWeekdays_{}; // of the week template, read again after each step
    QVariant periodStamp_;            // the pay sheets' stamp as the caption was read
    // The days the grid shows each employee's rows in, read when it first
    // needs them and again after each step and each row the clerk posts.
    std::optional<RegisterRowsDays> shownRowsDays_;
    bool stepRunning_ = false; // run() is running a step
    std::unique_ptr<Table> setup_;
    std::unique_ptr<Table> entries_;
    std::unique_ptr<ScopedOpen> paySheetOpen_;
    std::unique_ptr<ScopedOpen> companyOpen_; // for the period strip
    GridModel *leaveLines_;
    GridModel *leave_;
    GridModel *registerLines_;
    GridModel *register_;
    GridModel *period_;
    GridModel *weekModel_;
};

void runRegisterForm(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
