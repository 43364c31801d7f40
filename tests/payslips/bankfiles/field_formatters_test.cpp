// The field routines of the bank files, and which rows the files take.
#include "payslips/bankfiles/field_formatters.h"
#include "payslips/bankfiles/payment_rows.h"
#include "platform/error.h"
#include "support/money_text.h"

#include <QLocale>
#include <clocale>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Formatting under a computer that writes "1234,5" must still give ".".
class CommaDecimalLocale {
public:
    // Sets both halves of the process: Qt reads its own default locale, while the C library's
    // number formatting reads LC_NUMERIC. If the German C locale is not installed, setlocale
    // changes nothing and just the Qt half is in force.
    CommaDecimalLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    // Both settings are process-wide, so they go back to the C locale here, even when a test
    // returns early. They are not put back to whatever was set before.
    ~CommaDecimalLocale()
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    }
};

TEST(FieldFormatters, GiveTheirExactTextsWhateverTheDecimalMark)
{
    // Must be a named object: a temporary would be destroyed at the end of this line, and the
    // calls below would run under the C locale.
    const CommaDecimalLocale locale;
    // Amounts keep two decimals and lose the point, so 0.07 becomes "007" and nothing becomes
    // "000", never fewer than three characters. DigitsZeroPad first drops what is no digit:
    // "12-345 6" leaves 123456, which two zeros widen to eight. NumberZeroPad puts its zeros
    // before a minus sign, hence "00-5".
    const struct {
        const char *call;
        std::function<QString()> result;
        QString expected;
    } cases[] = {
        {"PadText empty", [] { return padText(30, {}); }, QString(30, u' ')},
        {"PadText cut", [] { return padText(3, QStringLiteral("ABCDEF")); }, QStringLiteral("ABC")},
        {"PadText width 0", [] { return padText(0, QStringLiteral("ABC")); }, QString()},
        {"FillAlignRight blanks", [] { return fillAlignRight(QStringLiteral("123450"), 11, u' '); },
         QStringLiteral("     123450")},
        {"FillAlignRight zeros", [] { return fillAlignRight(QStringLiteral("123450"), 11, u'0'); },
         QStringLiteral("00000123450")},
        {"FillAlignRight longer keeps the last",
         [] { return fillAlignRight(QStringLiteral("ABCDEF"), 4, u' '); }, QStringLiteral("CDEF")},
        {"FillAlignLeft", [] { return fillAlignLeft(QStringLiteral("Salary"), 20, u' '); },
         QStringLiteral("Salary              ")},
        {"FillAlignLeft longer keeps the first",
         [] { return fillAlignLeft(QStringLiteral("ABCDEF"), 4, u' '); }, QStringLiteral("ABCD")},
        {"AmountCentsText 1234.5", [] { return amountCentsText(rands("1234.5")); },
         QStringLiteral("123450")},
        {"AmountCentsText 0.07", [] { return amountCentsText(rands("0.07")); },
         QStringLiteral("007")},
        {"AmountCentsText -12.5", [] { return amountCentsText(rands("-12.5")); },
         QStringLiteral("-1250")},
        {"AmountCentsText 0", [] { return amountCentsText(Money()); }, QStringLiteral("000")},
        {"AmountCentsText one million", [] { return amountCentsText(rands("1000000")); },
         QStringLiteral("100000000")},
        {"AmountText 1234.5", [] { return amountText(rands("1234.5")); },
         QStringLiteral("1234.50")},
        {"AmountText -3", [] { return amountText(rands("-3")); }, QStringLiteral("-3.00")},
        {"DigitsZeroPad dashes and blanks",
         [] { return digitsZeroPad(8, QStringLiteral("12-345 6")); }, QStringLiteral("00123456")},
        {"DigitsZeroPad branch", [] { return digitsZeroPad(6, QStringLiteral("25-00-09")); },
         QStringLiteral("250009")},
        {"DigitsZeroPad keeps the first digits",
         [] { return digitsZeroPad(11, QStringLiteral("1234 5678 9012 34")); },
         QStringLiteral("12345678901")},
        {"DigitsZeroPad no digits", [] { return digitsZeroPad(6, QStringLiteral("n/a")); },
         QStringLiteral("000000")},
        {"NumberZeroPad", [] { return numberZeroPad(6, 42); }, QStringLiteral("000042")},
        {"NumberZeroPad negative", [] { return numberZeroPad(4, -5); }, QStringLiteral("00-5")},
        {"RepeatText", [] { return repeatText(4, QStringLiteral("0")); }, QStringLiteral("0000")},
    };
    // EXPECT rather than ASSERT, so one wrong text does not hide the rows after it; the call's
    // name tells which row failed.
    for (const auto &each : cases)
        EXPECT_EQ(each.result(), each.expected) << each.call;
}

// DigitsZeroPad cuts what is too long, but a counter that lost a digit would look like another
// valid number, so numberZeroPad throws instead.
TEST(FieldFormatters, ACounterThatOutgrowsItsFieldIsRefusedNotCut)
{
    try {
        numberZeroPad(3, 1234);
        // Reached when nothing was thrown. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "1234 was cut into three places";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Te veel inskrywings"));
    }
}

TEST(PaymentRowTest, IsPaidByMethodNeedsTheMethodExactlyACentAndBetaal)
{
    // The first row meets all three conditions and the others break one each. 0.004 is more than
    // zero yet less than a cent, so it is not paid. "Betaal nie" begins with the right word but is
    // not equal to it, and the small b in "bankoorplasing" shows that case counts.
    const struct {
        const char *method;
        const char *net;
        const char *betaal;
        bool paid;
    } cases[] = {
        {"Bankoorplasing", "0.01", "Betaal", true},
        {"Bankoorplasing", "0.00", "Betaal", false},
        {"Bankoorplasing", "0.004", "Betaal", false},
        {"Bankoorplasing", "-5.00", "Betaal", false},
        {"Bankoorplasing", "100.00", "Betaal nie", false},
        {"Bankoorplasing", "100.00", "", false},
        {"bankoorplasing", "100.00", "Betaal", false},
        {"Kontantuitbetaling", "100.00", "Betaal", false},
    };
    // The wanted method is the same in each call, so the cash row fails on its method although its
    // amount and its "Betaal" are in order.
    for (const auto &each : cases)
        EXPECT_EQ(isPaidByMethod(QString::fromLatin1(each.method), rands(each.net),
                                 QString::fromLatin1(each.betaal), BankTransferMethod),
                  each.paid)
            << each.method << " " << each.net << " " << each.betaal;
}

} // namespace
} // namespace velder
