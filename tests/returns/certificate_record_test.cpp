// One employee's certificate record: which fields stand by nature, postal
// structure and account type, the service dates and periods, the amount
// lines, the reason code and the ETI months, with the lines they log; and
// what the registration file keeps of the same rows.
#include "platform/db/table/fields_by_name.h"
#include "returns/sars/certificate_record.h"
#include "sars_file_fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velder {
namespace {

// What a record came to.
struct WrittenRecord {
    // Each entry is one "code,value" pair cut from the record line, such as "3080,19800101"; codes
    // holds the codes without their values.
    QStringList fields;
    QStringList codes;
    QStringList log;
    // The total the record reports over its written amounts. A 4005 of 1500 beside a 4102 of 10.00
    // gives 1510.00.
    Money amountTotal;
    bool rejected = false; // a finding SARS refuses the file for
};

// Holds one employee who passes as he stands: a row of AANSTEL, a run for tax year 2026 and one
// R100 line. A test changes the row, the run or the employee and calls write(), which builds the
// record from all three and returns its fields, total and log together. Changes last until the end
// of the test, so a later case sees what an earlier one left behind.
class CertificateRecordTest : public ::testing::Test, protected SarsFileFixture {
protected:
    CertificateRecordTest()
    {
        master = fixture.openTable(QStringLiteral("AANSTEL"));
        // The row must be found before the first setMaster, because the field changes below are
        // made on the table's current row.
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
        setMaster({{"Certificate", "IRP5"},
                   {"Bankrekeningnr", "123456789"},
                   {"Taknommer", "250655"},
                   {"Bank", "FNB"},
                   {"Branchname", "Centurion"},
                   {"AccountHolder", "J Adams"},
                   {"CCodePostal", "ZA"},
                   {"CCodeStreet", "ZA"},
                   {"Poskode", "0157"},
                   {"PoskodeRes", "0157"}});
        // These fields hold numbers, so they are set by type between edit and post instead of
        // through the text helper.
        master->edit();
        master->field("Belasting nr").setFloat(1339050);
        master->field("Betaalpergewerk").setFloat(12);
        master->field("AccountType").setInteger(1);
        master->field("HolderRelation").setInteger(1);
        master->post();

        run.certificateBase = QStringLiteral("7230767891202602000000");
        run.sdlReference = true;
        run.uifReference = true;
        run.taxYear = QStringLiteral("2026");
        run.payFrequency = QStringLiteral("Maandeliks");
        // The first and last day bound the service dates: a spell that began earlier starts at the
        // first, and one still open ends at the last.
        run.taxPeriodFirst = QDate(2025, 3, 1);
        run.taxPeriodLast = QDate(2026, 2, 28);
        run.minimumWage = QStringLiteral("2000.00");
        employee.paySheetName = QStringLiteral("Adams J");
        employee.paySheetNumber = 1;
        employee.number = QStringLiteral("01000001");
        // The empty second date means he is still in service.
        employee.service = {{QDate(2020, 1, 1), {}}};
        // A line of tax on 4102 means no reason code is needed, so tests about other fields do not
        // get 4150 findings in their log.
        employee.lines = {{QStringLiteral("4102"), Money::fromRands(100)}};
    }

    // Changes only the fields named; the others keep the values of the constructor or of an
    // earlier case. A case that depends on a field has to set it again.
    void setMaster(TextFields values) { setTextFields(*master, values); }

    // An ETI employee born on `birth`, without certificate lines.
    void makeEtiEmployee(const QDate &birth)
    {
        // Two things are needed before ETI months are written: "Y" here and months in
        // employee.eti. With the certificate lines cleared, the amount total shows the ETI figures
        // alone.
        setMaster({{"ETI", "Y"}});
        master->edit();
        master->field("Geboortedatum").setDate(birth);
        master->post();
        employee.lines.clear();
    }

    // Writes the record from the present state and gathers the results. It can be called again
    // after each change; the log it returns is compared whole in the amount cases, so it must hold
    // the lines of one write only.
    WrittenRecord write()
    {
        WrittenRecord written;
        {
            // The inner block ends the log and the field access before the log lines are read back
            // below.
            ErrorLog log(fixture.payrollFolder);
            FieldsByName masterFields(*master);
            // The employee holds only a pointer to this local, so it is set again on each call and
            // is good only until the block ends.
            employee.master = &masterFields;
            const CertificateRecord record = writeCertificateRecord(run, employee, log);
            log.close();
            // Checked on every write, whatever the test is about: the record has to close with the
            // 9999 end code.
            EXPECT_TRUE(record.line.endsWith(QLatin1String(",9999")));
            written.fields = recordFields(record.line);
            written.codes = recordCodes(record.line);
            written.amountTotal = record.amountTotal;
            written.rejected = log.declarationRejected();
        }
        written.log = logLines();
        return written;
    }

