// The consolidation's dates and employees.
#include "payrun/leave/consolidate_options_dialog.h"

#include <QComboBox>
#include <QFormLayout>

namespace velder {

// Extends the working-dates dialog with two employee lookups, added to the layout and company
// editors that the base constructor has already set up. Both use one list, fetched once, and are
// tied to the company fields BKlok and EKlok.
ConsolidateOptionsDialog::ConsolidateOptionsDialog(Session &session, DataModule &data,
                                                   QWidget *parent)
    : WorkingDatesDialog(session, data, parent)
{
    setObjectName(QStringLiteral("FormConsolidateOptions"));
    setWindowTitle(QStringLiteral("Consolidate"));
    const QList<FieldEditors::LookupItem> employees = paySheetEmployeeItems(data);
    fromEmployee = company_.lookupList(QStringLiteral("BKlok"), employees, this);
    toEmployee = company_.lookupList(QStringLiteral("EKlok"), employees, this);
    rowsLayout->addRow(QStringLiteral("From Empolyee"), fromEmployee);
    rowsLayout->addRow(QStringLiteral("To Employee"), toEmployee);
}

} // namespace velder
