// One account's prints.  The debt rows are read with bound queries, so the
// views the debt dialog shows beside the print stay where they are.
#include "payslips/reports/account_prints.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payslips/print/print_options.h"
#include "payslips/print/print_port_choice.h"
#include "payslips/print/print_selection.h"
#include "payslips/print/text_line_pieces.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/money/rounding.h"
#include "platform/printport/printer_ports.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <algorithm>

namespace velder {

namespace {

struct DebtTransaction {
    QDate date;
    QString reference, details;
    Money debit, credit;
};

struct Holder {
    int employee = 0;
    QString name;
    Money balance;
    QList<DebtTransaction> transactions;
};

Money storedMoney(const Query &query, const char *column)
{
    return Money::fromUnits(query.value(QString::fromLatin1(column)).toLongLong());
}

Query payrollQuery(DataModule &data, const QString &sql)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.paySheet.databaseFolder());
    query.setSql(sql);
    return query;
}

// The account's balance rows in employee order, or the one of `employee`.
QList<Holder> holders(DataModule &data, int account, std::optional<int> employee)
{
    Query rows = payrollQuery(
        data, QStringLiteral("SELECT s.Klok, s.Balans, a.\"Van & voorletters\" AS Name "
                             "FROM {db}.SKULD1 s LEFT JOIN {db}.AANSTEL a ON a.Nommer = s.Klok "
                             "WHERE s.Rekening = :account %1 ORDER BY s.Klok, s.rowid")
                  .arg(employee ? QStringLiteral("AND s.Klok = :employee") : QString()));
    rows.bind(QStringLiteral("account"), account);
    if (employee)
        rows.bind(QStringLiteral("employee"), *employee);
    rows.open();
    QList<Holder> result;
    for (rows.first(); !rows.eof(); rows.next())
        result.append({rows.value(QStringLiteral("Klok")).toInt(),
                       rows.value(QStringLiteral("Name")).toString(),
                       storedMoney(rows, "Balans"),
                       {}});
    Query transactions = payrollQuery(
        data, QStringLiteral("SELECT Datum, Verw, Besonderhede, Debiet, Krediet FROM {db}.SKULD2 "
                             "WHERE Rekening = :account AND Klok = :employee "
                             "ORDER BY Datum, rowid"));
    for (Holder &holder : result) {
        transactions.bind(QStringLiteral("account"), account);
        transactions.bind(QStringLiteral("employee"), holder.employee);
        transactions.open();
        for (transactions.first(); !transactions.eof(); transactions.next())
            holder.transactions.append(
                {transactions.value(QStringLiteral("Datum")).toDate(),
                 transactions.value(QStringLiteral("Verw")).toString(),
                 transactions.value(QStringLiteral("Besonderhede")).toString(),
                 storedMoney(transactions, "Debiet"), storedMoney(transactions, "Krediet")});
    }
    return result;
}

QStringList columnCaptions(const ReportDefinition &definition)
{
    QStringList captions;
    for (const ReportColumn &column : definition.columns)
        captions.append(column.caption);
    return captions;
}

QString detailsDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

struct CompanyLines {
    QString name, from, to;
};

CompanyLines companyLines(DataModule &data)
{
    Table &company = data.company;
    company.first();
    return {company.field("FirmaNaam").asString(), detailsDate(company.field("BPerDatum").asDate()),
            detailsDate(company.field("EPerDatum").asDate())};
}

// The header line of an employee in "RSTAAT.TXT".
QString holderLine(int number, const QString &name, Money balance, bool english, bool padded)
{
    const QString label = english ? QStringLiteral("Balance : ") : QStringLiteral("Balans : ");
    const QString numberText = cutTo(QString::number(number), 5);
    const QString nameText = cutTo(name, 40);
    return (padded ? filledTo(numberText, 5) + u' ' + filledTo(nameText, 40)
                   : numberText + u' ' + nameText) +
           label + fixedAmount(balance, 12);
}

struct PaySheetPerson {
    int number = 0;
    QString name;
};

