// The Business Online domestic payments file.
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/cats/domestic_file.h"
#include "platform/forms/show_errors.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the fixed-width domestic payments file and the refusal of codes that are badly filled in.
// write() answers Yes and returns what showingErrors reports, so its result tells whether an error
// was shown and does not carry the batch. lines() reads Domestic.txt back and drops the empty
// piece after the last line end. The tests start from liveBoxes() and alter a copy where they need
// to.
class DomesticFileTest : public testing::Test {
protected:
    bool write(const DomesticBoxes &boxes)
    {
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        return showingErrors(payroll.fixture.prompt,
                             [&] { writeDomesticFile(payroll.session, payroll.data, boxes, {}); });
    }

    QStringList lines()
    {
        return QString::fromLatin1(fileBytes(payroll.file(QStringLiteral("Domestic.txt"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    BankPayroll payroll;
};

TEST_F(DomesticFileTest, HeaderDetailsAndTrailerAreEach96Characters)
{
    ASSERT_TRUE(write(liveBoxes()));
    const QStringList records = lines();
    ASSERT_EQ(records.size(), 5);
    for (const QString &record : records)
        EXPECT_EQ(record.size(), 96) << record.toStdString();

    // The widths add up as 24 + 21 + 9 + 8 + 19 + 9 + 6 = 96. A change to one field must be made
    // good elsewhere in the record.
    EXPECT_EQ(records[0], QStringLiteral("*ABCDToetsplaas Boerdery") + QString(21, u' ') +
                              QStringLiteral("20250328Y") + QString(8, u' ') +
                              QStringLiteral("MARCH SALARIES +010") + QString(9, u' ') +
                              QStringLiteral("07LIVE"));
    // This is the second transfer, of seven cents. The name is cut at 20 characters here, against
    // 30 in the CATS file.
    EXPECT_EQ(records[2], QStringLiteral("1ABCD19876500000120000000004071234567 100000000007"
                                         "Van der Westhuizen-B") +
                              QString(10, u' ') + QStringLiteral("Salary / Wage   "));
    // The total is 1123457 cents, or 11234.57, in 13 digits, and the count of three transfers has
    // seven.
    EXPECT_EQ(records[4], QStringLiteral("2ABCDT") + QString(30, u' ') +
                              QStringLiteral("0000001123457") + QString(14, u' ') +
                              QStringLiteral("0000003") + QString(26, u' '));
}

TEST_F(DomesticFileTest, CodesOfTheWrongLengthOrNoChoiceWriteNoFile)
{
    // Each case spoils one box of a valid set, and they share one message, so the label in what
    // tells them apart on failure. Entry class A1 is refused as well as 1, so a second character
    // is not enough. ComboBox1 counts as no choice made.
    const struct {
        const char *what;
        std::function<void(DomesticBoxes &)> change;
    } cases[] = {
        {"company code ABC", [](DomesticBoxes &boxes) { boxes.companyCode = "ABC"; }},
        {"company code ABCDEF", [](DomesticBoxes &boxes) { boxes.companyCode = "ABCDEF"; }},
        {"entry class 1", [](DomesticBoxes &boxes) { boxes.entryClass = "1"; }},
        {"entry class A1", [](DomesticBoxes &boxes) { boxes.entryClass = "A1"; }},
        {"batch number 1", [](DomesticBoxes &boxes) { boxes.batchNumber = "1"; }},
        {"no TEST / LIVE", [](DomesticBoxes &boxes) { boxes.testOrLive.clear(); }},
        {"RTGS placeholder", [](DomesticBoxes &boxes) { boxes.rtgsIndicator = "ComboBox1"; }},
        {"no payment method", [](DomesticBoxes &boxes) { boxes.paymentMethod.clear(); }},
        {"batch description", [](DomesticBoxes &boxes) { boxes.batchDescription.clear(); }},
    };
    for (const auto &each : cases) {
        DomesticBoxes boxes = liveBoxes();
        each.change(boxes);
        write(boxes);
        EXPECT_EQ(
            payroll.fixture.prompt.texts().last(),
            QStringLiteral("Die l\u00EAernaam of bankstaat beskrywings is leeg. Stel eers reg."))
            << each.what;
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Domestic.txt")))) << each.what;
    }
    // The accepted case has to come last: it creates Domestic.txt, whose absence the loop checks.
    // The chosen indicator ends up in the last column of a detail.
    DomesticBoxes boxes = liveBoxes();
    boxes.rtgsIndicator = QStringLiteral("Y");
    ASSERT_TRUE(write(boxes));
    EXPECT_EQ(lines()[1].right(1), QStringLiteral("Y"));
}

} // namespace
} // namespace velder
