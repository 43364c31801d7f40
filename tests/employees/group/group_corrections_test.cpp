// The group tools over a master of three employees, the second current.
#include "data/data_module.h"
#include "employees/employee_tables.h"
#include "employees/group/group_corrections.h"
#include "platform/error.h"
#include "support/payroll_fixture.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <vector>

namespace velder {
namespace {

using Fields = std::map<QString, QString>;

// What each of employees 1, 2 and 5 holds before a tool runs.
const std::map<int, Fields> Seeded = {
    {1,
     {{"Voorletters", "J. P."},
      {"Handelsnaam", "Adams"},
      {"ID nommer", "850315 5009 087"},
      {"Belasting nr", "1234567890"},
      {"BusStreet", "Old Road"},
      {"BusCity", "Worcester"},
      {"CountryCode", "NA"},
      {"Ooraftrekking", "Ja"},
      {"Vastekoers", "Ja"},
      {"AccountType", "3"},
      {"Bank", "Nedbank"},
      {"Geboortedatum", "1980-01-01"}}},
    {2,
     {{"Voorletters", "P"},
      {"Handelsnaam", "Botha"},
      {"Paspoortno", "P1234567"},
      {"PasspCountry", "NAM"},
      {"BusStreet", "Main Road"},
      {"BusCity", "Paarl"},
      {"CountryCode", "ZA"},
      {"Ooraftrekking", "Ja"},
      {"Vastekoers", "Nee"},
      {"AccountType", "1"},
      {"HolderRelation", "2"},
      {"AccountHolder", "P Botha"},
      {"Bank", "ABSA"},
      {"Taknommer", "632005"},
      {"Bankrekeningnr", "4051234567"},
      {"Branchname", "Paarl"},
      {"Geboortedatum", "1975-05-05"}}},
    {5,
     {{"Voorletters", "M.C"},
      {"Handelsnaam", "Cloete"},
      {"PasspCountry", "XX"},
      {"Geboortedatum", "1990-09-09"}}},
};

const GroupCorrection &tool(const char *caption)
{
    for (const GroupCorrection &each : groupCorrections())
        if (QString::fromUtf8(each.caption) == QString::fromUtf8(caption))
            return each;
    throw Error(QStringLiteral("No group tool ") + QString::fromUtf8(caption));
}

QString shown(Table &employee, const QString &field)
{
    const Field value = employee.field(field);
    if (value.type() == FieldType::Date)
        return value.asDate().toString(Qt::ISODate);
    return value.asString();
}

class GroupPayroll {
public:
    explicit GroupPayroll(const std::map<int, Fields> &seeded = Seeded)
    {
        fixture.session->clock = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); };
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        for (const auto &[number, fields] : seeded) {
            if (!master->locate({QStringLiteral("Nommer")}, {number})) {
                master->append();
                master->field("Nommer").setInteger(number);
                master->field("Aktief").setString(QStringLiteral("Aktief"));
            } else {
                master->edit();
            }
            for (const auto &[field, value] : fields) {
                if (master->field(field).type() == FieldType::Date)
                    master->field(field).setDate(QDate::fromString(value, Qt::ISODate));
                else
                    master->field(field).setString(value);
            }
            master->post();
        }
        employees.setIndexName(BrowsingIndex);
        employees.open();
        employees.locate({QStringLiteral("Nommer")}, {2});
    }

    // Each employee's fields in number order, "/" between the fields.
    QStringList stored(const std::vector<QString> &fields)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        master->setIndexName(ByNumberIndex);
        QStringList rows;
        for (master->first(); !master->eof(); master->next()) {
            QStringList values;
            for (const QString &field : fields)
                values.append(shown(*master, field));
            rows.append(values.join(u'/'));
        }
        return rows;
    }

    PayrollFixture fixture;
    Table &employees = fixture.data->employees;
};

