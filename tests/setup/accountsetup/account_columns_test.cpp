// Storing a column of the pay accounts and copying it into the pay sheets:
// only rows that follow the accounts change, units never reach them, and a
// value that cannot be stored changes nothing at all.
#include "platform/error.h"
#include "setup/accounts/account_test_rows.h"
#include "setup/accountsetup/account_columns.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class AccountColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.accounts.open();
        data.paySheet.open();
    }

    static PerAccount<QString> texts(const QString &pattern, int count = AccountCount)
    {
        PerAccount<QString> values;
        for (int account = 1; account <= count; ++account)
            values[account - 1] = pattern.arg(account);
        return values;
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
};

TEST_F(AccountColumns, EveryLineSettingNamesAPaySheetField)
{
    const LineSetting settings[] = {LineSetting::Name, LineSetting::ResetMode, LineSetting::Code};
    for (LineSetting setting : settings)
        for (int account = 1; account <= AccountCount; ++account)
            EXPECT_TRUE(data.paySheet.hasField(paySheetField(setting, account))) << account;
    for (int account = 1; account <= EarningAccountCount; ++account)
        EXPECT_TRUE(data.paySheet.hasField(paySheetField(LineSetting::Indicator, account)));
    EXPECT_EQ(paySheetField(LineSetting::Name, 18), "Abeskr8");
}

TEST_F(AccountColumns, NamesReachOnlyRowsThatFollowTheAccounts)
{
    addPaySheetRow(data, 1, false);
    addPaySheetRow(data, 2, true);
    applyAccountNames(data, texts(QStringLiteral("Name %1")), texts(QStringLiteral("Unit%1"), 10));

    const struct {
        int account;
        const char *field;
    } lines[] = {{1, "Beskr1"},   {10, "Beskr10"}, {11, "ABeskr1"},
                 {17, "ABeskr7"}, {18, "Abeskr8"}, {20, "ABeskr10"}};
    for (const auto &line : lines) {
        SCOPED_TRACE(line.field);
        EXPECT_EQ(paySheetText(data, 1, line.field), QStringLiteral("Name %1").arg(line.account));
        EXPECT_EQ(paySheetText(data, 2, line.field), "own");
        EXPECT_EQ(accountText(data, line.account, "Beskrywing"),
                  QStringLiteral("Name %1").arg(line.account));
    }
    EXPECT_EQ(accountText(data, 4, "Eenh"), "Unit4");
    data.paySheet.findKey({1});
    for (int i = 0; i < data.paySheet.fieldCount(); ++i)
        EXPECT_FALSE(data.paySheet.fieldAt(i).asString().startsWith(u"Unit"))
            << data.paySheet.fieldAt(i).name().toStdString();
}

TEST_F(AccountColumns, AnEmptyPaySheetSavesTheAccountsOnly)
{
    applyAccountNames(data, texts(QStringLiteral("Line %1")), {});
    EXPECT_EQ(accountText(data, 12, "Beskrywing"), "Line 12");
    EXPECT_EQ(accountText(data, 2, "Eenh"), "Hour"); // no unit given, none written
    EXPECT_TRUE(data.paySheet.isEmpty());
}

TEST_F(AccountColumns, AValueThatIsNoNumberChangesNothing)
{
    addPaySheetRow(data, 1, false);
    PerAccount<QString> percentages = texts(QStringLiteral("5%1"));
    percentages[6] = QStringLiteral("abc");
    try {
        applyPayeSetup(data, texts(QStringLiteral("C%1")), percentages);
        ADD_FAILURE() << "a percentage that is no number was stored";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "'abc' is not a valid floating point value");
    }
    EXPECT_EQ(accountText(data, 1, "Kode"), "3601");
    EXPECT_EQ(accountText(data, 1, "Bel"), "100");
    EXPECT_EQ(paySheetText(data, 1, "Kode01"), "own");
}

TEST_F(AccountColumns, AnAccountWithoutAValueIsLeftAlone)
{
    addPaySheetRow(data, 1, false);
    PerAccount<int> modes;
    modes[0] = 6;
    modes[13] = 3;
    applyPeriodReset(data, modes);
    EXPECT_EQ(paySheetText(data, 1, "Vas1"), "6");
    EXPECT_EQ(paySheetText(data, 1, "A_Vas4"), "3");
    EXPECT_EQ(paySheetText(data, 1, "Vas2"), "9");
    EXPECT_EQ(accountText(data, 2, "Vaste"), "4");
}

TEST_F(AccountColumns, AccountSetupTakesTheFirstTwentyRowsInOrder)
{
    setAccountField(data, 4, "Natura", 2);
    Session &session = *fixture.session;
    loadAccountSetup(session, data.accounts);
    EXPECT_EQ(session.account(2).name, "Overtime");
    EXPECT_EQ(session.account(2).unit, "Hour");
    EXPECT_EQ(session.account(2).resetMode, 4);
    EXPECT_EQ(session.account(12).sarsCode, "4141");
    EXPECT_EQ(session.account(6).taxablePercent, 100.0);
    EXPECT_EQ(session.account(1).uifPercent, 1.0);
    EXPECT_TRUE(session.account(1).paidInMoney);
    EXPECT_FALSE(session.account(4).paidInMoney); // employer contribution
    EXPECT_FALSE(session.account(7).paidInMoney); // in kind
}

} // namespace
} // namespace velder
