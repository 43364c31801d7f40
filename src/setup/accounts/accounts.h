// The pay accounts "REKENING": rows 1 to 10 are the earning lines of every
// pay sheet, rows 11 to 20 the deduction lines.  The setup forms find an
// account's row by walking the table from its first row and looking at `No`;
// the pay sheet takes the first twenty rows in index order as accounts 1..20.
#pragma once

#include "core/account_roles.h"
#include "core/session.h"
#include "platform/money/money.h"

#include <QLocale>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace velder {

class Table;

inline const QString PayeCode = QStringLiteral("4102");

inline bool isEarningAccount(int number)
{
    return number >= 1 && number <= EarningAccountCount;
}

// An editor's value for each account 1..20 (index 0 is account 1); nothing
// where the table lacks the row, the editor does not show the account, or a
// list has no choice.
template <typename T> using PerAccount = std::array<std::optional<T>, AccountCount>;

// Walks the table from its first row and calls `visit` on each row numbered
// 1..20 (rows with other numbers are passed over), the table standing on it.
void forEachAccount(Table &accounts, const std::function<void(int number)> &visit);
// The same by position: the first twenty rows in index order are accounts 1..20.
void forEachPosition(Table &accounts, const std::function<void(int position)> &visit);
// Edits the current row, lets `write` fill it and posts; a failure leaves
// the row as it was.
void editRow(Table &table, const std::function<void()> &write);

// A number as typed, read with the computer's decimal separator; the
// standard conversion error when the text is no finite number.
double floatFromText(const QString &text);
// An amount as typed (readTypedAmount: "45,50", "1 234,50", "1,234.50"; at
// most four decimals); the same conversion error otherwise.
Money moneyFromText(const QString &text);
// The same in `locale`, with decimals beyond the fourth rounded to the nearest
// ten-thousandth (half away from zero); nothing when the text is no amount.
std::optional<Money> roundedMoneyFromText(const QString &text, const QLocale &locale);
int integerFromText(const QString &text);

// The pay sheet's copy of the accounts (`accountSettings`): all twenty from the
// first twenty rows (the last row repeated when there are fewer), or one
// account from the table's current row; texts are cut to 20 characters.
void loadAccountSetup(Session &session, Table &accounts);
void updateAccountSetup(Session &session, Table &accounts, int number);

} // namespace velder
