// Capitec's import file in the ACB record style.
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/capitec/capitec_file.h"
#include "platform/forms/show_errors.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Three transfers of three account types, and a cash row between them.
QList<BankRow> capitecRows()
{
    const QString bank = QStringLiteral("Bankoorplasing");
    const QString paid = QStringLiteral("Betaal");
    // The cash row stands before the last transfer so that a gap would show: employee 54 must get
    // sequence 000003, not 000004. The last account has dashes that must go, and its name is too
    // long for the thirty characters of the name field.
    return {{51, QStringLiteral("Adams J"), bank, paid, QStringLiteral("1234.50"),
             QStringLiteral("12345678901"), QStringLiteral("470010")},
            {52, QStringLiteral("Botha B"), bank, paid, QStringLiteral("0.07"),
             QStringLiteral("9876543210"), QStringLiteral("250655")},
            {53, QStringLiteral("Cash C"), QStringLiteral("Kontantuitbetaling"), paid,
             QStringLiteral("500.00"), QStringLiteral("111"), QStringLiteral("1")},
            {54, QStringLiteral("Van der Westhuizen-Bezuidenhout P"), bank, paid,
             QStringLiteral("10000.00"), QStringLiteral("4071-2345-67"), QStringLiteral("198765")}};
}

CapitecBoxes capitecBoxes()
{
    // The creation time is given here and differs from the fixture's clock, so the header must
    // show 20250327090807 from the boxes. The cycle number "7" becomes 000007, and both texts are
    // expected in capitals.
    return {QDateTime(QDate(2025, 3, 27), QTime(9, 8, 7)),
            QDate(2025, 3, 31),
            QStringLiteral("7"),
            QStringLiteral("Salary"),
            QStringLiteral("March salaries"),
            QStringLiteral("Capitec.txt")};
}

// Each test gets its own payroll with the rows above, so changes to records or files in one test
// do not reach the next.
class CapitecFileTest : public testing::Test {
protected:
    CapitecFileTest()
    {
        // The three types must come out as the digits 2, 3 and 1 in the detail records. Employee
        // 53 needs none, being paid in cash. The payroll member is complete before this body runs,
        // so the employees can already be found.
        payroll.setMaster(51, "Tipe rekening", QStringLiteral("Spaarrekening"));
        payroll.setMaster(52, "Tipe rekening", QStringLiteral("Transmissierekening"));
        payroll.setMaster(54, "Tipe rekening", QStringLiteral("Current account"));
    }

    // Whether the file was written.
    bool write(const CapitecBoxes &boxes)
    {
        return payroll.written([&] {
            // The callback copies the batch that the writer shows, so that a test can look at it
            // after the call. If the writer stops before showing one, the optional stays as it
            // was.
            return writeCapitecFile(payroll.session, payroll.data, boxes,
                                    [this](const PaymentBatch &batch) { shown = batch; });
        });
    }

    // Reads the name that capitecBoxes() gives, so a test that changes the file name cannot use
    // this.
    QByteArray bytes() { return fileBytes(payroll.file(QStringLiteral("Capitec.txt"))); }

    BankPayroll payroll{capitecRows()};
    std::optional<PaymentBatch> shown;
};