QList<PaySheetPerson> paySheetPeople(DataModule &data, bool allEmployees)
{
    if (!allEmployees) {
        Table &paySheet = data.paySheet;
        if (!paySheet.isActive() || paySheet.isEmpty())
            return {};
        return {{int(paySheet.field("Nommer").asInteger()), paySheet.field("Naam").asString()}};
    }
    Query rows = payrollQuery(data, QStringLiteral("SELECT Nommer, Naam FROM {db}.BSTAAT "
                                                   "ORDER BY Nommer"));
    rows.open();
    QList<PaySheetPerson> people;
    for (rows.first(); !rows.eof(); rows.next())
        people.append({rows.value(QStringLiteral("Nommer")).toInt(),
                       rows.value(QStringLiteral("Naam")).toString()});
    return people;
}

} // namespace

ChosenAccount chooseAccount(DataModule &data, const QString &name)
{
    Table &accounts = data.accounts;
    if (name.isEmpty() || !accounts.locate({QStringLiteral("Beskrywing")}, {name}))
        throw Error(NoAccountChosen);
    return {int(accounts.field("No").asInteger()), name};
}

bool printsAccountAsText(DataModule &data)
{
    Table &company = data.company;
    company.first();
    const QString format = company.field("Koevert").asString();
    return format == u"A5 Teksstaat" || format.toUpper() == u"URB FORMAAT";
}

Report accountDetailsReport(DataModule &data, const ChosenAccount &account,
                            std::optional<int> employee)
{
    const CompanyLines company = companyLines(data);
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral("Account Details - ") + account.name;
    definition.subtitle = company.name;
    if (employee)
        definition.titleLines = {
            {QStringLiteral("Period : %1 -- %2").arg(company.from, company.to), {}}};
    definition.columns = {{QStringLiteral("Date"), 28, Qt::AlignLeft},
                          {QStringLiteral("Reference"), 30, Qt::AlignLeft},
                          {QStringLiteral("Detail"), 72, Qt::AlignLeft},
                          {QStringLiteral("Debit"), 30, Qt::AlignRight},
                          {QStringLiteral("Credit"), 30, Qt::AlignRight}};
    definition.pageFooter = QStringLiteral("Page: %1");
    definition.printedFooter = QStringLiteral("Printed: %1, %2");
    for (const Holder &holder : holders(data, account.number, employee)) {
        report.groupCaptions.insert(int(report.rows.size()), columnCaptions(definition));
        report.rows.append({QString::number(holder.employee), holder.name,
                            QStringLiteral("Balans : ") + centsText(holder.balance)});
        Money debits, credits;
        for (const DebtTransaction &transaction : holder.transactions) {
            report.rows.append({detailsDate(transaction.date), transaction.reference,
                                transaction.details, centsText(transaction.debit),
                                centsText(transaction.credit)});
            debits += transaction.debit;
            credits += transaction.credit;
        }
        report.groupTotals.insert(int(report.rows.size()) - 1,
                                  {{}, {}, {}, centsText(debits), centsText(credits)});
    }
    return report;
}

QStringList accountTextLines(DataModule &data, const ChosenAccount &account, bool english,
                             bool allEmployees)
{
    const QList<Holder> all = holders(data, account.number, std::nullopt);
    QHash<int, const Holder *> byEmployee;
    for (const Holder &holder : all)
        byEmployee.insert(holder.employee, &holder);
    QStringList lines{cutTo(companyLines(data).name, 100), QStringLiteral("."),
                      cutTo(account.name, 100), QStringLiteral("."), QStringLiteral(".")};
    for (const PaySheetPerson &person : paySheetPeople(data, allEmployees)) {
        const Holder *holder = byEmployee.value(person.number);
        if (!holder)
            continue;
        lines.append(
            holderLine(person.number, person.name, holder->balance, english, allEmployees));
        lines.append(english ? QStringLiteral("Date      Reference      Description          "
                                              "        Debit    Credit ")
                             : QStringLiteral("Datum     Verwysing      Besonderhede         "
                                              "        Debiet   Krediet"));
        for (const DebtTransaction &transaction : holder->transactions)
            lines.append(filledTo(cutTo(detailsDate(transaction.date), 10), 10) +
                         filledTo(cutTo(transaction.reference, 15), 15) +
                         filledTo(cutTo(transaction.details, 25), 25) +
                         fixedAmount(transaction.debit, 10) + fixedAmount(transaction.credit, 10));
        lines.append({QStringLiteral("."), QStringLiteral(".")});
    }
    return lines;
}

