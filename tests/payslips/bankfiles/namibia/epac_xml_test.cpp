// The Bank Windhoek EPAC XML payment file.
#include "payslips/bankfiles/account_type_codes.h"
#include "payslips/bankfiles/bank_payroll.h"
#include "payslips/bankfiles/namibia/bank_windhoek_file.h"
#include "platform/forms/show_errors.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Accounts 1000 and 2000, net pay 10.00 and 20.50.
QList<BankRow> twoTransfers()
{
    // Shared by both rows, so that both are included as transfers.
    const QString bank = QStringLiteral("Bankoorplasing");
    const QString paid = QStringLiteral("Betaal");
    // Round account numbers keep the control sum easy to check: 1000 + 2000 + 10.00 + 20.50 =
    // 3030.50.
    return {{41, QStringLiteral("Smith J"), bank, paid, QStringLiteral("10.00"),
             QStringLiteral("1000"), QStringLiteral("482172")},
            {42, QStringLiteral("Nel A"), bank, paid, QStringLiteral("20.50"),
             QStringLiteral("2000"), QStringLiteral("483872")}};
}

// The values are given by position. The file name has no extension; the writer adds ".dat". The
// creation time has single-digit minutes and seconds, so a missing leading zero would show.
EpacXmlBoxes xmlBoxes()
{
    return {QDateTime(QDate(2019, 8, 30), QTime(14, 5, 9)),
            QDate(2019, 8, 31),
            QStringLiteral("SalaryAug2019"),
            QStringLiteral("AUG2019SAL"),
            QStringLiteral("BWLINANX"),
            QStringLiteral("Salary Aug"),
            QStringLiteral("Toetsplaas"),
            1};
}

// A line of the file as the tables give it: its depth in tabs, then its text.
QString at(int depth, const char *text)
{
    return QString(depth, u'\t') + QString::fromUtf8(text);
}

// The transaction block of the tables for one employee.
QStringList transaction(const char *amount, const char *bic, const char *name, const char *account,
                        const char *type)
{
    // The text goes in as it is, without escaping, so pass nothing here that holds a reserved
    // character such as &.
    const auto value = [](int depth, const char *tag, const char *text) {
        return at(depth, "<") + QString::fromLatin1(tag) + u'>' + QString::fromUtf8(text) +
               QStringLiteral("</") + QString::fromLatin1(tag) + u'>';
    };
    // What differs between employees comes in as parameters: amount, BIC, name, account and
    // account type. The paying company, the settlement date and the references are the same in
    // each block, as they come from the company or from xmlBoxes().
    return {at(2, "<CdtTrfTxInf>"),
            at(3, "<PmtId>"),
            value(4, "TxId", "AUG2019SAL"),
            at(3, "</PmtId>"),
            at(3, "<PmtTpInf>"),
            at(4, "<ClrChanl>ENCR</ClrChanl>"),
            at(3, "</PmtTpInf>"),
            at(3, "<IntrBkSttlmAmt Ccy=\"NAD\">") + QString::fromLatin1(amount) +
                QStringLiteral("</IntrBkSttlmAmt>"),
            value(3, "IntrBkSttlmDt", "2019-08-31"),
            at(3, "<Dbtr>"),
            value(4, "Nm", "Toetsplaas Boerdery"),
            at(3, "</Dbtr>"),
            at(3, "<DbtrAcct>"),
            at(4, "<Id>"),
            at(5, "<Othr>"),
            value(6, "Id", "0701234567"),
            at(5, "</Othr>"),
            at(4, "</Id>"),
            at(4, "<Tp>"),
            at(5, "<Prtry>1</Prtry>"),
            at(4, "</Tp>"),
            at(3, "</DbtrAcct>"),
            at(3, "<DbtrAgt>"),
            at(4, "<FinInstnId>"),
            value(5, "BICFI", "BWLINANX"),
            at(4, "</FinInstnId>"),
            at(3, "</DbtrAgt>"),
            at(3, "<CdtrAgt>"),
            at(4, "<FinInstnId>"),
            value(5, "BICFI", bic),
            at(4, "</FinInstnId>"),
            at(3, "</CdtrAgt>"),
            at(3, "<Cdtr>"),
            value(4, "Nm", name),
            at(3, "</Cdtr>"),
            at(3, "<CdtrAcct>"),
            at(4, "<Id>"),
            at(5, "<Othr>"),
            value(6, "Id", account),
            at(5, "</Othr>"),
            at(4, "</Id>"),
            at(4, "<Tp>"),
            value(5, "Prtry", type),
            at(4, "</Tp>"),
            at(4, "<Prxy>"),
            at(5, "<Tp/>"),
            at(4, "</Prxy>"),
            at(3, "</CdtrAcct>"),
            at(3, "<Purp>"),
            at(4, "<Prtry>61</Prtry>"),
            at(3, "</Purp>"),
            at(3, "<RmtInf>"),
            value(4, "Ustrd", "Salary Aug"),
            at(4, "<Strd>"),
            value(5, "AddtlRmtInf", "Toetsplaas"),
            at(4, "</Strd>"),
            at(3, "</RmtInf>"),
            at(2, "</CdtTrfTxInf>")};
}

