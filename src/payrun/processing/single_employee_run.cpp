// Reading the single-employee calculation's figures and storing its lines.
#include "payrun/processing/single_employee_run.h"

#include "core/session.h"
#include "data/debt_pairing.h"
#include "data/formdata.h"
#include "payrun/processing/single_employee_tax.h"
#include "platform/db/transaction.h"

namespace velder {

namespace {

SingleTaxInput inputOf(TFormdata &data)
{
    Table &sheet = data.Table16;
    SingleTaxInput input;
    for (int line = 1; line <= 10; ++line) {
        input.Bedr[line - 1] = sheet.field(QStringLiteral("Bedr%1").arg(line)).asMoney();
        input.EarningKode[line - 1] =
            sheet.field(QStringLiteral("Kode%1").arg(line, 2, 10, QLatin1Char('0'))).asString();
        input.Bedrag[line - 1] =
            sheet.field(QString::fromLatin1(debtLines()[line - 1].amountField)).asMoney();
        input.A_Vas[line - 1] = int(sheet.field(QStringLiteral("A_Vas%1").arg(line)).asInteger());
    }
    input.Hoev1 = sheet.field("Hoev1").asFloat();
    input.WVF = sheet.field("WVF").asString();
    input.Vakbond = sheet.field("Vakbond").asString();
    input.LBS = sheet.field("LBS").asString();
    // The master's calculated age is the data module's.
    Table &employee = data.Table12;
    if (employee.isActive() &&
        employee.locate({QStringLiteral("Nommer")}, {sheet.field("Nommer").storedValue()})) {
        input.Werksure = employee.field("Werksure").asFloat();
        input.Uurtarief = employee.field("Uurtarief").asMoney();
        input.Ouderdom1 = employee.field("Ouderdom1").asFloat();
    }
    input.BetaalPeriode = data.Tablemagt.field("BetaalPeriode").asString();
    input.BelastingTabelle = data.Tablemagt.field("BelastingTabelle").asString();
    input.accounts = readAccountRates(data.Table1);
    return input;
}

} // namespace

void storeSingleEmployeeCalculation(Session &session, TFormdata &data)
{
    Table &sheet = data.Table16;
    if (!sheet.isActive() || sheet.isEmpty())
        return;
    const SingleTaxLines lines = calculateSingleEmployee(session.prompt, inputOf(data));
    Transaction transaction(session.databases);
    sheet.edit();
    for (int line = 1; line <= 10; ++line)
        if (lines[line - 1])
            sheet.field(QString::fromLatin1(debtLines()[line - 1].amountField))
                .setMoney(*lines[line - 1]);
    sheet.post();
    transaction.commit();
}

} // namespace velder
