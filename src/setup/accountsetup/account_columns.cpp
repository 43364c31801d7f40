// Storing one column of the pay accounts, and copying it into the pay sheets.
#include "setup/accountsetup/account_columns.h"

#include "core/scoped_open.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "setup/accounts/account_lists.h"
#include "setup/accounts/apply_to_payslips.h"

namespace velder {

namespace {

template <typename T> LineCopies copiesOf(LineSetting setting, const PerAccount<T> &values)
{
    LineCopies copies;
    for (int account = 1; account <= AccountCount; ++account)
        if (const auto &value = values[account - 1])
            copies.append({paySheetField(setting, account), QVariant::fromValue(*value)});
    return copies;
}

// Runs `store` on each account row that has a value, by `No`.
template <typename T>
void storeColumn(Table &accounts, const PerAccount<T> &values,
                 const std::function<void(const T &)> &store)
{
    forEachAccount(accounts, [&](int number) {
        if (const auto &value = values[number - 1])
            editRow(accounts, [&] { store(*value); });
    });
}

// The accounts are opened first, since no database can be attached inside a
// transaction.
void inTransaction(DataModule &data, const std::function<void()> &work)
{
    ScopedOpen accounts(data.accounts);
    Transaction transaction(data.session().databases);
    work();
    transaction.commit();
}

// A save and the copy of its column into the pay sheets, as one transaction;
// the copies are taken once the save has stored every value.
void saveAndCopy(DataModule &data, const std::function<void()> &save,
                 const std::function<LineCopies()> &copies)
{
    ScopedOpen paySheet(data.paySheet);
    inTransaction(data, [&] {
        save();
        applyToPayslips(data.paySheet, copies());
    });
}

void storeNames(Table &accounts, const PerAccount<QString> &names, const PerAccount<QString> &units)
{
    forEachPosition(accounts, [&](int position) {
        editRow(accounts, [&] {
            if (const auto &name = names[position - 1])
                accounts.field("Beskrywing").setString(*name);
            if (const auto &unit = units[position - 1])
                accounts.field("Eenh").setString(*unit);
        });
    });
}

void storePaye(Table &accounts, const PerAccount<QString> &codes,
               const PerAccount<QString> &percentages)
{
    forEachAccount(accounts, [&](int number) {
        if (!codes[number - 1] || !percentages[number - 1])
            return;
        editRow(accounts, [&] {
            accounts.field("Kode").setString(*codes[number - 1]);
            accounts.field("Bel").setFloat(floatFromText(*percentages[number - 1]));
        });
    });
}

void storeResetModes(Table &accounts, const PerAccount<int> &modes)
{
    storeColumn<int>(accounts, modes,
                     [&](const int &mode) { accounts.field("Vaste").setInteger(mode); });
}

// The method boxes as modes; the save has already refused a box that is no number.
PerAccount<int> methodModes(const PerAccount<QString> &modes)
{
    PerAccount<int> numbers;
    for (int i = 0; i < AccountCount; ++i)
        if (modes[i])
            numbers[i] = integerFromText(*modes[i]);
    return numbers;
}

void storeMethods(Table &accounts, const PerAccount<QString> &modes,
                  const PerAccount<QString> &kinds)
{
    forEachAccount(accounts, [&](int number) {
        if (!modes[number - 1] || !kinds[number - 1])
            return;
        editRow(accounts, [&] {
            accounts.field("Vaste").setInteger(integerFromText(*modes[number - 1]));
            accounts.field("Natura").setInteger(integerFromText(*kinds[number - 1]));
        });
    });
}

} // namespace

void saveAccountNames(DataModule &data, const PerAccount<QString> &names,
                      const PerAccount<QString> &units)
{
    inTransaction(data, [&] { storeNames(data.accounts, names, units); });
}

void applyAccountNames(DataModule &data, const PerAccount<QString> &names,
                       const PerAccount<QString> &units)
{
    saveAndCopy(
        data, [&] { storeNames(data.accounts, names, units); },
        [&] { return copiesOf(LineSetting::Name, names); });
}

void saveUifPercentages(DataModule &data, const PerAccount<QString> &percentages)
{
    inTransaction(data, [&] {
        storeColumn<QString>(data.accounts, percentages, [&](const QString &text) {
            data.accounts.field("WVF").setFloat(floatFromText(text));
        });
    });
}

void savePayeSetup(DataModule &data, const PerAccount<QString> &codes,
                   const PerAccount<QString> &percentages)
{
    inTransaction(data, [&] { storePaye(data.accounts, codes, percentages); });
}

void applyPayeSetup(DataModule &data, const PerAccount<QString> &codes,
                    const PerAccount<QString> &percentages)
{
    saveAndCopy(
        data, [&] { storePaye(data.accounts, codes, percentages); },
        [&] { return copiesOf(LineSetting::Code, codes); });
}

void saveEtiFlags(DataModule &data, const PerAccount<bool> &ticked)
{
    inTransaction(data, [&] {
        storeColumn<bool>(data.accounts, ticked, [&](const bool &tick) {
            data.accounts.field("ETI").setInteger(tick ? 1 : 0);
        });
    });
}

void saveAccountKinds(DataModule &data, const PerAccount<int> &positions)
{
    inTransaction(data, [&] {
        storeColumn<int>(data.accounts, positions, [&](const int &position) {
            data.accounts.field("Natura").setInteger(naturaAt(position));
        });
    });
}

void savePeriodReset(DataModule &data, const PerAccount<int> &modes)
{
    inTransaction(data, [&] { storeResetModes(data.accounts, modes); });
}

void applyPeriodReset(DataModule &data, const PerAccount<int> &modes)
{
    saveAndCopy(
        data, [&] { storeResetModes(data.accounts, modes); },
        [&] { return copiesOf(LineSetting::ResetMode, modes); });
}

void saveMethodSetup(DataModule &data, const PerAccount<QString> &modes,
                     const PerAccount<QString> &kinds)
{
    inTransaction(data, [&] { storeMethods(data.accounts, modes, kinds); });
}

void applyMethodSetup(DataModule &data, const PerAccount<QString> &modes,
                      const PerAccount<QString> &kinds)
{
    saveAndCopy(
        data, [&] { storeMethods(data.accounts, modes, kinds); },
        [&] { return copiesOf(LineSetting::ResetMode, methodModes(modes)); });
}

} // namespace velder
