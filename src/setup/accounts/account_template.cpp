// The template accounts as data, and their seeding into the data root.
#include "setup/accounts/account_template.h"

#include "platform/db/table/table.h"
#include "setup/accounts/accounts.h"
#include "setup/reference/sars_codes.h"
#include "setup/reference/seed_table.h"

namespace velder {

namespace {

const QString AccountsTable = QStringLiteral("REKENING");

} // namespace

const std::array<TemplateAccount, AccountCount> &templateAccounts()
{
    static const std::array<TemplateAccount, AccountCount> accounts = {{
        {1, "Normal time", "Hours", 1, 6, 1, 100, "3601", 1, 0},
        {2, "Overtime", "Hours", 1, 4, 1, 100, "3607", 1, 0},
        {3, "Sunday overtime", "Hours", 1, 4, 1, 100, "3607", 1, 0},
        {4, "Bonus", "", 1, 0, 1, 100, "3605", 1, 0},
        {5, "Leave pay", "Days", 1, 0, 1, 100, "3601", 1, 0},
        {6, "Travel allowance", "", 1, 1, 1, 80, "3701", 0, 0},
        {7, "Other allowance", "", 1, 1, 1, 100, "3713", 0, 0},
        {8, "Housing", "", 0, 1, 0, 100, "3805", 0, 0},
        {9, "Employer pension", "", 2, 1, 0, 100, "3817", 0, 0},
        {10, "Employer medical aid", "", 2, 1, 0, 100, "3810", 0, 0},
        {11, "PAYE", "", 1, 2, 0, 0, "4102", 0, 0},
        {12, "UIF", "", 1, 2, 0, 0, "4141", 0, UifMonthlyCeilingRands},
        {13, "Loan", "", 1, 3, 0, 0, "", 0, 0},
        {14, "Medical aid", "", 1, 1, 0, 0, "4005", 0, 0},
        {15, "Pension fund", "", 1, 1, 0, 100, "4001", 0, 0},
        {16, "Union fees", "", 1, 1, 0, 0, "", 0, 0},
        {17, "Advance", "", 1, 0, 0, 0, "", 0, 0},
        {18, "Provident fund", "", 1, 1, 0, 100, "4003", 0, 0},
        {19, "Bonus savings", "", 1, 0, 0, 0, "", 0, 0},
        {20, "Other deductions", "", 1, 0, 0, 0, "", 0, 0},
    }};
    return accounts;
}

void seedAccountTemplate(Databases &databases, const QString &dataRoot)
{
    seedEmptyTable(databases, dataRoot, AccountsTable, DatabaseKind::DataRoot, [](Table &accounts) {
        for (const TemplateAccount &account : templateAccounts()) {
            const QString code = QString::fromLatin1(account.code);
            accounts.append();
            accounts.field("No").setInteger(account.number);
            accounts.field("Beskrywing").setString(QString::fromLatin1(account.name));
            accounts.field("Soort").setString(isEarningAccount(account.number)
                                                  ? QStringLiteral("Verdienste")
                                                  : QStringLiteral("Aftrekking"));
            accounts.field("Natura").setInteger(account.natura);
            accounts.field("Vaste").setInteger(account.resetMode);
            accounts.field("WVF").setFloat(account.uifPercent);
            accounts.field("Bel").setFloat(account.taxablePercent);
            accounts.field("Eenh").setString(QString::fromLatin1(account.unit));
            accounts.field("Plafon").setInteger(account.ceiling);
            accounts.field("Kode").setString(code);
            accounts.field("KodeBeskrywing").setString(shippedDescription(code));
            accounts.field("ETI").setInteger(account.eti);
            accounts.post();
        }
    });
}

} // namespace velder
