// The CATS and NAMPAY SSVS files, and what the writer frame does when a
// value does not fit.
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/cats/cats_file.h"
#include "platform/forms/show_errors.h"
#include "support/money_text.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace velder {
namespace {

// Checks the bytes of the CATS and NAMPAY files, the messages the user sees, and that a refused
// run leaves the disk as it was. The fixture's write() answers Yes, runs the writer and keeps the
// figures it reports; the tests then read the file back from the payroll's folder. Expected
// records come partly from hand-written text and partly from positions in the layout tables, so a
// wrong table is caught even where the writer follows it faithfully. The last test drives
// writePaymentFile() directly, with a three-character record made for the purpose.
CatsBoxes marchBoxes(const QString &fileName = QStringLiteral("Cats.txt"))
{
    return {QDate(2025, 3, 15),
            QStringLiteral("March transfers"),
            QStringLiteral("Salary / Wage"),
            QStringLiteral("MARCH SALARIES"),
            fileName,
            QStringLiteral("XX"),
            QStringLiteral("SHORTN"),
            QStringLiteral("01")};
}

class CatsFileTest : public testing::Test {
protected:
    // The Yes is queued beforehand because the writer asks before it writes. When the writer
    // throws, showingErrors puts the message among the prompt's texts and batch stays empty, so a
    // test sees the failure in the missing result and reads the reason from texts().last(). The
    // callback copies the reported figures into totals.
    std::optional<PaymentBatch> write(const CatsBoxes &boxes, CatsDetailKind kind)
    {
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        std::optional<PaymentBatch> batch;
        showingErrors(payroll.fixture.prompt, [&] {
            batch = writeCatsFile(payroll.session, payroll.data, boxes, kind,
                                  [this](const PaymentBatch &shown) { totals = shown; });
        });
        return batch;
    }

    BankPayroll payroll;
    std::optional<PaymentBatch> totals;
};

// The three transfers of mixedRows() as the CATS tables lay them out.
const char *const HandWrittenDetails[] = {
    "SD0010000000001C2506550006200123456Adams J                       ",
    "SD0010000000002C1987650004071234567Van der Westhuizen-Bezuidenhou",
    "SD0010000000003C6320051234567890123Zulu Z                        ",
};
const char *const HandWrittenAmounts[] = {"000000000123450", "000000000000007", "000000001000000"};

TEST_F(CatsFileTest, TakesThePaidTransfersAndMatchesTheLayoutByteForByte)
{
    payroll.data.paySheet.open(); // as the pay sheet holds it, on its last row
    payroll.data.paySheet.last();
    ASSERT_TRUE(write(marchBoxes(), CatsDetailKind::Cats));

    QByteArray expected = "SB20250315March transfers" + blanks(15 + 103).toLatin1() + "\r\n";
    // A detail is 65 characters up to the end of the name, 16 blanks, 15 digits of amount, 13
    // characters of description and 34 blanks, 143 in all. The name has 30 of the first 65, and
    // the second payee's is cut there.
    for (int row = 0; row < 3; ++row)
        expected += QByteArray(HandWrittenDetails[row]) + blanks(16).toLatin1() +
                    HandWrittenAmounts[row] + "Salary / Wage" + blanks(17 + 17).toLatin1() + "\r\n";
    // The employer's account 701234567 is padded to 13 digits like those of the workers. The
    // pieces add up to the same record length: 23 + 12 + 20 + 14 + 16 + 19 + 39 = 143.
    expected += "SC001Salaries and Wages" + blanks(12).toLatin1() + "D0510010000701234567" +
                "MARCH SALARIES" + blanks(16).toLatin1() + "Toetsplaas Boerdery" +
                blanks(11 + 28).toLatin1() + "\r\n";
    // The count of details stands in seven digits (0000003) and the sum in cents stands twice, in
    // 15 digits each time. These 49 characters and 94 blanks make 143.
    expected +=
        "ST00000010000003001000000001123457000000001123457" + blanks(94).toLatin1() + "\r\n";
    EXPECT_EQ(fileBytes(payroll.file(QStringLiteral("Cats.txt"))), expected);

    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->count(), 3);
    EXPECT_EQ(totals->total(), rands("11234.57"));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("Cats.txt"))));
    EXPECT_EQ(payroll.data.paySheet.field("Nommer").asInteger(), 11); // back on the first row
}

TEST_F(CatsFileTest, APayeeLineNamesTheAccountHolderWhereTheRecordHasOne)
{
    payroll.setMaster(11, "AccountHolder", QStringLiteral("A M van Wyk"));
    // A holder made up of blanks counts as none, so the third detail keeps the name Zulu Z from
    // its row.
    payroll.setMaster(15, "AccountHolder", QStringLiteral("   "));
    ASSERT_TRUE(write(marchBoxes(), CatsDetailKind::Cats));
    // Splitting at the line feed leaves a carriage return on the pieces, which does not matter
    // here because the name is taken by position. The header is lines[0], so the details begin at
    // lines[1].
    const QList<QByteArray> lines = fileBytes(payroll.file(QStringLiteral("Cats.txt"))).split('\n');
    const FieldLayout &name = fieldNamed(CatsDetail, "name");
    EXPECT_EQ(fieldText(QString::fromLatin1(lines[1]), name).trimmed(),
              QStringLiteral("A M van Wyk"));
    EXPECT_EQ(fieldText(QString::fromLatin1(lines[3]), name).trimmed(), QStringLiteral("Zulu Z"));
}

