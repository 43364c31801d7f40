// The comma-separated files of Capitec Business and Nedbank.
#include "bank_payroll.h"
#include "payslips/bankfiles/capitec/capitec_business_file.h"
#include "payslips/bankfiles/nedbank/nedbank_file.h"
#include "platform/error.h"
#include "platform/forms/show_errors.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the two comma-separated bank files, which have no quoting to protect a comma inside a
// value. Such characters in an employee's name become blanks and the user is told whose name it
// was, while in a box typed by the user they stop the run. The first test calls the line builder
// alone; the fixture tests write whole files from two payees, the first with commas in his names,
// and look at both the file and the prompt's texts.
const CapitecBusinessBoxes CapitecBusiness{QStringLiteral("SALARY"), QStringLiteral("MAY SALARIES"),
                                           QStringLiteral("CapitecBusiness.txt")};

// Zeros bring a branch up to 6 digits and an account up to 11: 25009 becomes 025009, and 123456789
// becomes 00123456789. An account of 13 digits is written whole, and one above 16 is refused,
// since a shortened number would be a different account.
TEST(CapitecBusinessLine, BranchAndAccountArePaddedButNeverCut)
{
    const struct {
        const char *branch;
        const char *account;
        const char *line; // or the refusal
    } cases[] = {
        {"25009", "12345678901", "025009,12345678901,1234.50,SALARY,MAY SALARIES,Johannes Petrus "},
        {"250655", "123456789", "250655,00123456789,1234.50,SALARY,MAY SALARIES,Johannes Petrus "},
        {"250655", "1234567890123",
         "250655,1234567890123,1234.50,SALARY,MAY SALARIES,Johannes Petrus "},
        {"2500091", "12345678901",
         "Employee 61 Mokoena J: the branch code \"2500091\" has more than 6 digits. No file was "
         "written."},
        {"250655", "12345678901234567890",
         "Employee 61 Mokoena J: the account number \"12345678901234567890\" has more than 16 "
         "digits. No file was written."},
    };
    for (const auto &each : cases) {
        PaymentRow row;
        row.number = 61;
        row.surnameAndInitials = QStringLiteral("Mokoena J");
        // The line keeps the first 16 characters, so it ends in the blank after Petrus.
        row.firstNames = QStringLiteral("Johannes Petrus Albertus");
        row.branchCode = QString::fromLatin1(each.branch);
        row.accountNumber = QString::fromLatin1(each.account);
        row.amount = Money::fromCents(123450);
        QString line;
        // The builder throws on a number that is too long. Putting the message into line lets one
        // table hold both the good lines and the refusals.
        try {
            bool changed = false;
            line = capitecBusinessLine(CapitecBusiness, row, changed);
        } catch (const Error &error) {
            line = error.message();
        }
        EXPECT_EQ(line, QString::fromLatin1(each.line)) << each.branch << " " << each.account;
    }
}

class CsvPaymentFilesTest : public testing::Test {
protected:
    // payroll is a member and is ready before this body runs. Both the name and the first names of
    // employee 62 hold a comma, because Nedbank writes the one and Capitec Business the other.
    CsvPaymentFilesTest()
    {
        payroll.setMaster(62, "Volle voorname", QStringLiteral("Sipho, Thabo"));
        payroll.setMaster(63, "Volle voorname", QStringLiteral("Anna"));
    }

    BankPayroll payroll{
        {{62, QStringLiteral("12 Main Rd, Paarl"), QStringLiteral("Bankoorplasing"),
          QStringLiteral("Betaal"), QStringLiteral("1234.50"), QStringLiteral("1234567890"),
          QStringLiteral("198765")},
         {63, QStringLiteral("Nel A"), QStringLiteral("Bankoorplasing"), QStringLiteral("Betaal"),
          QStringLiteral("20.00"), QStringLiteral("2000"), QStringLiteral("470010")}}};
};