    std::unique_ptr<Table> master;
    CertificateRun run;
    EmployeeCertificate employee;
};

QStringList codeList(const char *codes)
{
    // Skipping empty parts turns "" into an empty list. Otherwise a case with nothing to check
    // would look for a code of no characters and fail.
    return QString::fromLatin1(codes).split(u' ', Qt::SkipEmptyParts);
}

// Checks only the codes named. A code in neither list may be written or not without failing the
// case, so anything that matters has to be listed.
void expectCodes(const WrittenRecord &written, const char *present, const char *absent)
{
    for (const QString &code : codeList(present))
        EXPECT_TRUE(written.codes.contains(code)) << qPrintable(code);
    for (const QString &code : codeList(absent))
        EXPECT_FALSE(written.codes.contains(code)) << qPrintable(code);
}

// The nature chooses among fields whose master values are all filled in. A with an ID number
// writes 3060 and no passport fields; A without one falls back to 3070 and 3075 and logs the gap.
// N leaves out the business address and, in each postal structure, the fields after the address
// lines, such as 3261 and 3287 in structure 3. M adds 3065 and 3066.
TEST_F(CertificateRecordTest, NatureDecidesTheIdentityFields)
{
    const struct {
        const char *nature;
        const char *id;
        const char *passport;
        const char *structure;
        const char *present;
        const char *absent;
        // True only for the row with an empty ID number: a passport fills the gap in the record
        // but does not silence the two findings about the ID.
        bool identityLogged;
    } cases[] = {
        {"A", "8001015009087", "", "2", "3060 3080 3147 3151 3254 3263 3286", "3070 3075 3065 3066",
         false},
        {"A", "", "P1234567", "2", "3070 3075", "3060", true},
        {"N", "8001015009087", "", "2", "3060 3249",
         "3147 3148 3149 3150 3151 3217 3263 3285 3254 3286", false},
        {"N", "8001015009087", "", "3", "3258", "3261 3287", false},
        {"N", "8001015009087", "", "4", "3289", "3293 3294", false},
        {"M", "8001015009087", "", "1", "3065 3066 3080", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.nature) + " " + c.structure);
        // The passport country and the alternative ID are set in every case, so when 3075, 3065 or
        // 3066 is missing it is because of the nature or the ID number, not an empty field.
        setMaster({{"AardPersoon", c.nature},
                   {"BoxOrBag", "PO Box"},
                   {"Posadreslyn1", "Line 1"},
                   {"Posadreslyn2", "Line 2"},
                   {"Posadreslyn4", "Line 4"},
                   {"ID nommer", c.id},
                   {"Paspoortno", c.passport},
                   {"PasspCountry", "ZWE"},
                   {"Postal3218", c.structure},
                   {"AltID", "1"},
                   {"AltIDNo", "AS123"}});
        const WrittenRecord written = write();
        expectCodes(written, c.present, c.absent);
        EXPECT_EQ(written.log.contains("3060 - IDNo of employee is invalid/Adams J/1"),
                  c.identityLogged);
        // The two findings space the name and number differently, "/Adams J/1" and " /Adams J /
        // 1". The comparison is with whole log lines, so the spacing counts.
        EXPECT_EQ(written.log.contains(
                      "IDnommer korrespondeer nie met die geboortedatum nie /Adams J / 1"),
                  c.identityLogged);
    }
    // The row still holds the last case, with ID number 8001015009087. The date agrees with its
    // first six digits, 800101, written with the century.
    EXPECT_TRUE(write().fields.contains("3080,19800101"));
}

