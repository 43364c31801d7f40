// The smart card export and its wallet setup.
#include "payslips/bankfiles/cards/smart_card_file.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/bankfiles/field_formatters.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

// Turns payment rows into smart card lines and copies one employee's wallet choices to the others.
// For the export, the lines callback loads the card holders of the batch and smartCardLines writes
// out each row. Both jobs rest on one numbering: entry k of a holder's wallets is the master field
// Verw(11 + k) and belongs to entry k of the row's deductions. A name's position in this array is
// the wallet number written to the file, so reordering it changes the output.
const std::array<QString, 9> WalletNames{
    QStringLiteral("Primary Wallet"),   QStringLiteral("Fuel Wallet"),
    QStringLiteral("Transport Wallet"), QStringLiteral("Hotel Wallet"),
    QStringLiteral("Canteen Wallet"),   QStringLiteral("Savings Wallet"),
    QStringLiteral("Water Wallet"),     QStringLiteral("Electricity Wallet"),
    QStringLiteral("Pension Wallet")};

// Tests only the ending, with case, so it accepts more than WalletNames holds: "Bonus Wallet"
// passes here and then gets number "0" from kryWalletnr.
bool isWallet(const QString &field)
{
    return field.endsWith(QStringLiteral("Wallet"));
}

QString kryWalletnr(const QString &wallet)
{
    const auto found = std::find(WalletNames.begin(), WalletNames.end(), wallet);
    // The distance from the start of the array is the number: "Hotel Wallet" is the fourth name
    // and gives "3".
    return found == WalletNames.end() ? QStringLiteral("0")
                                      : QString::number(found - WalletNames.begin());
}

QString shortestAmountText(Money amount)
{
    QString text = amountText(amount);
    // The decimal point stops the loop, so "100.00" shrinks to "100." and not to "1"; the point
    // itself is removed afterwards.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QStringList smartCardLines(const PaymentRow &row, const CardHolder &holder, bool &changed)
{
    const QString person =
        QStringList{csvText(holder.firstNames, changed), csvText(holder.surname, changed),
                    csvText(row.accountNumber, changed)}
            .join(u',');
    const auto line = [&](Money amount, const QString &wallet) {
        return QStringLiteral("%1,%2,%3,%4")
            .arg(row.number)
            .arg(shortestAmountText(amount), person, wallet);
    };
    QStringList lines;
    // With "Fuel Wallet" in Verw11, a first deduction of 200.00 and net pay of 1500.00, employee 7
    // gets a line starting "7,200," and ending in ",1", then one starting "7,1500," and ending in
    // ",0". The row must have a deduction for each wallet entry, as k indexes both.
    for (std::size_t k = 0; k < holder.wallets.size(); ++k)
        if (isWallet(holder.wallets[k]))
            lines.append(line(row.deductions[k], kryWalletnr(holder.wallets[k])));
    lines.append(line(row.amount, QStringLiteral("0")));
    return lines;
}

std::optional<PaymentBatch> writeSmartCardFile(Session &session, DataModule &data,
                                               const QString &fileName)
{
    QStringList changed;
    PaymentFile file;
    file.question = QStringLiteral("Create Smart Card export file?");
    file.requireBoxes(!fileName.trimmed().isEmpty(), emptyFileNameText(), {});
    file.method = SmartCardMethod;
    file.path = pathInPayroll(session, fileName + QStringLiteral(".csv"));
    file.lines = [&](const PaymentBatch &batch) {
        const std::map<qint64, CardHolder> holders = cardHolders(session, data, batch.rows);
        QStringList lines;
        for (const PaymentRow &row : batch.rows) {
            // The flag starts afresh for each row, so an employee is listed at most once per row,
            // however many of his fields were changed.
            bool lost = false;
            lines += smartCardLines(row, holders.at(row.number), lost);
            if (lost)
                changed.append(row.who());
        }
        return lines;
    };
    file.successMessage = fileCreatedText(session.english, file.path);
    return writeCsvPaymentFile(session, data, file, changed);
}

bool transferWalletSetup(Session &session, DataModule &data)
{
    if (askDefaultNo(session.prompt,
                     QStringLiteral("Transfer the current wallet setup to all employees?"),
                     QuestionKind::Warning) != Answer::Yes)
        return false;
    const PaymentRow current = currentPaymentRow(session, data);
    // Holds only the fields that name a wallet. If Verw11 is "Fuel Wallet" and Verw12 is some
    // other reference, just Verw11 is stored, and the other employees keep their own Verw12.
    std::map<QString, QString> setup;
    readMasterRecords(session, data, {current}, [&setup](const PaymentRow &, Table &master) {
        const CardHolder holder = cardHolderOf(master);
        for (std::size_t k = 0; k < holder.wallets.size(); ++k)
            if (isWallet(holder.wallets[k]))
                setup[QStringLiteral("Verw%1").arg(11 + k)] = holder.wallets[k];
    });
    QList<PaymentRow> everyone;
    {
        // The numbers are gathered before the transaction starts. Only the row's number is filled
        // in, and the sheet is put back on its first row before the scope ends.
        ScopedOpen open(data.paySheet);
        for (data.paySheet.first(); !data.paySheet.eof(); data.paySheet.next()) {
            PaymentRow row;
            row.number = data.paySheet.field("Nommer").asInteger();
            everyone.append(row);
        }
        data.paySheet.first();
    }
    Transaction transaction(session.databases);
    readMasterRecords(session, data, everyone, [&setup](const PaymentRow &, Table &master) {
        master.edit();
        for (const auto &[field, wallet] : setup)
            master.field(field).setString(wallet);
        master.post();
    });
    // Reached only after the whole run of records has been posted; an exception on the way skips
    // it, so a partly copied setup isn't committed.
    transaction.commit();
    return true;
}

} // namespace velder
