// The per-account editor's arrangement per account and its save.
#include "setup/accounts/account_editor.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/accounts/apply_to_payslips.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace velder {

namespace {

using U = UnitShown;
using F = FormulaGroup;
using V = UifGroup;

const AccountEditorLayout Layouts[] = {
    {1, 1, "Reserveer vir Basiese Loon", U::Shown, true, "", F::Percentages, V::PercentOnly, false,
     false},
    {2, 2, "Reserveer vir Normale Oortyd", U::Shown, true, "Oortydtarief1", F::Percentages,
     V::PercentOnly, false, false},
    {3, 3, "Reserveer vir Sondag Oortyd", U::Shown, true, "Oortydtarief2", F::Percentages,
     V::PercentOnly, false, false},
    {4, 4, "Reserveer vir Bonus", U::Shown, true, "", F::Percentages, V::PercentOnly, false, false},
    {5, 10, "", U::Shown, true, "", F::Percentages, V::PercentOnly, false, false},
    {11, 11, "Reserveer vir Belasting, tensy almal ongeregistreer", U::Hidden, true, "", F::Hidden,
     V::Hidden, true, true},
    {12, 12, "Reserveer vir WVF, tensy almal ongeregistreer", U::Hidden, true, "", F::Hidden,
     V::FloorAndCeiling, true, false},
    {13, 13, "", U::WithoutCaption, false, "", F::FloorAndCeiling, V::Hidden, false, false},
    {14, 14, "", U::Hidden, true, "", F::FloorAndCeiling, V::Hidden, false, false},
    {15, 18, "", U::Hidden, true, "", F::FloorCeilingAndPercentages, V::Hidden, false, false},
    {19, 19, "Gereserveer om Bonus te spaar indien gebruik", U::Hidden, true, "",
     F::FloorCeilingAndPercentages, V::Hidden, false, false},
    {20, 20, "", U::Hidden, true, "", F::FloorCeilingAndPercentages, V::Hidden, false, false},
};

// The account's settings that every pay-sheet row following the accounts copies.
LineCopies accountCopies(Table &accounts, int account)
{
    LineCopies copies = {
        {paySheetField(LineSetting::Name, account), accounts.field("Beskrywing").storedValue()},
        {paySheetField(LineSetting::ResetMode, account), accounts.field("Vaste").storedValue()},
        {paySheetField(LineSetting::Code, account), accounts.field("Kode").storedValue()},
    };
    if (isEarningAccount(account))
        copies.append({paySheetField(LineSetting::Indicator, account),
                       accounts.field("Indikator").storedValue()});
    return copies;
}

void writeTexts(Table &table, const QList<std::pair<QString, QString>> &texts)
{
    for (const auto &[field, text] : texts)
        table.field(field).setString(text);
}

void storeAndCopy(DataModule &data, int account, const AccountEdit &edit)
{
    Table &accounts = data.accounts;
    Transaction transaction(data.session().databases);
    editRow(accounts, [&] {
        writeTexts(accounts, edit.accountTexts);
        if (edit.resetMode)
            accounts.field("Vaste").setInteger(*edit.resetMode);
        if (edit.natura)
            accounts.field("Natura").setInteger(*edit.natura);
    });
    if (!edit.companyTexts.isEmpty()) {
        data.company.first();
        editRow(data.company, [&] { writeTexts(data.company, edit.companyTexts); });
    }
    const auto progress = data.session().prompt.progress();
    progress->setMaximum(data.paySheet.recordCount());
    applyToPayslips(data.paySheet, accountCopies(accounts, account), [&] { progress->step(); });
    transaction.commit();
}

void returnToEmployee(Table &paySheet, const QVariant &employee)
{
    if (!employee.isNull())
        paySheet.findKey({employee});
}

} // namespace

const AccountEditorLayout &accountEditorLayout(int account)
{
    const auto found = std::find_if(std::begin(Layouts), std::end(Layouts),
                                    [account](const AccountEditorLayout &layout) {
                                        return account >= layout.first && account <= layout.last;
                                    });
    if (found == std::end(Layouts))
        throw std::out_of_range("no pay account numbered " + std::to_string(account));
    return *found;
}

bool openAccountRow(Table &accounts, int account)
{
    if (!accounts.findKey({account}))
        return false;
    if (account == AccountRole::Paye || account == AccountRole::Uif)
        editRow(accounts, [&] {
            if (account == AccountRole::Paye)
                accounts.field("Kode").setString(PayeCode);
            accounts.field("Bel").setFloat(0);
        });
    return true;
}

void saveAccountEdit(DataModule &data, int account, const AccountEdit &edit)
{
    ScopedOpen paySheet(data.paySheet);
    ScopedOpen company(data.company);
    const QVariant employee =
        data.paySheet.isEmpty() ? QVariant() : data.paySheet.field("Nommer").storedValue();
    try {
        storeAndCopy(data, account, edit);
    } catch (...) {
        returnToEmployee(data.paySheet, employee);
        throw;
    }
    returnToEmployee(data.paySheet, employee);
    updateAccountSetup(data.session(), data.accounts, account);
}

} // namespace velder