TEST_F(CsvPaymentFilesTest, NedbankTakesTheNamesForEmptyDescriptionsAndKeepsNineFields)
{
    const NedbankBoxes boxes{QStringLiteral("Nedbank.csv"), {}, {}};
    ASSERT_TRUE(
        payroll.written([&] { return writeNedbankFile(payroll.session, payroll.data, boxes); }));
    const QStringList texts = payroll.fixture.prompt.texts();
    // The success message comes first and the warning about changed names after it, so the file is
    // written in spite of the comma.
    EXPECT_EQ(texts.at(texts.size() - 2),
              QStringLiteral("Inligting suksesvol uitgevoer\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Nedbank.csv"))));
    EXPECT_EQ(texts.last(), QStringLiteral("A comma, double quote or line break in these names "
                                           "was written as a blank:\nEmployee 62 12 Main Rd, "
                                           "Paarl"));
    const QString company = QStringLiteral("Toetsplaas Boerdery").leftJustified(30);
    // The comma turns into one blank and the blank after it stays, hence two before Paarl. The
    // warning above still shows the name with its comma.
    const QString name = QStringLiteral("12 Main Rd  Paarl");
    // The leading 9 is the number of fields read back; a comma left in a name would raise it. With
    // both descriptions empty, the worker's name and the company's name take their places, the
    // first filled to 100 characters and the second to 30. Account and amount are 16 characters
    // wide.
    EXPECT_EQ(fieldsByPython(payroll.file(QStringLiteral("Nedbank.csv"))),
              QStringLiteral("9 00701234567|") + company + u'|' + name.leftJustified(30) +
                  QStringLiteral("|0000001234567890| |198765|") + name.leftJustified(100) + u'|' +
                  company + QStringLiteral("|0000000001234.50\n") +
                  QStringLiteral("9 00701234567|") + company + u'|' +
                  QStringLiteral("Nel A").leftJustified(30) +
                  QStringLiteral("|0000000000002000| |470010|") +
                  QStringLiteral("Nel A").leftJustified(100) + u'|' + company +
                  QStringLiteral("|0000000000020.00\n"));
}

TEST_F(CsvPaymentFilesTest, NedbankBoxesThatWouldSplitAFieldOrNameAnotherFileWriteNoFile)
{
    // The cases are a missing name, a wrong ending and a comma in a description.
    const struct {
        NedbankBoxes boxes;
        const char *message;
    } cases[] = {
        {{{}, {}, {}}, "Filename or some fields are empty. Please complete."},
        {{QStringLiteral("Nedbank.txt"), {}, {}},
         "The file name \"Nedbank.txt\" must end in .csv."},
        {{QStringLiteral("Nedbank.csv"), QStringLiteral("March, wages"), {}},
         "The Company bank statement description holds a comma, double quote or line break, "
         "which would split the file's fields."},
    };
    for (const auto &each : cases) {
        EXPECT_FALSE(payroll.written(
            [&] { return writeNedbankFile(payroll.session, payroll.data, each.boxes); }));
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), QString::fromLatin1(each.message));
        // The pattern takes in other endings too, so a file written as Nedbank.txt or left half
        // done under a similar name would be found.
        EXPECT_TRUE(QDir(payroll.fixture.payrollFolder)
                        .entryList({QStringLiteral("Nedbank*")}, QDir::Files)
                        .isEmpty());
    }
}

TEST_F(CsvPaymentFilesTest, CapitecBusinessWritesSixFieldsAndNamesTheChangedFirstNames)
{
    ASSERT_TRUE(payroll.written(
        [&] { return writeCapitecBusinessFile(payroll.session, payroll.data, CapitecBusiness); }));
    const QStringList texts = payroll.fixture.prompt.texts();
    EXPECT_EQ(texts.at(texts.size() - 2),
              QStringLiteral("Completed File.\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("CapitecBusiness.txt"))));
    EXPECT_EQ(texts.last(), QStringLiteral("A comma, double quote or line break in these names "
                                           "was written as a blank:\nEmployee 62 12 Main Rd, "
                                           "Paarl"));
    // The accounts are filled to 11 digits, 2000 becoming 00000002000, but amounts and first names
    // are not padded. The surname is not in the line at all; it appears only in the warning, to
    // say who is meant.
    EXPECT_EQ(fileBytes(payroll.file(QStringLiteral("CapitecBusiness.txt"))),
              QByteArray("198765,01234567890,1234.50,SALARY,MAY SALARIES,Sipho  Thabo\r\n"
                         "470010,00000002000,20.00,SALARY,MAY SALARIES,Anna\r\n"));
}

TEST_F(CsvPaymentFilesTest, CapitecBusinessBoxesThatWouldSplitAFieldOrRunLongWriteNoFile)
{
    // MAY SALARIES 2025 has 17 characters, one more than allowed. A text typed into a box is
    // refused when it is too long, whereas first names from the payroll are cut.
    const struct {
        CapitecBusinessBoxes boxes;
        const char *message;
    } cases[] = {
        {{QStringLiteral("SALARY"), {}, QStringLiteral("out.txt")},
         "Filename and/or bankstatement descriptions is not completed. Please complete"},
        {{QStringLiteral("SALARY, MARCH"), QStringLiteral("MAY"), QStringLiteral("out.txt")},
         "The Worker statement holds a comma, double quote or line break, which would split "
         "the file's fields."},
        {{QStringLiteral("SALARY"), QStringLiteral("MAY SALARIES 2025"), QStringLiteral("out.txt")},
         "The Employer Reference may be at most 16 characters long."},
    };
    for (const auto &each : cases) {
        EXPECT_FALSE(payroll.written(
            [&] { return writeCapitecBusinessFile(payroll.session, payroll.data, each.boxes); }));
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), QString::fromLatin1(each.message));
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("out.txt"))));
    }
}

} // namespace
} // namespace velder