TEST_F(CertificateRecordTest, PostalStructuresAndAccountsChooseTheirFields)
{
    // Every postal field is filled, so a code missing below is left out by the structure and not
    // for want of a value.
    setMaster({{"BoxOrBag", "PO Box"},
               {"PostalBoxNo", "12"},
               {"POBranch", "Lyttelton"},
               {"PostalUnitNo", "3"},
               {"Posadreslyn1", "Line 1"},
               {"Posadreslyn2", "Line 2"},
               {"Posadreslyn3", "Line 3"},
               {"Posadreslyn4", "Line 4"}});
    // The registration file writes them by the same rules.
    for (const SarsFileKind kind : {SarsFileKind::Certificate, SarsFileKind::Registration}) {
        SCOPED_TRACE(int(kind));
        // Set before both tables, so every structure and every account case runs once for each
        // kind of file.
        run.kind = kind;
        const struct {
            const char *structure;
            const char *present;
            const char *absent;
        } structures[] = {
            {"1", "3279 3288", "3249 3262 3253 3254 3286 3255 3258 3289 3290"},
            {"2", "3249 3262 3253 3254 3286", "3255 3258 3259 3260 3289"},
            {"3", "3255 3258 3259 3260 3261 3287", "3249 3289"},
            {"4", "3289 3290", "3291 3292 3293 3249 3258"},
        };
        for (const auto &c : structures) {
            SCOPED_TRACE(c.structure);
            // Structure 4 is tried with a country other than ZA. Comparing with a QString compares
            // the text; two plain character pointers would compare addresses.
            setMaster({{"Postal3218", c.structure},
                       {"CCodePostal", c.structure == QString("4") ? "NA" : "ZA"}});
            expectCodes(write(), c.present, c.absent);
        }

        const struct {
            // No value stands for a null field in the table, which must come out as 3240,0, the
            // same as a stored 0.
            std::optional<int> type;
            int relation;
            const char *present;
            const char *absent;
            // The exact 3246 or 3240 field expected, or null where the relation is refused and
            // only its absence and its log line can be checked.
            const char *relationField;
        } accounts[] = {
            {0, 1, "3240", "3241 3242 3243 3244 3245 3246", "3240,0"},
            {7, 1, "3240", "3241 3242 3243 3244 3245 3246", "3240,7"},
            {std::nullopt, 1, "3240", "3241 3242 3243 3244 3245 3246", "3240,0"},
            {1, 2, "3241 3242 3243 3244 3245", "", "3246,2"},
            {1, 5, "3241", "3246", nullptr}, // mandatory, and no empty field
        };
        for (const auto &c : accounts) {
            SCOPED_TRACE(c.relation);
            master->edit();
            // Clearing the field makes it null. Storing 0 instead would only repeat the first
            // case.
            if (c.type)
                master->field("AccountType").setInteger(*c.type);
            else
                master->field("AccountType").clear();
            master->field("HolderRelation").setInteger(c.relation);
            master->post();
            const WrittenRecord written = write();
            expectCodes(written, c.present, c.absent);
            if (c.relationField) {
                EXPECT_TRUE(written.fields.contains(QString::fromLatin1(c.relationField)));
            }
            // Account type 1 needs a relation. Relation 5 is not accepted, so 3246 is left out and
            // logged as a missing mandatory field, while 3241 is still written.
            EXPECT_EQ(written.log.contains(
                          "3246 - Verpligte veld / Employee Account Holder Relationship/Adams J/1"),
                      c.relation == 5);
        }
    }
}

TEST_F(CertificateRecordTest, ServiceDatesAndPeriodsPerYear)
{
    // Two spells with a gap. 3190 takes the start of the first, 1 February 2019; 3170 takes the
    // start of the one running in the tax year, 1 June 2025; and 3180 takes the year's last day
    // because that spell is open. 3210 stays 12 although June to February is nine months, so it is
    // not counted from these dates.
    employee.service = {{QDate(2019, 2, 1), QDate(2021, 5, 31)}, {QDate(2025, 6, 1), {}}};
    WrittenRecord written = write();
    for (const char *field :
         {"3170,20250601", "3180,20260228", "3190,20190201", "3200,12.0000", "3210,12.0000"})
        EXPECT_TRUE(written.fields.contains(QString::fromLatin1(field))) << field;

    // One spell across the start of the year: 3170 moves up from 2019 to 1 March 2025, while the
    // end, 30 September, lies inside the year and is kept.
    employee.service = {{QDate(2019, 2, 1), QDate(2025, 9, 30)}};
    EXPECT_TRUE(write().fields.contains("3170,20250301"));
    EXPECT_TRUE(write().fields.contains("3180,20250930"));

    // 3200 comes from the pay frequency with four decimals. An August return covers half the year,
    // so weekly 53 becomes 26.5. Without a frequency the field is still written, as zero, and the
    // gap is logged.
    const struct {
        const char *frequency;
        bool august;
        const char *field;
    } periods[] = {{"Weekliks", false, "3200,53.0000"},
                   {"Weekliks", true, "3200,26.5000"},
                   {"Maandeliks", false, "3200,12.0000"},
                   {"", false, "3200,0.0000"}};
    for (const auto &c : periods) {
        SCOPED_TRACE(c.field);
        run.payFrequency = QString::fromLatin1(c.frequency);
        run.augustReturn = c.august;
        written = write();
        EXPECT_TRUE(written.fields.contains(QString::fromLatin1(c.field)));
        // The first character of an empty string is its terminator, so this is true for the case
        // without a frequency only.
        EXPECT_EQ(written.log.contains("3200 - Betaal periodes is nie opgestel nie"),
                  *c.frequency == 0);
    }
}

