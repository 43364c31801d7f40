// The prints of one pay account on the pay sheet's "Rekening uitdrukke" page:
// the details of a debt account (each holder's balance and transactions) as
// a report or, for the text formats, as "RSTAAT.TXT" sent to a printer port;
// and the account's summary over the current period's pay sheets, with each
// employee's reference number for a deduction account.
#pragma once

#include "platform/money/money.h"
#include "platform/report/report.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class PrinterPorts;
class DataModule;
struct Session;

inline const QString NoAccountChosen = QStringLiteral("First select an account");
inline constexpr char16_t AccountTextFile[] = u"RSTAAT.TXT";

struct ChosenAccount {
    int number = 0;
    QString name;
};

// The account whose description is `name`, with the accounts `accounts` moved
// to it; "First select an account" when the name is empty or no account's.
ChosenAccount chooseAccount(DataModule &data, const QString &name);

// Whether the company's payslip format (`Koevert`) prints as text.
bool printsAccountAsText(DataModule &data);

// FR_RekDrukDet (every holder of the account, a group each with his sums) or
// FR_RekDrukDet2 (the one holder `employee`).
Report accountDetailsReport(DataModule &data, const ChosenAccount &account,
                            std::optional<int> employee = std::nullopt);

// The lines of "RSTAAT.TXT": every pay-sheet row in number order, or only the
// pay sheet's current employee.  An employee without a balance row in the
// account is left out.
QStringList accountTextLines(DataModule &data, const ChosenAccount &account, bool english,
                             bool allEmployees);

// The text path: the port questions, "Print all ?", then "RSTAAT.TXT" written
// whole into the payroll folder and sent to the port.  No to both ports says
// so and writes nothing.
void printAccountText(Session &session, DataModule &data, PrinterPorts &ports,
                      const ChosenAccount &account);

// One row per pay-sheet row, in number order (CDS_DrukRekOps): accounts 1..10
// take `Bedr`n without a reference, 11..20 `Bedrag`(n - 10) with the
// employee's `Verw`n; another number gives none.
struct AccountSummaryRow {
    int number = 0;
    Money amount;
    QString reference;
};
QList<AccountSummaryRow> accountSummaryRows(DataModule &data, int account);

// FR_DrukrekOps: the rows of the pay sheets in the report selection.
Report accountSummaryPrint(DataModule &data, const ChosenAccount &account,
                           const QList<AccountSummaryRow> &rows);

} // namespace velder
