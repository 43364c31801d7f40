// The FNB offline-capture (PACS and Enterprise) and ACB files.
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/fnb/fnb_file.h"
#include "platform/forms/show_errors.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Five rows; the second is paid in cash.
QList<BankRow> fnbRows()
{
    // Shared by the rows, so that a row left out of the file differs visibly in its own method
    // text.
    const QString bank = QStringLiteral("Bankoorplasing");
    const QString paid = QStringLiteral("Betaal");
    // The four transfers add up to 1234.50 + 0.07 + 10000.00 + 250.00 = 11484.57, the 1148457
    // cents that the tests expect as the total; the cash row would make it 11984.57. The account
    // with blanks has ten digits and must be widened to eleven, and the long name overruns each
    // name field.
    return {
        {21, QStringLiteral("Adams J"), bank, paid, QStringLiteral("1234.50"),
         QStringLiteral("62001234567"), QStringLiteral("250655")},
        {22, QStringLiteral("Cash C"), QStringLiteral("Kontantuitbetaling"), paid,
         QStringLiteral("500.00"), QStringLiteral("111"), QStringLiteral("1")},
        {23, QStringLiteral("Botha B"), bank, paid, QStringLiteral("0.07"),
         QStringLiteral("4071 2345 67"), QStringLiteral("198765")},
        {24, QStringLiteral("Van der Westhuizen-Bezuidenhout P"), bank, paid,
         QStringLiteral("10000.00"), QStringLiteral("12345678901"), QStringLiteral("632005")},
        {25, QStringLiteral("Zulu Z"), bank, paid, QStringLiteral("250.00"),
         QStringLiteral("98765432109"), QStringLiteral("051001")},
    };
}

// Boxes that the PACS and Enterprise kinds accept as they stand. The ACB kind needs a one-digit
// entry class, so its tests change that first.
FnbBoxes fnbBoxes()
{
    FnbBoxes boxes;
    boxes.userCode = QStringLiteral("4055");
    boxes.creationDate = QStringLiteral("250328");
    boxes.firstActionDate = QStringLiteral("250331");
    boxes.lastActionDate = QStringLiteral("250401");
    boxes.generation = QStringLiteral("0007");
    boxes.entryClass = QStringLiteral("21");
    boxes.ownReference = QStringLiteral("mar pay");
    boxes.recipientReference = QStringLiteral("Toetsplaas salary");
    // The trailing blanks belong to the value: the text fills its ten places in the second record.
    boxes.typeOfService = QStringLiteral("SAMEDAY   ");
    // The fixture reads this same name back from the payroll folder, so a test that changes it
    // would find no file through bytes().
    boxes.fileName = QStringLiteral("FNB_salaries.txt");
    return boxes;
}

// GoogleTest builds a new fixture for each test, so no file or prompt text is carried from one
// test to the next. Within a test the payroll is shared by repeated writes.
class FnbFileTest : public testing::Test {
protected:
    // The writer runs inside a lambda so that the payroll helper can turn its outcome into a bool;
    // the message shown is then the last text of the prompt.
    bool write(const FnbBoxes &boxes, FnbFileKind kind)
    {
        return payroll.written(
            [&] { return writeFnbFile(payroll.session, payroll.data, boxes, kind); });
    }

    QByteArray bytes() { return fileBytes(payroll.file(QStringLiteral("FNB_salaries.txt"))); }