// Income such as 3601 loses its cents and disappears at zero, while 4102 keeps them. 4101 is added
// into 4102: 100.00 and 900.00 give 1000.00. A zero 4141 is written only when the run has a UIF
// reference, and a zero 4115 stands as well. Negative 4005 and 4116 are dropped, and so are 3700
// and 4200 even with an amount.
TEST_F(CertificateRecordTest, AmountLinesByCodeRange)
{
    const struct {
        std::vector<std::pair<const char *, const char *>> lines;
        bool uifReference;
        // The cases give their lines in one order and expect them by ascending code, so 4116 comes
        // after 4102 even when it is added beside 4005.
        QStringList written; // the amount fields, in order
        const char *total;
        // Null in the rows that leave it out; then the log must be empty.
        const char *logged = nullptr; // the log's line
    } cases[] = {
        {{{"3601", "1234.56"}}, true, {"3601,1234"}, "1234.00"},
        {{{"3601", "0.00"}, {"3700", "5.00"}, {"4200", "5.00"}}, true, {}, "0.00"},
        {{{"4102", "1234.56"}}, true, {"4102,1234.56"}, "1234.56"},
        {{{"4102", "1.00"}, {"4141", "0.00"}}, true, {"4102,1.00", "4141,0.00"}, "1.00"},
        {{{"4102", "1.00"}, {"4141", "0.00"}}, false, {"4102,1.00"}, "1.00"},
        {{{"4101", "100.00"}, {"4102", "900.00"}}, true, {"4102,1000.00"}, "1000.00"},
        {{{"4101", "0.00"}, {"4115", "0.00"}}, true, {"4115,0.00"}, "0.00"},
        {{{"4102", "10.00"}, {"4116", "-5.00"}, {"4005", "-5.00"}}, true, {"4102,10.00"}, "10.00"},
        // 4116 beside every 4005, never without one
        {{{"4005", "1500.00"}, {"4102", "10.00"}},
         true,
         {"4005,1500", "4102,10.00", "4116,0.00"},
         "1510.00"},
        {{{"4005", "1500.00"}, {"4116", "752.00"}}, true, {"4005,1500", "4116,752.00"}, "2252.00"},
        {{{"4102", "10.00"}, {"4116", "752.00"}},
         true,
         {"4102,10.00"},
         "10.00",
         "4116 mediese belastingkrediet sonder 4005 mediese fondsbydraes, van die sertifikaat "
         "weggelaat / Adams J / 1 / 752.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written.join(u' ').toStdString());
        employee.lines.clear();
        // The parsed amount is used without a test, so each amount in the table has to be valid
        // money text.
        for (const auto &[code, amount] : c.lines)
            employee.lines.push_back(
                {QString::fromLatin1(code), *Money::parse(QString::fromLatin1(amount))});
        run.uifReference = c.uifReference;
        const WrittenRecord written = write();
        QStringList amounts;
        // Compares text, which works because every code has four digits. The upper bound keeps out
        // the reason code, as "4150,02" sorts after "4150". 4200 also lies above it, so the total
        // is what shows that its R5 was not counted.
        for (const QString &field : written.fields)
            if (field >= QLatin1String("3601") && field < QLatin1String("4150"))
                amounts << field;
        EXPECT_EQ(amounts, c.written);
        // The total follows the written figures and not the input: 1234.56 on 3601 counts as
        // 1234.00, and a 4116 left off the record is not in it.
        EXPECT_EQ(written.amountTotal.toString(2), QString::fromLatin1(c.total));
        EXPECT_EQ(written.log,
                  c.logged ? QStringList{QString::fromLatin1(c.logged)} : QStringList());
        // Leaving off a credit without contributions is logged, but it does not stop the file.
        EXPECT_FALSE(written.rejected);
    }
}

// The reason codes SARS accepts, in the year of assessment 2026 and beside
// the lines SARS ties them to; any other stops the file.
TEST_F(CertificateRecordTest, ReasonCodeWhenNoTaxWasDeducted)
{
    // The start of the line only; the comparison below is by prefix, so what follows the name is
    // not checked.
    const char *const missing = "4150 - Verpligte veld want belasting afgetrek is nul/Adams J";
    const struct {
        // Any 4101 or 4102 amount means tax was deducted, and 4150 is then not written. Otherwise
        // the digits before the dash go out as they stand, "2" without a leading zero. 00 and an
        // empty reason both count as missing, though 00 is still written. 07 needs a 3619 line, 03
        // needs 3616 and 04 needs 3696; 3601 with 3699 does not satisfy 04.
        std::vector<const char *> lines; // each of R1
        const char *reason;
        const char *field;  // nothing: 4150 not written
        const char *logged; // the start of the line; nothing: accepted
    } cases[] = {
        {{}, "02 - Vergoeding is minder as belastingdrempel", "4150,02", nullptr},
        {{}, "2 - Vergoeding", "4150,2", nullptr},
        {{}, "00 - Nie van toepassing", "4150,00", missing},
        {{}, "", nullptr, missing},
        {{}, "01 - Ongeldig", "4150,01", "4150 - Rede kode 01 word nie vir hierdie sertifikaat"},
        {{}, "07 - Arbeidsmakelaar", "4150,07", "4150 - Rede kode 07"},
        {{"3619"}, "07 - Arbeidsmakelaar", "4150,07", nullptr},
        {{}, "03 - Onafhanklike kontrakteur", "4150,03", "4150 - Rede kode 03"},
        {{"3616"}, "03 - Onafhanklike kontrakteur", "4150,03", nullptr},
        {{"3601", "3699"}, "04 - Nie-belasbare inkomste", "4150,04", "4150 - Rede kode 04"},
        {{"3696"}, "04 - Nie-belasbare inkomste", "4150,04", nullptr},
        {{"4116"}, "08 - Mediese krediet", "4150,08", "4150 - Rede kode 08"}, // until 2016
        {{"4101"}, "00 - Nie van toepassing", nullptr, nullptr},
        {{"4102"}, "00 - Nie van toepassing", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.reason) + " beside " + std::to_string(c.lines.size()));
        employee.lines.clear();
        for (const char *code : c.lines)
            employee.lines.push_back({QString::fromLatin1(code), Money::fromRands(1)});
        setMaster({{"RedeKode", c.reason}});
        const WrittenRecord written = write();
        EXPECT_EQ(written.codes.contains("4150"), c.field != nullptr);
        if (c.field) {
            EXPECT_TRUE(written.fields.contains(QString::fromLatin1(c.field)));
        }
        // Each reason finding here refuses the file, and an accepted reason must leave it standing
        // even if other lines were logged.
        EXPECT_EQ(written.rejected, c.logged != nullptr);
        // Other findings may stand in the same log, such as the one for a 4116 without 4005, so
        // only the lines that start with 4150 are counted.
        const QStringList reasonLines = written.log.filter(QRegularExpression("^4150"));
        if (c.logged) {
            // Stops the test when the count is wrong, since first() below must not be called on an
            // empty list.
            ASSERT_EQ(reasonLines.size(), 1);
            EXPECT_TRUE(reasonLines.first().startsWith(QString::fromLatin1(c.logged)))
                << reasonLines.first().toStdString();
        } else {
            EXPECT_TRUE(reasonLines.isEmpty());
        }
    }
}

