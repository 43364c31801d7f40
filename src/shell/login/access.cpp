// The access table of the main window's entries and the one test that reads it.
#include "shell/login/access.h"

#include "core/session.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace velder {

namespace {

enum class RefusalBox { Error, Information, Nothing };

constexpr unsigned levelSet(std::initializer_list<int> levels)
{
    unsigned set = 0;
    for (int level : levels)
        set |= 1u << level;
    return set;
}

struct AccessRule {
    AccessEntry entry;
    unsigned levels;
    RefusalBox box;
    const char *afrikaans; // the refusal; the same text in both languages where
    const char *english;   // the entry speaks one language only
};

constexpr char TooLow[] = "Te lae wagwoord";
constexpr char PasswordTooLow[] = "Password too low";

const AccessRule Rules[] = {
    {AccessEntry::CompanyInformation, levelSet({3, 4, 5}), RefusalBox::Nothing, "", ""},
    {AccessEntry::ChangePasswords, levelSet({5}), RefusalBox::Error, "Toegangsvlak te laag",
     "Access level too low"},
    {AccessEntry::EnrolmentAndPersonalData, levelSet({2, 3, 4, 5}), RefusalBox::Error, TooLow,
     TooLow},
    {AccessEntry::WageRun, levelSet({1, 3, 5}), RefusalBox::Error, PasswordTooLow, PasswordTooLow},
    {AccessEntry::UifDeclaration, levelSet({3, 5}), RefusalBox::Error, TooLow, TooLow},
    {AccessEntry::YearEnd, levelSet({5}), RefusalBox::Information, TooLow, TooLow},
    {AccessEntry::ProcessClockData, levelSet({1, 3, 5}), RefusalBox::Error, PasswordTooLow,
     PasswordTooLow},
    {AccessEntry::Irp5Submissions, levelSet({3, 5}), RefusalBox::Error, TooLow, TooLow},
    {AccessEntry::Interview, levelSet({4, 5}), RefusalBox::Error, TooLow, TooLow},
    {AccessEntry::Planning, levelSet({4, 5}), RefusalBox::Information, TooLow, TooLow},
    {AccessEntry::PersonnelRecords, levelSet({2, 4, 5}), RefusalBox::Information, TooLow, TooLow},
    {AccessEntry::ConfidentialRecords, levelSet({4, 5}), RefusalBox::Information, TooLow, TooLow},
    {AccessEntry::Evaluation, levelSet({4, 5}), RefusalBox::Error, TooLow, TooLow},
    {AccessEntry::LoanConsolidation, levelSet({1, 3, 4, 5}), RefusalBox::Information, TooLow,
     TooLow},
    {AccessEntry::Reports, levelSet({1, 3, 4, 5}), RefusalBox::Nothing, "", ""},
    {AccessEntry::DeductionTransactions, levelSet({1, 3, 5}), RefusalBox::Error, PasswordTooLow,
     PasswordTooLow},
};

const AccessRule &ruleOf(AccessEntry entry)
{
    return *std::find_if(std::begin(Rules), std::end(Rules),
                         [entry](const AccessRule &rule) { return rule.entry == entry; });
}

} // namespace

bool levelAdmits(AccessEntry entry, int level)
{
    return level >= 1 && level <= 5 && (ruleOf(entry).levels & (1u << level)) != 0;
}

bool admits(AccessEntry entry, Session &session)
{
    if (levelAdmits(entry, session.accessLevel))
        return true;
    const AccessRule &rule = ruleOf(entry);
    const QString text =
        pick(session.english, QString::fromUtf8(rule.afrikaans), QString::fromUtf8(rule.english));
    switch (rule.box) {
    case RefusalBox::Error:
        session.prompt.error(text);
        break;
    case RefusalBox::Information:
        session.prompt.inform(text);
        break;
    case RefusalBox::Nothing:
        break;
    }
    return false;
}

} // namespace velder
