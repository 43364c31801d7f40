// The PAYACCSYS comma-separated file.
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/payaccsys/payaccsys_file.h"
#include "platform/error.h"
#include "platform/forms/show_errors.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

PaymentRow paidRow(qint64 number, const QString &name, const QString &reference)
{
    PaymentRow row;
    row.number = number;
    row.surnameAndInitials = name;
    row.amount = Money::fromCents(123450);
    row.accountNumber = QStringLiteral("62-0012-3456");
    row.branchCode = QStringLiteral("250655");
    row.reference = reference;
    row.onMaster = true;
    return row;
}

TEST(PayAccSysLineTest, FieldsKeepTheirWidthsAndSeparatorsBecomeBlanks)
{
    const PayAccSysBoxes boxes{QStringLiteral("March"), QStringLiteral("Salary / Wage"),
                               QStringLiteral("MARCH"), QStringLiteral("PayAccSys.csv")};
    const struct {
        PaymentRow row;
        const char *line;
        bool changed;
    } cases[] = {
        {paidRow(7, QStringLiteral("Adams J"), {}),
         "007,Adams J                       ,000000001234.50,0006200123456,250655,"
         "Salary / Wage                 ",
         false},
        {paidRow(999, QStringLiteral("Van Wyk, J"), QStringLiteral("ZW \"77\"")),
         "999,Van Wyk  J                    ,000000001234.50,0006200123456,250655,"
         "ZW  77                        ",
         true},
        {paidRow(8, QStringLiteral("Line\r\nBreak"), QStringLiteral("REF")),
         "008,Line  Break                   ,000000001234.50,0006200123456,250655,"
         "REF                           ",
         true},
    };
    for (const auto &each : cases) {
        bool changed = false;
        const QString line = payAccSysLine(boxes, each.row, changed);
        EXPECT_EQ(line.toStdString(), each.line);
        EXPECT_EQ(line.split(u',').size(), 6) << each.line;
        EXPECT_EQ(changed, each.changed) << each.line;
    }
    bool changed = false;
    try {
        payAccSysLine(boxes, paidRow(1234, QStringLiteral("Four D"), {}), changed);
        ADD_FAILURE() << "employee 1234 was written";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Employee 1234 Four D: the employee number "
                                                  "\"1234\" has more than 3 digits. No file was "
                                                  "written."));
    }
}

class PayAccSysFileTest : public testing::Test {
protected:
    bool write()
    {
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        return showingErrors(payroll.fixture.prompt, [&] {
            writePayAccSysFile(payroll.session, payroll.data, boxes,
                               [this](const PaymentBatch &batch) { totals = batch; });
        });
    }

    BankPayroll payroll{
        {{7, QStringLiteral("Van Wyk, J"), QStringLiteral("Bankoorplasing"),
          QStringLiteral("Betaal"), QStringLiteral("1234.50"), QStringLiteral("62-0012-3456"),
          QStringLiteral("250655")},
         {8, QStringLiteral("Botha B"), QStringLiteral("Bankoorplasing"), QStringLiteral("Betaal"),
          QStringLiteral("10.00"), QStringLiteral("4071234567"), QStringLiteral("198765")}}};
    PayAccSysBoxes boxes{QStringLiteral("March"), QStringLiteral("Salary / Wage"),
                         QStringLiteral("MARCH"), QStringLiteral("PayAccSys.csv")};
    std::optional<PaymentBatch> totals;
};

TEST_F(PayAccSysFileTest, TheFileIsWrittenAndTheChangedNamesAreSaidAfterwards)
{
    ASSERT_TRUE(write());
    const QStringList texts = payroll.fixture.prompt.texts();
    EXPECT_EQ(texts.at(texts.size() - 2),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("PayAccSys.csv"))));
    EXPECT_EQ(texts.last(), QStringLiteral("A comma, double quote or line break in the name or "
                                           "reference of these employees was written as a "
                                           "blank:\nEmployee 7 Van Wyk, J"));
    const QByteArray bytes = fileBytes(payroll.file(QStringLiteral("PayAccSys.csv")));
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_TRUE(bytes.startsWith("007,Van Wyk  J "));
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->total(), Money::fromCents(124450));
}

TEST_F(PayAccSysFileTest, AnEmployeeNumberAboveNineHundredAndNinetyNineWritesNoFile)
{
    payroll.add({1234, QStringLiteral("Four D"), QStringLiteral("Bankoorplasing"),
                 QStringLiteral("Betaal"), QStringLiteral("5.00"), QStringLiteral("123"),
                 QStringLiteral("123")});
    EXPECT_FALSE(write());
    EXPECT_TRUE(payroll.fixture.prompt.texts().last().startsWith(
        QStringLiteral("Employee 1234 Four D: the employee number \"1234\"")));
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("PayAccSys.csv"))));
    EXPECT_FALSE(totals);
}

} // namespace
} // namespace velder
