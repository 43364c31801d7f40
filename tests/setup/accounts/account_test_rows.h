// What the account tests build on: pay-sheet rows with their own line
// settings, single fields of the fixture's accounts, and a code picker's
// double-click.
#pragma once

#include "data/data_module.h"
#include "setup/accounts/apply_to_payslips.h"
#include "setup/accounts/picker_panel_widget.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace velder {

// A pay-sheet row whose twenty line names, modes and codes read "own",
// 9 and "own"; `opstelling` marks it as kept apart from the accounts.
inline void addPaySheetRow(DataModule &data, int number, bool opstelling)
{
    Table &paySheet = data.paySheet;
    paySheet.append();
    paySheet.field("Nommer").setInteger(number);
    paySheet.field("Opstelling").setBool(opstelling);
    for (int account = 1; account <= 20; ++account) {
        paySheet.field(paySheetField(LineSetting::Name, account)).setString(QStringLiteral("own"));
        paySheet.field(paySheetField(LineSetting::ResetMode, account)).setInteger(9);
        paySheet.field(paySheetField(LineSetting::Code, account)).setString(QStringLiteral("own"));
    }
    paySheet.post();
}

// The text of a pay-sheet row's field.
inline QString paySheetText(DataModule &data, int number, const QString &field)
{
    data.paySheet.findKey({number});
    return data.paySheet.field(field).asString();
}

inline void setAccountField(DataModule &data, int account, const char *field, const QVariant &value)
{
    Table &accounts = data.accounts;
    accounts.findKey({account});
    accounts.edit();
    accounts.field(field).setStoredValue(value);
    accounts.post();
}

inline QString accountText(DataModule &data, int account, const char *field)
{
    data.accounts.findKey({account});
    return data.accounts.field(field).asString();
}

// Double-clicks the row of `code` in a code picker.
inline void pickCode(PickerPanel &picker, const QString &code)
{
    const auto found = picker.grid->findItems(code, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << code.toStdString();
    emit picker.grid->cellDoubleClicked(found.front()->row(), 0);
}

} // namespace velder
