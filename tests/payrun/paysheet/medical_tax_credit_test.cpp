// The medical scheme fees tax credit typed on the pay sheet as "Med Tax
// Credit": the next processing takes it off the PAYE, never below 0; the
// posting keeps it in the history as account 23; the reset leaves it for the
// next period, as the clerk typed it.
#include "data/data_module.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payrun/posting_support.h"
#include "payrun/processing/process_pay_sheets.h"
#include "payrun/silent_processing_progress.h"
#include "payrun/tax/paye_step.h"
#include "setup/reference/sars_codes.h"
#include "support/typing_gui.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

// Employees 1 and 2, 40 at the end of the tax year 2027, registered for PAYE,
// with a salary and a medical-scheme line ("4005"); employee 5 is not paid.
class MedicalTaxCreditTest : public testing::Test, public PostingPayroll {
protected:
    MedicalTaxCreditTest()
    {
        seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->post();
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        for (master->first(); !master->eof(); master->next()) {
            master->edit();
            master->field("Geboortedatum").setDate(QDate(1986, 6, 1));
            master->post();
        }
        for (const auto &[number, salary] : {std::pair{1, "20000.00"}, std::pair{2, "9000.00"}})
            editSheet(number, [salary = salary](Table &sheet) {
                sheet.field("Hoev1").setFloat(1);
                sheet.field("Tarief1").setMoney(rands(salary));
                sheet.field("Kode01").setString(QStringLiteral("3601"));
                sheet.field("Bedrag4").setMoney(rands("2000.00"));
                sheet.field("Kode14").setString(MedicalSchemeCode);
                sheet.field("LBS").setString(Geregistreer);
                sheet.field("A_Vas1").setInteger(2);
            });
        editSheet(
            5, [](Table &sheet) { sheet.field("Betaal").setString(QStringLiteral("Betaal nie")); });
    }

    // Types the credit of each employee on the pay sheet's screen.
    void typeCredits(const QStringList &typed)
    {
        PaySheetForm form(*fixture.session, *fixture.data, hooks, QStringLiteral("Toetsplaas"));
        form.show();
        QApplication::setActiveWindow(&form);
        for (const QString &credit : typed) {
            typeAndLeave(form.medicalTaxCredit, credit);
            form.moveShown(&Table::next);
        }
        form.close();
    }

    void process()
    {
        RunOptions options;
        options.paye = true;
        options.leaveBalances = false;
        SilentProcessingProgress bars;
        processPaySheets(*fixture.data, options, bars);
    }

    // Each paid employee's money field on the pay sheet, as "1|987.00".
    QStringList paySheetAmounts(const char *field)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        QStringList amounts;
        for (paySheet->first(); !paySheet->eof(); paySheet->next())
            if (paySheet->field("Nommer").asInteger() != 5)
                amounts.append(QStringLiteral("%1|%2").arg(
                    paySheet->field("Nommer").asString(),
                    paySheet->field(QString::fromLatin1(field)).asMoney().toString()));
        return amounts;
    }

    // The history's credit rows (account 23), as "1|4116|1128.00".
    QStringList postedCredits()
    {
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        QStringList credits;
        for (history->first(); !history->eof(); history->next())
            if (history->field("Rekening").asInteger() == 23)
                credits.append(QStringLiteral("%1|%2|%3")
                                   .arg(history->field("Klok").asString(),
                                        history->field("Kode").asString(),
                                        history->field("Debiet").asMoney().toString()));
        return credits;
    }

    PaySheetHooks hooks;
};

TEST_F(MedicalTaxCreditTest, TypedCreditComesOffThePayeAndStaysForTheNextPeriod)
{
    // 2 115.00 and 135.00 without a credit.
    process();
    ASSERT_EQ(paySheetAmounts("Bedrag1"), (QStringList{"1|2115.00", "2|135.00"}));

    typeCredits({QStringLiteral("1 128,00"), QStringLiteral("1128.00")});
    EXPECT_EQ(paySheetAmounts("Medcapped"), (QStringList{"1|1128.00", "2|1128.00"}));
    process();
    EXPECT_EQ(paySheetAmounts("Bedrag1"), (QStringList{"1|987.00", "2|0.00"}));

    ASSERT_TRUE(post()) << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(postedCredits(), (QStringList{"1|4116|1128.00", "2|4116|1128.00"}));
    EXPECT_EQ(paySheetAmounts("Medcapped"), (QStringList{"1|1128.00", "2|1128.00"}));
}

// The credit is South Africa's: under Namibia's or Eswatini's tables the box
// says so and cannot be typed in, and a credit typed before the tables
// changed neither comes off nor is posted.
TEST_F(MedicalTaxCreditTest, OnlySouthAfricasTablesTakeTheCredit)
{
    const struct {
        const char *tables;
        bool typeable;
        const char *caption;
        QStringList Bedrag1;
    } cases[] = {
        {"R.S.A.", true, "Med Tax Credit", {"1|987.00", "2|0.00"}},
        // 240 000 and 108 000 a year by the Namibian bands
        {"Namibia", false, "Med Tax Credit (R.S.A. only)", {"1|2625.00", "2|120.00"}},
        // 60 700 - 8 200 and 22 000 - 8 200 a year
        {"Swaziland", false, "Med Tax Credit (R.S.A. only)", {"1|4375.00", "2|1150.00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tables);
        {
            auto company = fixture.openTable(QStringLiteral("FIRMA"));
            company->first();
            company->edit();
            company->field("BelastingTabelle").setString(QString::fromLatin1(c.tables));
            company->post();
        }
        for (int number : {1, 2})
            editSheet(number,
                      [](Table &sheet) { sheet.field("Medcapped").setMoney(rands("1128.00")); });
        {
            PaySheetForm form(*fixture.session, *fixture.data, hooks, QStringLiteral("Toetsplaas"));
            form.show();
            QApplication::setActiveWindow(&form);
            EXPECT_EQ(form.medicalTaxCredit->isEnabled(), c.typeable);
            const auto labels = form.findChildren<QLabel *>();
            const auto caption = std::find_if(labels.begin(), labels.end(), [&](QLabel *label) {
                return label->buddy() == form.medicalTaxCredit;
            });
            ASSERT_NE(caption, labels.end());
            EXPECT_EQ((*caption)->text(), c.caption);
            form.close();
        }
        process();
        EXPECT_EQ(paySheetAmounts("Bedrag1"), c.Bedrag1);
    }
    // Posted under Eswatini's tables, the history holds no credit either.
    ASSERT_TRUE(post()) << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(postedCredits(), QStringList());
}

// What is no amount is named and not stored.
TEST_F(MedicalTaxCreditTest, ACreditThatIsNoAmountIsNamedAndNotStored)
{
    typeCredits({QStringLiteral("11,28,0")});
    EXPECT_EQ(fixture.prompt.texts().last(), "Med Tax Credit: '11,28,0' is not a valid amount");
    EXPECT_EQ(paySheetAmounts("Medcapped"), (QStringList{"1|0.00", "2|0.00"}));
}

} // namespace
} // namespace velder
