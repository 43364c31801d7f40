// "NAM Verwerk" over a small payroll: the amounts each code's history gives,
// the certificate kind and dates written into the master, the refusals and
// warnings, when a "NamKodes" row is written, and that a run that fails
// leaves everything as it was.
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "returns/namibia/namibian_processing.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QDate YearFirst(2026, 3, 1);
const QDate YearLast(2027, 2, 28);
constexpr int EarningAccount = 1;
constexpr int DeductionAccount = 14;

// The pay sheet holds the three standard employees; the year is 2026/27.
struct NamibianPayroll {
    NamibianPayroll()
    {
        setYear(YearFirst, YearLast);
        listCodes({"3601", "3605", "4101", "4472"});
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(employee.number);
            paySheet->field("Naam").setString(employee.name);
            paySheet->post();
        }
    }

    void setYear(QDate first, QDate last)
    {
        auto creator = fixture.openTable(QStringLiteral("Skepper"));
        creator->edit();
        creator->field("FindatumEerste").setDate(first);
        creator->field("FindatumLaaste").setDate(last);
        creator->post();
    }

    void listCodes(std::initializer_list<const char *> codes)
    {
        auto listed = fixture.openTable(QStringLiteral("Kodes"), DatabaseKind::ProgramFolder);
        listed->emptyTable();
        for (const char *code : codes) {
            listed->append();
            listed->field("Kode").setString(QString::fromLatin1(code));
            listed->post();
        }
    }

    void addService(int number, QDate start, QDate end = {})
    {
        auto service = fixture.openTable(QStringLiteral("Ontslag"));
        service->append();
        service->field("Nommer").setInteger(number);
        service->field("Indiensdatum").setDate(start);
        service->field("Ontslagdatum").setDate(end);
        service->post();
    }

    void addHistory(int number, int account, const QString &code, const char *debit,
                    const char *credit)
    {
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        history->append();
        history->field("Periode").setInteger(1);
        history->field("Klok").setInteger(number);
        history->field("Rekening").setInteger(account);
        history->field("Kode").setString(code);
        history->field("Debiet").setMoney(*Money::parse(QString::fromLatin1(debit)));
        history->field("Krediet").setMoney(*Money::parse(QString::fromLatin1(credit)));
        history->post();
    }

    void setMaster(int number, const QString &reason, const QString &kind = {})
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        master->edit();
        master->field("RedeKode").setString(reason);
        master->field("Certificate").setString(kind);
        master->post();
    }

    QString masterField(int number, const char *field)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        return master->field(QString::fromLatin1(field)).asString();
    }

    QDate masterDate(int number, const char *field)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        return master->field(QString::fromLatin1(field)).asDate();
    }

    // The employee's "NamKodes" field, amounts with two decimals, or "none"
    // without a row.
    QString codeField(int number, const char *field)
    {
        auto codes = fixture.openTable(QStringLiteral("NamKodes"));
        if (!codes->locate({QStringLiteral("Empl")}, {number}))
            return QStringLiteral("none");
        const Field value = codes->field(QString::fromLatin1(field));
        return field[0] == 'N' || field[0] == 'R' ? value.asString() : value.asMoney().toString(2);
    }

    int codeRows() { return fixture.openTable(QStringLiteral("NamKodes"))->recordCount(); }

    NamibianRunOutcome run(Answer answer = Answer::Yes)
    {
        fixture.prompt.queueAnswer(answer);
        return processNamibianCertificates(*fixture.session, *fixture.data);
    }

    PayrollFixture fixture;
};

class NamibianRunTest : public ::testing::Test, public NamibianPayroll {};