void printAccountText(Session &session, DataModule &data, PrinterPorts &ports,
                      const ChosenAccount &account)
{
    const std::optional<QString> port = askPrintPort(session.prompt, session.english);
    if (!port)
        throw Error(pick(session.english,
                         QStringLiteral("Daar word slegs voorsiening gemaak vir LPT1 en LPT2"),
                         QStringLiteral("Only LPT1 and LPT2 can be used for printing")));
    const bool all = session.prompt.ask(pick(session.english, QStringLiteral("Druk almal ?"),
                                             QStringLiteral("Print all ?")),
                                        QuestionKind::Confirmation, Buttons::YesNo) == Answer::Yes;
    const QString path = QDir(session.payrollFolder).filePath(QString::fromUtf16(AccountTextFile));
    writeAnsiLines(path, accountTextLines(data, account, session.english, all));
    ports.printFile(*port, path);
}

QList<AccountSummaryRow> accountSummaryRows(DataModule &data, int account)
{
    if (account < 1 || account > AccountCount)
        return {};
    const bool deduction = account > AccountRole::LastEarning;
    const PaySheetLineFields &lines = paySheetLineFields();
    const QString amountField = deduction ? lines.Bedrag[account - AccountRole::LastEarning - 1]
                                          : lines.lineAmounts[account - 1];
    QHash<qint64, QString> references;
    if (deduction) {
        Query master = payrollQuery(
            data,
            QStringLiteral("SELECT Nommer, Verw%1 AS Reference FROM {db}.AANSTEL").arg(account));
        master.open();
        for (master.first(); !master.eof(); master.next())
            references.insert(master.value(QStringLiteral("Nommer")).toLongLong(),
                              master.value(QStringLiteral("Reference")).toString());
    }
    Table &paySheet = data.paySheet;
    const int shown = paySheet.recNo();
    QList<AccountSummaryRow> rows;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const qint64 number = paySheet.field("Nommer").asInteger();
        rows.append({int(number), paySheet.field(amountField).asMoney(), references.value(number)});
    }
    std::sort(rows.begin(), rows.end(), [](const AccountSummaryRow &a, const AccountSummaryRow &b) {
        return a.number < b.number;
    });
    if (shown >= 0)
        paySheet.setRecNo(shown);
    return rows;
}

Report accountSummaryPrint(DataModule &data, const ChosenAccount &account,
                           const QList<AccountSummaryRow> &rows)
{
    const CompanyLines company = companyLines(data);
    QHash<int, const AccountSummaryRow *> byEmployee;
    for (const AccountSummaryRow &row : rows)
        byEmployee.insert(row.number, &row);
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = QStringLiteral(" Account Report") + account.name;
    definition.titleLines = {
        {QStringLiteral("Period: %1 to %2").arg(company.from, company.to), {}}};
    definition.columns = {{QStringLiteral("No"), 20, Qt::AlignLeft},
                          {QStringLiteral("Name"), 70, Qt::AlignLeft},
                          {QStringLiteral("Reference Number"), 60, Qt::AlignLeft},
                          {QStringLiteral("Amount"), 35, Qt::AlignRight}};
    definition.pageFooter = QStringLiteral("Page: %1");
    definition.printedFooter = QStringLiteral("Printed: %1, %2");
    Money total;
    withPrintSelection(data, PrintOptions{}, [&] {
        for (Table &paySheet = data.paySheet; !paySheet.eof(); paySheet.next()) {
            const int number = int(paySheet.field("Nommer").asInteger());
            const AccountSummaryRow *row = byEmployee.value(number);
            const Money amount = row ? row->amount : Money();
            total += amount;
            report.rows.append({QString::number(number), paySheet.field("Naam").asString(),
                                row ? row->reference : QString(), centsText(amount)});
        }
    });
    report.totals = QStringList{{}, {}, {}, centsText(total)};
    return report;
}

} // namespace velder