    // Latin-1 gives one character per byte, so positions in a record are byte positions. Skipping
    // empty parts drops the piece after the closing line break, which means that the ending itself
    // is checked through bytes().
    QStringList lines()
    {
        return QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    BankPayroll payroll{fnbRows()};
};

// The details carry 1, 3, 4 and 5: the cash row writes no record but still uses up number 2. The
// closing contra record takes the next number, 6.
TEST_F(FnbFileTest, ThePacsFileNumbersDetailsByTheirPlaceOnThePaySheet)
{
    // ASSERT, because without a file the comparisons below would only add noise.
    ASSERT_TRUE(write(fnbBoxes(), FnbFileKind::Pacs));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("Inligting suksesvol uitgevoer\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("FNB_salaries.txt"))));

    // Branch 051001 followed by the company's account, widened to eleven digits: 00701234567. The
    // contra record repeats both parts as its receiving side.
    const QString company = QStringLiteral("05100100701234567");
    // Builds one 180-character detail. The cents stand at the right of eleven places filled with
    // blanks, so "007" follows eight blanks. The name appears twice, cut to ten and then to
    // thirty: "Van der We" and "Van der Westhuizen-Bezuidenhou". The own reference is typed in
    // small letters and written in capitals.
    const auto detail = [&](const char *sequence, const char *branch, const char *account,
                            const char *cents, const QString &name) {
        const QString amount = QString::fromLatin1(cents);
        return QStringLiteral("10") + company + QStringLiteral("4055") +
               QString::fromLatin1(sequence) + QString::fromLatin1(branch) +
               QString::fromLatin1(account) + QStringLiteral("1") + blanks(11 - amount.size()) +
               amount + QStringLiteral("25033121") + QStringLiteral("0000Toetsplaas") +
               QStringLiteral("MAR PAY   ") + name.left(10).leftJustified(10) +
               name.leftJustified(30).left(30) + zeros(20) + blanks(16) + QStringLiteral("21") +
               blanks(12);
    };
    // 56 characters of text and 124 blanks make the 180. The last record repeats this text after
    // its own first two digits, so a change to one belongs in both.
    const QString header = QStringLiteral("021001        40550021250328250401"
                                          "000118000180MAGTAPE   ") +
                           blanks(124);
    // The hash total in the 92 record can be worked out from the rows: the four paid accounts and
    // the company's own add up to 177884814711, "00" is put behind it, and the last twelve
    // characters are 788481471100. The cash row's account 111 is not in it. The total of 1148457
    // cents stands once in the contra record and twice in the 92 record.
    const QString expected =
        QStringList{
            header,
            QStringLiteral("044055250328250401250331250401000001") +
                QStringLiteral("0007SAMEDAY   ") + blanks(130),
            detail("000001", "250655", "62001234567", "123450", QStringLiteral("Adams J")),
            detail("000003", "198765", "04071234567", "007", QStringLiteral("Botha B")),
            detail("000004", "632005", "12345678901", "1000000",
                   QStringLiteral("Van der Westhuizen-Bezuidenhout P")),
            detail("000005", "051001", "98765432109", "25000", QStringLiteral("Zulu Z")),
            QStringLiteral("12") + company + QStringLiteral("4055000006") + company.mid(0, 6) +
                company.mid(6) + QStringLiteral("1    1148457") + QStringLiteral("250331") +
                QStringLiteral("100000Toetsplaas") + QStringLiteral("CONTRA") + blanks(14) +
                QStringLiteral("Toetsplaas Boerdery") + blanks(11) + blanks(50),
            QStringLiteral("924055000001000006250331250401000001000005000001") +
                QStringLiteral("     1148457") + QStringLiteral("     1148457") +
                QStringLiteral("788481471100") + blanks(96),
            QStringLiteral("941001        40550021250328250401000118000180MAGTAPE   ") +
                QStringLiteral("000003000010000004") + blanks(106),
        }
            .join(QStringLiteral("\r\n")) +
        QStringLiteral("\r\n");
    // The whole file is compared, order and closing line break included. Standard strings let a
    // failure print both texts readably.
    EXPECT_EQ(bytes().toStdString(), expected.toStdString());
    for (const QString &record : lines())
        EXPECT_EQ(record.size(), 180) << record.toStdString();
}

TEST_F(FnbFileTest, TheHashTotalKeepsTheLastTwelveCharactersOfTheSumAndTwoZeros)
{
    // Only the account numbers are filled in, as the hash total depends on nothing else here.
    PaymentRow first;
    first.accountNumber = QStringLiteral("12345678901");
    PaymentRow second;
    // The dashes must go before adding: this counts as 98765432109.
    second.accountNumber = QStringLiteral("9876-543-2109");
    CompanyBank company;
    company.accountNumber = QStringLiteral("11111111111");
    // 122222222121 followed by "00".
    EXPECT_EQ(fnbHashTotal({first, second}, company), QStringLiteral("222222212100"));
    // Without rows the company's account still counts: 11111111111 and "00" give thirteen
    // characters, of which the first falls away.
    EXPECT_EQ(fnbHashTotal({}, company), QStringLiteral("111111111100"));
    company.accountNumber = QStringLiteral("4071");
    // A short sum is filled with blanks at the left, not with zeros: 407100 has six characters and
    // gets six blanks.
    EXPECT_EQ(fnbHashTotal({}, company), QStringLiteral("      407100"));
}

// Nine records: two at the start, four details and three at the end. The closing ones hold no
// count, total or hash, unlike those of the PACS file.
TEST_F(FnbFileTest, TheEnterpriseFileEndsInThreeZeroFilledRecords)
{
    ASSERT_TRUE(write(fnbBoxes(), FnbFileKind::Enterprise));
    const QStringList records = lines();
    // Guards the indexing below, which would run past the list if records were missing.
    ASSERT_EQ(records.size(), 9);
    EXPECT_EQ(records[0].left(14), QStringLiteral("021001        "));
    EXPECT_EQ(records[1].left(6), QStringLiteral("044055"));
    // The second detail is Botha's, still numbered 3. Up to the cents and date it matches the PACS
    // layout. After that the recipient reference takes thirty places, in capitals, and the name
    // stands once, in fifteen.
    EXPECT_EQ(records[3].toStdString(),
              (QStringLiteral("10051001007012345674055000003198765040712345671") + blanks(8) +
               QStringLiteral("00725033121") + QStringLiteral("0000") +
               QStringLiteral("TOETSPLAAS SALARY") + blanks(13) + QStringLiteral("Botha B") +
               blanks(8) + blanks(15) + zeros(20) + blanks(16) + QStringLiteral("21") + blanks(12))
                  .toStdString());
    EXPECT_EQ(records[6], QStringLiteral("12") + zeros(178));
    EXPECT_EQ(records[7], QStringLiteral("92") + zeros(178));
    EXPECT_EQ(records[8], QStringLiteral("94") + zeros(178));
}

TEST_F(FnbFileTest, TheAcbFileCarriesOnlyTheCreationDateAndTheTotal)
{
    // The user code and type of service are emptied to show that this kind writes without them.
    // The entry class becomes one digit because here it is checked as an account type.
    FnbBoxes boxes = fnbBoxes();
    boxes.entryClass = QStringLiteral("1");
    boxes.userCode.clear();
    boxes.typeOfService.clear();
    // A refusal shows its reason in the prompt, so the failure prints that text.
    ASSERT_TRUE(write(boxes, FnbFileKind::Acb))
        << payroll.fixture.prompt.texts().last().toStdString();
    const QStringList records = lines();
    ASSERT_EQ(records.size(), 9);
    EXPECT_EQ(records[0], QStringLiteral("02") + zeros(178));
    EXPECT_EQ(records[1], QStringLiteral("04") + zeros(16) + QStringLiteral("250328") + zeros(156));
    // The place on the pay sheet takes ten digits here, where the other kinds have a four-digit
    // user code and a six-digit number. The cents are filled with zeros instead of blanks, and so
    // are the unused places after the name.
    EXPECT_EQ(records[2], QStringLiteral("10051001007012345670000000001250655620012345671") +
                              QStringLiteral("00000123450") + zeros(12) +
                              QStringLiteral("TOETSPLAAS SALARY   ") + zeros(10) +
                              QStringLiteral("Adams J") + blanks(8) + zeros(65));
    // Nineteen characters precede the number: the record's two digits and the company's seventeen.
    // Botha keeps 3, so the cash row is counted in this kind too.
    EXPECT_EQ(records[3].mid(19, 10), QStringLiteral("0000000003"));
    EXPECT_EQ(records[6], QStringLiteral("12") + zeros(178));
    // The total stays filled with blanks, although the amounts of the details are filled with
    // zeros.
    EXPECT_EQ(records[7],
              QStringLiteral("92") + zeros(70) + QStringLiteral("     1148457") + zeros(96));
    EXPECT_EQ(records[8], QStringLiteral("94") + zeros(178));
}

// Each case starts from boxes that are accepted and spoils one, so the message must come from that
// box.
TEST_F(FnbFileTest, BoxesTheBankWouldRefuseWriteNoFile)
{
    const struct {
        const char *what;
        FnbFileKind kind;
        std::function<void(FnbBoxes &)> change;
        const char *message;
    } cases[] = {
        {"user code 405", FnbFileKind::Pacs, [](FnbBoxes &boxes) { boxes.userCode = "405"; },
         "The user code \"405\" must be 4 characters."},
        {"creation date yymmdd", FnbFileKind::Enterprise,
         [](FnbBoxes &boxes) { boxes.creationDate = "yymmdd"; },
         "The creation date \"yymmdd\" is no date written yymmdd."},
        {"creation date 30 February", FnbFileKind::Acb,
         [](FnbBoxes &boxes) {
             // The entry class of the shared boxes has two digits, which this kind refuses, so it
             // is put right to leave the date as the one fault. 260230 has the right form but
             // names a day that February lacks.
             boxes.entryClass = "1";
             boxes.creationDate = "260230";
         },
         "The creation date \"260230\" is no date written yymmdd."},
        {"last action date empty", FnbFileKind::Pacs,
         [](FnbBoxes &boxes) { boxes.lastActionDate.clear(); },
         "The last action date \"\" is no date written yymmdd."},
        {"generation 12", FnbFileKind::Pacs, [](FnbBoxes &boxes) { boxes.generation = "12"; },
         "The generation number \"12\" must be four digits or TEST."},
        {"entry class 1", FnbFileKind::Enterprise, [](FnbBoxes &boxes) { boxes.entryClass = "1"; },
         "The entry class \"1\" must be two digits."},
        {"account type 21", FnbFileKind::Acb, [](FnbBoxes &boxes) { boxes.entryClass = "21"; },
         "The account type \"21\" must be one digit."},
        {"no type of service", FnbFileKind::Pacs,
         [](FnbBoxes &boxes) { boxes.typeOfService.clear(); }, "No type of service is chosen."},
        {"no file name", FnbFileKind::Acb,
         [](FnbBoxes &boxes) {
             // Put right for the same reason: the missing name must be the one fault.
             boxes.entryClass = "1";
             boxes.fileName.clear();
         },
         "Filename is not completed. Please complete"},
    };
    for (const auto &each : cases) {
        // Fresh boxes for each case, or the faults would pile up.
        FnbBoxes boxes = fnbBoxes();
        each.change(boxes);
        write(boxes, each.kind);
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), QString::fromLatin1(each.message))
            << each.what;
        // The payroll folder is shared by all cases, so a file left by an earlier case would show
        // here as well.
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("FNB_salaries.txt")))) << each.what;
    }
    // The accepted text TEST comes last because this write does leave a file, which would make the
    // checks above fail.
    FnbBoxes test = fnbBoxes();
    test.generation = QStringLiteral("TEST");
    EXPECT_TRUE(write(test, FnbFileKind::Pacs));
    // The generation follows 36 characters: 2 for the record, 4 of user code, four dates of 6 and
    // a six-digit number.
    EXPECT_EQ(lines()[1].mid(36, 4), QStringLiteral("TEST"));
}

} // namespace
} // namespace velder
