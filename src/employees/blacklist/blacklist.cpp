// The blacklist entry and test.
#include "employees/blacklist/blacklist.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/create/create_payroll.h"
#include "platform/db/table/table.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

namespace velder {

std::unique_ptr<Table> openBlacklist(Session &session)
{
    auto list = std::make_unique<Table>(session.databases, QStringLiteral("Blacklist"),
                                        DatabaseKind::ProgramFolder);
    list->setDatabaseFolder(session.programFolder);
    list->setIndexName(QStringLiteral("numeries"));
    list->open();
    return list;
}

namespace {

constexpr int FormIdLength = 13;

QString employeeText(DataModule &data, const char *field)
{
    return data.employees.field(QString::fromLatin1(field)).asString();
}

// The reason the entry cannot be made, or empty.
QString listingRefusal(Table &list, const QString &idNumber, const QString &reason, bool eng)
{
    if (!idNumber.isEmpty() && list.findKey({idNumber}))
        return pick(eng, QStringLiteral("Die betrokke persoon is reeds gelys"),
                    QStringLiteral("The person concerned is already listed"));
    if (idNumber.isEmpty() || idNumber.size() > BlacklistIdLength)
        return pick(eng, QStringLiteral("ID nommer is ongeldig!"),
                    QStringLiteral("ID number is invalid!"));
    if (reason.isEmpty())
        return pick(eng, QStringLiteral("Rede is plasing is leeg!"),
                    QStringLiteral("Reason for placing is empty!"));
    return {};
}

void appendEntry(Session &session, DataModule &data, Table &list, const QString &reason)
{
    const ScopedOpen company(data.company);
    data.company.first();
    const auto companyText = [&](const char *field) {
        return data.company.field(QString::fromLatin1(field)).asString();
    };
    list.append();
    try {
        list.field("IDNommer").setString(employeeText(data, "ID nommer"));
        list.field("Van").setString(employeeText(data, "Van & voorletters"));
        list.field("Vollename").setString(employeeText(data, "Volle voorname"));
        list.field("Adreslyn1").setString(employeeText(data, "Posadreslyn1"));
        list.field("Adreslyn2").setString(employeeText(data, "Posadreslyn2"));
        list.field("Adreslyn3").setString(employeeText(data, "Posadreslyn3"));
        list.field("Poskode").setString(employeeText(data, "Poskode"));
        list.field("Kontak").setString(session.Gebruiker);
        list.field("Telefoon").setString(companyText("Telefoon"));
        list.field("Faksimilie").setString(companyText("Faks"));
        list.field("Epos").setString(companyText("Epos"));
        list.field("LysMaatskappy").setString(companyText("FirmaNaam"));
        list.field("DatumGelys").setDate(session.now().date());
        list.field("Rede").setString(reason);
        list.post();
    } catch (...) {
        list.cancel();
        throw;
    }
}

// The reason the form's person cannot be listed, or empty.
QString formRefusal(Table &list, const BlacklistPerson &person, bool eng)
{
    if (person.idNumber.size() != FormIdLength)
        return pick(eng, QStringLiteral("ID nommer se aantal syfers is verkeerd!"),
                    QStringLiteral("ID number's number of digits is wrong!"));
    if (person.surname.isEmpty())
        return pick(eng, QStringLiteral("Persoon se van is nie ingevul nie - stel eers reg"),
                    QStringLiteral("Person's surname is not filled in - correct it first"));
    if (person.fullNames.isEmpty())
        return pick(eng, QStringLiteral("Persoon se naam is nie ingevul nie - stel eers reg"),
                    QStringLiteral("Person's name is not filled in - correct it first"));
    if (person.reason.isEmpty())
        return pick(
            eng, QStringLiteral("Rede vir plasing op Swartlys is nie ingevul nie - stel eers reg"),
            QStringLiteral(
                "Reason for placing on the Blacklist is not filled in - correct it first"));
    if (person.contact.isEmpty())
        return pick(eng, QStringLiteral("Kontak persoon is nie ingevul nie - stel eers reg"),
                    QStringLiteral("Contact person is not filled in - correct it first"));
    if (list.findKey({person.idNumber}))
        return pick(eng, QStringLiteral("Die betrokke persoon is reeds gelys"),
                    QStringLiteral("The person concerned is already listed"));
    return {};
}

void appendPerson(Session &session, Table &list, const BlacklistPerson &person)
{
    Table company(session.databases, TemplateCompanyTable, DatabaseKind::ProgramFolder);
    openTemplateCompany(session, company);
    const auto companyText = [&](const char *field) {
        return company.field(QString::fromLatin1(field)).asString();
    };
    list.append();
    try {
        const std::pair<const char *, QString> values[] = {
            {"IDNommer", person.idNumber},
            {"Van", person.surname},
            {"Vollename", person.fullNames},
            {"Rede", person.reason},
            {"Adreslyn1", person.addressLine1},
            {"Adreslyn2", person.addressLine2},
            {"Adreslyn3", person.addressLine3},
            {"Poskode", person.postalCode},
            {"Kontak", person.contact},
            {"Selfoon", person.cellphone},
            {"Telefoon", companyText("Telefoon")},
            {"Faksimilie", companyText("Faks")},
            {"Epos", companyText("Epos")},
            {"LysMaatskappy", companyText("FirmaNaam")},
        };
        for (const auto &[field, value] : values)
            list.field(QString::fromLatin1(field)).setString(value);
        list.field("DatumGelys").setDate(person.listed);
        list.post();
    } catch (...) {
        list.cancel();
        throw;
    }
}

} // namespace

bool listPerson(Session &session, const BlacklistPerson &person)
{
    Prompt &prompt = session.prompt;
    if (prompt.ask(pick(session.english,
                        QStringLiteral("Plaas bogenoemde persoon op die SWARTLYS - is u seker?"),
                        QStringLiteral("Place the above person on the BLACKLIST - are you sure?")),
                   QuestionKind::Information, Buttons::YesNo) != Answer::Yes)
        return false;
    const auto list = openBlacklist(session);
    if (const QString refused = formRefusal(*list, person, session.english); !refused.isEmpty()) {
        prompt.inform(refused);
        return false;
    }
    appendPerson(session, *list, person);
    return true;
}

bool isListed(Session &session, const QString &idNumber)
{
    return openBlacklist(session)->findKey({idNumber});
}

void blacklistCurrentEmployee(Session &session, DataModule &data)
{
    Prompt &prompt = session.prompt;
    if (prompt.ask(pick(session.english, QStringLiteral("Plaas %1 op die Swart lys ?"),
                        QStringLiteral("Place %1 on the Blacklist ?"))
                       .arg(employeeText(data, "Van & voorletters")),
                   QuestionKind::Information, Buttons::YesNo) != Answer::Yes)
        return;
    const auto list = openBlacklist(session);
    const QString reason = prompt
                               .inputText(QStringLiteral("Swart lys rede"),
                                          QStringLiteral("Rede vir Swartlys plasing? "))
                               .value_or(QString());
    const QString idNumber = employeeText(data, "ID nommer");
    if (const QString refused = listingRefusal(*list, idNumber, reason, session.english);
        !refused.isEmpty()) {
        prompt.inform(refused);
        return;
    }
    appendEntry(session, data, *list, reason);
    prompt.inform(QStringLiteral("Die persoon is gelys"));
}

void checkCurrentEmployeeListed(Session &session, DataModule &data)
{
    session.prompt.inform(isListed(session, employeeText(data, "ID nommer"))
                              ? QStringLiteral("Persoon is gelys")
                              : QStringLiteral("Persoon is nie gelys nie"));
}

} // namespace velder