// Follows the ETI months from input to record: which months the return takes, the fields of one
// month, and how the indicator in 7005 is chosen.
TEST_F(CertificateRecordTest, EtiMonthsAndTheirIndicator)
{
    makeEtiEmployee(QDate(2000, 1, 1));
    const auto month = [](int number, double monthNumber, const char *eti) {
        EtiMonth eti_;
        eti_.month = number;
        // The tax year runs from March to February, so months 3 to 12 fall in 2025 and months 1
        // and 2 in 2026. Day 28 exists in every month.
        eti_.periodEnd = QDate(number >= 3 ? 2025 : 2026, number, 28);
        eti_.startDate = QDate(2024, 1, 1);
        eti_.eti = *Money::parse(QString::fromLatin1(eti));
        eti_.monthNumber = monthNumber;
        // More than the 160 hours that 7007 will show, so each case with ETI also tests the cap.
        eti_.hours = 172;
        eti_.gross = *Money::parse(QStringLiteral("4000.00"));
        return eti_;
    };
    // One month on each side of the August cut: March belongs to the August return, September only
    // to the full year.
    employee.eti = {month(3, 5, "1000.00"), month(9, 15, "500.00")};
    run.augustReturn = true;
    WrittenRecord written = write();
    // Takes everything from March to the end of the record, so an extra field or a second month
    // would fail too. 7003 carries the run's minimum wage of 2000.00; 7002 and 7008 both carry the
    // gross of 4000.00.
    EXPECT_EQ(written.fields.mid(written.fields.indexOf("7006,03")),
              (QStringList{"7006,03", "7005,1", "7007,160.0000", "7002,4000.00", "7003,2000.00",
                           "7008,4000.00", "7004,1000.00"}));
    EXPECT_FALSE(written.fields.contains("7006,09"));
    // 4000 + 2000 + 4000 + 1000. The hours and the indicator are not part of the total.
    EXPECT_EQ(written.amountTotal.toString(2), "11000.00");

    run.augustReturn = false;
    written = write();
    EXPECT_TRUE(written.fields.contains("7006,09"));

    // No ETI gives 0 whatever the month number. Month 5 lies in the first twelve and gives 1,
    // month 15 in the second and gives 2, month 30 is past both and gives 4. A disqualified
    // employee gets 4 even in month 5, with the amounts still written and totalled.
    const struct {
        const char *eti;
        double monthNumber;
        bool disqualified;
        const char *indicator;
        const char *total; // a month of no ETI adds only what its zero lines carry
    } indicators[] = {
        {"0.00", 5, false, "7005,0", "0.00"},         {"1000.00", 5, false, "7005,1", "11000.00"},
        {"1000.00", 15, false, "7005,2", "11000.00"}, {"1000.00", 30, false, "7005,4", "11000.00"},
        {"1000.00", 5, true, "7005,4", "11000.00"},
    };
    for (const auto &c : indicators) {
        SCOPED_TRACE(c.indicator);
        EtiMonth only = month(3, c.monthNumber, c.eti);
        only.disqualified = c.disqualified;
        employee.eti = {only};
        written = write();
        EXPECT_TRUE(written.fields.contains(QString::fromLatin1(c.indicator)));
        EXPECT_EQ(written.amountTotal.toString(2), QString::fromLatin1(c.total));
    }
    EXPECT_TRUE(written.fields.contains("7007,160.0000"));

    // With no ETI the month keeps its place in the record but all its figures become zero,
    // although the input still has 172 hours and a gross of 4000.00.
    employee.eti = {month(3, 5, "0.00")};
    written = write();
    EXPECT_EQ(written.fields.mid(written.fields.indexOf("7006,03")),
              (QStringList{"7006,03", "7005,0", "7007,0.0000", "7002,0.00", "7003,0.00",
                           "7008,0.00", "7004,0.00"}));

    // The employee still has a month in employee.eti, so the master's "N" alone keeps it out.
    setMaster({{"ETI", "N"}});
    EXPECT_FALSE(write().codes.contains("7006"));
}