// Opens two elements that DocumentEnd closes, so the two belong together. The message id takes its
// date and 1405 from the creation time. Its final 2 is not the number of transactions, for it
// stays the same in a file with none.
QStringList groupHeader(const char *count, const char *controlSum)
{
    return {at(0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
            at(0, "<Document xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "xmlns=\"urn:iso:std:iso:20022:tech:xsd:bwk.pacs.008.001.10\">"),
            at(1, "<FIToFICstmrCdtTrf>"),
            at(2, "<GrpHdr>"),
            at(3, "<MsgId>20190830/7888/1405/2</MsgId>"),
            at(3, "<CreDtTm>2019-08-30T14:05:09.11111+02:00</CreDtTm>"),
            at(3, "<BtchBookg>1</BtchBookg>"),
            at(3, "<NbOfTxs>") + QString::fromLatin1(count) + QStringLiteral("</NbOfTxs>"),
            at(3, "<CtrlSum>") + QString::fromLatin1(controlSum) + QStringLiteral("</CtrlSum>"),
            at(3, "<SttlmInf>"),
            at(4, "<SttlmMtd>SINGL</SttlmMtd>"),
            at(3, "</SttlmInf>"),
            at(2, "</GrpHdr>")};
}

// Built before the tests run, which works because at() relies on no other global object.
const QStringList DocumentEnd{at(1, "</FIToFICstmrCdtTrf>"), at(0, "</Document>")};

class EpacXmlTest : public testing::Test {
protected:
    // Gives the two employees different master data, so one write covers both forms of each value.
    EpacXmlTest()
    {
        // Eleven characters, of which the file gives the first eight: FIRNNANX. The second
        // employee's BWLIN is shorter and goes in whole.
        payroll.setMaster(41, "Bank", QStringLiteral("FIRNNANXXXX"));
        // Employee 42 gets no account holder, so his block must fall back on his own name.
        payroll.setMaster(41, "AccountHolder", QStringLiteral("J Smith"));
        // Comes out as type 2, and the English text for employee 42 as type 3.
        payroll.setMaster(41, "Tipe rekening", QStringLiteral("Spaarrekening"));
        payroll.setMaster(42, "Bank", QStringLiteral("BWLIN"));
        payroll.setMaster(42, "Tipe rekening", QStringLiteral("Transmission account"));
    }

    // Whether the file was written.
    bool write(const EpacXmlBoxes &boxes = xmlBoxes())
    {
        // The writer shows its result or refusal in the payroll's prompt, where the tests read the
        // last text.
        return payroll.written(
            [&] { return writeEpacXmlFile(payroll.session, payroll.data, boxes); });
    }

    QString path() const { return payroll.file(QStringLiteral("SalaryAug2019.dat")); }

    // Empty parts are kept here, so the closing line break yields an empty last line that the
    // expected list must have too.
    QStringList lines() const
    {
        return QString::fromUtf8(fileBytes(path())).split(QStringLiteral("\r\n"));
    }

    BankPayroll payroll{twoTransfers()};
};

TEST_F(EpacXmlTest, TheFileIsTheTablesLineForLineWithItsDepthInTabs)
{
    ASSERT_TRUE(write());
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              QStringLiteral("File created.\n") + QDir::toNativeSeparators(path()));
    // The account holder is the employee himself when none is named.
    const QStringList expected =
        groupHeader("2", "3030.50") + transaction("10.00", "FIRNNANX", "J Smith", "1000", "2") +
        transaction("20.50", "BWLIN", "Nel A", "2000", "3") + DocumentEnd + QStringList{QString()};
    // Joined with plain line breaks, so that a failure prints the two files line by line.
    EXPECT_EQ(lines().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(EpacXmlTest, WithoutIncludedRowsTheHeaderCountsNothing)
{
    BankPayroll cashOnly{{{13, QStringLiteral("Cash C"), QStringLiteral("Kontantuitbetaling"),
                           QStringLiteral("Betaal"), QStringLiteral("500.00"), QStringLiteral("1"),
                           QStringLiteral("1")}}};
    // Queued beforehand, because the prompt must have its answer when the writer asks.
    cashOnly.fixture.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(showingErrors(cashOnly.fixture.prompt, [&] {
        writeEpacXmlFile(cashOnly.session, cashOnly.data, xmlBoxes());
    }));
    // With no transactions the header is followed directly by the closing tags, and the control
    // sum is still written with two decimals.
    EXPECT_EQ(QString::fromUtf8(fileBytes(cashOnly.file(QStringLiteral("SalaryAug2019.dat")))),
              (groupHeader("0", "0.00") + DocumentEnd).join(QStringLiteral("\r\n")) +
                  QStringLiteral("\r\n"));
}

TEST_F(EpacXmlTest, AmountsAndTimesIgnoreTheComputersRegionalSettings)
{
    // The default locale is process-wide, so it is kept to be put back.
    const QLocale before;
    // Finnish writes "3030,50" and "14.05.09".
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    const bool written = write();
    // Put back before the first ASSERT, which would leave the test on failure and let the later
    // tests run in Finnish.
    QLocale::setDefault(before);
    ASSERT_TRUE(written);
    const QStringList file = lines();
    // Compares whole lines, tabs included, so a changed separator anywhere in the value is
    // noticed.
    EXPECT_TRUE(file.contains(at(3, "<CreDtTm>2019-08-30T14:05:09.11111+02:00</CreDtTm>")));
    EXPECT_TRUE(file.contains(at(3, "<CtrlSum>3030.50</CtrlSum>")));
    EXPECT_TRUE(file.contains(at(3, "<IntrBkSttlmAmt Ccy=\"NAD\">20.50</IntrBkSttlmAmt>")));
}

TEST_F(EpacXmlTest, NamesWithReservedCharactersReachAnXmlReaderUnchanged)
{
    // This name holds the characters that would break the markup; the next adds both kinds of
    // quote and a letter outside ASCII.
    payroll.setMaster(41, "AccountHolder", QStringLiteral("Smith & Sons <Pty>"));
    payroll.setMaster(42, "AccountHolder", QStringLiteral("Andr\u00E9 \"Dr\u00E9\" O'Nel"));
    ASSERT_TRUE(write());
    // The letter must stand in the file as its two UTF-8 bytes. The reader below would not notice
    // if it were written as a character reference.
    EXPECT_TRUE(fileBytes(path()).contains("Andr\xC3\xA9"));
    QProcess python;
    // A separate XML reader judges the escaping, so the writer is not checked against its own idea
    // of it. The search is limited to creditor names and joins them in the order of the file. It
    // needs python3 on the path.
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, xml.etree.ElementTree as E\n"
                        "ns = {'d': 'urn:iso:std:iso:20022:tech:xsd:bwk.pacs.008.001.10'}\n"
                        "names = [n.text for n in E.parse(sys.argv[1]).getroot()"
                        ".findall('.//d:Cdtr/d:Nm', ns)]\n"
                        "sys.stdout.buffer.write('|'.join(names).encode('utf-8'))"),
         path()});
    // False when the program could not be started or did not end within the default wait.
    ASSERT_TRUE(python.waitForFinished());
    // Error output is appended, so a parse error appears in the failure text instead of as an
    // empty result.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()),
              QStringLiteral("Smith & Sons <Pty>|Andr\u00E9 \"Dr\u00E9\" O'Nel"));
}

