// The pay sheet's editor of one account ("REKENING OPSTELLING"): what it
// shows for each account, the values accounts 11 and 12 must hold, and the
// save that copies the account into every pay-sheet row that follows the
// accounts.
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace velder {

class Table;
class DataModule;

enum class UnitShown { Shown, WithoutCaption, Hidden };
enum class FormulaGroup { Percentages, FloorAndCeiling, FloorCeilingAndPercentages, Hidden };
enum class UifGroup { PercentOnly, FloorAndCeiling, Hidden };

// The editor's arrangement for one account.
struct AccountEditorLayout {
    int first; // the accounts it serves: first..last
    int last;
    const char *reservedFor; // the line naming what the account is kept for; empty for none
    UnitShown unit;
    bool kindCaption;          // the payment list's caption is shown
    const char *overtimeField; // the company record's overtime factor shown; empty for none
    FormulaGroup formula;
    UifGroup uif;
    bool taxReadOnly; // the taxable percentage
    bool codeReadOnly;
};

const AccountEditorLayout &accountEditorLayout(int account);

// Goes to the account's row; when it is account 11 or 12, stores at once the
// values those accounts must hold (code "4102" on 11, taxable percentage 0 on
// both), whatever the editor does later.  False when the table lacks the row.
bool openAccountRow(Table &accounts, int account);

// What the editor holds when "Stoor en Uitgang" is pressed: each shown edit's
// field and text as typed, and the lists' choices made since it opened.
struct AccountEdit {
    QList<std::pair<QString, QString>> accountTexts;
    QList<std::pair<QString, QString>> companyTexts;
    std::optional<int> resetMode; // Vaste
    std::optional<int> natura;
};

// Stores the account row (the data module's `accounts`, on the account) and the
// company record, copies the account's name, reset mode, code and (on an
// earning) indicator into every pay-sheet row without `Opstelling`, brings the
// session's `accountSettings` entry up to date and returns the pay sheet to the
// employee it stood on.  One transaction; the walk shows a progress window.
void saveAccountEdit(DataModule &data, int account, const AccountEdit &edit);

} // namespace velder