TEST(GroupCorrectionsTest, EachToolSetsItsFieldsOnEveryEmployee)
{
    const struct {
        const char *tool;
        Answer answer;
        std::optional<QString> typed; // the input box; nothing when cancelled
        std::vector<QString> fields;
        QStringList expected; // employees 1, 2, 5
    } cases[] = {
        {"Work Address",
         Answer::Yes,
         {},
         {"BusStreet", "BusCity", "CountryCode"},
         {"Main Road/Paarl/ZA", "Main Road/Paarl/ZA", "Main Road/Paarl/ZA"}},
        {"Work Address",
         Answer::No,
         {},
         {"BusStreet", "BusCity", "CountryCode"},
         {"Old Road/Worcester/NA", "Main Road/Paarl/ZA", "//"}},
        {"Set OVER DEDUCTION  and FIXED RATE",
         Answer::Yes,
         {},
         {"Ooraftrekking", "Vastekoers"},
         {"Nee/Nee", "Nee/Nee", "Nee/Nee"}},
        {"Remove spaces in ID numbers", Answer::Yes, {}, {"ID nommer"}, {"8503155009087", "", ""}},
        {"Remove spaces in ID numbers", Answer::No, {}, {"ID nommer"}, {"850315 5009 087", "", ""}},
        {"Remove spaces and fullstops in Initials",
         Answer::Yes,
         {},
         {"Voorletters"},
         {"JP", "P", "MC"}},
        {"Set Nature of Person according to IDnrs and Passpnrs completed",
         Answer::Yes,
         {},
         {"AardPersoon"},
         {"A = Individual with an identity or passport number",
          "A = Individual with an identity or passport number",
          "B = Individual without an identity or passport number"}},
        {"Account Holder",
         Answer::Yes,
         {},
         {"AccountHolder"},
         {"J. P. Adams", "P Botha", "M.C Cloete"}},
        {"Copy All Banking Details",
         Answer::Yes,
         {},
         {"AccountType", "HolderRelation", "Bank", "Taknommer", "Bankrekeningnr", "AccountHolder",
          "Branchname"},
         {"1/2/ABSA/632005/4051234567/P Botha/Paarl", "1/2/ABSA/632005/4051234567/P Botha/Paarl",
          "1/2/ABSA/632005/4051234567/P Botha/Paarl"}},
        {"Reset Account type to \"0\" for all", Answer::Yes, {}, {"AccountType"}, {"0", "0", "0"}},
        {"Reset Certificate to ITReg only for those with no Taxnr",
         Answer::Yes,
         {},
         {"Certificate"},
         {"IRP5", "ITREG", "ITREG"}},
        {"Reset Certificate to ITReg for all",
         Answer::Yes,
         {},
         {"Certificate"},
         {"ITREG", "ITREG", "ITREG"}},
        {"Fill Country Codes for Employees with Passport Numbers",
         Answer::Yes,
         "ZAF",
         {"PasspCountry"},
         {"", "ZAF", "XX"}},
        {"Fill Country Codes for Employees with Passport Numbers",
         Answer::Yes,
         "ZAF1",
         {"PasspCountry"},
         {"", "ZAF", "XX"}},
        {"Fill Country Codes for Employees with Passport Numbers",
         Answer::Yes,
         std::nullopt,
         {"PasspCountry"},
         {"", "NAM", "XX"}},
        {"Fill Country Codes for Employees with Passport Numbers",
         Answer::Yes,
         " ",
         {"PasspCountry"},
         {"", "NAM", "XX"}},
        {"Remove DOB - RSA ID not available",
         Answer::Yes,
         {},
         {"Geboortedatum"},
         {"1980-01-01", "", ""}},
        {"Remove DOB - RSA ID not available",
         Answer::No,
         {},
         {"Geboortedatum"},
         {"1980-01-01", "1975-05-05", "1990-09-09"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tool) + (c.answer == Answer::Yes ? " yes" : " no"));
        GroupPayroll payroll;
        const GroupCorrection &chosen = tool(c.tool);
        payroll.fixture.prompt.queueAnswer(c.answer);
        if (chosen.input)
            payroll.fixture.prompt.queueInput(c.typed);
        runGroupCorrection(*payroll.fixture.session, payroll.employees, chosen);
        EXPECT_EQ(payroll.stored(c.fields), c.expected);
        EXPECT_EQ(payroll.fixture.prompt.texts().front(), QString::fromUtf8(chosen.question));
        // every employee changes at once: Enter leaves them as they are
        EXPECT_EQ(payroll.fixture.prompt.questionsNotDefaultingToNo(), QStringList());
        // a walk ends on the last employee; a tool that does not walk stays
        const bool noCode = chosen.input && c.typed.value_or(QString()).trimmed().isEmpty();
        EXPECT_EQ(payroll.employees.field("Nommer").asInteger(),
                  c.answer == Answer::Yes && !noCode ? 5 : 2);
    }
}

TEST(GroupCorrectionsTest, DatesOfBirthFromIdNumbersByTheCenturyOfTheCurrentYear)
{
    std::map<int, Fields> seeded;
    const struct {
        int number;
        const char *id;
        const char *birth; // afterwards; every employee starts on 2000-01-01
    } cases[] = {
        {1, "8503155009087", "1985-03-15"}, {2, "0503155009087", "2005-03-15"},
        {5, "2601015009087", "2026-01-01"}, {6, "2701015009087", "1927-01-01"},
        {7, "850315500908", "2000-01-01"},  {8, "", "2000-01-01"},
    };
    QStringList expected;
    for (const auto &c : cases) {
        seeded[c.number] = {{"ID nommer", QString::fromLatin1(c.id)},
                            {"Geboortedatum", QStringLiteral("2000-01-01")}};
        expected.append(QString::fromLatin1(c.birth));
    }
    GroupPayroll payroll(seeded);
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    runGroupCorrection(*payroll.fixture.session, payroll.employees, tool("Enter DOB from IDno"));
    EXPECT_EQ(payroll.stored({"Geboortedatum"}), expected);
}

// The last employee's number gives no date: the tool stops there and the
// employees before him keep their dates too.
TEST(GroupCorrectionsTest, AnIdWithoutADateStopsTheToolAndLeavesEveryDate)
{
    GroupPayroll payroll({{1, {{"ID nommer", "8503155009087"}, {"Geboortedatum", "2000-01-01"}}},
                          {5, {{"ID nommer", "8513405009087"}, {"Geboortedatum", "2000-01-01"}}}});
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    try {
        runGroupCorrection(*payroll.fixture.session, payroll.employees,
                           tool("Enter DOB from IDno"));
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "Employee 5: no date of birth in ID number '8513405009087'");
    }
    EXPECT_EQ(payroll.stored({"Geboortedatum"}), (QStringList{"2000-01-01", "", "2000-01-01"}));
}

TEST(GroupCorrectionsTest, EveryFieldAToolNamesIsAMasterField)
{
    GroupPayroll payroll;
    for (const GroupCorrection &each : groupCorrections()) {
        std::vector<const char *> fields = each.copied;
        for (const FixedValue &fixed : each.fixed)
            fields.push_back(fixed.field);
        for (const char *field : fields)
            EXPECT_TRUE(payroll.employees.hasField(QString::fromUtf8(field)))
                << each.caption << ": " << field;
    }
}

} // namespace
} // namespace velder
