// The name list's page switch and its changes of marked employees.
#include "returns/uif/namelist/uif_name_list.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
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

MarkedChange serviceStatusChange(const QString &stored, bool eng)
{
    return {QStringLiteral("Diensstatus"), stored,
            pick(eng, QStringLiteral("Die gemerkte persone se diensstatus word verstel!"),
                 QStringLiteral("The marked persons' service status is being changed!"))};
}

MarkedChange reasonCodeChange(const QString &stored, bool eng)
{
    return {QStringLiteral("UIFRedekode"), stored,
            pick(eng, QStringLiteral("Die gemerkte persone se redekode word verstel?"),
                 QStringLiteral("The marked persons' reason code is being changed?"))};
}

MarkedChange exclusionChange(bool exclude, bool eng)
{
    return {QStringLiteral("Bklere5"), exclude,
            exclude ? pick(eng, QStringLiteral("Sluit werkers UIT by die verslag."),
                           QStringLiteral("Exclude workers FROM the report."))
                    : pick(eng, QStringLiteral("Sluit werkers IN by die verslag."),
                           QStringLiteral("Include workers IN the report."))};
}

MarkedChange registrationChange(bool registered, bool eng)
{
    return {QStringLiteral("WVF"), registered ? Registered : Unregistered,
            registered
                ? pick(eng,
                       QStringLiteral("Die gemerkte persone word op Geregistreer gestel. Dit "
                                      "beteken hulle vorm deel van die verslag."),
                       QStringLiteral("The marked persons are set to Geregistreer. This means "
                                      "they form part of the report."))
                : pick(eng,
                       QStringLiteral("Die gemerkte persone word op ongeregistreer gestel. Dit "
                                      "beteken hulle vorm nie meer deel van die verslag nie."),
                       QStringLiteral("The marked persons are set to Ongeregistreer. This means "
                                      "they no longer form part of the report."))};
}

bool changeMarked(Session &session, Table &employees, const MarkedChange &change,
                  const QList<int> &markedNumbers)
{
    if (askDefaultNo(session.prompt, change.question, QuestionKind::Warning) != Answer::Yes)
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
