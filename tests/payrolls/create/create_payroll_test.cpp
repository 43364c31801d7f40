// Creating a payroll: the refusals and their texts, what a new payroll holds,
// and a build that fails half-way and leaves nothing behind.
#include "core/account_roles.h"
#include "payrolls/create/create_payroll.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/upgrade/format_version.h"
#include "payrolls/upgrade/upgrade_steps.h"
#include "payrun/processing/account_rates.h"
#include "payrun/processing/processing_steps.h"
#include "payrun/tax/paye_step.h"
#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/password_hash.h"
#include "setup/accounts/account_template.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace velder {
namespace {

const QString NewName = QStringLiteral("LONE2027");
const QDate FirstDay(2027, 3, 1);
const QDate LastDay(2027, 3, 31);

class CreatePayrollTest : public ::testing::Test {
protected:
    static NewPayroll answers(const QString &name = NewName,
                              const QString &password = QStringLiteral("Geheim1"),
                              const QString &repeated = QStringLiteral("Geheim1"))
    {
        // line 1 paid by the hour
        return {name, password, repeated, QStringLiteral("Sarie"), FirstDay, LastDay, 0};
    }

    bool create(const NewPayroll &payroll, const CompanyValues &values = {})
    {
        Table company(*fixture.databases, TemplateCompanyTable, DatabaseKind::ProgramFolder);
        openTemplateCompany(*fixture.session, company);
        return createPayroll(
            *fixture.session, payroll, company, values, [this] { ++closed; },
            [this](const QString &line) { status.append(line); });
    }

    QStringList dataRootEntries() const
    {
        return QDir(fixture.dataRoot)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<Table> openNew(const QString &tableName)
    {
        auto table = std::make_unique<Table>(*fixture.databases, tableName);
        table->setDatabaseFolder(QDir(fixture.dataRoot).filePath(NewName));
        table->open();
        return table;
    }

    // A template table in the data root with the payroll's shape.
    std::unique_ptr<Table> addTemplate(const QString &tableName)
    {
        fixture.databases->createTable(fixture.dataRoot, *fixture.databases->registry().find(
                                                             tableName, DatabaseKind::Payroll));
        return fixture.openTable(tableName, DatabaseKind::DataRoot);
    }

    void addTemplateUser(Table &users, const QString &name, int level)
    {
        users.append();
        users.field("Gebruiker").setString(name);
        users.field("Toegang").setInteger(level);
        users.post();
    }

    PayrollFixture fixture;
    int closed = 0;
    QStringList status;
};

TEST_F(CreatePayrollTest, RefusalsShowTheirTextAndChangeNothing)
{
    NewPayroll notChosen = answers();
    notChosen.lineOneBasis = -1;
    const struct {
        NewPayroll payroll;
        bool eng;
        QString text;
    } cases[] = {
        {answers(QStringLiteral("AB,C")), false, "Gebruik slegs A-Z en 0-9"},
        {answers(QStringLiteral("A.B")), false, "Gebruik slegs A-Z en 0-9"},
        {answers(QStringLiteral("A B")), false, "Gebruik slegs A-Z en 0-9"},
        {answers(QStringLiteral("ABCDEFGHI")), false, "Gebruik slegs A-Z en 0-9"},
        {answers(QString()), false, "Gebruik slegs A-Z en 0-9"},
        {answers(QStringLiteral("../x")), true, "Only use A-Z and 0-9"},
        {answers(QStringLiteral("lone2026")), false,
         "Die naam van die nuwe stelsel is ongeldig of bestaan reeds"},
        {answers(QStringLiteral("LONE2026")), true,
         "The name of the new company is invalid or already exists"},
        {answers(QStringLiteral("opg")), true,
         "The name of the new company is invalid or already exists"},
        {answers(QStringLiteral("dll")), true,
         "The name of the new company is invalid or already exists"},
        {answers(NewName, QStringLiteral("Geheim1"), QStringLiteral("geheim1")), false,
         "Wagwoorde is nie dieselfde nie - stel eers reg!"},
        {answers(NewName, QStringLiteral("Geheim1"), QStringLiteral("geheim1")), true,
         "Passwords are not the same - correct them first!"},
        {answers(NewName, QString(), QString()), false, "Lees eers 'n wagwoord in"},
        {answers(NewName, QString(), QString()), true, "Please enter a password"},
        {notChosen, false, "Kies eers hoe TimeWork (Account 1) betaal word (bladsy Periodes)."},
        {notChosen, true, "Choose first how TimeWork (Account 1) is paid (page Periodes)."},
    };
    QDir(fixture.dataRoot).mkdir(QStringLiteral("LONE2026"));
    const QStringList before = dataRootEntries();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payroll.name.toStdString() + " / " + c.text.toStdString());
        fixture.session->english = c.eng;
        const auto shown = fixture.prompt.shown().size();
        EXPECT_FALSE(create(c.payroll));
        ASSERT_EQ(fixture.prompt.shown().size(), shown + 1);
        EXPECT_EQ(fixture.prompt.shown().back().text, c.text);
        EXPECT_EQ(dataRootEntries(), before);
    }
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(fixture.openTable(TemplateCompanyTable, DatabaseKind::ProgramFolder)->isEmpty());
}

