// The standard lines of the text envelopes: the account line's columns and
// cuts, the headings and gross labels, the net line's three variants, all
// written with "." under a comma-decimal locale.
#include "payslips/print/textenvelopes/text_envelope_lines.h"

#include "support/money_text.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The cases run under a locale that writes "1.234,56".
class CommaLocale : public ::testing::Test {
protected:
    // setDefault changes the locale for the whole process. Code that formats through the default
    // locale would write a decimal comma here and fail the comparisons.
    CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Puts the earlier default back so that tests run afterwards in the same process are not
    // affected.
    ~CommaLocale() override { QLocale::setDefault(own_); }

private:
    // Members are initialised before the constructor's body runs, so this holds the default locale
    // from before the switch to German.
    QLocale own_;
};

class TextEnvelopeLinesTest : public CommaLocale {};

// The blank columns in front of the gross label on the first totals line.
const QString Blanks16(16, u' ');

// One account line's input and its expected text. Money is given as text and parsed by rands(),
// while the quantity is a plain double as in the values.
struct AccountCase {
    const char *earning;
    const char *rate;
    double quantity;
    const char *amount;
    const char *deduction;
    const char *deducted;
    const char *balance; // nullptr: no balances printed
    const char *line;
    int bar; // where " |" starts, counting from 1
};

TEST_F(TextEnvelopeLinesTest, AnAccountLineKeepsItsColumnsAndCutsItsDescriptions)
{
    // On the left a description is cut to 15, the rate takes 9, the quantity 6 and the amount 10,
    // so " |" starts at 15 + 9 + 6 + 10 + 1 = 41. The third case has an 11-character amount: it
    // keeps its digits, runs up against the quantity as "2.510000000.00" and moves the bar to 42.
    // Its rate 12.3456 is rounded to 12.35.
    const AccountCase cases[] = {
        {"Gewone ure werk 1234", "25.00", 10, "250.00", "", "0.00", "0.00",
         "Gewone ure werk    25.00  10.0    250.00 |                     0.00      0.00", 41},
        {"", "0.00", 0, "0.00", "Lening", "-12.5", nullptr,
         "                    0.00   0.0      0.00 |Lening             -12.50", 41},
        {"Oortyd", "12.3456", 2.5, "10000000.00", "UIF werknemer 1% van", "1234567.89",
         "12345678.9",
         "Oortyd             12.35   2.510000000.00 |UIF werknemer 1 1234567.8912345678.90", 42},
    };
    for (const AccountCase &c : cases) {
        TextEnvelopeValues values;
        values.earningDescriptions[2] = QString::fromLatin1(c.earning);
        values.rates[2] = rands(c.rate);
        values.quantities[2] = c.quantity;
        values.earnings[2] = rands(c.amount);
        values.deductionDescriptions[2] = QString::fromLatin1(c.deduction);
        values.deductions[2] = rands(c.deducted);
        // Without a balance the value keeps its default, and the flag passed below drops the
        // column altogether instead of printing 0.00.
        if (c.balance)
            values.balances[2] = rands(c.balance);
        const QString line = accountLine(values, 3, c.balance != nullptr);
        EXPECT_EQ(line, QString::fromLatin1(c.line));
        EXPECT_EQ(line.indexOf(u" |") + 1, c.bar) << c.line;
    }
}

TEST_F(TextEnvelopeLinesTest, TheHeadingsAndGrossLabelsAreThoseOfTheFormatAndLanguage)
{
    EXPECT_EQ(columnHeading(true, true),
              u"EARNINGS          TARIFF   QUAN    SUBTOT C |DEDUCTIONS      AMOUNT BALANCE");
    EXPECT_EQ(columnHeading(false, true),
              u"VERDIENSTES       TARIEF   HOEV    SUBTOT K |AFTREKKINGS     BEDRAG BALANSE");
    EXPECT_EQ(columnHeading(true, false),
              u"EARNINGS          TARIFF   QUAN    SUBTOT C |DEDUCTIONS      AMOUNT");
    EXPECT_EQ(columnHeading(false, false),
              u"VERDIENSTES       TARIEF   HOEV    SUBTOT K |AFTREKKINGS     BEDRAG");
    for (const bool english : {true, false}) {
        EXPECT_EQ(columnHeading(english, true).size(), 75);
        // The heading's bar stands in column 45, not above the bar of the account lines, which is
        // normally in 42. The two are not meant to line up.
        EXPECT_EQ(columnHeading(english, true).indexOf(u'|') + 1, 45);
    }

    TextEnvelopeValues values;
    values.totalEarnings = rands("1500");
    values.totalDeductions = rands("75.5");
    // Shared by the three English cases: the format changes the label in front of this part, never
    // the amounts or the deductions text.
    const QString deductions = QStringLiteral("   1500.00 |       TOTAL DEDUCTIONS       75.50");
    // The label is filled with blanks to 14 characters, the length of "GROSS EARNINGS", so the
    // total stays in its column.
    EXPECT_EQ(firstTotalsLine(values, TextEnvelopeFormat::A5, true),
              Blanks16 + QStringLiteral("BRUTO INCOME  ") + deductions);
    EXPECT_EQ(firstTotalsLine(values, TextEnvelopeFormat::A5Hours, true),
              Blanks16 + QStringLiteral("GROSS EARNINGS") + deductions);
    EXPECT_EQ(firstTotalsLine(values, TextEnvelopeFormat::A6, true),
              Blanks16 + QStringLiteral("BRUTO INCODE  ") + deductions);
    // In Afrikaans the three formats share one label; just the English wording depends on the
    // format.
    for (const TextEnvelopeFormat format :
         {TextEnvelopeFormat::A5, TextEnvelopeFormat::A5Hours, TextEnvelopeFormat::A6})
        EXPECT_EQ(firstTotalsLine(values, format, false),
                  Blanks16 + QStringLiteral(
                                 "BRUTO INKOMSTE   1500.00 |       TOTALE AFTREKKINGS     75.50"));
}

