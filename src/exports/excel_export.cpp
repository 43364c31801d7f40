// The export window's life: names, open tables, the month map's state.
#include "exports/excel_export.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "returns/journal/month_map.h"

namespace velder {

namespace {

constexpr int MonthsOfTheYear = 12;

} // namespace

const QStringList ExcelExport::MonthHeadings = {
    QStringLiteral("MAR"), QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
    QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"), QStringLiteral("OCT"),
    QStringLiteral("NOV"), QStringLiteral("DEC"), QStringLiteral("JAN"), QStringLiteral("FEB")};

Money GrandTotalRow::Total() const
{
    Money total;
    for (const std::optional<Money> &month : months)
        total += month.value_or(Money());
    return total;
}

ExcelExport::ExcelExport(Session &session, DataModule &data, const QString &payrollName)
    : session_(session), data_(data)
{
    exportPayrollName = payrollName;
    readCompanyName();
    for (Table *table :
         {&data_.periods, &data_.paySheet, &data_.paymentHistoryForExport, &data_.paySheetForExport,
          &data_.employeesForExport, &data_.employees, &data_.dismissals, &data_.accounts,
          &data_.etiReport, &data_.transactions, &data_.allPaymentHistory})
        opened_.push_back(std::make_unique<ScopedOpen>(*table));
    checkMonthMap();
}

ExcelExport::~ExcelExport()
{
    // Details close before their masters.
    while (!opened_.empty())
        opened_.pop_back();
}

void ExcelExport::readCompanyName()
{
    const ScopedOpen company(data_.company);
    data_.company.first();
    exportCompanyName = data_.company.field("FirmaNaam").asString();
}

// The month exports read the month map row by row: a map that cannot be read
// or does not hold the twelve months would fail each of them half-way.
void ExcelExport::checkMonthMap()
{
    try {
        const qsizetype months = readMonthMap(session_.databases, session_.payrollFolder).size();
        if (months != MonthsOfTheYear)
            monthMapProblem_ =
                QStringLiteral("The months of the tax year are not set up for this payroll "
                               "(%1 of 12 months), so the month exports are off.")
                    .arg(months);
    } catch (const Error &error) {
        monthMapProblem_ = QStringLiteral("The months of the tax year cannot be read (%1), so "
                                          "the month exports are off.")
                               .arg(error.message());
    }
}

} // namespace velder
