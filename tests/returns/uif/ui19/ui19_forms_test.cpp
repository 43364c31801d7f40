// The monthly UI-19 forms printed for March 2026 from the small payroll of
// ui19_payroll.h and read back from PDF by poppler: employees 1 and 2
// contribute, employee 5 earns without UIF unless a test says so.
#include "platform/report/positioned_layout_gui.h"
#include "returns/uif/ui19/employer_signature.h"
#include "returns/uif/ui19/ui19_layout_parts.h"
#include "returns/uif/ui19/ui19_monthly_print.h"
#include "returns/uif/ui19_payroll.h"
#include "setup/company/signature.h"
#include "support/pdf_reader.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace velder {
namespace {

// Prints the monthly forms with a fixed print time and checks them on three levels: the layout's
// blocks and items, the text of the PDF written from it, and the pixels of a page image. The
// fixture fills the payroll, print() turns it into a layout, and pdfOf() and textOf() carry that
// layout on to a file and its text. Tests that need other data change the payroll before they
// print. Some read block positions by number, which holds as long as the fixture has the same
// contributors.
const QString March = QStringLiteral("Mar / Mrt");
const QString DeclarationLine = QStringLiteral(
    "I, J Smit, ID Nr7001015009081, declare that the above information is true and correct.");
// Handed to the print instead of the clock's time, so that the tests can look for the exact text.
const QDateTime Printed(QDate(2026, 4, 2), QTime(9, 15, 30));
const QString PrintedText = QStringLiteral("2026/04/02, 09:15:30");

class Ui19FormsTest : public ::testing::Test {
protected:
    Ui19FormsTest()
    {
        // Employee 1 has both an ID and a passport number, employee 2 a passport number alone. The
        // form shows the ID where there is one and falls back on the passport.
        payroll.editRow(QStringLiteral("AANSTEL"), {"Nommer", 1},
                        {{"Handelsnaam", "Adams"},
                         {"Voorletters", "J"},
                         {"ID nommer", "8001015009087"},
                         {"Paspoortno", "P1110000"}});
        payroll.editRow(
            QStringLiteral("AANSTEL"), {"Nommer", 2},
            {{"Handelsnaam", "Botha"}, {"Voorletters", "P"}, {"Paspoortno", "A1234567"}});
        payroll.editRow(QStringLiteral("AANSTEL"), {"Nommer", 5},
                        {{"Handelsnaam", "Cloete"}, {"Voorletters", "M"}});
        // Each a fortnight's pay below its ceiling.
        payroll.post(1, {1, "0", "7500.00"});
        // Two postings in different periods, as the month's earnings must be added up: 7500.00 +
        // 7500.00 gives the 15 000.00 on the form.
        payroll.post(1, {1, "0", "7500.00", 2});
        payroll.post(1, {12, "150.00", "0"});
        payroll.post(2, {1, "0", "6000.00"});
        // 6000.00 + 6345.67 = 12 345.67, an amount with cents for the form that splits rands from
        // cents. The contribution of 123.46 is one percent of it, rounded.
        payroll.post(2, {1, "0", "6345.67", 2});
        payroll.post(2, {12, "123.46", "0"});
        // Earnings without a contribution posting, which keeps employee 5 off the forms until a
        // test adds one.
        payroll.post(5, {1, "0", "3000.00"});
        // The row is found by its present name and renamed in the same edit. The PAYE number is
        // stored as a floating-point number and must be printed as "7230767891", without decimals.
        payroll.editRow(QStringLiteral("FIRMA"), {"FirmaNaam", payroll.firmName()},
                        {{"FirmaNaam", "Karoo Boerdery"},
                         {"WVFNommer", "U123456789"},
                         {"LBSnommer", 7230767891.0},
                         {"Adreslyn1", "12 Kerkstraat"},
                         {"Adreslyn2", "Oudtshoorn"},
                         {"Adreslyn3", ""},
                         {"Adreslyn4", ""},
                         {"Poskode", "6625"},
                         {"MaatskappyNo", "2001/012345/07"},
                         {"Epos", "lone@karoo.co.za"}});
        payroll.editCreator({{"Adreslyn1", "Posbus 44"},
                             {"Adreslyn2", "De Rust"},
                             {"Poskode", 6650.0},
                             {"Telefoon", "0442721234"},
                             {"Kontakpersoon", "A Smit"}});
    }