TEST_F(CreatePayrollTest, NewPayrollHoldsTemplatesCompanyFirstUserAndFirstPeriod)
{
    auto company = fixture.openTable(TemplateCompanyTable, DatabaseKind::ProgramFolder);
    company->append();
    company->field("FirmaNaam").setString(QStringLiteral("Sjabloon Boerdery"));
    company->field("Belastingjaar").setInteger(2027);
    company->field("Periode").setInteger(7); // the template's own number is no period here
    company->post();
    auto accounts = addTemplate(QStringLiteral("REKENING"));
    for (const auto &[number, name] : {std::pair{1, "Normale tyd"}, std::pair{11, "LBS"}}) {
        accounts->append();
        accounts->field("No").setInteger(number);
        accounts->field("Beskrywing").setString(QString::fromLatin1(name));
        accounts->post();
    }

    ASSERT_TRUE(create(answers(), {{"Adreslyn1", "Posbus 12"}, {"LBSnommer", "7123456789"}}));

    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Nuwe stelsel is suksesvol geskep"});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(payrollFolders(fixture.dataRoot).contains(NewName));
    EXPECT_EQ(dataRootEntries(), QStringList({NewName, PayrollFixture::PayrollName, "velder.db"}));
    const QList<TableDef> tables = fixture.databases->registry().tables(DatabaseKind::Payroll);
    ASSERT_EQ(status.size(), tables.size() + 1);
    EXPECT_EQ(status.front(), "Kopieër ... " + tables.front().name);
    EXPECT_EQ(status.back(), "");

    auto users = openNew(QStringLiteral("WAGWOORD"));
    ASSERT_EQ(users->recordCount(), 1);
    EXPECT_EQ(users->field("Gebruiker").asString(), "Sarie");
    EXPECT_EQ(users->field("Toegang").asInteger(), 5);
    EXPECT_NE(users->field("Wagwoord").asString(), "Geheim1");
    EXPECT_TRUE(verifyPassword(QStringLiteral("Geheim1"), users->field("Wagwoord").asString()));

    auto levels = openNew(QStringLiteral("TOEGANG"));
    QStringList levelRows;
    for (levels->first(); !levels->eof(); levels->next())
        levelRows.append(QStringLiteral("%1 %2")
                             .arg(levels->field("Toegangsvlak").asInteger())
                             .arg(levels->field("Beskrywing").asString()));
    EXPECT_EQ(levelRows, QStringList({"1 Betaalklerk", "2 Personeelklerk", "3 Betaalmeester",
                                      "4 Personeelbestuurder", "5 Program opsteller"}));

    auto periods = openNew(QStringLiteral("PERIODES"));
    ASSERT_EQ(periods->recordCount(), 1);
    EXPECT_EQ(periods->field("Periodenr").asInteger(), 1);
    EXPECT_EQ(periods->field("Begindatum").asDate(), FirstDay);
    EXPECT_EQ(periods->field("Einddatum").asDate(), LastDay);
    EXPECT_EQ(periods->field("Opdateer").asString(), "NEE");

    auto firma = openNew(QStringLiteral("FIRMA"));
    ASSERT_EQ(firma->recordCount(), 1);
    EXPECT_EQ(firma->field("FirmaNaam").asString(), "Sjabloon Boerdery");
    EXPECT_EQ(firma->field("Belastingjaar").asInteger(), 2027);
    EXPECT_EQ(firma->field("Adreslyn1").asString(), "Posbus 12");
    EXPECT_EQ(firma->field("LBSnommer").asFloat(), 7123456789.0);
    EXPECT_EQ(firma->field("BPerDatum").asDate(), FirstDay);
    EXPECT_EQ(firma->field("EPerDatum").asDate(), LastDay);
    EXPECT_EQ(firma->field("Periode").asInteger(), 1);
    company->refresh();
    EXPECT_EQ(company->field("Adreslyn1").asString(), "Posbus 12"); // the next payroll starts so

    auto newAccounts = openNew(QStringLiteral("REKENING"));
    ASSERT_EQ(newAccounts->recordCount(), 2);
    // Line 1 paid by the hour, as the clerk chose and Overtime Calculation keeps it.
    EXPECT_EQ(newAccounts->field("Eenh").asString(), "Hour");
    const IniFile reset(QDir(QDir(fixture.dataRoot).filePath(NewName)).filePath("RESET.INI"));
    EXPECT_EQ(reset.readString("OverTimeCalc", "TimeWorkPaidPer"), "Hour");
    EXPECT_EQ(reset.readString("RESET", "DEELTAL"), "1");
    newAccounts->last();
    EXPECT_EQ(newAccounts->field("Beskrywing").asString(), "LBS");
    EXPECT_TRUE(openNew(QStringLiteral("AANSTEL"))->isEmpty());
    EXPECT_EQ(stepsHad(*fixture.databases, QDir(fixture.dataRoot).filePath(NewName), formatSteps()),
              formatSteps().size()); // nothing for the upgrade to do
}

