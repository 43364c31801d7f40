// Reading the single-employee calculation's figures and storing its lines.
#include "payrun/tax/single_employee_run.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/tax/single_employee_tax.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

namespace {

SingleTaxInput inputOf(DataModule &data)
{
    Table &sheet = data.paySheet;
    const PaySheetLineFields &names = paySheetLineFields();
    SingleTaxInput input;
    for (int line = 0; line < EarningAccountCount; ++line) {
        input.lineAmounts[line] = sheet.field(names.lineAmounts[line]).asMoney();
        input.earningCodes[line] = sheet.field(names.earningCodes[line]).asString();
        input.Bedrag[line] = sheet.field(names.Bedrag[line]).asMoney();
        input.deductionResetModes[line] =
            int(sheet.field(names.deductionResetModes[line]).asInteger());
    }
    input.Hoev1 = sheet.field("Hoev1").asFloat();
    input.WVF = sheet.field("WVF").asString();
    input.Vakbond = sheet.field("Vakbond").asString();
    input.LBS = sheet.field("LBS").asString();
    // The master's calculated age is the data module's.
    Table &employee = data.employees;
    if (employee.isActive() &&
        employee.locate({QStringLiteral("Nommer")}, {sheet.field("Nommer").storedValue()})) {
        input.Werksure = employee.field("Werksure").asFloat();
        input.Uurtarief = employee.field("Uurtarief").asMoney();
        input.age = employee.field("Ouderdom1").asFloat();
    }
    input.BetaalPeriode = data.company.field("BetaalPeriode").asString();
    input.BelastingTabelle = data.company.field("BelastingTabelle").asString();
    input.accounts = readAccountRates(data.accounts);
    input.eng = data.session().english;
    return input;
}

} // namespace

void storeSingleEmployeeCalculation(Session &session, DataModule &data)
{
    Table &sheet = data.paySheet;
    if (!sheet.isActive() || sheet.isEmpty())
        return;
    const SingleTaxLines lines = calculateSingleEmployee(session.prompt, inputOf(data));
    Transaction transaction(session.databases);
    sheet.edit();
    for (int line = 0; line < DeductionLineCount; ++line)
        if (lines[line])
            sheet.field(paySheetLineFields().Bedrag[line]).setMoney(*lines[line]);
    sheet.post();
    transaction.commit();
}

} // namespace velder