    // The default range 1 to 9999 takes in every employee of the fixture. The command found for
    // the report is used without a check, so a report tested here needs an entry in
    // monthlyUi19Commands().
    PositionedLayout print(Ui19Report report, const QString &from = QStringLiteral("1"),
                           const QString &to = QStringLiteral("9999"),
                           const EmployerSignature &signature = {})
    {
        const auto &commands = monthlyUi19Commands();
        const auto command =
            std::find_if(commands.begin(), commands.end(),
                         [report](const Ui19Command &c) { return c.report == report; });
        const MonthlyUi19 monthly = printMonthlyUi19(
            *payroll.fixture.session, *payroll.fixture.data, *payroll.monthMap, *command,
            {March, from, to, QStringLiteral("7001015009081"), QStringLiteral("J Smit")}, false,
            signature, Printed);
        // A print that gives no layout is recorded as a failure, and an empty layout goes back in
        // its place, as ASSERT is not possible in a function with a result.
        EXPECT_TRUE(monthly.layout);
        return monthly.layout.value_or(PositionedLayout());
    }

    QString pdfOf(const PositionedLayout &layout)
    {
        // The file is named after the layout's title, so printing a form with the same title again
        // replaces the earlier PDF. Read a file before making the next one.
        const QString path = folder.filePath(layout.title + QStringLiteral(".pdf"));
        writePositionedPdf({layout.title, {layout}}, path);
        return path;
    }

    // The PDF's text with every run of white space one blank and the
    // ligatures of the font spelled out.
    QString textOf(const PositionedLayout &layout)
    {
        // With white space reduced to single blanks, an expected text can run across the cells of
        // a line, as in "Botha P A1234567 12 345.67".
        return pdfText(pdfOf(layout)).normalized(QString::NormalizationForm_KC).simplified();
    }

