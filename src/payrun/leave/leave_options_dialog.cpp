// The summarised leave report's choices.
#include "payrun/leave/leave_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace velder {

LeaveOptionsDialog::LeaveOptionsDialog(Session &session, DataModule &data, QWidget *parent)
    : WorkingDatesDialog(session, data, parent)
{
    setObjectName(QStringLiteral("FormLeaveOptions"));
    setWindowTitle(QStringLiteral("Leave Options"));
    Workgroup = new QComboBox(this);
    Workgroup->setObjectName(QStringLiteral("Workgroup"));
    Workgroup->addItems(workgroupNames(data));
    Workgroup->setCurrentIndex(-1);
    Rows->addRow(QStringLiteral("Workgroup"), Workgroup);
    AllWorkgroups = new QCheckBox(QStringLiteral("Print all Workgroups"), this);
    AllWorkgroups->setObjectName(QStringLiteral("AllWorkgroups"));
    AllDates = new QCheckBox(QStringLiteral("Print for all Dates"), this);
    AllDates->setObjectName(QStringLiteral("AllDates"));
    Boxes->addWidget(AllWorkgroups);
    Boxes->addWidget(AllDates);
}

LeaveOptionsChoice LeaveOptionsDialog::choice() const
{
    return {Workgroup->currentText(), AllWorkgroups->isChecked(), AllDates->isChecked()};
}

} // namespace velder
