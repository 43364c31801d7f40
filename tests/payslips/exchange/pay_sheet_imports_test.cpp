// The pay sheet's four file imports: what each kind of line writes, the
// lines skipped and named, the files refused whole, and the command's
// question, file and closing message.
#include "payslips/exchange/pay_sheet_imports.h"

#include "data/data_module.h"
#include "platform/error.h"
#include "platform/text/cp1252.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the pay sheet's import command on short text files and compares the employees' rows and the
// prompts it raised. The constructor fills four employees with the same marker values, so a field
// the import left alone is recognisable by its old value. import() writes the file, queues the
// answers the command will ask for and then runs it; row() and lastMessage() read the outcome.
// Answers must be queued before the command runs, and row() moves the shared table to the employee
// it reads.
class PaySheetImports : public ::testing::Test {
protected:
    PaySheetImports()
    {
        sheets.open();
        for (int number : {104, 105, 106, 107}) {
            sheets.append();
            sheets.field("Nommer").setInteger(number);
            // Employee 107 differs only in this field, and the earnings test shows that its line
            // is applied all the same.
            if (number == 107)
                sheets.field("Betaal").setString(QStringLiteral("Nie"));
            for (int k = 1; k <= 10; ++k) {
                sheets.field(QStringLiteral("Beskr%1").arg(k)).setString(QStringLiteral("Old"));
                sheets.field(QStringLiteral("Hoev%1").arg(k)).setFloat(55);
                sheets.field(QStringLiteral("Tarief%1").arg(k)).setMoney(Money::fromRands(9));
                sheets.field(QStringLiteral("Bedrag%1").arg(k)).setMoney(Money::fromRands(33));
            }
            sheets.field("UreGewerk").setFloat(99);
            sheets.post();
        }
    }

    // Runs the menu command on a file of these lines; Earnings and
    // Deductions are answered Yes first.
    void import(PaySheetImport kind, const QStringList &lines)
    {
        writeAnsiLines(path, lines);
        // Only these two kinds get a queued answer; the other two go straight to the file dialog.
        if (kind == PaySheetImport::Earnings || kind == PaySheetImport::Deductions)
            fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueFile(path);
        runPaySheetImport(*fixture.session, *fixture.data, kind);
    }

    // The fields of an employee's row, as "name=value" joined by blanks.
    std::string row(int employee, const QStringList &fields)
    {
        // The table stays on this employee afterwards, which lets a test read further fields of
        // the same row directly.
        EXPECT_TRUE(sheets.findKey({employee}));
        QStringList values;
        for (const QString &name : fields) {
            const Field field = sheets.field(name);
            // Money is cut to two decimals here, so a rate with finer decimals has to be read from
            // the field itself.
            values.append(name + u'=' +
                          (field.type() == FieldType::Money ? field.asMoney().toString(2)
                                                            : field.asString()));
        }
        return values.join(u' ').toStdString();
    }

    // Puts each number from "from" to "to", both included, into the name's %1.
    static QStringList numbered(const QString &name, int from, int to)
    {
        QStringList names;
        for (int k = from; k <= to; ++k)
            names.append(name.arg(k));
        return names;
    }

    // Needs at least one prompt to have been raised. The texts hold questions and file dialog
    // titles as well as messages, so this is the closing message only after a completed import.
    QString lastMessage() { return fixture.prompt.texts().last(); }

    PayrollFixture fixture;
    Table &sheets = fixture.data->paySheet;
    QString path = QDir(fixture.payrollFolder).filePath(QStringLiteral("import.txt"));
};

