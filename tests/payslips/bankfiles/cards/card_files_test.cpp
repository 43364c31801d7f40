// The smart card, Procard and eWallet files.
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/cards/ewallet_file.h"
#include "payslips/bankfiles/cards/procard_file.h"
#include "payslips/bankfiles/cards/smart_card_file.h"
#include "platform/forms/show_errors.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the card and wallet files at two levels. The first tests call the functions that build a
// single line or value with a CardHolder and PaymentRow made in memory, so no tables are involved.
// The later ones run complete writers on a BankPayroll and compare the bytes left in the payroll
// folder, the messages shown or the master records. CardFilesTest holds employees with different
// payment methods, so a writer must pick out its own rows, and ProcardFilesTest adds one more to
// them. Records, clock and locale have to be set before the writer runs.
TEST(Wallets, KryWalletnrNumbersTheNineWalletsAndAnythingElseZero)
{
    const struct {
        const char *wallet;
        const char *number;
    } cases[] = {
        {"Primary Wallet", "0"}, {"Fuel Wallet", "1"},        {"Transport Wallet", "2"},
        {"Hotel Wallet", "3"},   {"Canteen Wallet", "4"},     {"Savings Wallet", "5"},
        {"Water Wallet", "6"},   {"Electricity Wallet", "7"}, {"Pension Wallet", "8"},
        {"Gold Wallet", "0"},    {"fuel wallet", "0"},        {"", "0"},
    };
    for (const auto &each : cases)
        EXPECT_EQ(kryWalletnr(QString::fromLatin1(each.wallet)), QString::fromLatin1(each.number))
            << each.wallet;
}

CardHolder holder()
{
    // A complete South African holder with an ID number and no passport or address. The tests
    // change single fields of their own copy to reach the other cases.
    CardHolder holder;
    holder.firstNames = QStringLiteral("Thandi Grace");
    holder.surname = QStringLiteral("Mokoena");
    holder.initials = QStringLiteral("TG");
    holder.idNumber = QStringLiteral("9001155800087");
    holder.cell = QStringLiteral("0821234567");
    holder.workPhone = QStringLiteral("0218765432");
    holder.gender = QStringLiteral("Manlik");
    holder.designation = QStringLiteral("Coloured");
    holder.birthDate = QDate(1990, 1, 15);
    return holder;
}

PaymentRow cardRow()
{
    PaymentRow row;
    row.number = 71;
    // 120000 cents, which the smart card line shows as 1200 and not 1200.00. The deductions are
    // left at their defaults for a test to fill in.
    row.amount = Money::fromCents(120000);
    row.accountNumber = QStringLiteral("5500123");
    row.branchCode = QStringLiteral("250655");
    row.surnameAndInitials = QStringLiteral("Mokoena TG");
    return row;
}

TEST(SmartCardLines, EachWalletLineInOrderAlsoAtZeroThenTheNetPayIntoWalletZero)
{
    CardHolder wallets = holder();
    // A wallet name and a deduction belong together by index. Index 1 gives 150 into wallet 1, and
    // index 4 has no deduction but still gives a line with 0. Index 3 has 50.00 but names a loan
    // and not a wallet, so it gives no line. The net pay of 1200 follows last.
    wallets.wallets[1] = QStringLiteral("Fuel Wallet");
    wallets.wallets[3] = QStringLiteral("Loan 12");
    wallets.wallets[4] = QStringLiteral("Primary Wallet");
    PaymentRow row = cardRow();
    row.deductions[1] = Money::fromCents(15000);
    row.deductions[3] = Money::fromCents(5000);
    bool changed = false;
    EXPECT_EQ(smartCardLines(row, wallets, changed),
              (QStringList{QStringLiteral("71,150,Thandi Grace,Mokoena,5500123,1"),
                           QStringLiteral("71,0,Thandi Grace,Mokoena,5500123,0"),
                           QStringLiteral("71,1200,Thandi Grace,Mokoena,5500123,0")}));
    // The flag reports that a name had to be altered for the file. Neither name has a comma, quote
    // or line break, so it stays false.
    EXPECT_FALSE(changed);
}

