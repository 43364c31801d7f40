// The text envelope writers: the blocks' lengths and spacing, what the A6
// envelope leaves out, the run's language, and whole envelopes of a payroll
// byte for byte against files written from the layout.
#include "payslips/print/text_envelopes.h"

#include "core/session.h"
#include "expected_text_file.h"
#include "payslip_payroll.h"
#include "payslips/print/print_options.h"
#include "platform/text/cp1252.h"

#include <QLocale>

namespace velder {
namespace {

int trailingDotLines(const QStringList &lines)
{
    int count = 0;
    for (auto line = lines.crbegin(); line != lines.crend() && *line == u"."; ++line)
        ++count;
    return count;
}

TEST(TextEnvelopesTest, EachBlockEndsInItsSpacingLines)
{
    TextEnvelopeValues values;
    const TextEnvelopeOptions options{true, true};
    values.spacing = 2;
    QStringList a5 = TextEnvelopeA5(values, options);
    EXPECT_EQ(a5.size(), 28);
    EXPECT_EQ(trailingDotLines(a5), 0);
    values.spacing = 6;
    a5 = TextEnvelopeA5(values, options);
    EXPECT_EQ(a5.size(), 32);
    EXPECT_EQ(trailingDotLines(a5), 4);

    values.spacing = 0;
    values.days[4] = {8, 8, 8, 8, 7.5, 3.5, 0};
    const QStringList hours = TextEnvelopeA5Hours(values, options);
    EXPECT_EQ(hours.size(), 30);
    EXPECT_EQ(hours.last(), u"             Week5       8.0     8.0     8.0     8.0     7.5     3.5"
                            u"     0.0");
    EXPECT_EQ(hours[hours.size() - 6], u"   Ure gewerk        Ma/Mon  Di/Tue  Wo/Wed  Do/Thu "
                                       u" Vr/Fri  Sa/Sat  So/Sun ");
}

TEST(TextEnvelopesTest, TheA6SpacingAddsUpToTheCompanysOverACycleOfFour)
{
    struct Case {
        int spacing;
        std::array<int, 4> lines; // envelopes 1 to 4 of a cycle
    };
    const Case cases[] = {{0, {0, 0, 0, 0}}, {-3, {0, 0, 0, 0}}, {4, {1, 1, 1, 1}},
                          {5, {2, 1, 1, 1}}, {6, {2, 1, 2, 1}},  {7, {2, 2, 2, 1}},
                          {9, {3, 2, 2, 2}}};
    for (const Case &c : cases) {
        TextEnvelopeValues values;
        values.spacing = c.spacing;
        for (int counter = 1; counter <= 4; ++counter)
            EXPECT_EQ(trailingDotLines(TextEnvelopeA6(values, true, counter)),
                      c.lines[counter - 1])
                << "spacing " << c.spacing << ", envelope " << counter;
    }
}

// The company, employee 1's master row and his pay-sheet row, read through
// the envelope source as a print run reads them.
class EnvelopePayroll : public PayslipPayroll {
public:
    EnvelopePayroll()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::SouthAfrica));
        setCompany([](Table &company) {
            const std::pair<const char *, const char *> texts[] = {
                {"WVFNommer", "U1234567"},   {"Vraesteller", "J Marais"},
                {"Telefoon", "021 555 0101"}, {"Adreslyn1", "Posbus 12"},
                {"Adreslyn2", "Wellington"},  {"Poskode", "7655"},
                {"Afronding", "R1"},          {"Afronding1", "Na Bo"}};
            for (const auto &[field, text] : texts)
                company.field(field).setString(QString::fromLatin1(text));
            company.field("FirmaNaam").setString(QStringLiteral("Boerdery S\u00ea Bo (Edms) Bpk"));
            company.field("BPerDatum").setDate(QDate(2027, 3, 1));
            company.field("EPerDatum").setDate(QDate(2027, 3, 31));
            company.field("Ryhoogte").setInteger(4);
        });
        setEmployee(1, "Posbenaming", QStringLiteral("Trekkerdrywer"));
        setEmployee(1, "ID nommer", QStringLiteral("8001015009087"));
        paySheet->append();
        paySheet->field("Nommer").setInteger(1);
        const std::pair<const char *, const char *> texts[] = {
            {"Naam", "Adams J"},          {"Werkspan", "Boord"},
            {"Koevert_boodskap", "Gelukkige Paasfees"},
            {"Beskr1", "Gewone ure"},     {"Beskr2", "Oortyd"},
            {"ABeskr1", "Lening"},        {"ABeskr2", "UIF"},
            {"ABeskr6", "Klere"}};
        for (const auto &[field, text] : texts)
            paySheet->field(field).setString(QString::fromLatin1(text));
        const std::pair<const char *, double> numbers[] = {
            {"Hoev1", 160}, {"Hoev2", 10}, {"Verlofbal", 12.5}, {"UreGewerk", 170}};
        for (const auto &[field, number] : numbers)
            paySheet->field(field).setFloat(number);
        const std::pair<const char *, const char *> amounts[] = {
            {"Tarief1", "25.00"}, {"Tarief2", "37.50"}, {"Bedrag1", "200.00"},
            {"Bal9", "800.00"},   {"Bedrag2", "43.75"}, {"Bedrag6", "50.00"}};
        for (const auto &[field, amount] : amounts)
            paySheet->field(field).setMoney(rands(amount));
        paySheet->post();
        TFormdata &data = *fixture.data;
        for (Table *table : {&data.Tablemagt, &data.Table1, &data.Table16})
            table->open();
        data.Table16.first();
    }
    ~EnvelopePayroll() { QLocale::setDefault(own_); }

    void setBalances(bool balances)
    {
        TextPrintSettings settings = readTextPrintSettings(fixture.payrollFolder);
        settings.textBalances = balances;
        saveTextPrintSettings(fixture.payrollFolder, settings);
    }

