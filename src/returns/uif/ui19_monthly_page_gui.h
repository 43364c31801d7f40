// The page "UI19 Monthly Report" of the journal dialog's "WVF / UIF": the
// employees, the schedule lines of the current employee and the month map,
// all read-only, and the three monthly UI-19 print commands.  Each command
// has the month map repaired, asks for its options and, when "Print" was
// accepted, runs its member, checks the month and previews its form.
#pragma once

#include "returns/uif/ui19_schedule_page_gui.h"

class QPushButton;

namespace velder {

struct Ui19Command;

class Ui19MonthlyPage : public Ui19SchedulePage {
public:
    Ui19MonthlyPage(Session &session, DataModule &data, const bool &moreThanOneMonth,
                    QWidget *parent);

    void BitBtn50Click();
    void BitBtn39Click();
    void BitBtn18Click();

    RecordGridWidget *DBGrid14 = nullptr; // the employees
    QTableView *DBGrid15 = nullptr;       // the current employee's schedule lines
    QTableView *DBGrid16 = nullptr;       // the month map
    QPushButton *BitBtn50 = nullptr;
    QPushButton *BitBtn39 = nullptr;
    QPushButton *BitBtn18 = nullptr;
    QProgressBar *ProgressBar6 = nullptr;

private:
    void print(const Ui19Command &command);
};

} // namespace velder