struct NetCase {
    const char *company;
    double hours;
    bool balances;
    bool english;
    const char *roundedNet;
    const char *line;
};

TEST_F(TextEnvelopeLinesTest, TheNetLineGivesTheDayRateOnlyToItsCustomer)
{
    // The name must match whole and in exact case: both "Grumvaldik Boerderye" and the name with a
    // suffix get the ordinary line. For the day rate, 18 hours make two days of nine and 500.00 +
    // 100.00 over two days gives 300.00; zero hours give 0.00 instead of a division by zero. That
    // customer's line reads "NETTO AFGEROND" even in English. For the others, leave appears only
    // when balances are printed.
    const NetCase cases[] = {
        {"GRUMVALDIK BOERDERYE", 18, true, true, "612.35",
         "                     DAGTARIEF    300.00 |           NETTO AFGEROND    612.35"},
        {"GRUMVALDIK BOERDERYE", 0, false, false, "612.35",
         "                     DAGTARIEF      0.00 |           NETTO AFGEROND    612.35"},
        {"Grumvaldik Boerderye", 18, true, true, "612.35",
         "Leave available : 12.5                   |           NETTO ROUNDED     612.35"},
        {"Grumvaldik Boerderye", 18, true, false, "-45.2",
         "Verlof beskikb :  12.5                   |           NETTO AFGEROND    -45.20"},
        {"GRUMVALDIK BOERDERYE (EDMS) BPK", 18, false, true, "-45.2",
         "                                         |           NETTO ROUNDED     -45.20"},
    };
    for (const NetCase &c : cases) {
        TextEnvelopeValues values;
        values.companyName = QString::fromLatin1(c.company);
        values.quantities[0] = c.hours;
        values.earnings[0] = rands("500.00");
        values.earnings[6] = rands("100.00");
        values.leaveBalance = 12.5;
        values.roundedNet = rands(c.roundedNet);
        // The options take the language first and the balances second, the reverse of NetCase.
        // Both are bool, so a swap would still compile.
        const QString line = netLine(values, {c.english, c.balances, std::nullopt});
        EXPECT_EQ(line, QString::fromLatin1(c.line)) << c.company;
        // The bar stays in column 42 whichever of the three texts fills the left half.
        EXPECT_EQ(line.indexOf(u'|') + 1, 42);
    }
}

TEST_F(TextEnvelopeLinesTest, TheFooterLinesAreComposedWholeAndCutToSixty)
{
    TextEnvelopeValues values;
    values.uifReference = QStringLiteral("U123456789");
    values.contact = QStringLiteral("Marais");
    values.telephone = QStringLiteral("021 555 0101");
    values.addressLine1 = QStringLiteral("Posbus 12");
    // Long enough to bring the address line to exactly 60 characters, which leaves no room for the
    // postal code.
    values.addressLine2 = QStringLiteral("Langverwacht Landbou-ontwikkelingsgebied");
    values.postalCode = QStringLiteral("7600");
    values.hoursWorked = 183.333333333333;
    EXPECT_EQ(contactLine(values, TextEnvelopeFormat::A5, true),
              u"UIF Nr: U123456789 - Contact : Marais - Tel: 021 555 0101");
    EXPECT_EQ(contactLine(values, TextEnvelopeFormat::A5Hours, false),
              u"WVFNo: U123456789 - Kontak: Marais - Tel: 021 555 0101");
    // The A6 wording is longer, so the cut at 60 falls inside the telephone number and leaves
    // "021". The same data fits whole in the two A5 wordings above.
    EXPECT_EQ(contactLine(values, TextEnvelopeFormat::A6, true),
              u"UIF Number : U123456789 - Contact : Marais - Telephone : 021");
    EXPECT_EQ(addressLine(values, false),
              u"Adres : Posbus 12 , Langverwacht Landbou-ontwikkelingsgebied");
    // The hours are rounded to two decimals, and the English label depends on the format.
    EXPECT_EQ(hoursLine(values, TextEnvelopeFormat::A5, true), u"Hours worked : 183.33");
    EXPECT_EQ(hoursLine(values, TextEnvelopeFormat::A6, true), u"No of hours worked : 183.33");
    EXPECT_EQ(hoursLine(values, TextEnvelopeFormat::A6, false), u"Ure gewerk : 183.33");
}

} // namespace
} // namespace velder