// Born 3 March 1996, he is 29 at the end of every month of tax year 2026; the
// weekly period counted with February ends on 6 March, after his 30th birthday.
TEST_F(CertificateRecordTest, AnEmployeeAged29HasTheIndicatorOfHisYearInEveryEtiMonth)
{
    makeEtiEmployee(QDate(1996, 3, 3));
    QStringList expected;
    for (int index = 0; index < 12; ++index) {
        const QDate first = QDate(2025, 3, 1).addMonths(index);
        EtiMonth month;
        month.month = first.month();
        // February is given the end of its last weekly period, the other months their last
        // calendar day. His age must be taken from the month itself: judged by 6 March he would be
        // 30 and February would lose its indicator.
        month.periodEnd = month.month == 2 ? QDate(2026, 3, 6) : first.addMonths(1).addDays(-1);
        month.startDate = QDate(2024, 9, 2);
        month.eti = Money::fromRands(1000);
        // March 2025 is month 7, August month 12 and February 2026 month 18, so the indicator
        // changes from 1 to 2 between August and September.
        month.monthNumber = index + 7; // September 2025 is his 13th month
        month.hours = 172;
        month.gross = Money::fromRands(4000);
        employee.eti.push_back(month);
        expected << QStringLiteral("7006,%1").arg(month.month, 2, 10, QLatin1Char('0'))
                 << (month.monthNumber <= 12 ? QStringLiteral("7005,1") : QStringLiteral("7005,2"));
    }

    QStringList written;
    // Looping over a member of the returned record keeps that record alive for the whole loop. The
    // member has to be reached directly for this; a function returning a reference to it would not
    // do so.
    for (const QString &field : write().fields)
        if (field.startsWith(QLatin1String("7006,")) || field.startsWith(QLatin1String("7005,")))
            written << field;

    // Compares the sequence as well as the values: twelve pairs, March to February, each month
    // followed by its own indicator.
    EXPECT_EQ(written, expected);
}