    Ui19Payroll payroll;
    // The directory and the PDFs in it are deleted with the fixture.
    QTemporaryDir folder;
};

TEST_F(Ui19FormsTest, PortraitFormShowsTheMonthsContributorsWithEmployerAndDeclaration)
{
    const QString text = textOf(print(Ui19Report::FR_UI19));

    for (const char *expected : {
             "UNEMPLOYMENT INSURANCE ACT 63 OF 2001",
             "EMPLOYERS DECLARATION OF EMPLOYEES FOR THE MONTH OF: 2026 Mar / Mrt",
             "An employer must by the seventh of each month inform the Commissioner of any "
             "changes arising during the previous month regarding the employer's details or "
             "employees renumeration details including new appointments and termination of "
             "service. The employer must forward this form to the Unemployment insurance Fund.",
             "1.1 UIF Employer Reference Nr U123456789",
             "1.2 PAYE Reference Nr 7230767891",
             "1.3 Trading name of Business Karoo Boerdery",
             "12 Kerkstraat",
             "Posbus 44",
             "6650",
             "2001/012345/07",
             "lone@karoo.co.za",
             "0442721234",
             "A Smit",
             "Adams J 8001015009087 15 000.00 0.00 01/01/2020 20/03/2026 04 YES",
             "Botha P A1234567 12 345.67 0.00 YES",
             "I understand that it is an offence to make a false statement.",
             "EMPLOYER SIGNATURE",
             "16. Voluntary Serrverance Package",
             "9. Above the ceiling (Old Act)",
         })
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(text.contains(DeclarationLine));
    EXPECT_EQ(text.count(QStringLiteral("REASON FOR TERMINATION CODES")), 2);
    // Cloete has no contribution, P1110000 gives way to the ID number, and the portrait form
    // carries no print date.
    for (const QString &absent :
         {QStringLiteral("Cloete"), QStringLiteral("P1110000"), PrintedText})
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
}

TEST_F(Ui19FormsTest, ColumnHOfTheLineIsTheCodeBeforeTheFirstHash)
{
    // Without a hash nothing is shown, even when the text begins with a code. Several reasons in
    // one text give the first code, and a hash at the very start gives an empty column.
    const struct {
        QString reasonCode;
        QString shown;
    } cases[] = {
        {QStringLiteral("04 = Dismissed#"), QStringLiteral("04")},
        {QStringLiteral("04 = Dismissed#06 = Geen inkomste"), QStringLiteral("04")},
        {QStringLiteral("#"), QString()},
        {QStringLiteral("04 = Dismissed"), QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(terminationCode(c.reasonCode), c.shown) << c.reasonCode.toStdString();
}

// The check-year step after a run: the month's year and text, or the end of
// its range that names no listed period.
TEST_F(Ui19FormsTest, CheckYearGivesTheHeadingOrNamesTheUnlistedEnd)
{
    // Periods 1 to 3 exist, so 7 and 8 are the unlisted ends. Each failing case expects the
    // message for its own end and no heading.
    const struct {
        const char *name;
        int start, end;
        std::optional<Ui19Heading> heading;
        QStringList shown;
    } cases[] = {
        {"listed", 1, 2, Ui19Heading{QStringLiteral("2026"), March}, {}},
        {"start unlisted", 7, 2, std::nullopt, {InvalidStartPeriodText}},
        {"end unlisted", 1, 8, std::nullopt, {InvalidEndPeriodText}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        payroll.editRow(MonthMapTable, {"Month", March},
                        {{"StartPer", c.start}, {"EndPer", c.end}});
        PayrollFixture &fixture = payroll.fixture;
        // The prompt keeps the texts of earlier cases, so the texts of this case are those after
        // the count taken here.
        const qsizetype before = fixture.prompt.texts().size();
        EXPECT_EQ(ui19Heading(fixture.prompt, *fixture.databases, fixture.payrollFolder,
                              *payroll.monthMap, March),
                  c.heading);
        EXPECT_EQ(fixture.prompt.texts().mid(before), c.shown);
    }
}

TEST_F(Ui19FormsTest, ARangeWithoutContributorsPrintsTheFormWithoutLines)
{
    // Employee 5 is the sole one in the range and does not contribute, so the form must still come
    // out with its heading, declaration and legends.
    const PositionedLayout layout =
        print(Ui19Report::FR_UI19, QStringLiteral("5"), QStringLiteral("5"));
    const QString text = textOf(layout);

    EXPECT_TRUE(text.contains(QStringLiteral("2026 Mar / Mrt")));
    EXPECT_TRUE(text.contains(QStringLiteral("Karoo Boerdery")));
    EXPECT_TRUE(text.contains(DeclarationLine));
    for (const char *absent : {"Adams", "Botha", "Cloete", "YES"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(layout.blocks.size(), 3); // heading, declaration, legends
}

TEST_F(Ui19FormsTest, PortraitColumnsFillTheWidthBetweenTheMargins)
{
    const QList<Ui19Column> &columns = ui19Columns(Ui19Shape::Portrait);
    // The widths add up to 190 mm, an A4 page of 210 mm less a margin of 10 mm on each side. The
    // landscape columns must likewise fill 297 - 20 = 277 mm. Whoever widens one column has to
    // narrow another.
    const QList<double> widths = {20, 11, 22, 24, 11, 21, 21, 20, 15, 25};
    ASSERT_EQ(columns.size(), widths.size());
    double total = 0;
    for (int column = 0; column < columns.size(); ++column) {
        EXPECT_EQ(columns[column].widthMm(), widths[column]) << column;
        total += columns[column].widthMm();
    }
    EXPECT_EQ(total, 190);
    const QList<Ui19Column> &landscape = ui19Columns(Ui19Shape::Landscape);
    EXPECT_EQ(std::accumulate(landscape.begin(), landscape.end(), 0.0,
                              [](double sum, const Ui19Column &c) { return sum + c.widthMm(); }),
              277);
}

TEST_F(Ui19FormsTest, OneWorkerPerPageSplitsRandsFromCentsAndDatesIntoBoxes)
{
    // This contribution makes employee 5 the third contributor, hence the three pages expected
    // below.
    payroll.post(5, {12, "30.00", "0"});
    // An employment with a start but no end: the start date fills its three boxes with 05, 03 and
    // 26, while the end date and the reason stay empty.
    payroll.add(QStringLiteral("Ontslag"),
                {{"Nommer", 2}, {"Indiensdatum", QDate(2026, 3, 5)}, {"RedeVirOntslag", ""}});

    const PositionedLayout layout = print(Ui19Report::FR_UI192);

    const QString path = pdfOf(layout);
    EXPECT_EQ(pdfPageCount(path), 3);
    EXPECT_EQ(pdfPageSizeMm(path).toSize(), QSize(297, 210));
    // A form feed separates the pages in the extracted text, so the index is the page number less
    // one.
    const QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("UI-19"))) << page;
        EXPECT_EQ(pages[page].count(QStringLiteral("REASON FOR TERMINATION CODES")), 2) << page;
    }
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Botha")));

    // Botha's form: A, B, C, D in rands and cents, E, F and G in day, month
    // and year, H, I, J; every box framed, the termination boxes empty.
    const LayoutBlock &botha = layout.blocks[1];
    // The rands of 12 345.67 stand in a box of their own and serve as the anchor: items with the
    // same top edge belong to the worker's line.
    const auto rands = std::find_if(botha.items.begin(), botha.items.end(),
                                    [](const LayoutItem &item) { return item.text == "12 345"; });
    // The item found is dereferenced in the loop, so the test must stop here if it is missing.
    ASSERT_NE(rands, botha.items.end());
    QStringList lineTexts;
    int frames = 0;
    for (const LayoutItem &item : botha.items) {
        if (item.box.top != rands->box.top)
            continue;
        if (item.kind == LayoutItem::Text)
            lineTexts.append(item.text);
        // Adds 1 for a frame and 0 for another kind of item.
        frames += item.kind == LayoutItem::Frame;
    }
    EXPECT_EQ(lineTexts, (QStringList{"Botha", "P", "A1234567", "12 345", "67", "0.00", "05", "03",
                                      "26", "", "", "", "", "YES", ""}));
    // Empty boxes have a text item too, so the 15 texts of the line must meet 15 frames.
    EXPECT_EQ(frames, lineTexts.size());
}

TEST_F(Ui19FormsTest, SignatureAndPrintDateOnlyOnTheLandscapeFormsWhenInUse)
{
    // A solid black picture makes the signature easy to tell from white paper in the page image.
    QImage picture(300, 80, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString picturePath = folder.filePath(QStringLiteral("signature.png"));
    ASSERT_TRUE(picture.save(picturePath));
    const QString settings = signatureFolder(*payroll.fixture.session);

    const struct {
        const char *name;
        bool use;
        bool pictureKept;
        bool signs;
    } cases[] = {
        {"in use with its picture", true, true, true},
        {"in use, picture gone", true, false, false},
        {"not in use", false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The import is repeated for each case because the second one deletes the stored picture
        // and the third needs it again.
        ASSERT_TRUE(importSignature(payroll.fixture.prompt, settings, picturePath, c.use));
        if (!c.pictureKept) {
            ASSERT_TRUE(QFile::remove(readSignatureSetting(settings)->path));
        }
        const EmployerSignature signature = loadSignature(settings);
        // The setting alone is not enough: with the picture gone the signature counts as not used,
        // although the setting says it is.
        EXPECT_EQ(signature.used, c.signs);

        for (const Ui19Report report : {Ui19Report::FR_UI192, Ui19Report::FR_UI19LandScape}) {
            const PositionedLayout layout =
                print(report, QStringLiteral("1"), QStringLiteral("9999"), signature);
            const QString path = pdfOf(layout);
            // The print date comes and goes with the signature.
            EXPECT_EQ(pdfText(path).contains(PrintedText), c.signs);

            // The picture's box, a millimetre inside, on the first page at 50 dpi.
            const LayoutBlock &form = layout.blocks[report == Ui19Report::FR_UI192 ? 0 : 3];
            const auto box =
                std::find_if(form.items.begin(), form.items.end(), [](const LayoutItem &item) {
                    return item.kind == LayoutItem::Picture;
                });
            // The layout must hold the picture's box in all three cases, also when nothing is
            // drawn in it.
            ASSERT_NE(box, form.items.end());
            // Item boxes are measured from the top of their block, so the block's place on the
            // page has to be added.
            const double top = layout.places()[report == Ui19Report::FR_UI192 ? 0 : 3].topMm;
            const QImage page = pdfPageImage(path, 1);
            const double dots = 50 / 25.4;
            int dark = 0;
            // The 11 is the page margin of 10 mm plus 1 mm, and the 9 is the margin less 1 mm,
            // which keeps the samples clear of the box's edges. Steps of 0.5 mm are about one dot
            // at 50 dpi.
            for (double x = box->box.left + 11; x < box->box.left + box->box.width + 9; x += 0.5)
                for (double y = top + box->box.top + 11;
                     y < top + box->box.top + box->box.height + 9; y += 0.5)
                    dark += qGray(page.pixel(int(x * dots), int(y * dots))) < 128;
            // Four samples fall on each square millimetre, so more than 100 dark ones mean over 25
            // square millimetres of black. A few stray dark dots do not count as a signature.
            EXPECT_EQ(dark > 100, c.signs) << dark;
        }
    }
    // The portrait form leaves out the print date even when the signature is marked as used. The
    // single byte is no picture, and the form must print all the same.
    EXPECT_FALSE(textOf(print(Ui19Report::FR_UI19, QStringLiteral("1"), QStringLiteral("9999"),
                              {QByteArray("x"), true}))
                     .contains(PrintedText));
}

} // namespace
} // namespace velder
