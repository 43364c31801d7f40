// The ABSA Cashfocus and Business Online Integrator files and the checks.
#include "core/scoped_open.h"
#include "payslips/bankfiles/absa/cashfocus_file.h"
#include "payslips/bankfiles/bank_payroll.h"
#include "platform/forms/show_errors.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// 25 characters: the files take the first 19.
const QString LongDescription = QStringLiteral("Salaries for March 2025!!");

// GoogleTest builds a new fixture for each test, so the boxes a test changes and the file it
// writes do not reach the next one. A test runs a writer through write() and reads the result back
// from the payroll folder with lines().
class CashfocusFileTest : public testing::Test {
protected:
    CashfocusFileTest()
    {
        // The records carry the session clock's date as yymmdd, so a fixed 2 January 2026 lets the
        // tests expect 260102.
        payroll.session.clock = [] { return QDateTime(QDate(2026, 1, 2), QTime(9, 0)); };
        auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {11});
        master->edit();
        // This text fills the first 13 characters of employee 11's Integrator record: nine
        // characters and four blanks. The Cashfocus record has no such field.
        master->field("Verw20").setString(QStringLiteral("ADAMS-REF"));
        master->post();
    }

    bool write(AbsaFileKind kind)
    {
        // The writer asks before it writes, so the answer has to be waiting when it starts.
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        // True means that no error ended the writer, not that a file exists: with an empty box it
        // shows a message, writes nothing and still gives true.
        return showingErrors(payroll.fixture.prompt,
                             [&] { writeAbsaFile(payroll.session, payroll.data, boxes, kind); });
    }

    QStringList lines()
    {
        // Latin-1 gives one character for each byte, so a line's size is its width in the file.
        // Skipping empty parts drops the piece after the last line end, which would otherwise
        // count as a record.
        return QString::fromLatin1(fileBytes(payroll.file(QStringLiteral("Cashfocus.txt"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    BankPayroll payroll;
    CashfocusBoxes boxes{LongDescription, QStringLiteral("Cashfocus.txt")};
};

TEST_F(CashfocusFileTest, BothWritersShareTheFileAndTakeTheClocksDate)
{
    ASSERT_TRUE(write(AbsaFileKind::Cashfocus));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("Inligting suksesvol uitgevoer\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Cashfocus.txt"))));
    QStringList records = lines();
    ASSERT_EQ(records.size(), 3);
    // The 89 characters are account 16, name 30, branch 6, description 19, a blank, date 6 and
    // amount 11.
    for (const QString &record : records)
        EXPECT_EQ(record.size(), 89);
    EXPECT_EQ(records[0].toStdString(),
              (QStringLiteral("0000006200123456Adams J") + blanks(23) +
               QStringLiteral("250655Salaries for March  260102     123450"))
                  .toStdString());

    // The second writer uses the same file name. Three records again, not six, show that it
    // replaces the file instead of adding to it.
    ASSERT_TRUE(write(AbsaFileKind::Integrator));
    records = lines();
    ASSERT_EQ(records.size(), 3);
    // The same fields in another order, with the 13 characters of the reference in front: 89 + 13
    // = 102.
    for (const QString &record : records)
        EXPECT_EQ(record.size(), 102);
    EXPECT_EQ(records[0].toStdString(),
              (QStringLiteral("ADAMS-REF    Adams J") + blanks(23) +
               QStringLiteral("     1234500000006200123456250655Salaries for March  260102"))
                  .toStdString());
    // The third record's employee was given no reference, and the field stays as blanks so that
    // the later fields keep their places.
    EXPECT_EQ(records[2].left(13), blanks(13));
}

TEST_F(CashfocusFileTest, AnEmptyDescriptionOrFileNameWritesNothing)
{
    for (const CashfocusBoxes &empty : {CashfocusBoxes{{}, QStringLiteral("Cashfocus.txt")},
                                        CashfocusBoxes{LongDescription, {}}}) {
        // One box is empty in each round, so either one alone must be enough to stop both writers.
        boxes = empty;
        EXPECT_TRUE(write(AbsaFileKind::Cashfocus));
        EXPECT_EQ(
            payroll.fixture.prompt.texts().last(),
            QStringLiteral("Die l\u00EAernaam of bankstaat beskrywing is leeg. Stel eers reg."));
        EXPECT_TRUE(write(AbsaFileKind::Integrator));
        EXPECT_EQ(payroll.fixture.prompt.texts().last(),
                  QStringLiteral("Filename and/or bankstatement description is not completed. "
                                 "Please complete"));
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Cashfocus.txt"))));
    }
}

TEST_F(CashfocusFileTest, CheckAListsTheRecordsAndCheckCTheCurrentEmployeeWhateverHisMethod)
{
    ASSERT_TRUE(write(AbsaFileKind::Cashfocus));
    // Check A must give the very lines of the file, character for character, from the same boxes
    // and clock.
    EXPECT_EQ(cashfocusCheckAll(payroll.session, payroll.data, boxes), lines());

    // The pay sheet as it stands on its form: its net pay follows the company record.
    ScopedOpen company(payroll.data.company);
    ScopedOpen open(payroll.data.paySheet);
    // Check C works on the employee the table stands on, so the pay sheet is moved to 13 first.
    ASSERT_TRUE(payroll.data.paySheet.locate({QStringLiteral("Nommer")}, {13}));
    // Five labelled fields come first and then the whole record, built from the same widths: the
    // amount 50000 stands behind six blanks to make 11.
    const QStringList check = cashfocusCheckCurrent(payroll.session, payroll.data, boxes);
    EXPECT_EQ(check,
              (QStringList{QStringLiteral("BankRekeningNr : 0000000000000111"),
                           QStringLiteral("Van en voorletters : Cash C") + blanks(24),
                           QStringLiteral("Taknommer : 000001"), QStringLiteral("Datum : 260102"),
                           QStringLiteral("Bedrag : ") + blanks(6) + QStringLiteral("50000"),
                           QStringLiteral("0000000000000111Cash C") + blanks(24) +
                               QStringLiteral("000001Salaries for March  260102      50000")}));
    // The check must leave the table on the employee it found there, or the form would show
    // another one afterwards.
    EXPECT_EQ(payroll.data.paySheet.field("Nommer").asInteger(), 13);
}

} // namespace
} // namespace velder