TEST_F(NamibianRunTest, RoundingsSignsAndTotalsAsTheCertificateCarriesThem)
{
    const struct {
        int account;
        const char *code;
        const char *debit;
        const char *credit;
        const char *field;
        const char *expected;
    } cases[] = {
        {EarningAccount, "3601", "0", "1234.567", "C3601", "1234.00"},
        {EarningAccount, "3601", "0", "99.999", "C3601", "100.00"},
        {EarningAccount, "3601", "10.75", "0", "C3601", "-10.00"},
        {EarningAccount, "3601", "0", "1234.56", "C3601", "1234.00"},
        {DeductionAccount, "4101", "1234.567", "0", "D4101", "1234.57"},
        {DeductionAccount, "4472", "100", "0", "D4472", "100.00"},
        {EarningAccount, "3601", "0", "100", "C3601", "100.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.debit + "/" + c.credit);
        NamibianPayroll run;
        run.addHistory(1, c.account, QString::fromLatin1(c.code), c.debit, c.credit);
        EXPECT_EQ(run.run(), NamibianRunOutcome::Done);
        EXPECT_EQ(run.codeField(1, c.field), c.expected);
    }

    // 3699: 3601 to 3999 without 3699 itself; 4497: the funds, PAYE and medical aid.
    for (const auto &[account, code, amount] : {std::tuple{EarningAccount, "3601", "100"},
                                                {EarningAccount, "3605", "50.60"},
                                                {EarningAccount, "3999", "7"},
                                                {EarningAccount, "3699", "1000"},
                                                {EarningAccount, "4001", "500"},
                                                {DeductionAccount, "4472", "10"},
                                                {DeductionAccount, "4473", "20"},
                                                {DeductionAccount, "4474", "30"},
                                                {DeductionAccount, "4475", "40"},
                                                {DeductionAccount, "4101", "5.55"},
                                                {DeductionAccount, "4005", "6"},
                                                {DeductionAccount, "4141", "77"},
                                                {DeductionAccount, "4497", "999"}})
        addHistory(2, account, QString::fromLatin1(code),
                   account == DeductionAccount ? amount : "0",
                   account == DeductionAccount ? "0" : amount);
    EXPECT_EQ(run(), NamibianRunOutcome::Done);
    EXPECT_EQ(codeField(2, "C3605"), "50.00");
    EXPECT_EQ(codeField(2, "T3699"), "157.00");
    EXPECT_EQ(codeField(2, "T4497"), "111.55");
}

TEST_F(NamibianRunTest, PayeDecidesTheCertificateKind)
{
    const QDate start(2020, 1, 1);
    for (int number : {1, 2, 5})
        addService(number, start);
    setMaster(1, QStringLiteral("02 - Vergoeding is minder as belastingdrempel"), "IT3(a)");
    setMaster(2, QStringLiteral("00 - Nie van toepassing"), "IRP5");
    setMaster(5, QStringLiteral("05 - Nie-belasbare inkomste"), "ITREG");
    addHistory(1, DeductionAccount, QStringLiteral("4101"), "300", "0");
    addHistory(2, EarningAccount, QStringLiteral("3601"), "0", "1000");
    addHistory(5, EarningAccount, QStringLiteral("3601"), "0", "1000");
    EXPECT_EQ(run(), NamibianRunOutcome::Done);

    const struct {
        int number;
        const char *reason;
        const char *kind;
        QDate from;
    } expected[] = {
        {1, "00 - Nie van toepassing", "IRP5", YearFirst},
        {2, "02 - Vergoeding is minder as belastingdrempel", "IT3(a)", YearFirst},
        {5, "05 - Nie-belasbare inkomste", "ITREG", QDate()},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.number);
        EXPECT_EQ(masterField(e.number, "RedeKode"), e.reason);
        EXPECT_EQ(masterField(e.number, "Certificate"), e.kind);
        EXPECT_EQ(masterDate(e.number, "Datum indiens"), e.from);
    }
}

TEST_F(NamibianRunTest, CertificateDatesAreTheLastServicePeriodWithinTheYear)
{
    addService(1, QDate(2019, 5, 1));
    addService(2, QDate(2018, 1, 1), QDate(2026, 5, 31));
    addService(2, QDate(2026, 9, 1), QDate(2027, 6, 30));
    for (int number : {1, 2})
        addHistory(number, DeductionAccount, QStringLiteral("4101"), "10", "0");
    EXPECT_EQ(run(), NamibianRunOutcome::Done);
    EXPECT_EQ(masterDate(1, "Datum indiens"), YearFirst);
    EXPECT_EQ(masterDate(1, "Datum ontslag"), YearLast);
    EXPECT_EQ(masterDate(2, "Datum indiens"), QDate(2026, 9, 1));
    EXPECT_EQ(masterDate(2, "Datum ontslag"), YearLast);
}