TEST_F(PaySheetImports, EarningsSetQuantitiesAndHoursAndNameEverySkippedLine)
{
    import(PaySheetImport::Earnings,
           {QStringLiteral("Nommer,Ure1,Ure2"), QStringLiteral("104,8.5,3,1,4,,0,7,8,9,10"),
            QStringLiteral("105,,,"), QStringLiteral("106,-5"), QStringLiteral("106,8 5"),
            QStringLiteral("106,1.2.3"), QStringLiteral("999,1"), QStringLiteral("107,2"),
            QStringLiteral("10.5,1")});
    // Position 1 is the employee and positions 2 to 11 are quantities 1 to 10. The first three
    // become 0 when empty or absent, while 4 to 10 then keep their old value. The hours are the
    // sum of the first three: 8.5 + 3 + 1 = 12.5 for employee 104, with the 4 in the next position
    // left out.
    const QStringList quantities = numbered(QStringLiteral("Hoev%1"), 1, 10) << "UreGewerk";
    const struct {
        int employee;
        const char *fields;
    } cases[] = {
        {104, "Hoev1=8.5 Hoev2=3 Hoev3=1 Hoev4=4 Hoev5=55 Hoev6=0 Hoev7=7 Hoev8=8 Hoev9=9 "
              "Hoev10=10 UreGewerk=12.5"},
        {105, "Hoev1=0 Hoev2=0 Hoev3=0 Hoev4=55 Hoev5=55 Hoev6=55 Hoev7=55 Hoev8=55 Hoev9=55 "
              "Hoev10=55 UreGewerk=0"},
        {106, "Hoev1=55 Hoev2=55 Hoev3=55 Hoev4=55 Hoev5=55 Hoev6=55 Hoev7=55 Hoev8=55 Hoev9=55 "
              "Hoev10=55 UreGewerk=99"},
        {107, "Hoev1=2 Hoev2=0 Hoev3=0 Hoev4=55 Hoev5=55 Hoev6=55 Hoev7=55 Hoev8=55 Hoev9=55 "
              "Hoev10=55 UreGewerk=2"},
    };
    // Employee 106 has three lines, each refused for its second position, so the row keeps every
    // marker value.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.employee);
        EXPECT_EQ(row(c.employee, quantities), c.fields);
    }
    EXPECT_EQ(fixture.prompt.defaultAnswerOf(
                  QStringLiteral("Import clock data to Velder Lone - are you sure?")),
              Answer::No);
    // The prompts come in this order: question, file dialog, summary. The heading line counts as
    // skipped because its first position is not a number. "1.2.3" and "10.5" pass the check on
    // characters and fail the later ones, hence their different reasons.
    EXPECT_EQ(
        fixture.prompt.texts(),
        (QStringList{
            QStringLiteral("Import clock data to Velder Lone - are you sure?"),
            QStringLiteral("Open"),
            QStringLiteral(
                "Successfully transferred\n3 lines applied, 6 lines skipped.\n"
                "Line 1: position 1 (\"Nommer\") holds more than the digits 0 to 9 and \".\"\n"
                "Line 4: position 2 (\"-5\") holds more than the digits 0 to 9 and \".\"\n"
                "Line 5: position 2 (\"8 5\") holds more than the digits 0 to 9 and \".\"\n"
                "Line 6: position 2 (\"1.2.3\") is not a number\n"
                "Line 7: employee 999 is not on the pay sheet\n"
                "Line 9: position 1 (\"10.5\") is not a whole number")}));
}

TEST_F(PaySheetImports, DecimalsReadWithAPointUnderACommaDecimalLocale)
{
    // The default locale holds for the whole process, so it is kept here and put back before the
    // results are read.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Afrikaans, QLocale::SouthAfrica));
    // Without a decimal comma in this locale the test would prove nothing about reading "8.5".
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    import(PaySheetImport::Earnings, {QStringLiteral("104,8.5,3,1,4.25")});
    import(PaySheetImport::Special, {QString(), QString(), QStringLiteral("Farm,105,2.75")});
    QLocale::setDefault(before);
    EXPECT_EQ(row(104, {"Hoev1", "Hoev4", "UreGewerk"}), "Hoev1=8.5 Hoev4=4.25 UreGewerk=12.5");
    EXPECT_EQ(row(105, {"Tarief1"}), "Tarief1=2.75");
}