TEST_F(CatsFileTest, EveryFieldSitsWhereItsTableSaysAndTheTrailerAddsUp)
{
    write(marchBoxes(), CatsDetailKind::Cats);
    const QByteArray bytes = fileBytes(payroll.file(QStringLiteral("Cats.txt")));
    // A UTF-8 byte order mark would push the fields of the first record three bytes to the right.
    ASSERT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 7); // six records and what follows the last line end
    EXPECT_TRUE(lines.last().isEmpty());

    // The first two characters of a record choose its table. at() throws on a tag that is not
    // listed, so a record of an unknown kind fails the test instead of being passed over.
    const std::map<QString, const RecordLayout *> layouts = {{QStringLiteral("SB"), &CatsHeader},
                                                             {QStringLiteral("SD"), &CatsDetail},
                                                             {QStringLiteral("SC"), &CatsContra},
                                                             {QStringLiteral("ST"), &CatsTrailer}};
    qint64 detailCents = 0;
    int details = 0;
    QString trailer;
    for (int index = 0; index < 6; ++index) {
        ASSERT_TRUE(lines[index].endsWith('\r'));
        const QString record = QString::fromLatin1(lines[index].chopped(1));
        ASSERT_EQ(record.size(), 143) << index;
        const RecordLayout &layout = *layouts.at(record.left(2));
        for (const FieldLayout &field : layout.fields) {
            const QString text = fieldText(record, field);
            // Literals and blanks can be checked from the table alone. Fields filled from the
            // payroll are checked further down by their index in the table, so inserting a field
            // there shifts the indexes used here.
            if (field.routine == Routine::Literal) {
                EXPECT_EQ(text, QString::fromLatin1(field.value)) << index;
            } else if (field.routine == Routine::Blanks) {
                EXPECT_EQ(text.trimmed(), QString()) << index << " at " << field.position;
            }
        }
        if (&layout == &CatsDetail) {
            ++details;
            // details has just been raised, so the sequence numbers must run 1, 2, 3 in file
            // order.
            EXPECT_EQ(fieldText(record, CatsDetail.fields[2]).toLongLong(), details);
            detailCents += fieldText(record, CatsDetail.fields[8]).toLongLong();
            EXPECT_EQ(fieldText(record, CatsDetail.fields[9]).trimmed(),
                      QStringLiteral("Salary / Wage"));
        }
        if (&layout == &CatsTrailer)
            trailer = record;
    }
    EXPECT_EQ(details, 3);
    EXPECT_EQ(fieldText(trailer, CatsTrailer.fields[2]), QStringLiteral("0000003"));
    // Both trailer totals must equal the sum read back from the details, not a figure worked out
    // apart from the file.
    EXPECT_EQ(fieldText(trailer, CatsTrailer.fields[4]).toLongLong(), detailCents);
    EXPECT_EQ(fieldText(trailer, CatsTrailer.fields[5]).toLongLong(), detailCents);
}

// The columns in the name count from 1 and mid() counts from 0, so column 97 is offset 96. The
// added fields take 2 + 2 + 6 + 20 + 83 + 2 + 2 = 117 characters, which brings a detail from 96 to
// 213.
TEST_F(CatsFileTest, NampayDetailsCarryTheClearingFieldsAt97To213)
{
    CatsBoxes boxes = marchBoxes(QStringLiteral("Nampay.txt"));
    boxes.shortName = QStringLiteral("FARMCO");
    boxes.trackingPeriod = QStringLiteral("07");
    ASSERT_TRUE(write(boxes, CatsDetailKind::Nampay));
    // An empty PISP code is accepted and leaves its two columns blank, unlike an empty company
    // reference, which stops the run.
    boxes.pispCode.clear();
    boxes.fileName = QStringLiteral("NampayNoPisp.txt");
    ASSERT_TRUE(write(boxes, CatsDetailKind::Nampay));

    const struct {
        const char *file;
        const char *pisp;
    } files[] = {{"Nampay.txt", "XX"}, {"NampayNoPisp.txt", "  "}};
    for (const auto &each : files) {
        const QStringList lines =
            QString::fromLatin1(fileBytes(payroll.file(QString::fromLatin1(each.file))))
                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 6);
        // The details alone are longer in a NAMPAY file; header, contra and trailer keep the 143
        // characters of CATS.
        EXPECT_EQ(lines[0].size(), 143);
        EXPECT_EQ(lines[4].size(), 143);
        EXPECT_EQ(lines[5].size(), 143);
        const QString detail = lines[1];
        ASSERT_EQ(detail.size(), 213);
        EXPECT_EQ(detail.left(96), QString::fromLatin1(HandWrittenDetails[0]) + blanks(16) +
                                       QString::fromLatin1(HandWrittenAmounts[0]));
        EXPECT_EQ(detail.mid(96, 2), QStringLiteral("SB"));
        EXPECT_EQ(detail.mid(98, 2), QString::fromLatin1(each.pisp));
        EXPECT_EQ(detail.mid(100, 6), QStringLiteral("FARMCO"));
        EXPECT_EQ(detail.mid(106, 20), QStringLiteral("Salary / Wage       "));
        EXPECT_EQ(detail.mid(126, 83), blanks(83));
        EXPECT_EQ(detail.mid(209, 2), QStringLiteral("61"));
        EXPECT_EQ(detail.mid(211, 2), QStringLiteral("07"));
    }
}