TEST(SmartCardLines, AmountsKeepTheirPointUnderACommaLocale)
{
    // Keeps the current default locale so that it can be put back. German writes a decimal comma,
    // which would split an amount over two fields of a comma-separated line.
    const QLocale own;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Zeros at the end of the cents go, and the point with them when nothing follows: 123450 cents
    // is "1234.5" and 100 cents is "1", but 7 cents keeps both decimals as "0.07".
    const struct {
        qint64 cents;
        const char *text;
    } cases[] = {{123450, "1234.5"}, {123456, "1234.56"}, {100, "1"}, {7, "0.07"}, {0, "0"}};
    for (const auto &each : cases)
        EXPECT_EQ(shortestAmountText(Money::fromCents(each.cents)), QString::fromLatin1(each.text));
    // The default locale is shared by the whole process, so it must be put back for later tests.
    // The loop uses EXPECT because a failing ASSERT would return before this line.
    QLocale::setDefault(own);
}

TEST(EWalletProLine, FieldsFromTheEmployeeRecord)
{
    const EWalletBoxes boxes{QStringLiteral("Y"), QStringLiteral("12345"), {}, {}, {}, {}};
    // The index counts the fields of the line from zero, and the column only names the case in a
    // failure message. A case without a change uses the holder as it stands.
    const struct {
        const char *column;
        int index;
        std::function<void(CardHolder &)> change;
        const char *value;
    } cases[] = {
        {"Title", 2, {}, "Mr"},
        {"Gender", 22, {}, "M"},
        {"Title", 2, [](CardHolder &h) { h.gender.clear(); }, "Me"},
        {"Gender", 22, [](CardHolder &h) { h.gender.clear(); }, "F"},
        {"Type of ID", 7, {}, "RSAID"},
        {"Type of ID", 7, [](CardHolder &h) { h.idNumber.clear(); }, "PASSPT"},
        {"ID Number", 8,
         [](CardHolder &h) {
             // The ID number has to be emptied as well, because the passport number takes its
             // place in the field only when there is none.
             h.idNumber.clear();
             h.passport = QStringLiteral("A1234567");
         },
         "A1234567"},
        {"Country of Issue", 9, {}, "ZA"},
        {"Nationality", 10, [](CardHolder &h) { h.passportCountry = QStringLiteral("ZW"); }, "ZW"},
        {"Date of Birth", 11, {}, "19900115"},
        {"Home Tel code", 12, {}, "0218"},
        {"Home Tel", 13, {}, "8765432"},
        {"Cellphone code", 14, {}, "0821"},
        {"Cellphone", 15, {}, "1234567"},
        {"Cellphone Number code", 26, {}, "27821"},
        {"Cellphone Number", 27, {}, "1234567"},
        {"Street", 17,
         [](CardHolder &h) {
             h.streetNumber = QStringLiteral("12");
             h.street = QStringLiteral("Main Rd");
         },
         "12 Main Rd"},
        {"PO Box", 17, [](CardHolder &h) { h.postalBox = QStringLiteral("45"); }, "PO BOX 45"},
        {"Suburb of PO Box", 18,
         [](CardHolder &h) {
             // Both places are filled in to show which wins: with a postal box the line takes the
             // post office, not the suburb.
             h.postalBox = QStringLiteral("45");
             h.postOffice = QStringLiteral("Paarl");
             h.suburb = QStringLiteral("Lemoenkloof");
         },
         "Paarl"},
        {"Ehtnic Group", 21, {}, "2"},
        {"Ehtnic Group", 21, [](CardHolder &h) { h.designation = QStringLiteral("Other"); }, "4"},
        {"Via Cellphone", 24, {}, "Y"},
        {"Via Card and Pin", 25, {}, "N"},
        {"Pin number", 28, {}, "5500123"},
        {"Card Number", 29, {}, "5500123"},
        {"Pin Mailer Number", 30, {}, "12345"},
    };
    for (const auto &each : cases) {
        CardHolder employee = holder();
        // Calling an empty std::function throws, so cases without a change must skip it.
        if (each.change)
            each.change(employee);
        bool changed = false;
        // The 3 is the row's number within the file and becomes the first field. Empty fields are
        // kept by split(), so the indexes of the later ones do not shift.
        const QStringList fields =
            eWalletProLine(boxes, 3, cardRow(), employee, changed).split(u',');
        // Guards the at() below, whose highest index here is 30. A comma left inside a value would
        // also show up here as an extra field.
        ASSERT_EQ(fields.size(), 31);
        EXPECT_EQ(fields.at(each.index), QString::fromLatin1(each.value)) << each.column;
    }
}

