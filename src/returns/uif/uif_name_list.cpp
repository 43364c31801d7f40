// The name list's page switch and its changes of marked employees.
#include "returns/uif/uif_name_list.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transaction.h"
#include "platform/prompt/prompt.h"
#include "returns/uif/uif_codes.h"

namespace velder {

namespace {

const QString EmployeeNumberOrder = QStringLiteral("SNumeries");

void setOn(Table &employees, const MarkedChange &change)
{
    employees.edit();
    Field field = employees.field(change.field);
    if (change.value.typeId() == QMetaType::Bool)
        field.setBool(change.value.toBool());
    else
        field.setString(change.value.toString());
    employees.post();
}

} // namespace

void showUifPage(DataModule &data)
{
    data.employees.close();
    data.paySheet.close();
    data.dismissals.close();
    data.employees.setIndexName(EmployeeNumberOrder);
    data.employees.clearMasterSource();
    data.employees.open();
    data.dismissals.open();
    data.employees.refresh();
}

MarkedChange serviceStatusChange(const QString &stored)
{
    return {QStringLiteral("Diensstatus"), stored,
            QStringLiteral("Die gemerkte persone se diensstatus word verstel!")};
}

MarkedChange reasonCodeChange(const QString &stored)
{
    return {QStringLiteral("UIFRedekode"), stored,
            QStringLiteral("Die gemerkte persone se redekode word verstel?")};
}

MarkedChange exclusionChange(bool exclude)
{
    return {QStringLiteral("Bklere5"), exclude,
            exclude ? QStringLiteral("Sluit werkers UIT by die verslag.")
                    : QStringLiteral("Sluit werkers IN by die verslag.")};
}

MarkedChange registrationChange(bool registered)
{
    return {QStringLiteral("WVF"), registered ? Registered : Unregistered,
            registered ? QStringLiteral("Die gemerkte persone word op Geregistreer gestel. Dit "
                                        "beteken hulle vorm deel van die verslag.")
                       : QStringLiteral("Die gemerkte persone word op ongeregistreer gestel. Dit "
                                        "beteken hulle vorm nie meer deel van die verslag nie.")};
}

bool changeMarked(Session &session, Table &employees, const MarkedChange &change,
                  const QList<int> &markedNumbers)
{
    if (session.prompt.ask(change.question, QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
        return false;
    Transaction transaction(session.databases);
    if (!employees.isEmpty())
        setOn(employees, change);
    for (const int number : markedNumbers)
        if (employees.locate({QStringLiteral("Nommer")}, {number}))
            setOn(employees, change);
    transaction.commit();
    return true;
}

} // namespace velder
