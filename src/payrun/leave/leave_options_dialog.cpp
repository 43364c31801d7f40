// The summarised leave report's choices.
#include "payrun/leave/leave_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace velder {

// The base constructor runs first and must have made `rowsLayout` and `boxes`, which the rows
// added here extend.
LeaveOptionsDialog::LeaveOptionsDialog(Session &session, DataModule &data, QWidget *parent)
    : WorkingDatesDialog(session, data, parent)
{
    setObjectName(QStringLiteral("FormLeaveOptions"));
    setWindowTitle(QStringLiteral("Leave Options"));
    workgroup = new QComboBox(this);
    workgroup->setObjectName(QStringLiteral("Workgroup"));
    workgroup->addItems(workgroupNames(data));
    // No workgroup is preselected; until one is picked, choice() returns an empty name.
    workgroup->setCurrentIndex(-1);
    rowsLayout->addRow(QStringLiteral("Workgroup"), workgroup);
    allWorkgroups = new QCheckBox(QStringLiteral("Print all Workgroups"), this);
    allWorkgroups->setObjectName(QStringLiteral("AllWorkgroups"));
    allDates = new QCheckBox(QStringLiteral("Print for all Dates"), this);
    allDates->setObjectName(QStringLiteral("AllDates"));
    boxes->addWidget(allWorkgroups);
    boxes->addWidget(allDates);
}

// Reads the widgets as they stand at the call. The dates are not part of the result, and
// printSummarisedLeave() ignores the workgroup when `allWorkgroups` is set.
LeaveOptionsChoice LeaveOptionsDialog::choice() const
{
    return {workgroup->currentText(), allWorkgroups->isChecked(), allDates->isChecked()};
}

} // namespace velder