TEST(DayCountText, TheDaysSinceTheEndOf1899InTwentyThreeCharacters)
{
    // Day 0 is 30 December 1899, which makes 15 January 2024 day 45306 and 9 January 1900 day 10.
    // The text is a blank, one digit, the point, fourteen decimals and an exponent of a sign and
    // four digits: 1 + 1 + 1 + 14 + 1 + 1 + 4 = 23 characters.
    EXPECT_EQ(dayCountText(QDate(2024, 1, 15)), QStringLiteral(" 4.53060000000000E+0004"));
    EXPECT_EQ(dayCountText(QDate(1900, 1, 9)), QStringLiteral(" 1.00000000000000E+0001"));
}

// Two smart card employees and one paid by bank transfer, whose row must not turn up in a card
// file. Derived fixtures can add employees for the other methods, since the payroll is ready
// before their constructors run.
class CardFilesTest : public testing::Test {
protected:
    CardFilesTest()
    {
        // The card lines take the first names and surname from these two fields, not from the name
        // on the pay sheet.
        payroll.setMaster(71, "Volle voorname", QStringLiteral("Thandi Grace"));
        payroll.setMaster(71, "Handelsnaam", QStringLiteral("Mokoena"));
        payroll.setMaster(72, "Volle voorname", QStringLiteral("Pieter"));
        payroll.setMaster(72, "Handelsnaam", QStringLiteral("Nel"));
    }

    void setDeduction(int number, int line, const QString &amount)
    {
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->locate({QStringLiteral("Nommer")}, {number});
        paySheet->edit();
        paySheet->field(QStringLiteral("Bedrag%1").arg(line)).setString(amount);
        paySheet->post();
    }

    QString masterText(int number, const QString &field)
    {
        // Opens the table afresh, so it shows what has been stored by then.
        auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {number});
        return master->field(field).asString();
    }

    BankPayroll payroll{
        {{71, QStringLiteral("Mokoena TG"), QStringLiteral("Smart Card"), QStringLiteral("Betaal"),
          QStringLiteral("1200.00"), QStringLiteral("5500123"), QStringLiteral("250655")},
         {72, QStringLiteral("Nel P"), QStringLiteral("Smart Card"), QStringLiteral("Betaal"),
          QStringLiteral("1234.50"), QStringLiteral("5500456"), QStringLiteral("250655")},
         {73, QStringLiteral("Bank B"), QStringLiteral("Bankoorplasing"), QStringLiteral("Betaal"),
          QStringLiteral("99.00"), QStringLiteral("62001234"), QStringLiteral("250655")}}};
};

