// `LeaveOptionsDialog`: the dates (the company record's `BPerDatum`,
// `EPerDatum`), the work group and the two switches of "Summarised leave
// totals".  OK stores the dates and closes with Accepted; choice() is what
// the leave file prints.
#pragma once

#include "payrun/leave/leave_choices_gui.h"
#include "payrun/leave/leave_report_commands.h"

class QCheckBox;
class QComboBox;

namespace velder {

class LeaveOptionsDialog : public WorkingDatesDialog {
    Q_OBJECT
public:
    LeaveOptionsDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    LeaveOptionsChoice choice() const;

    QComboBox *workgroup;
    QCheckBox *allWorkgroups;
    QCheckBox *allDates;
};

} // namespace velder
