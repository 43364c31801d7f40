// The page "UI19 Monthly Report" of the journal dialog's "WVF / UIF": the
// employees, the schedule lines of the current employee and the month map,
// all read-only, and the three monthly UI-19 print commands.  Each command
// has the month map repaired, asks for its options and, when "Print" was
// accepted, runs its member, checks the month and previews its form.
#pragma once

#include "returns/uif/ui19/ui19_schedule_page_gui.h"

class QPushButton;

namespace velder {

struct Ui19Command;

class Ui19MonthlyPage : public Ui19SchedulePage {
public:
    Ui19MonthlyPage(Session &session, DataModule &data, const bool &moreThanOneMonth,
                    QWidget *parent);

    void printAllWorkersPortrait();
    void printOneWorkerLandscape();
    void printAllWorkersLandscape();

    QPushButton *allWorkersPortraitButton = nullptr;
    QPushButton *oneWorkerLandscapeButton = nullptr;
    QPushButton *allWorkersLandscapeButton = nullptr;
    QProgressBar *employeesBar = nullptr;

private:
    void print(const Ui19Command &command);
};

} // namespace velder