TEST_F(PaySheetImports, DeductionsChangeOnlyThePresentAmounts)
{
    import(PaySheetImport::Deductions, {QStringLiteral("104,,12.50,,,,,,,,7")});
    // Position 3 holds amount 2 and position 11 amount 10. Unlike with earnings, an empty position
    // among the first three also keeps its old amount, and the hours stay at 99.
    EXPECT_EQ(row(104, numbered(QStringLiteral("Bedrag%1"), 1, 10) << "UreGewerk"),
              "Bedrag1=33.00 Bedrag2=12.50 Bedrag3=33.00 Bedrag4=33.00 Bedrag5=33.00 "
              "Bedrag6=33.00 Bedrag7=33.00 Bedrag8=33.00 Bedrag9=33.00 Bedrag10=7.00 "
              "UreGewerk=99");
    EXPECT_EQ(lastMessage(), "Successfully transferred\n1 line applied, 0 lines skipped.");
}

TEST_F(PaySheetImports, AnsweringNoOrCancellingTheFileImportsNothing)
{
    // No file is queued, because a No has to end the command before the file dialog.
    fixture.prompt.queueAnswer(Answer::No);
    runPaySheetImport(*fixture.session, *fixture.data, PaySheetImport::Earnings);
    fixture.prompt.queueFile(std::nullopt);
    runPaySheetImport(*fixture.session, *fixture.data, PaySheetImport::FromFile);
    // One entry comes from each run: the refused question, then the cancelled dialog. Neither run
    // adds a closing message.
    EXPECT_EQ(fixture.prompt.texts(),
              (QStringList{QStringLiteral("Import clock data to Velder Lone - are you sure?"),
                           QStringLiteral("Open")}));
}

