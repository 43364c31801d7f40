// A small payroll for the reconciliation: periods 1 to 4, the month map with
// March 1-1 and April 2-3 (every later month empty: not reached, May standing
// for period 4, the last), employees 1 and 2 on the pay sheet; history,
// certificate and ETI rows are added by each test.
#pragma once

#include "payrolls/month_map_rows.h"
#include "platform/db/connection/query.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QList>
#include <QVariantList>
#include <utility>

namespace velder {

struct HistoryLine {
    int period;
    int employee;
    int account;
    const char *code;
    const char *debit;
    const char *credit = "0";
};

class ReconRows {
public:
    explicit ReconRows(PayrollFixture &payroll) : fixture(payroll)
    {
        for (int number = 1; number <= 4; ++number)
            insert(QStringLiteral("INSERT INTO {db}.PERIODES (Periodenr) VALUES (:a)"), {number});
        for (int employee : {1, 2})
            insert(QStringLiteral("INSERT INTO {db}.BSTAAT (Nommer) VALUES (:a)"), {employee});
        fillEmptyMonthMap(*fixture.databases, fixture.payrollFolder);
        monthMap = fixture.openTable(MonthMapTable);
        setMonths({{1, 1}, {2, 3}});
    }

    // Month rows from March on as (start, end); rows not given are empty.
    void setMonths(const QList<std::pair<int, int>> &months)
    {
        for (monthMap->first(); !monthMap->eof(); monthMap->next()) {
            monthMap->edit();
            monthMap->field("StartPer").clear();
            monthMap->field("EndPer").clear();
            monthMap->post();
        }
        for (int row = 0; row < months.size(); ++row) {
            monthMap->setRecNo(row);
            monthMap->edit();
            monthMap->field("StartPer").setInteger(months[row].first);
            monthMap->field("EndPer").setInteger(months[row].second);
            monthMap->post();
        }
    }

    // Runs `sql` over the payroll with :a, :b, ... bound in turn.
    void insert(const QString &sql, const QVariantList &values)
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(fixture.payrollFolder);
        query.setSql(sql);
        for (int value = 0; value < values.size(); ++value)
            query.bind(QString(QChar(u'a' + value)), values[value]);
        query.execute();
    }

    void history(const HistoryLine &line)
    {
        insert(QStringLiteral("INSERT INTO {db}.Trsaksie (Periode, Klok, Rekening, Kode, Debiet, "
                              "Krediet) VALUES (:a, :b, :c, :d, :e, :f)"),
               {line.period, line.employee, line.account, QString::fromLatin1(line.code),
                rands(line.debit).units(), rands(line.credit).units()});
    }

    // A certificate line of "Tax".
    void certificate(int employee, const char *code, const char *amount)
    {
        insert(QStringLiteral("INSERT INTO {db}.Tax (Nommer, Kode, Bedrag) VALUES (:a, :b, :c)"),
               {employee, QString::fromLatin1(code), rands(amount).units()});
    }

    PayrollFixture &fixture;
    std::unique_ptr<Table> monthMap;
};

// The rows of the program folder's "Recon_Detail" in the order written:
// "FinYear|Return|Code|CodedAmount|CertAmount|Payroll".
inline QStringList reconDetailRows(PayrollFixture &fixture)
{
    Query query(*fixture.databases);
    query.setDatabaseFolder(fixture.programFolder);
    query.setSql(QStringLiteral("SELECT FinYear, Return, Code, CodedAmount, CertAmount, "
                                "Payroll FROM {db}.Recon_Detail ORDER BY Inc"));
    query.open();
    QStringList read;
    for (query.first(); !query.eof(); query.next())
        read.append(
            QStringList{query.value("FinYear").toString(), query.value("Return").toString(),
                        query.value("Code").toString(),
                        Money::fromUnits(query.value("CodedAmount").toLongLong()).toString(2),
                        Money::fromUnits(query.value("CertAmount").toLongLong()).toString(2),
                        query.value("Payroll").toString()}
                .join(u'|'));
    return read;
}

} // namespace velder