TEST_F(CardFilesTest, SmartCardExportPaysTheWalletsThenTheNetPay)
{
    payroll.setMaster(71, "Verw12", QStringLiteral("Fuel Wallet"));
    // The comma would split the name into two fields. It is written as a blank, and with the blank
    // already after it the file has "Pieter  Jan" with two.
    payroll.setMaster(72, "Volle voorname", QStringLiteral("Pieter, Jan"));
    setDeduction(71, 2, QStringLiteral("150.00"));
    const QLocale own;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const bool written = payroll.written(
        [&] { return writeSmartCardFile(payroll.session, payroll.data, u"SmartCard"_qs); });
    // Put back before the assertion, which would otherwise leave the test with the German locale
    // still set.
    QLocale::setDefault(own);
    ASSERT_TRUE(written);
    // Employee 73 is paid by bank transfer and has no line. Employee 72 has no wallet deduction
    // and so gets the net pay alone, while 71 has the wallet line first.
    EXPECT_EQ(fileBytes(payroll.file(QStringLiteral("SmartCard.csv"))),
              QByteArray("71,150,Thandi Grace,Mokoena,5500123,1\r\n"
                         "71,1200,Thandi Grace,Mokoena,5500123,0\r\n"
                         "72,1234.5,Pieter  Jan,Nel,5500456,0\r\n"));
    const QStringList texts = payroll.fixture.prompt.texts();
    // The altered name is reported after the success message, so that message is the last but one.
    EXPECT_EQ(texts.at(texts.size() - 2),
              QStringLiteral("L\u00EAer suksesvol geskep\n") +
                  QDir::toNativeSeparators(payroll.file(QStringLiteral("SmartCard.csv"))));
    EXPECT_EQ(texts.last(), QStringLiteral("A comma, double quote or line break in these names "
                                           "was written as a blank:\nEmployee 72 Nel P"));
}

TEST_F(CardFilesTest, EveryWriterRefusesAnEmptyFileNameOrAMissingCardOrCompanyAccount)
{
    Session &session = payroll.session;
    DataModule &data = payroll.data;
    // The empty braces leave all boxes empty, so each writer has to refuse before it looks at any
    // employee.
    const std::function<std::optional<PaymentBatch>()> writers[] = {
        [&] { return writeSmartCardFile(session, data, {}); },
        [&] { return writeProcardPaymentFile(session, data, {}); },
        [&] { return writeProcardHolderFile(session, data, {}); },
        [&] { return writeEWalletProFile(session, data, {}); },
        [&] { return writeEWalletPaymentFile(session, data, {}); },
    };
    for (const auto &writer : writers) {
        EXPECT_FALSE(payroll.written(writer));
        EXPECT_EQ(payroll.fixture.prompt.texts().last(),
                  QStringLiteral("Filename or some fields are empty. Please complete."));
    }
    // The refusals are tested one after another on the same payroll, and this change stays in
    // force for the steps below. One employee without a card number stops the whole file, although
    // 71 could be paid.
    payroll.setMaster(72, "Bankrekeningnr", {});
    EXPECT_FALSE(payroll.written(
        [&] { return writeSmartCardFile(session, data, QStringLiteral("SmartCard")); }));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("No file was written: these employees cannot be paid until their "
                             "details are corrected or they are given another payment method.\n"
                             "Employee 72 Nel P: no card number"));
    payroll.setCompanyAccount({});
    EXPECT_FALSE(payroll.written([&] {
        // Only the payment file's name is filled in, which is enough to get past the file name
        // check and reach the company account.
        return writeEWalletPaymentFile(session, data,
                                       {{}, {}, {}, QStringLiteral("Pay.csv"), {}, {}});
    }));
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("The company record: no account number. No file was written."));
    // One look at the end covers all the refusals above, since none of them may leave a file
    // behind.
    EXPECT_TRUE(
        QDir(payroll.fixture.payrollFolder).entryList({u"*.csv"_qs}, QDir::Files).isEmpty());
}

