// The Bank Windhoek EPAC fixed-width import file.
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/namibia/bank_windhoek_file.h"
#include "platform/forms/show_errors.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The values are given by position. The user code is shorter than its field and must come out as
// 0070. The two dates differ so that a swap would show: the 27th belongs in the header, the 31st
// in the payments.
EpacBoxes epacBoxes()
{
    return {QStringLiteral("70"), QDate(2025, 3, 27), QDate(2025, 3, 31),
            QStringLiteral("March wages"), QStringLiteral("SalaryMar2025")};
}

// Writes through the payroll's own prompt and session, and keeps the batch that the writer hands
// over, so that a test can compare it with the totals in the file.
class EpacFileTest : public testing::Test {
protected:
    // Whether the file was written.
    bool write(const EpacBoxes &boxes)
    {
        // The callback copies the batch into the fixture, so it can still be read after the writer
        // has returned.
        return payroll.written([&] {
            return writeEpacFile(payroll.session, payroll.data, boxes,
                                 [this](const PaymentBatch &batch) { shown = batch; });
        });
    }

    QByteArray bytes() { return fileBytes(payroll.file(QStringLiteral("SalaryMar2025"))); }

    BankPayroll payroll;
    // Stays empty until the callback has run, which tells "not called" from a batch of nothing.
    std::optional<PaymentBatch> shown;
};

TEST_F(EpacFileTest, TheFileHoldsAHeaderAPaymentRecordPerTransferAndATrailer)
{
    ASSERT_TRUE(write(epacBoxes()));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("SalaryMar2025"))));
    // Builds a 150-character record. leftJustified widens but does not cut, so the long name is
    // passed already cut to its 30 characters. The account takes 19 digits and the cents 11, both
    // filled with zeros.
    const auto payment = [](const char *name, const char *number, const char *branch,
                            const char *account, const char *cents) {
        return QStringLiteral("PAY") + QString::fromLatin1(name).leftJustified(30) +
               QStringLiteral("03") + QString::fromLatin1(number) + QStringLiteral("0701234567") +
               QString::fromLatin1(branch) + QString::fromLatin1(account) + QStringLiteral("2") +
               QString::fromLatin1(cents) + QStringLiteral("20250331") +
               QStringLiteral("March wages") + blanks(9) + QStringLiteral("S100") +
               QStringLiteral("Custom data") + blanks(19);
    };
    // The trailer repeats what the payments add up to: 123450 + 7 + 1000000 = 1123457 cents,
    // written after the count of 000003. The payments are numbered 1 to 3 in the order of the
    // rows.
    const QString expected =
        QStringList{
            QStringLiteral("HDR0070Toetsplaas Boerdery 0000000300000020250327") + blanks(101),
            payment("Adams J", "000001", "250655", "0000000006200123456", "00000123450"),
            payment("Van der Westhuizen-Bezuidenhou", "000002", "198765", "0000000004071234567",
                    "00000000007"),
            payment("Zulu Z", "000003", "632005", "0000001234567890123", "00001000000"),
            QStringLiteral("ZZZ00000300001123457") + blanks(13) + QStringLiteral("03999999") +
                blanks(109),
        }
            .join(QStringLiteral("\r\n")) +
        QStringLiteral("\r\n");
    EXPECT_EQ(bytes().toStdString(), expected.toStdString());
    for (const QString &record :
         QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        EXPECT_EQ(record.size(), 150);
    // Reading an empty optional would be undefined, so the test stops here if the callback did not
    // run.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->count(), 3);
    EXPECT_EQ(shown->total(), Money::fromCents(1123457));
}

TEST_F(EpacFileTest, APayrollWithoutTransfersGetsAHeaderAndATrailerOfNoRecords)
{
    // A payroll of its own, with one cash row, takes the place of the fixture's.
    BankPayroll cashOnly{{{13, QStringLiteral("Cash C"), QStringLiteral("Kontantuitbetaling"),
                           QStringLiteral("Betaal"), QStringLiteral("500.00"), QStringLiteral("1"),
                           QStringLiteral("1")}}};
    // The answer must be waiting before the writer runs, since nobody is there to give it.
    cashOnly.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(showingErrors(cashOnly.fixture.prompt, [&] {
        // An empty callback is allowed: the caller need not want the batch.
        writeEpacFile(cashOnly.session, cashOnly.data, epacBoxes(), {});
    }));
    const QStringList records =
        QString::fromLatin1(fileBytes(cashOnly.file(QStringLiteral("SalaryMar2025"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(records.size(), 2);
    // The fields are looked up by name in the trailer's layout, so the test does not depend on
    // their positions.
    EXPECT_EQ(fieldText(records[1], fieldNamed(EpacTrailer, "record count")),
              QStringLiteral("000000"));
    EXPECT_EQ(fieldText(records[1], fieldNamed(EpacTrailer, "total")), zeros(11));
}

TEST_F(EpacFileTest, BoxesTheBankWouldRefuseWriteNoFile)
{
    // "-7" would pass as a whole number and is short enough, yet its sign is refused: digits alone
    // count. The last row has a good user code, so its message comes from the empty reference.
    const struct {
        const char *userCode;
        const char *reference;
        const char *message;
    } cases[] = {
        {"70a0", "March wages",
         "The user code \"70a0\" must be a whole number of at most 4 digits."},
        {"70000", "March wages",
         "The user code \"70000\" must be a whole number of at most 4 digits."},
        {"-7", "March wages", "The user code \"-7\" must be a whole number of at most 4 digits."},
        {"7000", "", "Die l\u00EAernaam of bankstaat beskrywings is leeg. Stel eers reg."},
    };
    // Fresh boxes for each row, while the payroll folder is shared, so the check for a file also
    // covers the rows before.
    for (const auto &each : cases) {
        EpacBoxes boxes = epacBoxes();
        boxes.userCode = QString::fromLatin1(each.userCode);
        boxes.reference = QString::fromLatin1(each.reference);
        EXPECT_FALSE(write(boxes)) << each.userCode;
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), QString::fromUtf8(each.message))
            << each.userCode;
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("SalaryMar2025")))) << each.userCode;
    }
}

TEST_F(EpacFileTest, ATypedFolderIsIgnoredAndTheFileGoesIntoThePayrollFolder)
{
    EpacBoxes boxes = epacBoxes();
    // Must live to the end of the test: its destructor removes the folder, and the check that
    // nothing was written there would then prove nothing.
    const QTemporaryDir elsewhere;
    // A full path whose last part is the usual name, so bytes() finds the file if just that part
    // is used.
    boxes.fileName = QDir(elsewhere.path()).filePath(QStringLiteral("SalaryMar2025"));
    ASSERT_TRUE(write(boxes));
    EXPECT_FALSE(QFile::exists(boxes.fileName));
    EXPECT_TRUE(bytes().startsWith("HDR0070"));
}

TEST_F(EpacFileTest, ACompanyAccountLongerThanItsFieldWritesNoFile)
{
    // Eleven digits for a field of ten. The number is refused rather than cut, as a cut number
    // could be somebody else's account.
    payroll.setCompanyAccount(QStringLiteral("12345678901"));
    EXPECT_FALSE(write(epacBoxes()));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("The company record: the account number \"12345678901\" has more "
                             "than 10 digits. No file was written."));
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("SalaryMar2025"))));
}

} // namespace
} // namespace velder
