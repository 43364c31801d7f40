// The tax-year change of the "Tax Period" page over the creator's record and
// "VERWERK.INI", the August moves and the return's label.
#include "platform/ini/ini_file.h"
#include "returns/journal/certificate_settings.h"
#include "returns/journal/tax_period.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class TaxPeriodTest : public ::testing::Test {
protected:
    TaxPeriodTest() : ini(processSettingsPath(fixture.payrollFolder))
    {
        company = fixture.openTable(QStringLiteral("FIRMA"));
        creator = fixture.openTable(QStringLiteral("Skepper"));
        creator->edit();
        creator->field("FindatumEerste").setDate(QDate(2000, 1, 1));
        creator->field("FindatumLaaste").setDate(QDate(2000, 1, 2));
        creator->post();
    }

    void chooseYear(int year)
    {
        company->edit();
        company->field("Belastingjaar").setFloat(year);
        company->post();
    }

    QString key(const char *name) const
    {
        return ini.readString(CertificateSection, QString::fromLatin1(name), QStringLiteral("-"));
    }

    PayrollFixture fixture;
    IniFile ini;
    std::unique_ptr<Table> company;
    std::unique_ptr<Table> creator;
    ReturnState state;
};

TEST_F(TaxPeriodTest, TheYearSetsItsPeriodAndCopiesItsKeys)
{
    const struct {
        int year;
        const char *reconPeriod;
        bool yearKeysWritten; // as the dialog has done by then
        QDate first;
        QDate last;
        const char *sibwm;
        const char *sibwm65;
        const char *legger;
        bool august;
    } cases[] = {
        {2024, "", true, QDate(2023, 3, 1), QDate(2024, 2, 29), "0", "0", "IRP5.24A", false},
        {2027, "202602", true, QDate(2026, 3, 1), QDate(2027, 2, 28), "0", "0", "IRP5.26F", false},
        {2027, "202608", true, QDate(2026, 3, 1), QDate(2026, 8, 31), "0", "0", "IRP5.26F", true},
        {2024, "", false, QDate(2023, 3, 1), QDate(2024, 2, 29), "0", "0", "IRP5.24F", false},
        {2012, "", false, QDate(2011, 3, 1), QDate(2012, 2, 29), "45", "0", "IRP5.12", false},
        {2004, "", false, QDate(2003, 3, 1), QDate(2004, 2, 29), "5400", "2300", "IRP5.04", false},
        // a year after the table reads its last row's keys
        {2028, "", true, QDate(2027, 3, 1), QDate(2028, 2, 29), "0", "0", "IRP5.26F", false},
        {2028, "202708", true, QDate(2027, 3, 1), QDate(2027, 8, 31), "0", "0", "IRP5.26F", true},
        {2031, "", false, QDate(2030, 3, 1), QDate(2031, 2, 28), "0", "0", "IRP5.26F", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << " " << c.reconPeriod);
        for (const QString &section : ini.sections())
            ini.eraseSection(section);
        if (c.yearKeysWritten)
            writeCertificateYearKeys(fixture.payrollFolder);
        state = {};
        chooseYear(c.year);
        changeTaxPeriod(*company, *creator, fixture.payrollFolder,
                        QString::fromLatin1(c.reconPeriod), state);
        creator->refresh();
        EXPECT_EQ(creator->field("FindatumEerste").asDate(), c.first);
        EXPECT_EQ(creator->field("FindatumLaaste").asDate(), c.last);
        EXPECT_EQ(key("SIBWMAKS"), c.sibwm);
        EXPECT_EQ(key("SIBWMAKS65"), c.sibwm65);
        EXPECT_EQ(key("LEGGER"), c.legger);
        EXPECT_EQ(state.augustReturn, c.august);
    }
}

TEST_F(TaxPeriodTest, AYearBeforeTheTableChangesNothing)
{
    chooseYear(2000);
    changeTaxPeriod(*company, *creator, fixture.payrollFolder, QString(), state);
    creator->refresh();
    EXPECT_EQ(creator->field("FindatumEerste").asDate(), QDate(2000, 1, 1));
    EXPECT_EQ(creator->field("FindatumLaaste").asDate(), QDate(2000, 1, 2));
    EXPECT_EQ(key("LEGGER"), "-");
}

TEST_F(TaxPeriodTest, AugustMovesOnlyTheLastDay)
{
    moveLastDayToAugust(*creator, QStringLiteral("2016"), state);
    EXPECT_EQ(creator->field("FindatumLaaste").asDate(), QDate(2015, 8, 31));
    EXPECT_TRUE(state.augustReturn);
    moveLastDayToAugust(*creator, QStringLiteral("2011"), state); // before the years it knows
    EXPECT_EQ(creator->field("FindatumLaaste").asDate(), QDate(2015, 8, 31));

    setPeriodForAugust2013(*creator);
    creator->refresh();
    EXPECT_EQ(creator->field("FindatumEerste").asDate(), QDate(2013, 2, 28));
    EXPECT_EQ(creator->field("FindatumLaaste").asDate(), QDate(2013, 8, 31));
}

TEST(ReturnLabel, FebruaryOrAugust)
{
    EXPECT_EQ(returnLabel(QStringLiteral("202602")), "FEBRUARY RETURN");
    EXPECT_EQ(returnLabel(QStringLiteral("202608")), "AUGUST RETURN");
    EXPECT_EQ(returnLabel(QStringLiteral("202605")), "AUGUST RETURN");
    EXPECT_EQ(returnLabel(QString()), std::nullopt);
}

} // namespace
} // namespace velder