TEST_F(CardFilesTest, TransferCopiesOnlyTheCurrentEmployeesWalletFields)
{
    // Employee 71 is the source of the copy. Two of the fields name wallets and Verw11 names a
    // loan, which must stay with 71.
    payroll.setMaster(71, "Verw13", QStringLiteral("Savings Wallet"));
    payroll.setMaster(71, "Verw17", QStringLiteral("Pension Wallet"));
    payroll.setMaster(71, "Verw11", QStringLiteral("Loan 12"));
    payroll.setMaster(72, "Verw11", QStringLiteral("Union"));
    payroll.setMaster(72, "Verw13", QStringLiteral("Old ref"));
    // With No as the answer nothing may change, which the old reference of employee 72 shows. The
    // same call is then made again with Yes.
    payroll.fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(transferWalletSetup(payroll.session, payroll.data));
    EXPECT_EQ(masterText(72, u"Verw13"_qs), QStringLiteral("Old ref"));
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(transferWalletSetup(payroll.session, payroll.data));
    // The copy overwrites other employees' records, so its question must have No as the default
    // answer.
    EXPECT_EQ(payroll.fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    // The wallet fields replace what was there, as with "Old ref" of employee 72. Fields that name
    // no wallet for 71 stay empty for the others.
    for (int number : {72, 73}) {
        EXPECT_EQ(masterText(number, u"Verw13"_qs), QStringLiteral("Savings Wallet"));
        EXPECT_EQ(masterText(number, u"Verw17"_qs), QStringLiteral("Pension Wallet"));
        for (int line : {12, 14, 15, 16, 18, 19, 20})
            EXPECT_EQ(masterText(number, QStringLiteral("Verw%1").arg(line)), QString());
    }
    // The loan is not copied, so 72 keeps its own text and 73 stays without one.
    EXPECT_EQ(masterText(72, u"Verw11"_qs), QStringLiteral("Union"));
    EXPECT_EQ(masterText(73, u"Verw11"_qs), QString());
}

// Adds a ProCard employee who has a passport and no ID number, and an address with a comma in it.
class ProcardFilesTest : public CardFilesTest {
protected:
    ProcardFilesTest()
    {
        payroll.add({74,
                     QStringLiteral("Dube T"),
                     QStringLiteral("ProCard"),
                     QStringLiteral("Betaal"),
                     QStringLiteral("1234.50"),
                     QStringLiteral("4000111122223333"),
                     {}});
        payroll.setMaster(74, "Volle voorname", QStringLiteral("Themba"));
        payroll.setMaster(74, "Handelsnaam", QStringLiteral("Dube"));
        payroll.setMaster(74, "Voorletters", QStringLiteral("T"));
        payroll.setMaster(74, "Paspoortno", QStringLiteral("ZW998877"));
        payroll.setMaster(74, "Posadreslyn1", QStringLiteral("12 Main Rd, Paarl"));
        // Done by hand because setMaster() stores text only and the birth date needs setDate().
        // The ID number is emptied so that the passport is used.
        auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {74});
        master->edit();
        master->field("ID nommer").setString({});
        master->field("Geboortedatum").setDate(QDate(1990, 1, 15));
        master->post();
    }

    const ProcardBoxes boxes{QStringLiteral("MARCH WAGES"), QStringLiteral("Procard.csv")};
};

TEST_F(ProcardFilesTest, PaymentFileHasItsHeaderAndThreeFieldsARow)
{
    ASSERT_TRUE(payroll.written(
        [&] { return writeProcardPaymentFile(payroll.session, payroll.data, boxes); }));
    // Only employee 74 is paid by ProCard, so the inherited employees give no rows. The amount is
    // filled with zeros to sixteen characters, 1234.50 becoming 0000000001234.50, and the
    // description is filled with blanks.
    EXPECT_EQ(fileBytes(payroll.file(QStringLiteral("Procard.csv"))),
              QByteArray("keyfield,net,description\r\n"
                         "74,0000000001234.50,MARCH WAGES                   \r\n"));
}

TEST_F(ProcardFilesTest, HolderFileKeepsTwentySixFieldsForAPassportHolder)
{
    ASSERT_TRUE(payroll.written(
        [&] { return writeProcardHolderFile(payroll.session, payroll.data, boxes); }));
    const QString path = payroll.file(QStringLiteral("Procard.csv"));
    EXPECT_EQ(fileBytes(path).split('\r').first(), ProcardHolderHeader.toLatin1());
    // A separate csv reader counts the fields, so a comma left in the address would show as 27
    // instead of 26. Empty fields appear as neighbouring bars, and the comma in the address has
    // become a blank beside the one already there.
    EXPECT_EQ(fieldsByPython(path),
              QStringLiteral("26 ") + QString(ProcardHolderHeader).replace(u',', u'|') +
                  QStringLiteral("\n26 ||||74|other|Themba|T|Dube|4000111122223333||12 Main Rd  "
                                 "Paarl|||Western Cape|||||15/01/1990|za|ZW998877|passport|"
                                 "South Africa|en|\n"));
    // The same message is used for the address, although it speaks of names.
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("A comma, double quote or line break in these names was written as "
                             "a blank:\nEmployee 74 Dube T"));
}

