// The equity list: one row per employee, the payment history of the range
// read with bound values, so no view of the data module is restricted.
#include "exports/equity_list.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "exports/excel_export.h"
#include "platform/db/connection/query.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

constexpr int LastEquityColumn = 13; // M
const QString AmountFormat = QStringLiteral("# ##0.00;-# ##0.00");

// The first period's start and the last period's end, empty when not found.
std::pair<QString, QString> rangeDates(DataModule &data, const PeriodChoice &choice)
{
    const ScopedOpen open(data.periods);
    QString start, end;
    Table &periods = data.periods;
    for (periods.first(); !periods.eof(); periods.next()) {
        const qint64 number = periods.field("Periodenr").asInteger();
        if (number == *choice.firstPeriod)
            start = shortDateText(periods.field("Begindatum").asDate());
        if (number == *choice.lastPeriod)
            end = shortDateText(periods.field("Einddatum").asDate());
    }
    return {start, end};
}

QStringList headings(const std::pair<QString, QString> &dates)
{
    const QString range = dates.first + QStringLiteral(" - ") + dates.second;
    return {QStringLiteral("NO"),
            QStringLiteral("NAME"),
            QStringLiteral("SURNAME"),
            QStringLiteral("LEVEL"),
            QStringLiteral("JOB DESCRIPTION"),
            QStringLiteral("DATE IN SERVICE"),
            QStringLiteral("DISMISSAL DATE"),
            QStringLiteral("APPOINTMENT"),
            QStringLiteral("GENDER"),
            QStringLiteral("RACE"),
            QStringLiteral("DISABILITY"),
            QStringLiteral("RATE P/H ") + range,
            QStringLiteral("TOTAL ") + range};
}

QString gender(const QString &stored)
{
    if (stored == u"Manlik")
        return QStringLiteral("Male");
    if (stored == u"Vroulik")
        return QStringLiteral("Female");
    return {};
}

struct Paid {
    std::optional<Money> rate; // the last account-1 rate, account 1 ticked
    Money total;
};

Paid paidInRange(DataModule &data, const PeriodChoice &choice, qint64 employee)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.transactions.databaseFolder());
    query.setSql(QStringLiteral(
        "SELECT Rekening, Tarief, Krediet FROM {db}.Trsaksie WHERE Klok = :employee "
        "AND Periode >= :first AND Periode <= :last ORDER BY Rekening, Periode, Nr"));
    query.bind(QStringLiteral(":employee"), employee);
    query.bind(QStringLiteral(":first"), *choice.firstPeriod);
    query.bind(QStringLiteral(":last"), *choice.lastPeriod);
    query.open();
    Paid paid;
    for (query.first(); !query.eof(); query.next()) {
        const qint64 account = query.value(QStringLiteral("Rekening")).toLongLong();
        if (account < 1 || account > qint64(choice.accounts.size()) ||
            !choice.accounts[size_t(account - 1)])
            continue;
        paid.total += Money::fromUnits(query.value(QStringLiteral("Krediet")).toLongLong());
        if (account == 1)
            paid.rate = Money::fromUnits(query.value(QStringLiteral("Tarief")).toLongLong());
    }
    return paid;
}

void employeeRow(ExportWorkbook &book, int row, DataModule &data, const PeriodChoice &choice)
{
    Table &master = data.employees;
    const qint64 number = master.field("Nommer").asInteger();
    book.text(row, 1, QString::number(number));
    int column = 2;
    for (const char *field : {"Volle voorname", "Handelsnaam", "Gradering", "Posbenaming"})
        book.text(row, column++, master.field(QString::fromLatin1(field)).asString());
    Table &employment = data.dismissals;
    employment.last();
    if (employment.recordCount() > 0) {
        book.text(row, 6, shortDateText(employment.field("Indiensdatum").asDate()));
        book.text(row, 7, shortDateText(employment.field("Ontslagdatum").asDate()));
    }
    book.text(row, 8,
              master.field("Aktief").asString() == u"Aktief" ? QStringLiteral("True")
                                                             : QStringLiteral("False"));
    book.text(row, 9, gender(master.field("Geslag").asString()));
    book.text(row, 10, master.field("Designation").asString());
    const Field disabled = master.field("Disabled");
    if (!disabled.isNull())
        book.text(row, 11, disabled.asBool() ? QStringLiteral("True") : QStringLiteral("False"));
    const Paid paid = paidInRange(data, choice, number);
    if (paid.rate)
        book.money(row, 12, *paid.rate);
    book.money(row, 13, paid.total);
    book.numberFormat({row, 12, row, 13}, AmountFormat);
    book.borders({row, 1, row, LastEquityColumn});
}

} // namespace

std::optional<QString> equityChoiceProblem(const PeriodChoice &choice)
{
    if (!choice.firstPeriod || !choice.lastPeriod)
        return QStringLiteral("Choose the first and last period.");
    return std::nullopt;
}

ExportWorkbook employmentEquityList(DataModule &data, const PeriodChoice &choice,
                                    Progress &progress)
{
    const ScopedOpen master(data.employees);
    const ScopedOpen employment(data.dismissals);
    const ScopedOpen history(data.transactions);
    const QStringList titles = headings(rangeDates(data, choice));
    progress.setMaximum(data.employees.recordCount() + 3);

    ExportWorkbook book(QStringLiteral("EMPLOYMENT EQUITY"));
    book.text(1, 1, QStringLiteral("EMPLOYMENT EQUITY"));
    progress.step();
    for (int column = 1; column <= LastEquityColumn; ++column)
        book.text(2, column, titles[column - 1]);
    progress.step();
    int row = 3;
    for (data.employees.first(); !data.employees.eof(); data.employees.next(), ++row) {
        employeeRow(book, row, data, choice);
        progress.step();
    }
    progress.step();
    return book;
}

} // namespace velder
