// The clean-ups as group tools of their own.
#include "employees/group/master_cleanups.h"

#include "core/session.h"
#include "employees/group/group_corrections.h"
#include "platform/db/table/table.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

const QString IdNumber = QStringLiteral("ID nommer");

void clearIdNumber(Table &employee, const GroupWalk &)
{
    employee.field(IdNumber).clear();
}

bool hasIdAndPassport(Table &employee)
{
    return !employee.field(IdNumber).asString().isEmpty() &&
           !employee.field("Paspoortno").asString().isEmpty();
}

void removeCommas(Table &employee, const GroupWalk &)
{
    const Field name = employee.field("Van & voorletters");
    name.setString(name.asString().remove(u','));
}

const GroupCorrection ClearIds{
    "Clear ID Numbers",   "", "Are you sure?", {}, {}, clearIdNumber, nullptr, nullptr,
    QuestionKind::Warning};
const GroupCorrection ClearIdsWithPassport{"Clear ID Number if Passport Number is filled",
                                           "",
                                           "Clear ID Numbers if Passport Numbers are filled.",
                                           {},
                                           {},
                                           clearIdNumber,
                                           hasIdAndPassport,
                                           nullptr,
                                           QuestionKind::Confirmation};
const GroupCorrection RemoveCommas{
    "Remove Commas In Name", "", "Remove commas in names?", {}, {}, removeCommas};

} // namespace

void clearIdNumbers(Session &session, Table &employees)
{
    if (askDefaultNo(session.prompt, QStringLiteral("Clear ID Numbers?"), QuestionKind::Warning) !=
        Answer::Yes)
        return;
    runGroupCorrection(session, employees, ClearIds);
}

void clearIdNumbersWithPassport(Session &session, Table &employees)
{
    runGroupCorrection(session, employees, ClearIdsWithPassport);
}

void removeCommasInNames(Session &session, Table &employees)
{
    runGroupCorrection(session, employees, RemoveCommas);
}

} // namespace velder