TEST_F(CardFilesTest, EWalletPaymentFileWithTheDayCountAndRightAlignedAmounts)
{
    payroll.add({75, QStringLiteral("Zulu S"), QStringLiteral("eWallet"), QStringLiteral("Betaal"),
                 QStringLiteral("1234.50"), QStringLiteral("0821234567"),
                 QStringLiteral("250655")});
    // Replaces the fixture's clock before writing, because the second line of the file is the day
    // count of today: 15 January 2024 is day 45306.
    payroll.session.clock = [] { return QDateTime(QDate(2024, 1, 15), QTime(9, 0)); };
    const EWalletBoxes boxes{QStringLiteral("N"),       QStringLiteral("12345"),
                             QStringLiteral("Pro.csv"), QStringLiteral("Pay.csv"),
                             QStringLiteral("FARM"),    QStringLiteral("WAGES")};
    ASSERT_TRUE(payroll.written(
        [&] { return writeEWalletPaymentFile(payroll.session, payroll.data, boxes); }));
    const QList<QByteArray> lines = fileBytes(payroll.file(QStringLiteral("Pay.csv"))).split('\n');
    // Five lines, and an empty piece after the last "\n". Splitting on "\n" alone leaves the "\r"
    // at the end of each line, so the expected texts carry it too.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(0), QByteArray("BinSol - U ver 1.00\r"));
    EXPECT_EQ(lines.at(1), QByteArray(" 4.53060000000000E+0004\r"));
    // This file keeps the dashes of the company account as they were entered.
    EXPECT_EQ(lines.at(2), QByteArray("0701-234-567\r"));
    EXPECT_EQ(lines.at(3), EWalletPaymentHeader.toLatin1() + '\r');
    // The amount is set to the right in twelve characters, so 1234.50 has five blanks before it.
    // The eighteen commas at the end stand for empty fields.
    EXPECT_EQ(lines.at(4), QByteArray("Zulu S,0821234567,D,250655,     1234.50,FARM,WAGES") +
                               QByteArray(18, ',') + '\r');
    EXPECT_EQ(lines.at(5), QByteArray());
}

TEST_F(CardFilesTest, EWalletProFileStartsWithItsThreeLines)
{
    payroll.add({75, QStringLiteral("Zulu S"), QStringLiteral("eWallet"), QStringLiteral("Betaal"),
                 QStringLiteral("1234.50"), QStringLiteral("0821234567"),
                 QStringLiteral("250655")});
    // The payment file's name stays empty, since this writer needs only its own.
    const EWalletBoxes boxes{
        QStringLiteral("N"), QStringLiteral("12345"), QStringLiteral("Pro.csv"), {}, {}, {}};
    ASSERT_TRUE(
        payroll.written([&] { return writeEWalletProFile(payroll.session, payroll.data, boxes); }));
    const QList<QByteArray> lines = fileBytes(payroll.file(QStringLiteral("Pro.csv"))).split('\n');
    // Three heading lines, one employee and the empty piece after the last line ending. Only
    // employee 75 is paid by eWallet.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(0), QByteArray("Pay Wallet Import File\r"));
    EXPECT_EQ(lines.at(1), QByteArray("Ver 1.0\r"));
    EXPECT_EQ(lines.at(2), EWalletProHeader.toLatin1() + '\r');
    EXPECT_TRUE(lines.at(3).startsWith("1,75,Me,"));
    // Thirty commas separate thirty-one fields, the same number that the test of the single line
    // expects.
    EXPECT_EQ(lines.at(3).count(','), 30);
}

} // namespace
} // namespace velder