TEST_F(EpacXmlTest, ValuesTheBankCannotReadWriteNoFile)
{
    // The changes get both the payroll and the boxes, as some faults lie in the master data and
    // others in what was typed.
    const struct {
        const char *what;
        std::function<void(BankPayroll &, EpacXmlBoxes &)> change;
        QString message;
    } cases[] = {
        {"a tab in a name",
         [](BankPayroll &payroll, EpacXmlBoxes &) {
             // XML itself allows a tab in text, but the writer refuses it as a control character
             // and names the employee.
             payroll.setMaster(41, "AccountHolder", QStringLiteral("J\tSmith"));
         },
         QStringLiteral("No file was written:\nEmployee 41 Smith J: the account holder's name "
                        "holds a control character")},
        {"no bank",
         [](BankPayroll &payroll, EpacXmlBoxes &) { payroll.setMaster(42, "Bank", QString()); },
         QStringLiteral("No file was written:\nEmployee 42 Nel A: no bank, whose code the file "
                        "gives as the BIC")},
        {"a control sum of 19 digits",
         [](BankPayroll &payroll, EpacXmlBoxes &) {
             // Seventeen digits for the account give a control sum of 12345678901236597.50. The
             // two decimals count as well, which makes nineteen digits, one too many.
             payroll.setMaster(41, "Bankrekeningnr", QStringLiteral("12345678901234567"));
         },
         QStringLiteral("The control sum of the account numbers and amounts has more than 18 "
                        "digits, more than the bank's file holds. No file was written.")},
        {"a transaction reference of 36",
         [](BankPayroll &, EpacXmlBoxes &boxes) { boxes.sourceReference = QString(36, u'A'); },
         QStringLiteral("The Source Ref (TxId) may be at most 35 characters long.")},
        {"a line break in the reference",
         [](BankPayroll &, EpacXmlBoxes &boxes) {
             // The references are held to the same rule as the names, but the message names the
             // box instead of an employee.
             boxes.employeeReference = QStringLiteral("Salary\nAug");
         },
         QStringLiteral("The Employee Bank Ref holds a control character.")},
        {"no BIC code", [](BankPayroll &, EpacXmlBoxes &boxes) { boxes.bicCode.clear(); },
         QStringLiteral(
             "Filename and/or bankstatement descriptions is not completed. Please complete")},
    };
    for (const auto &each : cases) {
        // A new payroll for each case, hiding the fixture's: a change to the master data would
        // otherwise stay for the cases after it.
        BankPayroll payroll{twoTransfers()};
        // Both employees need a bank, or the refusal for a missing one would stand in the way of
        // the fault being tried.
        payroll.setMaster(41, "Bank", QStringLiteral("FIRNNANX"));
        payroll.setMaster(42, "Bank", QStringLiteral("BWLIN"));
        EpacXmlBoxes boxes = xmlBoxes();
        each.change(payroll, boxes);
        payroll.fixture.prompt.queueAnswer(Answer::Yes);
        // The outcome is judged by the last message and the missing file, so the returned value is
        // not used.
        showingErrors(payroll.fixture.prompt,
                      [&] { writeEpacXmlFile(payroll.session, payroll.data, boxes); });
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), each.message) << each.what;
        EXPECT_FALSE(QFile::exists(payroll.file(QStringLiteral("SalaryAug2019.dat")))) << each.what;
    }
}