TEST_F(CapitecFileTest, DetailsCountFromOneAndTheContraAndTrailerTakeTheNextNumber)
{
    // Must hold before anything else is looked at, since the checks below read the file and the
    // batch.
    ASSERT_TRUE(write(capitecBoxes()));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Capitec.txt"))));
    // The company account 0701-234-567 without its dashes, filled with zeros on the left to eleven
    // digits. The contra record has the same account again in thirteen.
    const QString company = QStringLiteral("00701234567");
    const auto detail = [&](const char *sequence, const char *branch, const char *account,
                            const char *type, const char *cents, const char *name) {
        // Only the six arguments differ between the details. The pieces add up to 231 characters,
        // and a name shorter than thirty is filled with blanks here, while the long one is passed
        // already cut.
        return QStringLiteral("ACB   10470010") + company + QStringLiteral("9610") +
               QString::fromLatin1(sequence) + QString::fromLatin1(branch) +
               QString::fromLatin1(account) + QString::fromLatin1(type) +
               QString::fromLatin1(cents) + QStringLiteral("25033161") +
               QStringLiteral("0000CAPITEC   ") + QStringLiteral("SALARY") + blanks(14) +
               QString::fromLatin1(name).leftJustified(30) + blanks(36) + QStringLiteral("21") +
               zeros(42) + blanks(12) + QStringLiteral("0");
    };
    // The amounts add up to 123450 + 7 + 1000000 = 1123457 cents, which the contra has once and
    // the trailer twice. The trailer's last figure is the sum of the accounts: 12345678901 +
    // 9876543210 + 4071234567 + 701234567 = 26994691245, with a zero in front to make twelve
    // digits.
    const QString expected =
        QStringList{
            QStringLiteral("ACB   01961000000720250327090807") + QStringLiteral("00") +
                blanks(196) + QStringLiteral("0"),
            detail("000001", "470010", "0012345678901", "2", "00000123450", "Adams J"),
            detail("000002", "250655", "0009876543210", "3", "00000000007", "Botha B"),
            detail("000003", "198765", "0004071234567", "1", "00001000000",
                   "Van der Westhuizen-Bezuidenhou"),
            QStringLiteral("ACB   50470010") + company + QStringLiteral("9610000004470010") +
                QStringLiteral("0000701234567") + QStringLiteral("1") +
                QStringLiteral("00001123457") + QStringLiteral("250331") +
                QStringLiteral("100000") + QStringLiteral("MARCH SALARIES") + blanks(16) +
                blanks(122) + QStringLiteral("0"),
            QStringLiteral("ACB   99000004") + QStringLiteral("000001123457") +
                QStringLiteral("000001123457") + QStringLiteral("026994691245") + blanks(180) +
                QStringLiteral("0"),
        }
            .join(QStringLiteral("\r\n")) +
        QStringLiteral("\r\n");
    EXPECT_EQ(bytes().toStdString(), expected.toStdString());
    // The last record also ends in "\r\n", which leaves an empty part after it that must be
    // skipped before the widths are checked. The header, for one, is 32 + 2 + 196 + 1 = 231
    // characters.
    for (const QString &record :
         QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        EXPECT_EQ(record.size(), 231);
        EXPECT_TRUE(record.endsWith(u'0'));
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->count(), 4); // three transfers and the contra
    // The contra raises the count but not the total, which stays at the 11234.57 of the three
    // transfers.
    EXPECT_EQ(shown->total(), Money::fromCents(1123457));
}

TEST(CapitecHashTotal, TheAccountsAndTheCompanysAddedKeepTheirLastTwelveDigits)
{
    // The second sum has fourteen digits and loses its leading "10", while shorter sums are filled
    // with zeros on the left. With no rows the company account alone makes the total.
    const struct {
        QStringList accounts;
        const char *company;
        const char *hash;
    } cases[] = {
        // 12345678901 + 9876543210 + 701234567
        {{QStringLiteral("12345678901"), QStringLiteral("9876543210")},
         "0701-234-567",
         "022923456678"},
        // 9999999999999 + 1 + 11111111111 = 10011111111111
        {{QStringLiteral("9999999999999"), QStringLiteral("1")}, "11111111111", "011111111111"},
        {{}, "4071", "000000004071"},
    };
    for (const auto &each : cases) {
        QList<PaymentRow> rows;
        for (const QString &account : each.accounts) {
            // Only the account is set, because the expected totals follow from account numbers
            // alone.
            PaymentRow row;
            row.accountNumber = account;
            rows.append(row);
        }
        CompanyBank company;
        company.accountNumber = QString::fromLatin1(each.company);
        EXPECT_EQ(capitecHashTotal(rows, company), QString::fromLatin1(each.hash)) << each.hash;
    }
}

TEST_F(CapitecFileTest, BoxesTheBankWouldRefuseWriteNoFile)
{
    // The cycle numbers fail in different ways: below the range, with a letter, above 999999 and
    // empty. The last case has a good cycle number, so its message can only come from the empty
    // description.
    const struct {
        const char *cycle;
        const char *description;
        const char *message;
    } cases[] = {
        {"0", "Salary", "The file cycle number \"0\" must be a whole number from 1 to 999999."},
        {"1a", "Salary", "The file cycle number \"1a\" must be a whole number from 1 to 999999."},
        {"1234567", "Salary",
         "The file cycle number \"1234567\" must be a whole number from 1 to 999999."},
        {"", "Salary", "The file cycle number \"\" must be a whole number from 1 to 999999."},
        {"1", "", "Die l\u00EAernaam of bankstaat beskrywings is leeg. Stel eers reg."},
    };
    for (const auto &each : cases) {
        // Each case starts from boxes that are accepted, so only the changed box can cause the
        // refusal.
        CapitecBoxes boxes = capitecBoxes();
        boxes.cycleNumber = QString::fromLatin1(each.cycle);
        boxes.description = QString::fromLatin1(each.description);
        EXPECT_FALSE(write(boxes)) << each.cycle;
        // The prompt keeps the texts of the earlier cases too, so the newest one is compared. The
        // messages are read as UTF-8 because one has a letter outside ASCII.
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), QString::fromUtf8(each.message))
            << each.cycle;
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Capitec.txt")))) << each.cycle;
    }
}

} // namespace
} // namespace velder