TEST_F(CertificateRecordTest, RegistrationRecordKeepsOnlyItsOwnFields)
{
    run.kind = SarsFileKind::Registration;
    // Ten characters more than 3030 can hold, so the cut at 120 is seen.
    const QString longName(130, u'N');
    setMaster({{"Certificate", "ITREG"},
               {"Handelsnaam", qPrintable(longName)},
               {"Werktel", "0123456789012"},
               {"CountryCode", "za"},
               {"ResCity", "Pretoria"},
               {"SEZ", "ABC"}});
    WrittenRecord written = write();
    // The employee still has his service dates and a 4102 line of R100, so their codes are missing
    // because of the kind of file and not for lack of data.
    expectCodes(written, "3015 3030 3136 3150 3160 3214 3216 3288 3240 3241 3246",
                "3010 3025 3026 3263 3264 3170 3180 3190 3195 3200 3210 3220 4102 4150");
    EXPECT_TRUE(written.fields.contains("3030,\"" + longName.left(120) + "\""));
    EXPECT_TRUE(written.fields.contains("3136,\"01234567890\"")); // cut to 11, logged as text
    EXPECT_TRUE(written.fields.contains("3288,\"1\""));
    EXPECT_TRUE(written.fields.contains("3241,123456789"));
    EXPECT_FALSE(written.rejected);
    // Values cut to length are written without a finding, unlike an empty required field.
    for (const QString &line : written.log)
        EXPECT_FALSE(line.startsWith("3030") || line.startsWith("3136")) << qPrintable(line);

    // A pensioner's business address and the postal codes and countries are
    // left out; his empty business suburb is still logged, but the file is
    // not refused for a field it does not hold.  The residential city is
    // required here, the suburb is not.
    setMaster({{"AardPersoon", "N"},
               {"BusSuburb", ""},
               {"ResSuburb", ""},
               {"BoxOrBag", "PO Box"},
               {"Posadreslyn1", "Line 1"},
               {"Posadreslyn2", "Line 2"},
               {"Posadreslyn4", "Line 4"}});
    // Reads written by reference, so after each new write() it searches the newest log.
    const auto logged = [&](const char *code) {
        return std::any_of(written.log.begin(), written.log.end(),
                           [&](const QString &line) { return line.startsWith(code); });
    };
    for (const auto &[structure, present] :
         {std::pair{"2", "3249"}, {"3", "3258"}, {"4", "3289"}}) {
        SCOPED_TRACE(structure);
        setMaster({{"Postal3218", structure}});
        written = write();
        expectCodes(written, present,
                    "3147 3148 3149 3150 3151 3217 3285 3254 3286 3261 3287 3293 3294");
        EXPECT_TRUE(logged("3148 - "));
        EXPECT_FALSE(logged("3215 - "));
        EXPECT_FALSE(written.rejected);
    }
    // Only the city changes from the last case above, which was accepted, so the refusal comes
    // from 3216 and not from the suburbs that are still empty.
    setMaster({{"ResCity", ""}});
    written = write();
    EXPECT_TRUE(logged("3216 - "));
    EXPECT_TRUE(written.rejected);
}

} // namespace
} // namespace velder
