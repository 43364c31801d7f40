// `AttendanceRegistersDialog` "Bywoningsregisters": the blank attendance registers to print
// (printed_registers.h) and "Period", the register of any run of dates as a
// workbook (period_register_workbook.h).  Opened modally from the main
// window and from the pay sheet; it opens what it reads and leaves every view
// of the data module as it found it.  "Begindag.ini" is written by "Done"
// alone.
#pragma once

#include "attendance/clock_text.h"
#include "attendance/reports/printed_registers.h"
#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velder {

class DocumentOpener;
class DataModule;
struct Session;

class AttendanceRegistersDialog : public QDialog {
    Q_OBJECT
public:
    // `preview` shows a register; the program's preview when empty.  Dates
    // are written in the short date format of `formats`.
    AttendanceRegistersDialog(Session &session, DataModule &data, DocumentOpener &opener,
                              ReportPreview preview = {}, QWidget *parent = nullptr,
                              const SystemFormats &formats = SystemFormats::of());

    QList<QLineEdit *> dayEdits; // "Day 1" .. "Day 7"
    QDateEdit *dateFrom;
    QDateEdit *dateTo;
    QCheckBox *alternativeDates;
    QRadioButton *everyoneOption;
    QRadioButton *workgroupOption;
    QRadioButton *groupOption;
    QComboBox *workgroupList; // the company record's BWspan
    QLineEdit *groupEdit;
    QPushButton *weeklyButton;
    QPushButton *twoWeeklyButton;
    QPushButton *monthlyButton;
    QPushButton *periodButton;
    QLineEdit *timeWorkedEdit;
    QLineEdit *timeOffEdit;
    QPushButton *nameListButton;
    QPushButton *withCommentsButton;
    QPushButton *doneButton;

private:
    QWidget *buildDays();
    QWidget *buildDates();
    QWidget *buildOptions();
    QWidget *buildRegisterButtons();
    QWidget *buildNameListButtons();
    void showSettings(const PrintedRegisterSettings &settings);
    PrintedRegisterSettings typedSettings() const;
    RegisterWindowState state() const;
    // The workgroup chosen in the list, into the company record.
    void postWorkgroup();
    void print(RegisterFamily family);
    void writePeriod();
    void saveAndClose();

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    ReportPreview preview_;
    SystemFormats formats_;
    ScopedOpen company_;
    ScopedOpen workgroups_;
    ScopedOpen paySheet_;
    ScopedOpen periods_;
    FieldEditors companyFields_;
};

// "Attendance Registers" and the pay sheet's "Bywoningsregister uitdrukke vir invul".
void runAttendanceRegisters(Session &session, DataModule &data, DocumentOpener &opener,
                            QWidget *parent);

} // namespace velder