TEST_F(CatsFileTest, NoAnswerOrAnEmptyBoxWritesNothing)
{
    // write() would queue a Yes, so the writer is called directly to be told No.
    payroll.fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(
        writeCatsFile(payroll.session, payroll.data, marchBoxes(), CatsDetailKind::Cats, {}));
    CatsBoxes boxes = marchBoxes();
    boxes.companyReference.clear();
    EXPECT_FALSE(write(boxes, CatsDetailKind::Cats));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("Die l\u00EAernaam of bankstaat beskrywings is leeg. Stel eers reg."));
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Cats.txt"))));
    // This speaks for the empty box only: the run answered No was given an empty callback and
    // could not have filled totals.
    EXPECT_FALSE(totals);
}

// The account has 14 digits where the field holds 13. Cutting it would send the money to another
// account, so the whole run is refused and the message names the employee.
TEST(CatsAccountDigits, AnAccountLongerThanItsFieldNamesTheEmployeeAndWritesNoFile)
{
    BankPayroll payroll(
        {{11, QStringLiteral("Adams J"), QStringLiteral("Bankoorplasing"), QStringLiteral("Betaal"),
          QStringLiteral("100.00"), QStringLiteral("12345678901234"), QStringLiteral("250655")}});
    QFile earlier(payroll.file(QStringLiteral("Old.txt")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("last month\r\n");
    earlier.close();

    // The first name has no file yet and the second has one from before. A refused run must
    // neither create the one nor touch the other, which is why Old.txt is compared by content
    // afterwards.
    for (const char *name : {"Cats.txt", "Old.txt"}) {
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        showingErrors(payroll.fixture.prompt, [&] {
            writeCatsFile(payroll.session, payroll.data, marchBoxes(QString::fromLatin1(name)),
                          CatsDetailKind::Cats, {});
        });
        EXPECT_EQ(payroll.fixture.prompt.texts().last(),
                  QStringLiteral("Employee 11 Adams J: the account number \"12345678901234\" has "
                                 "more than 13 digits. No file was written."));
    }
    EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("Cats.txt"))));
    EXPECT_EQ(fileBytes(payroll.file(QStringLiteral("Old.txt"))), QByteArray("last month\r\n"));
}

TEST(PaymentFileFrame, ACounterThatOutgrowsItsFieldLeavesNoFile)
{
    // Ten rows against a one-digit counter: 1 to 9 fit, and the tenth needs two digits.
    QList<BankRow> rows;
    for (int number = 21; number <= 30; ++number)
        rows.append({number, QStringLiteral("Worker %1").arg(number),
                     QStringLiteral("Bankoorplasing"), QStringLiteral("Betaal"),
                     QStringLiteral("10.00"), QStringLiteral("123"), QStringLiteral("1")});
    BankPayroll payroll(rows);
    static constexpr FieldLayout CounterFields[] = {{1, 1, Routine::Number, "sequence number"},
                                                    {2, 2, Routine::Literal, "AB"}};
    // The table and its fields are static, so the lambda below can use them without a capture.
    static const RecordLayout Counted{"counted", 3, CounterFields};
    PaymentFile file;
    file.question = QStringLiteral("Write?");
    file.path = payroll.file(QStringLiteral("Counted.txt"));
    file.lines = [](const PaymentBatch &batch) {
        QStringList lines;
        for (qsizetype index = 0; index < batch.rows.size(); ++index)
            lines.append(
                buildRecord(Counted, {{QStringLiteral("sequence number"), batch.sequence(index)}}));
        return lines;
    };
    file.successMessage = QStringLiteral("Done");
    for (const auto &[eng, said] :
         {std::pair{false, "Te veel inskrywings"}, std::pair{true, "Too many entries"}}) {
        payroll.session.english = eng;
        // The prompt keeps the texts of the earlier pass, so only those added from here on are
        // compared. Their order shows that the records are built after the question is answered.
        const qsizetype before = payroll.fixture.prompt.texts().size();
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        EXPECT_FALSE(showingErrors(payroll.fixture.prompt,
                                   [&] { writePaymentFile(payroll.session, payroll.data, file); }));
        EXPECT_EQ(payroll.fixture.prompt.texts().mid(before),
                  (QStringList{QStringLiteral("Write?"), QString::fromLatin1(said)}));
        EXPECT_FALSE(QFile::exists(file.path));
    }
}

} // namespace
} // namespace velder