private:
    QLocale own_;
};

TEST(TextEnvelopesTest, WholeEnvelopesMatchTheirLayoutByteForByte)
{
    EnvelopePayroll payroll;
    payroll.setBalances(true);
    payroll.fixture.session->Eng = true;
    TextEnvelopeSource source(*payroll.fixture.data);
    const TextEnvelopeValues values = source.values();
    EXPECT_EQ(ansiText(TextEnvelopeA5(values, source.options())),
              expectedTextFile("a5_envelope.txt"));
    EXPECT_EQ(ansiText(TextEnvelopeA6(values, false, 1)), expectedTextFile("a6_envelope.txt"));

    // A letter the code page lacks becomes "?" and the envelope stays whole.
    payroll.setSheet(1, "Naam", QStringLiteral("\u0141ukasz J"));
    payroll.fixture.data->Table16.first();
    const QByteArray a5 = ansiText(TextEnvelopeA5(source.values(), source.options()));
    EXPECT_EQ(a5, expectedTextFile("a5_envelope.txt").replace("  1  Adams J ", "  1  ?ukasz J"));
}

TEST(TextEnvelopesTest, TheA6EnvelopeLeavesOutLinesFiveToTenButNotTheirAmounts)
{
    EnvelopePayroll payroll;
    TextEnvelopeSource source(*payroll.fixture.data);
    const QString a6 = TextEnvelopeA6(source.values(), false, 1).join(u'\n');
    EXPECT_FALSE(a6.contains(u"Klere"));
    EXPECT_FALSE(a6.contains(u"50.00"));
    EXPECT_TRUE(a6.contains(u"TOTALE AFTREKKINGS    293.75"));
    for (const char16_t *left : {u"Gelukkige Paasfees", u"Werkspan : ", u"Verlof beskikb",
                                 u"NETTO BEREKEN", u"       |"})
        EXPECT_FALSE(a6.contains(QStringView(left))) << QString::fromUtf16(left).toStdString();
}

TEST(TextEnvelopesTest, TheRunsLanguageAndTheBalancesOptionAreReadForEveryEnvelope)
{
    EnvelopePayroll payroll;
    payroll.setSheet(1, "Taal", QStringLiteral("Engels"));
    payroll.setEmployee(1, "Taalvoorkeur", QStringLiteral("Engels"));
    TFormdata &data = *payroll.fixture.data;
    data.Table16.first();
    TextEnvelopeSource source(data);

    QStringList lines = TextEnvelopeA5(source.values(), source.options());
    EXPECT_TRUE(lines[2].startsWith(u"BETAALSTAAT    "));
    EXPECT_TRUE(lines[8].endsWith(u"BEDRAG"));
    EXPECT_TRUE(lines[21].startsWith(QString(41, u' ') + u'|'));

    payroll.setBalances(true);
    lines = TextEnvelopeA5(source.values(), source.options());
    EXPECT_TRUE(lines[8].endsWith(u"BEDRAG BALANSE"));
    EXPECT_TRUE(lines[21].startsWith(u"Verlof beskikb :  12.5"));

    payroll.fixture.session->Eng = true;
    lines = TextEnvelopeA5(source.values(), source.options());
    EXPECT_TRUE(lines[2].startsWith(u"PAY SHEET    "));
}

} // namespace
} // namespace velder
