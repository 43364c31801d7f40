// The reconciliation form's three checks of the data it reconciles: the
// month map's period sequence, history rows without a period and history
// rows of coded accounts without a SARS code.  None changes anything.
#pragma once

#include <QStringList>

namespace velder {

class Table;
struct Session;

// A check's outcome: either a message (all is well) or the lines of the
// result panel.
struct ReconCheck {
    QString message;
    QStringList panel;

    bool operator==(const ReconCheck &) const = default;
};

// "Check Period Sequence": each complete month must not end before it
// starts and must start one after the previous complete month's end.
ReconCheck checkPeriodSequence(Table &monthMap);
// "Missing Periods in History".
ReconCheck checkMissingPeriods(Session &session);
// "Accounts not Coded": accounts 1 to 12 and 21.
ReconCheck checkUncodedAccounts(Session &session);

} // namespace velder