TEST_F(PaySheetImports, NothingIsAskedOrImportedWhileAPostedPeriodShows)
{
    // With the pay sheet closed the command must throw before its first prompt. The loop takes one
    // kind that starts with a question and one that starts with the file dialog.
    sheets.close();
    for (PaySheetImport kind : {PaySheetImport::Earnings, PaySheetImport::FromFile})
        EXPECT_THROW(runPaySheetImport(*fixture.session, *fixture.data, kind), Error);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(PaySheetImports, SpecialImportSetsTheTitledLinesOfEachRecord)
{
    import(PaySheetImport::Special,
           {QStringLiteral("Company,Number,Overtime 1.5, Savings Payout,Bonus,Six,Seven,Eight,"
                           "Night,Sunday,Ten,Four,Five,Loan"),
            QStringLiteral("ignored,abc"), QStringLiteral("Farm,104,1,2,3,6,7,8,5,20,10,4,5.5,150"),
            QStringLiteral("Farm,,1,2"), QStringLiteral("Farm,105,4")});
    EXPECT_EQ(row(104, numbered(QStringLiteral("Beskr%1"), 1, 10)),
              "Beskr1=1.5 Beskr2=Savings Payout Beskr3=Bonus Beskr4=Four Beskr5=Five Beskr6=Six "
              "Beskr7=Seven Beskr8=Eight Beskr9=Night and Sunday Beskr10=Ten");
    EXPECT_EQ(row(104, numbered(QStringLiteral("Tarief%1"), 1, 10) << "ABeskr9"
                                                                   << "Bedrag9"),
              "Tarief1=1.00 Tarief2=2.00 Tarief3=3.00 Tarief4=4.00 Tarief5=5.50 Tarief6=6.00 "
              "Tarief7=7.00 Tarief8=8.00 Tarief9=25.00 Tarief10=10.00 ABeskr9=Loan "
              "Bedrag9=-150.00");
    // A short record sets the columns it lacks to zero instead of keeping the old 9.00 and 33.00.
    // Quantities are not touched.
    EXPECT_EQ(row(105, {"Tarief1", "Tarief2", "Tarief9", "Bedrag9", "Hoev1"}),
              "Tarief1=4.00 Tarief2=0.00 Tarief9=0.00 Bedrag9=0.00 Hoev1=55");
    EXPECT_EQ(lastMessage(), "2 lines applied, 1 line skipped.\n"
                             "Line 4: no employee number (position 2 is empty)");
}

TEST_F(PaySheetImports, ImportFromFileSetsOneEarningLinePerFileLine)
{
    import(PaySheetImport::FromFile,
           {QStringLiteral("104,5,Picking,40,2.5"), QStringLiteral("104,11,Packing,3,4"),
            QStringLiteral("105,3,,40,2"), QStringLiteral("104,6,Packing,12.5,0.15625")});
    EXPECT_EQ(row(104, {"Beskr5", "Hoev5", "Tarief5", "Beskr6", "Hoev6"}),
              "Beskr5=Picking Hoev5=40 Tarief5=2.50 Beskr6=Packing Hoev6=12.5");
    // Relies on row() having just left the table on employee 104, so it must come before the next
    // row() call. Four decimals are asked for because the given rate, 0.15625, has more than row()
    // would show.
    EXPECT_EQ(sheets.field("Tarief6").asMoney().toString(4), "0.1562");
    // An empty description skips the line as a whole, so its quantity and rate are not written
    // either.
    EXPECT_EQ(row(105, {"Beskr3", "Hoev3", "Tarief3"}), "Beskr3=Old Hoev3=55 Tarief3=9.00");
    EXPECT_EQ(lastMessage(), "2 lines applied, 2 lines skipped.\n"
                             "Line 2: earning line 11 is not 1 to 10\n"
                             "Line 3: position 3 is empty");
}

TEST_F(PaySheetImports, AFileWithALineThatCannotBeReadAppliesNothing)
{
    // In these two kinds a text where a number belongs refuses the whole file, whereas an earnings
    // file only skips such a line.
    const struct {
        PaySheetImport kind;
        const char *bad;
        const char *reason;
    } cases[] = {
        {PaySheetImport::Special, "Farm,104,1,2,abc",
         "Line 4: position 5 (\"abc\") is not a number"},
        {PaySheetImport::FromFile, "104,5,Picking,4o,2",
         "Line 4: position 4 (\"4o\") is not a number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bad);
        const QString good = c.kind == PaySheetImport::Special ? QStringLiteral("Farm,105,7")
                                                               : QStringLiteral("105,1,Cut,1,7");
        try {
            import(c.kind, {QString(), QString(), good, QString::fromLatin1(c.bad)});
            ADD_FAILURE() << "imported";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("These lines of the file cannot be read:\n%1\n"
                                     "Nothing was imported.")
                          .arg(QString::fromLatin1(c.reason)));
        }
        // Still the seeded 9.00, not 7.00: the valid line before the bad one was not applied.
        EXPECT_EQ(row(105, {"Tarief1"}), "Tarief1=9.00");
    }
}

TEST_F(PaySheetImports, AFailureWhileWritingLeavesThePaySheetAsItWas)
{
    int posts = 0;
    // Installed after the constructor's posts, so the count starts with the import. Two employees
    // get through before the third post throws, and their rows have to be restored.
    sheets.setBeforePost([&posts](Table &) {
        if (++posts == 3)
            throw Error(QStringLiteral("disk full"));
    });
    EXPECT_THROW(import(PaySheetImport::FromFile,
                        {QStringLiteral("104,1,Cut,1,1"), QStringLiteral("105,1,Cut,1,1"),
                         QStringLiteral("106,1,Cut,1,1")}),
                 Error);
    for (int employee : {104, 105, 106})
        EXPECT_EQ(row(employee, {"Beskr1", "Hoev1"}), "Beskr1=Old Hoev1=55");
}

} // namespace
} // namespace velder