TEST_F(CreatePayrollTest, FirstUserKeepsTheTemplateLevelWhileAnotherHoldsTheHighest)
{
    const struct {
        QList<int> templateLevels;
        QList<int> levels;
    } cases[] = {
        {{3, 5}, {3, 5}},
        {{3, 2}, {5, 2}},
        {{5}, {5}},
    };
    auto templateUsers = addTemplate(QStringLiteral("WAGWOORD"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.templateLevels.size());
        templateUsers->emptyTable();
        for (int level : c.templateLevels)
            addTemplateUser(*templateUsers, QStringLiteral("Sjabloon"), level);
        ASSERT_TRUE(create(answers()));

        auto users = openNew(QStringLiteral("WAGWOORD"));
        QList<int> levels;
        for (users->first(); !users->eof(); users->next())
            levels.append(int(users->field("Toegang").asInteger()));
        EXPECT_EQ(levels, c.levels);
        users->first();
        EXPECT_EQ(users->field("Gebruiker").asString(), "Sarie");
        users.reset();
        fixture.databases->forget(QDir(fixture.dataRoot).filePath(NewName));
        ASSERT_TRUE(QDir(QDir(fixture.dataRoot).filePath(NewName)).removeRecursively());
    }
}

// Without a rounding every rounded net pay would be empty; without overtime
// factors every overtime and Sunday hour would be paid nothing.
TEST_F(CreatePayrollTest, ANewPayrollPaysToTheCentAndByTheActsFactorsUnlessOthersWereChosen)
{
    const struct {
        const char *chosen, *overtime, *sunday;
        const char *rounding;
        double overtimeFactor, sundayFactor;
    } cases[] = {{"", "", "", "01c", 1.5, 2}, {"R1", "1.75", "2.5", "R1", 1.75, 2.5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        ASSERT_TRUE(create(answers(), {{"Afronding", QString::fromLatin1(c.chosen)},
                                       {"Oortydtarief1", QString::fromLatin1(c.overtime)},
                                       {"Oortydtarief2", QString::fromLatin1(c.sunday)}}));
        {
            const auto company = openNew(QStringLiteral("FIRMA"));
            EXPECT_EQ(company->field("Afronding").asString(), c.rounding);
            EXPECT_EQ(company->field("Oortydtarief1").asFloat(), c.overtimeFactor);
            EXPECT_EQ(company->field("Oortydtarief2").asFloat(), c.sundayFactor);
        }
        fixture.databases->forget(QDir(fixture.dataRoot).filePath(NewName));
        ASSERT_TRUE(QDir(QDir(fixture.dataRoot).filePath(NewName)).removeRecursively());
    }
}

// From the shipped template's South African UIF (1 % of accounts 1 to 7 up to
// R17 712 a month), a payroll taxed by Namibia's tables starts with its social
// security on the basic wage (accounts 1 and 5, coded 3601), and one taxed by
// Eswatini's with none.  The first processing's UIF step then deducts, from a
// period of 20 000.00 time and 3 000.00 overtime and from one of a 100.00
// basic wage, what the country asks: a week's floor is a week's share of the
// month's N$4.50 (3/13 of it), as its ceiling is of the month's N$11 000.
TEST_F(CreatePayrollTest, ANewPayrollContributesByTheCountryOfItsTables)
{
    using UifPercents = std::array<double, 10>; // accounts 1..10
    const UifPercents Uif = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    const UifPercents BasicWage = {0.9, 0, 0, 0, 0.9, 0, 0, 0, 0, 0};
    const struct {
        const char *tables;
        QDate firstDay;
        const char *frequency;
        UifPercents uifPercents;
        const char *floor, *ceiling;
        const char *Bedrag2, *lowWageBedrag2;
    } cases[] = {
        {"R.S.A.", FirstDay, "Maandeliks", Uif, "0", "17712", "177.12", "1.00"},
        {"Namibia", FirstDay, "Maandeliks", BasicWage, "4.50", "11000", "99.00", "4.50"},
        {"Namibia", QDate(2025, 2, 1), "Maandeliks", BasicWage, "2.70", "9000", "81.00", "2.70"},
        {"Namibia", FirstDay, "Weekliks", BasicWage, "1.04", "11000", "22.85", "1.04"},
        {"Namibia", FirstDay, "Twee Weekliks", BasicWage, "2.08", "11000", "45.69", "2.08"},
        {"Swaziland", FirstDay, "Maandeliks", {}, "0", "0", "0.00", "0.00"},
    };
    seedAccountTemplate(*fixture.databases, fixture.dataRoot);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tables) + " " + c.frequency + " " +
                     c.firstDay.toString().toStdString());
        const QString frequency = QString::fromLatin1(c.frequency);
        NewPayroll payroll = answers();
        payroll.firstDay = c.firstDay;
        payroll.lastDay = frequency == u"Maandeliks"
                              ? c.firstDay.addMonths(1).addDays(-1)
                              : c.firstDay.addDays(frequency == u"Weekliks" ? 6 : 13);
        ASSERT_TRUE(create(payroll, {{"BelastingTabelle", QString::fromLatin1(c.tables)},
                                     {"BetaalPeriode", frequency}}));
        RunContext run;
        {
            const auto accounts = openNew(QStringLiteral("REKENING"));
            run.accounts = readAccountRates(*accounts);
        }
        for (int account = 1; account <= 10; ++account)
            EXPECT_DOUBLE_EQ(run.accounts[account - 1].WVF, c.uifPercents[account - 1])
                << "account " << account;
        const AccountRates &uif = run.accounts[AccountRole::Uif - 1];
        EXPECT_EQ(uif.Vloer, rands(c.floor));
        EXPECT_EQ(uif.Plafon, rands(c.ceiling));

        run.company.BetaalPeriode = frequency;
        run.paySheet.paidInMoney.fill(true);
        for (const auto &[time, overtime, Bedrag2] :
             {std::tuple{"20000.00", "3000.00", c.Bedrag2},
              std::tuple{"100.00", "0", c.lowWageBedrag2}}) {
            ProcessRow row;
            row.WVF = Geregistreer;
            row.deductionResetModes[1] = ResetMode::Formula;
            for (const auto &[line, amount] : {std::pair{0, time}, std::pair{1, overtime}}) {
                row.sheet.Hoev[line] = 1;
                row.sheet.Tarief[line] = rands(amount);
            }
            calcUifAndFormulas(row, run);
            EXPECT_EQ(row.sheet.Bedrag[1], rands(Bedrag2)) << time;
        }

        fixture.databases->forget(QDir(fixture.dataRoot).filePath(NewName));
        ASSERT_TRUE(QDir(QDir(fixture.dataRoot).filePath(NewName)).removeRecursively());
    }
}

TEST_F(CreatePayrollTest, FailureHalfWayLeavesNoFolderBehind)
{
    // A template that cannot fill its table: the build stops at REKENING.
    TableDef odd{QStringLiteral("REKENING"), DatabaseKind::DataRoot, {alpha("Iets")}, {}, {}};
    fixture.databases->createTable(fixture.dataRoot, odd);
    const QStringList before = dataRootEntries();

    EXPECT_THROW(create(answers()), Error);

    EXPECT_EQ(status.back(), "Kopieër ... REKENING");
    EXPECT_GT(status.size(), 1);
    EXPECT_EQ(dataRootEntries(), before);
    EXPECT_EQ(payrollFolders(fixture.dataRoot), QStringList{PayrollFixture::PayrollName});
    EXPECT_EQ(fixture.prompt.texts(), QStringList());
}

} // namespace
} // namespace velder