// Afrikaans and English texts for the same type must give the same code. An empty or unknown text
// counts as 2, the code for savings. The two functions part ways on "Cheque" and "Tjek": the
// general code falls back to 2 for both, while the Capitec digit is 1 for the first and 3 for the
// second.
TEST(AccountTypeCodes, EveryOfferedTextHasItsClearingCode)
{
    const struct {
        const char *accountType;
        int code;
        int capitecDigit;
    } cases[] = {
        {"Lopende rekening", 1, 1},
        {"Current account", 1, 1},
        {"Spaarrekening", 2, 2},
        {"Savings account", 2, 2},
        {"Transmissierekening", 3, 3},
        {"Transmission account", 3, 3},
        {"Verbandrekening", 4, 4},
        {"Bond account", 4, 4},
        {"Andele rekening", 6, 6},
        {"Subscription Share account", 6, 6},
        {"", 2, 2},
        {"Smart Card", 2, 2},
        {"Cheque", 2, 1},
        {"Tjek", 2, 3},
    };
    // Both functions get the same text, so one row shows where they agree and where they differ.
    for (const auto &each : cases) {
        const QString text = QString::fromLatin1(each.accountType);
        EXPECT_EQ(accountTypeCode(text), each.code) << each.accountType;
        EXPECT_EQ(capitecAccountTypeDigit(text), each.capitecDigit) << each.accountType;
    }
}

} // namespace
} // namespace velder
