// The two lists every account editor offers: the reset modes (what a line does
// at a new period, `Vaste`) and the account kinds (how a line is paid,
// `Natura`), with the texts the editors show.
//
// A reset mode's place in its list is the mode itself; an account kind's place
// is not its `Natura` value (the list runs 1, 0, 2).
#pragma once

#include "core/account_roles.h"

#include <QVariant>
#include <array>
#include <optional>

namespace velder {

struct ResetModeText {
    int mode;
    const char *english;   // the setup hub's lists
    const char *afrikaans; // the pay sheet's account editor
    int lastAccount;       // the period-reset list offers the mode to accounts 1..lastAccount
};

inline constexpr int ResetModeCount = ResetMode::Count;
const std::array<ResetModeText, ResetModeCount> &resetModes();
// How many modes the period-reset list offers an account: 7 for account 1,
// 6 for the other earnings, 4 for the deductions.
int periodResetChoices(int account);

struct AccountKindText {
    int natura;
    const char *earning;   // the setup hub's list for accounts 1..10
    const char *deduction; // the setup hub's list for accounts 11..20
    const char *afrikaans; // the pay sheet's account editor, all accounts
};

inline constexpr int AccountKindCount = 3;
const std::array<AccountKindText, AccountKindCount> &accountKinds();
// The list place of a stored `Natura`; nothing for an empty field or a value
// the list does not hold.
std::optional<int> kindPosition(const QVariant &natura);
int naturaAt(int position);

} // namespace velder
