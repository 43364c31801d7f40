// Posting a reconciled return (`ReconPostDialog`'s "Post"): when the
// reconciliation's figures agree within 10.00, four rows (UIF, SDL, ETI,
// PAYE) of coded and certified amounts go into the program folder's
// "Recon_Detail" for the payroll, in one transaction.
#pragma once

#include "returns/recon/reconciliation.h"

#include <QDateTime>
#include <QString>

namespace velder {

struct Session;

inline const QString ReconDetailTable = QStringLiteral("Recon_Detail");

struct ReconPosting {
    int finYear = 0;
    QString returnName; // "AUG" or "FEB"; empty: none chosen
    QString payroll;
    QDateTime stamp;
};

// Posts or tells why not; gives whether it posted.  The figures count as
// their boxes show them, to the cent.
bool postReconciliation(Session &session, const ReconFigures &figures, const ReconPosting &posting);

} // namespace velder
