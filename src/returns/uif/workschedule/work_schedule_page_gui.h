// The page "Workschedule" of the journal dialog's "WVF / UIF": the
// employees, the schedule lines of the current employee and the month map,
// all read-only, with "PRINT WORKSCHEDULE" and "ANNUAL UI19PER WORKER";
// "PRINT WORKSCHEDULE 2" lies on the page's hidden bottom panel.  Each
// command has the month map repaired, asks for its options and, when
// "Print" was accepted, runs its member over the year and previews its
// document, even when no employee of the range has a line.
#pragma once

#include "returns/uif/ui19/ui19_schedule_page_gui.h"

class QPushButton;

namespace velder {

struct WorkScheduleCommand;

class WorkSchedulePage : public Ui19SchedulePage {
public:
    WorkSchedulePage(Session &session, DataModule &data, const bool &moreThanOneMonth,
                     QWidget *parent);

    void printSchedule();        // "PRINT WORKSCHEDULE"
    void printAnnualPerWorker(); // "ANNUAL UI19PER WORKER"
    void printSchedule2();       // "PRINT WORKSCHEDULE 2", on the hidden panel
    // Bound to no control: the work schedule of the last run for every
    // employee, each in a preview of its own.
    void previewEverySchedule();

    QPushButton *printScheduleButton = nullptr;
    QPushButton *annualPerWorkerButton = nullptr;
    QWidget *bottomPanel = nullptr; // hidden
    QPushButton *printSchedule2Button = nullptr;
    QProgressBar *monthsBar = nullptr;
    QProgressBar *employeesBar = nullptr;

private:
    void print(const WorkScheduleCommand &command);
};

} // namespace velder
