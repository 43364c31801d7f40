// The PAYE step: the taxable amount, the question it writes, and where the tax goes.
#include "payrun/paye_step.h"
#include "platform/error.h"
#include "platform/taxtables/tax_exchange.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PayeStep : public testing::Test {
protected:
    void SetUp() override
    {
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        for (AccountSettings &account : accounts)
            account.taxablePercent = 100;
        row.Bedr[0] = rands("20000.00");
        row.LBS = Geregistreer;
        row.A_Vas1 = 2;
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QByteArray question()
    {
        QFile file(QDir(folder.path()).filePath(QuestionFileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void addMedicalScheme(const char *amount)
    {
        row.Bedrag[3] = rands(amount);
        row.Kode[3] = QStringLiteral("4005");
        accounts[13].taxablePercent = 0;
        row.Medcapped = rands("752.00");
    }

    QTemporaryDir folder;
    QString previous;
    Accounts accounts{};
    PayeRow row;
    PayeCompany company{40, 2027, QStringLiteral("Maandeliks"), QStringLiteral("R.S.A.")};
};

TEST_F(PayeStep, PensionComesOffTheQuestion)
{
    row.Bedrag[2] = rands("1500.00");
    row.Kode[2] = QStringLiteral("4001");
    const PayeResult result = CalcPaye(row, accounts, company);
    EXPECT_EQ(question(), "18500\r\n40\r\n12\r\n2027\r\n");
    EXPECT_EQ(result.Bedrag1, rands("1845.00"));
    EXPECT_EQ(result.BelasbareBedr, rands("18500.00"));
}

TEST_F(PayeStep, MedicalSchemeAt66ComesOffTheAmountWhateverItsPercentage)
{
    addMedicalScheme("2000.00");
    company.age = 66;
    EXPECT_DOUBLE_EQ(taxableAmount(row, accounts, company.age).T, 18000);
    EXPECT_EQ(CalcPaye(row, accounts, company).BelasbareBedr, rands("18000.00"));
}

TEST_F(PayeStep, MedicalSchemeAt64GivesTheCreditOffTheTax)
{
    addMedicalScheme("2000.00");
    company.age = 64;
    const PayeResult result = CalcPaye(row, accounts, company);
    EXPECT_EQ(result.BelasbareBedr, rands("20000.00"));
    // 240 000 a year: 43 200 - 17 820 = 25 380, 2 115.00 a month, less 752.00.
    EXPECT_EQ(result.Bedrag1, rands("1363.00"));
}

TEST_F(PayeStep, RegisteredWithoutFormulaKeepsLineOne)
{
    row.A_Vas1 = 0;
    const PayeResult result = CalcPaye(row, accounts, company);
    EXPECT_FALSE(result.Bedrag1.has_value());
    EXPECT_EQ(result.BelasbareBedr, Money());
}

TEST_F(PayeStep, NotRegisteredByFormulaZeroesLineOne)
{
    row.LBS = QStringLiteral("Nie geregistreer");
    const PayeResult result = CalcPaye(row, accounts, company);
    EXPECT_EQ(result.Bedrag1, Money());
    EXPECT_EQ(result.BelasbareBedr, rands("20000.00"));
    row.A_Vas1 = 0;
    EXPECT_FALSE(CalcPaye(row, accounts, company).Bedrag1.has_value());
}

TEST_F(PayeStep, UnknownFrequencyAsksWithZeroPeriodsAndStops)
{
    company.BetaalPeriode = QStringLiteral("Maandeliks ");
    EXPECT_THROW(CalcPaye(row, accounts, company), Error);
    EXPECT_EQ(question(), "20000\r\n40\r\n0\r\n2027\r\n");
}

TEST_F(PayeStep, AnyOtherTableNameAsksNamibia)
{
    company.year = 2025;
    company.BelastingTabelle = QStringLiteral("Botswana");
    // 240 000 a year by the Namibian bands: 9 000 + 25 % of 90 000 = 31 500.
    EXPECT_EQ(CalcPaye(row, accounts, company).Bedrag1, rands("2625.00"));
}

TEST_F(PayeStep, AYearWithoutTablesStopsWithItsName)
{
    company.year = 2030;
    try {
        CalcPaye(row, accounts, company);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), u"No tax tables for South Africa 2030");
    }
}

class PayeOnThePaySheet : public testing::Test {
protected:
    void SetUp() override
    {
        previous = QDir::currentPath();
        QDir::setCurrent(fixture.payrollFolder);
        for (AccountSettings &account : accounts)
            account.taxablePercent = 100;
        accounts[10].taxablePercent = 0; // PAYE itself is not taxable
        paySheet.open();
        paySheet.append();
        paySheet.field("Nommer").setInteger(1);
        paySheet.field("Hoev1").setFloat(1);
        paySheet.field("Tarief1").setMoney(rands("20000.00"));
        paySheet.field("Bedrag1").setMoney(rands("99.00"));
        paySheet.field("LBS").setString(Geregistreer);
        paySheet.field("A_Vas1").setInteger(2);
        paySheet.post();
    }
    void TearDown() override { QDir::setCurrent(previous); }

    PayrollFixture fixture;
    Table &paySheet = fixture.data->Table16;
    Accounts accounts{};
    QString previous;
};

TEST_F(PayeOnThePaySheet, TaxGoesToLineOneAndTheTaxableAmountIsKept)
{
    const PayeCompany company{40, 2027, QStringLiteral("Maandeliks"), QStringLiteral("R.S.A.")};
    storePayeResult(paySheet, CalcPaye(payeRowFrom(paySheet), accounts, company));
    EXPECT_EQ(paySheet.field("Bedrag1").asMoney(), rands("2115.00"));
    EXPECT_EQ(paySheet.field("BelasbareBedr").asMoney(), rands("20000.00"));
}

TEST_F(PayeOnThePaySheet, AYearWithoutTablesLeavesThePaySheetUnchanged)
{
    const PayeCompany company{40, 2031, QStringLiteral("Maandeliks"), QStringLiteral("R.S.A.")};
    EXPECT_THROW(storePayeResult(paySheet, CalcPaye(payeRowFrom(paySheet), accounts, company)),
                 Error);
    EXPECT_EQ(paySheet.field("Bedrag1").asMoney(), rands("99.00"));
    EXPECT_TRUE(paySheet.field("BelasbareBedr").isNull());
}

} // namespace
} // namespace velder
