// "Select Date" (DateSelectDialog): the date from which the summaries run.
// "Summarize" sets dateCancelled false and selectedDate to the picked date;
// "Cancel" sets dateCancelled true; the window's close box changes neither, so
// the callers set selectedDate to bd and dateCancelled false before they open it.
#pragma once

#include <QDialog>

class QDateEdit;

namespace velder {

struct ClockFormValues;

class DateSelectDialog : public QDialog {
public:
    DateSelectDialog(ClockFormValues &values, QWidget *parent = nullptr);

    QDateEdit *selectedDatePicker = nullptr;

private:
    ClockFormValues &values_;
};

} // namespace velder