TEST_F(NamibianRunTest, AWrongYearStopsAndCodesThatAreNoCodesAreNamed)
{
    addHistory(1, EarningAccount, QStringLiteral("3601"), "0", "500");
    EXPECT_EQ(run(Answer::No), NamibianRunOutcome::Declined);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Generate Namibia IRP5s ?"});

    setYear(QDate(2000, 1, 1), YearLast);
    EXPECT_EQ(run(), NamibianRunOutcome::YearWrong);
    EXPECT_EQ(fixture.prompt.texts().last(),
              QString::fromUtf8("Finansiële jaar se datum nie reg op bladsy SKEPPER INFO nie. "
                                "Stel eers reg."));
    EXPECT_EQ(codeRows(), 0);

    setYear(YearFirst, YearLast);
    for (const char *code : {"ABC", "", "10000", "0", "-5"})
        addHistory(1, EarningAccount, QString::fromLatin1(code), "0", "100");
    const qsizetype before = fixture.prompt.texts().size();
    EXPECT_EQ(run(), NamibianRunOutcome::Done);
    QStringList warned = fixture.prompt.texts().mid(before + 1);
    warned.sort();
    EXPECT_EQ(warned, (QStringList{"Kode is ongeldig (-5)", "Kode is ongeldig (0)",
                                   "Kode is ongeldig (10000)", "Kode is ongeldig (ABC)"}));
    EXPECT_EQ(codeField(1, "C3601"), "500.00");
    EXPECT_EQ(codeField(1, "T3699"), "500.00");
}

TEST_F(NamibianRunTest, ARowOnlyForAListedNonZeroCodeAndTheTypedNamesKept)
{
    addHistory(1, EarningAccount, QStringLiteral("3601"), "0", "2000");
    addHistory(2, EarningAccount, QStringLiteral("3713"), "0", "300");   // not listed
    addHistory(5, EarningAccount, QStringLiteral("3601"), "100", "100"); // nets to 0
    auto codes = fixture.openTable(QStringLiteral("NamKodes"));
    codes->append();
    codes->field("Empl").setInteger(1);
    codes->field("C3601").setMoney(Money::fromRands(5));
    codes->field("N4472").setString(QStringLiteral("Staatspensioen"));
    codes->field("R4472").setString(QStringLiteral("12/8/123"));
    codes->post();

    EXPECT_EQ(run(), NamibianRunOutcome::Done);
    EXPECT_EQ(codeRows(), 1);
    EXPECT_EQ(codeField(1, "C3601"), "2000.00");
    EXPECT_EQ(codeField(1, "N4472"), "Staatspensioen");
    EXPECT_EQ(codeField(1, "R4472"), "12/8/123");
    EXPECT_EQ(codeField(2, "C3713"), "none");
    EXPECT_EQ(codeField(5, "C3601"), "none");
}

TEST_F(NamibianRunTest, ARunThatFailsLeavesEveryEmployeeAsHeWas)
{
    for (int number : {1, 2}) {
        addService(number, QDate(2020, 1, 1));
        setMaster(number, QStringLiteral("00 - Nie van toepassing"));
        addHistory(number, DeductionAccount, QStringLiteral("4101"), "50", "0");
    }
    Query trigger(*fixture.databases);
    trigger.setDatabaseFolder(fixture.payrollFolder);
    trigger.setSql(QStringLiteral("CREATE TRIGGER {db}.refuse_second BEFORE INSERT ON NamKodes "
                                  "WHEN NEW.Empl = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    trigger.execute();

    EXPECT_THROW(run(), Error);
    EXPECT_EQ(codeRows(), 0);
    EXPECT_EQ(masterField(1, "Certificate"), "");
    EXPECT_EQ(masterDate(1, "Datum indiens"), QDate());
}

} // namespace
} // namespace velder
