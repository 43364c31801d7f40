// The payroll of the next tax year, made from the open payroll at the year end.
//
// The new payroll is built in a hidden folder of the data root and renamed
// into place only when all of it stands.  It gets every payroll table; the
// open payroll's optional tables and settings files when it has them; its
// fixed tables (employees, pay sheets, accounts, debt balances, leave, users
// and the rest) rows and all; and the data root's templates of the posted pay
// sheets, the periods, the payment history, the debt transactions and the
// costing allocation (made from their registered shape where the data root
// keeps no template of them).  Then the piecework bundles, posted pay sheets, payment
// history and costing allocation are emptied, the periods become the one
// first period, the company record is at period 1 in that period's tax year
// (`Belastingjaar`, by its last day), the certificates' tax period is that
// year's, and the debt transactions are carried over.  The open payroll is
// only read.
#pragma once

#include "core/copy_file_blocks.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace velder {

class DataModule;
struct Session;

// The dates of the new payroll's first pay period, and the pay sheets'
// stamp (pay_sheet_stamp.h) as they were read.
struct FirstPeriod {
    QDate begin;
    QDate end;
    QVariant stamp;
};

// Refuses a new name that cannot become a folder of the data root.
inline const QString InvalidNewName = QStringLiteral("The name of the new company is invalid");

// Makes the data root's payroll `name` for the next tax year from the open
// payroll.  A table or file that is not there to be carried is told to
// `errorList` by its full path and left out.  The data module's views that
// the resets use are pointed at the open payroll again afterwards, its
// company table open there.  Raises velder::Error when the payroll cannot be
// made, leaving nothing behind.
void buildNewTaxYear(Session &session, DataModule &data, const QString &name,
                     const FirstPeriod &period, const CopyVariant::LineSink &errorList);

} // namespace velder
