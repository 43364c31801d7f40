// Which pay-sheet rows a payment file takes, and what it takes of them.
//
// A row goes into the file of payment method M when its own `Betaalmetode`
// is M exactly, its rounded net pay `NKleing` is 0.01 or more and `Betaal`
// is "Betaal"; every other row is passed over without a word.  The employee
// fields come from the employee master's row of the same number.  A row the
// file cannot pay (no employee record; for a bank transfer an account number
// or branch code that is empty or not digits) stops the file: nobody is paid
// into an empty account.
#pragma once

#include "core/account_roles.h"
#include "platform/money/money.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace velder {

class Table;
class DataModule;
struct Session;

// The payment method of the bank files.
extern const QString BankTransferMethod; // "Bankoorplasing"
// The payment methods of the cards and wallets, which pay onto the card or
// wallet numbered by the employee's `Bankrekeningnr`.
extern const QString SmartCardMethod; // "Smart Card"
extern const QString ProCardMethod;   // "ProCard"
extern const QString EWalletMethod;   // "eWallet"

bool isPaidByMethod(const QString &rowMethod, Money roundedNet, const QString &betaal,
                    const QString &method);

struct PaymentRow {
    qint64 number = 0;          // Nommer
    Money amount;               // RoundCents of NKleing
    QString surnameAndInitials; // Van & voorletters
    QString accountNumber;      // Bankrekeningnr
    QString branchCode;         // Taknommer
    QString reference;          // Verw20, the employee's own statement reference
    QString accountType;        // Tipe rekening
    QString bank;               // Bank
    QString accountHolder;      // AccountHolder
    QString firstNames;         // Volle voorname
    qint64 position = 0;        // the row's place on the pay sheet, from 1
    bool onMaster = false;      // the employee master has his row; else the name is the pay sheet's
    // The pay sheet's deduction amounts, Bedrag1..Bedrag10.
    std::array<Money, DeductionLineCount> deductions;

    // "Employee 7 Smith J", for messages about the row.
    QString who() const;
    // Whom the bank pays: the account holder where the record names one,
    // otherwise the employee's surname and initials.
    QString payeeName() const;
};

// What keeps the row out of a file of `method`, as a phrase ("no branch
// code"); empty when the file can pay it.  Blanks and dashes in a bank
// account or branch code are only how it was typed.
QString whatIsMissing(const PaymentRow &row, const QString &method);

// The rows that cannot be paid, one line each ("Employee 12 Dube T: no
// account number"), under a heading that says no file was written; empty
// when every row can be paid.
QString unpayableRowsText(const QList<PaymentRow> &rows, const QString &method);

// The rows of the pay sheet (the data module's paySheet, in its current
// order) that pass IsPaidByMethod; the pay sheet is left on its first row.
QList<PaymentRow> paymentRows(Session &session, DataModule &data, const QString &method);

// Calls `read` with each row and its employee's master record, for the fields
// a file takes beyond those of PaymentRow; rows without a record are skipped.
void readMasterRecords(Session &session, DataModule &data, const QList<PaymentRow> &rows,
                       const std::function<void(const PaymentRow &, Table &)> &read);

// The number of rows on the pay sheet, paid or not.
qint64 paySheetRowCount(DataModule &data);

// The pay sheet's current row, whatever its method; the sheet stays on it.
PaymentRow currentPaymentRow(Session &session, DataModule &data);

// What the files take of the open payroll's company record.
struct CompanyBank {
    QString name;          // FirmaNaam
    QString accountNumber; // Bankrek
    QString branchCode;    // Banktak
};

CompanyBank companyBank(DataModule &data);

// Raises Error naming the company record when its account number, which the
// file debits, is empty, not digits or has more digits than `width`.
void checkCompanyAccountNumber(const CompanyBank &company, int width);
// The same for its branch code, which the contra record also names.
void checkCompanyBranchCode(const CompanyBank &company, int width);

// A bank account or branch code without the blanks and dashes it was typed with.
QString bankNumberDigits(const QString &number);

} // namespace velder
