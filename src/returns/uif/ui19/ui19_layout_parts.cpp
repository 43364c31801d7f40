// The UI-19's texts and where they stand.  Positions are millimetres inside
// the margins: 190 mm across on the portrait page, 277 mm on the landscape.
#include "returns/uif/ui19/ui19_layout_parts.h"

#include "platform/text/quantity_text.h"

#include <algorithm>
#include <numeric>

namespace velder {

namespace {

// Writes the UI-19 into a layout block as placed texts, frames, rules and a picture. The heading,
// column heads, line and declaration each take the top they start at and return the top where the
// next part may begin, so a caller chains them down the page; the legends have a fixed place in a
// block of their own. ui19Columns supplies the box widths for both the heads and the lines, and
// ui19LineTexts must yield one text per box in that same order. The only shared state is constants
// built at start-up.
const TextStyle Title{11, true, false, Qt::AlignHCenter};
const TextStyle FormName{14, true, false, Qt::AlignRight};
const TextStyle Heading{10, true};
const TextStyle Notice{7.5, false, false, Qt::AlignLeft, true};
const TextStyle SectionStyle{8, true};
const TextStyle Caption{7};
const TextStyle Value{7, true};
const TextStyle ColumnHead{6.5, true, false, Qt::AlignHCenter};
const TextStyle Cell{6.5};
const TextStyle Amount{6.5, false, false, Qt::AlignRight};
const TextStyle Centred{6.5, false, false, Qt::AlignHCenter};
const TextStyle LegendTitle{6.5, true};
const TextStyle Legend{6};

constexpr double DetailLineMm = 4;
constexpr double HeadLineMm = 4;
constexpr double LegendLineMm = 3.3;

const QString NoticeText = QStringLiteral(
    "An employer must by the seventh of each month inform the Commissioner of any changes "
    "arising during the previous month regarding the employer's details or employees "
    "renumeration details including new appointments and termination of service. The "
    "employer must forward this form to the Unemployment insurance Fund.");
const QString LegendTitleText = QStringLiteral("REASON FOR TERMINATION CODES");
// An entry's index sets its height in addLegendLines, so index 1 stands at 5 + 1 * 3.3 = 8.3 mm.
// Dropping the entry at index 0 would move "2. Deceased" up a line, out of level with "10.
// Illness/ Medical boarded" in the right-hand list.
const QStringList TerminationCodesLeft = {
    QString(),
    QStringLiteral("2. Deceased"),
    QStringLiteral("3. Retired"),
    QStringLiteral("4. Dismissed"),
    QStringLiteral("5. Contract Expired"),
    QStringLiteral("6. Resigned"),
    QStringLiteral("7. Constructive Dismissel"),
    QStringLiteral("8. Insolvency / Lquidation"),
};
const QStringList TerminationCodesRight = {
    QStringLiteral("9. Maternity / Adoption"),
    QStringLiteral("10. Illness/ Medical boarded"),
    QStringLiteral("11. Retrenced / Staff reduction"),
    QStringLiteral("12. Transfer to another branch"),
    QStringLiteral("13. Absconded"),
    QStringLiteral("14. Business closed"),
    QStringLiteral("15. Death of domestic employer"),
    QStringLiteral("16. Voluntary Serrverance Package"),
};
const QStringList NonContributionCodes = {
    QStringLiteral("1. Temporary Employee (Less than 24 hours per month)"),
    QStringLiteral("2. Learners in terms of Skills Development Act"),
    QStringLiteral("3. Employees in the National and Provincial spheres of Goverment"),
    QStringLiteral("4. Employees who are repatriated at the end of their contract of service"),
    QStringLiteral("5. Employees who earn commission only"),
    QStringLiteral("6. No income paid for payroll period"),
    QStringLiteral("7. Employees in receipt of an Old Age Pension from the state"),
    QStringLiteral("8. Employees who receive a pension payment from the Employer"),
    QStringLiteral("9. Above the ceiling (Old Act)"),
};

// Without box heads addUi19ColumnHeads draws just the outer frame and the two heads; a line still
// gets its one box of this width.
Ui19Column single(const char *head, const char *subhead, double width)
{
    return {QString::fromLatin1(head), QString::fromLatin1(subhead), {width}, {}};
}

// Three boxes of 8 mm make a column 24 mm wide. Each line must supply three texts for it, which is
// what dateBoxTexts returns even without a date.
Ui19Column dateBoxes(const char *head)
{
    return {QString::fromLatin1(head),
            QStringLiteral("Date"),
            {8, 8, 8},
            {QStringLiteral("DD"), QStringLiteral("MM"), QStringLiteral("YY")}};
}

// The ten widths add up to the 190 mm of pageWidth, so widening one column means narrowing
// another.
const QList<Ui19Column> PortraitColumns = {
    single("A", "Surname", 20),
    single("B", "Initials", 11),
    single("C ID Number/", "Passport Nr", 22),
    single("D Monthly", "Renumeration", 24),
    single("E", "Hours", 11),
    single("F Enployment", "Date", 21),
    single("G Termination", "Date", 21),
    single("H Termination", "Reason Code", 20),
    single("I Con-", "tributor", 15),
    single("J ", "Reason", 25),
};

// The annual form's columns: the line's year and month instead of A and B.
const QList<Ui19Column> AnnualColumns = [] {
    // Copies PortraitColumns, which must stay defined above: objects at namespace scope in one
    // file are initialised in the order of their definitions. The new widths 11 + 20 replace 20 +
    // 11, so the total stays 190 mm and the other columns keep their places.
    QList<Ui19Column> columns = PortraitColumns;
    columns[0] = single("", "Year", 11);
    columns[1] = single("", "Month", 20);
    return columns;
}();

// The widths add up to 277 mm. The ten columns hold 15 boxes, as D has two and F and G have three
// each, and ui19LineTexts has to return 15 texts to match.
const QList<Ui19Column> LandscapeColumns = {
    single("A", "Surname", 45),
    single("B", "Initials", 15),
    single("C ID Number/", "Passport Nr", 35),
    {QStringLiteral("D Monthly"),
     QStringLiteral("Renumeration"),
     {22, 5},
     {QStringLiteral("R"), QStringLiteral("C")}},
    single("E", "Hours", 15),
    dateBoxes("F Enployment"),
    dateBoxes("G Termination"),
    single("H Termination", "Reason Code", 25),
    single("I Con-", "tributor", 20),
    single("J ", "Reason", 47),
};

double pageWidth(Ui19Shape shape)
{
    return shape != Ui19Shape::Landscape ? 190 : 277;
}

// An invalid date gives an empty text, so the box is still filled and later texts keep their
// columns.
QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Day, month and two-digit year; three empty boxes without a date.
QStringList dateBoxTexts(const QDate &date)
{
    if (!date.isValid())
        return {QString(), QString(), QString()};
    // 7 March 2024 gives "07", "03", "24".
    return {date.toString(QStringLiteral("dd")), date.toString(QStringLiteral("MM")),
            date.toString(QStringLiteral("yy"))};
}

QString centsOf(Money amount)
{
    const qint64 cents =
        (amount.units() < 0 ? -amount.units() : amount.units()) / Money::UnitsPerCent % 100;
    return QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
}

// Captions with their values, down one half of the employer's details.
class DetailColumn {
public:
    // Keeps a reference to the block, so the block must outlive the column. Each added row moves
    // top_ down, which makes the order of the calls the order on the page.
    DetailColumn(LayoutBlock &block, double left, double top, double captionWidth,
                 double valueWidth)
        : block_(block), left_(left), top_(top), captionWidth_(captionWidth),
          valueWidth_(valueWidth)
    {}

    // A caption and its value lines (at least one line, empty or not).
    void add(const QString &caption, const QStringList &values, int captionLines = 1)
    {
        // The last style flag is set only for a caption given more than one line; the caption's
        // box is made as high as those lines.
        block_.add(
            LayoutItem::textItem({left_, top_, captionWidth_, captionLines * DetailLineMm}, caption,
                                 {Caption.points, false, false, Qt::AlignLeft, captionLines > 1}));
        for (int line = 0; line < values.size(); ++line)
            block_.add(LayoutItem::textItem(
                {left_ + captionWidth_, top_ + line * DetailLineMm, valueWidth_, DetailLineMm},
                values[line], Value));
        // The row is as high as the longer of caption and values, and at least one line: four
        // values beside a one-line caption take 16 mm, three caption lines without values 12 mm.
        // The explicit type is needed because captionLines is an int and size() a qsizetype.
        top_ +=
            std::max<qsizetype>(captionLines, std::max<qsizetype>(1, values.size())) * DetailLineMm;
    }
    void add(const QString &caption, const QString &value) { add(caption, QStringList{value}); }

    // An empty box to be filled in by hand, underlined.
    void underlined(const QString &caption)
    {
        block_.add(
            LayoutItem::textItem({left_, top_, captionWidth_, DetailLineMm}, caption, Caption));
        // The rule lies on the bottom edge of the line, level with where the next row starts.
        block_.add(LayoutItem::ruleItem(left_ + captionWidth_, top_ + DetailLineMm, 40, 0.5));
        top_ += DetailLineMm;
    }

    // Text beside the last value, on the same line.
    void besideLast(double offset, const QString &text)
    {
        // top_ already stands below the last row, so one line is taken off again. This needs a
        // preceding row; otherwise the text would land above the column.
        block_.add(LayoutItem::textItem(
            {left_ + captionWidth_ + offset, top_ - DetailLineMm, 20, DetailLineMm}, text,
            Caption));
    }

    double top() const { return top_; }

private:
    LayoutBlock &block_;
    double left_;
    // Where the next row starts; after the last row, where the column ends.
    double top_;
    double captionWidth_;
    double valueWidth_;
};

// Sets the numbered items in two independent columns, each half the page wide, and returns 2 mm
// below the longer one. With one line per value on the portrait page the left column takes 7 lines
// (28 mm) and the right 6 (24 mm), so the result is top + 5 + 28 + 2.
double addEmployerDetails(LayoutBlock &block, double top, const Ui19Employer &employer,
                          Ui19Shape shape)
{
    const double half = pageWidth(shape) / 2;
    block.add(LayoutItem::textItem({0, top, half, 5}, QStringLiteral("1. EMPLOYER DETAILS"),
                                   SectionStyle));
    top += 5;
    const double caption = shape != Ui19Shape::Landscape ? 42 : 60;
    DetailColumn left(block, 0, top, caption, half - caption);
    left.add(QStringLiteral("1.1 UIF Employer Reference Nr"), employer.uifReference);
    left.besideLast(30, QStringLiteral("Branch Nr"));
    left.add(QStringLiteral("1.2 PAYE Reference Nr"), employer.payeReference);
    left.add(QStringLiteral("1.3 Trading name of Business"), employer.tradingName);
    left.add(QStringLiteral("1.4 Physical address"), employer.physicalAddress);
    // The long caption gets three lines in the 42 mm caption width and two in the 60 mm one. No
    // values are passed, so the caption alone sets the height.
    left.add(
        QStringLiteral(
            "1.5 Address where employees are listed in item2 - if different to address in 1.4"),
        QStringList{}, shape != Ui19Shape::Landscape ? 3 : 2);
    DetailColumn right(block, half, top, caption, half - caption);
    right.add(QStringLiteral("1.6 Postal Address"), employer.postalAddress);
    right.add(QStringLiteral("1.7 Co. Reg.Nr (CIPRO Nr)"), employer.registration);
    right.add(QStringLiteral("1.8 Email address"), employer.email);
    // Both variants take one 4 mm line, so the rows below stand at the same height either way.
    if (shape != Ui19Shape::Landscape)
        right.add(QStringLiteral("1.9 Fax Nr"), QString());
    else
        right.underlined(QStringLiteral("1.9 Fax Nr"));
    right.add(QStringLiteral("1.10 Phone Nr"), employer.phone);
    right.add(QStringLiteral("1.11 Authorized Person"), employer.authorisedPerson);
    return std::max(left.top(), right.top()) + 2;
}

// The legend boxes' lines, starting under the title.
void addLegendLines(LayoutBlock &block, double left, double width, const QStringList &lines)
{
    // Tops are fixed within the block rather than passed in, so this suits only a block that holds
    // nothing but the legends.
    for (int line = 0; line < lines.size(); ++line)
        block.add(LayoutItem::textItem({left, 5 + line * LegendLineMm, width, LegendLineMm},
                                       lines[line], Legend));
}

} // namespace

double Ui19Column::widthMm() const
{
    // The start value 0.0 makes the sum a double; an int 0 would cut off fractions at every step.
    return std::accumulate(boxWidthsMm.begin(), boxWidthsMm.end(), 0.0);
}

// The reference is to a constant of this file and stays valid for the whole run. Landscape leaves
// the switch by break, so the final return also ends the function for the compiler.
const QList<Ui19Column> &ui19Columns(Ui19Shape shape)
{
    switch (shape) {
    case Ui19Shape::Portrait:
        return PortraitColumns;
    case Ui19Shape::Annual:
        return AnnualColumns;
    case Ui19Shape::Landscape:
        break;
    }
    return LandscapeColumns;
}

// Cuts off the cents and puts the sign back at the end, so that the grouping loop sees digits
// alone. An amount of -0.50 gives "-0", which keeps the sign that centsOf drops.
QString groupedRands(Money amount)
{
    const qint64 rands =
        (amount.units() < 0 ? -amount.units() : amount.units()) / Money::UnitsPerRand;
    QString digits = QString::number(rands);
    // Goes from right to left so that an insertion doesn't shift the places still to come:
    // "1234567" becomes "1234 567", then "1 234 567". Stopping at 0 keeps a blank from being put
    // before "123".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return amount.units() < 0 ? QStringLiteral("-") + digits : digits;
}

// Returns 10 texts for the portrait and annual shapes and 15 for landscape, one for each box of
// ui19Columns. A text added or left out here shifts every later one into the wrong box and breaks
// the indexing in addUi19Line.
QStringList ui19LineTexts(const Ui19Line &line, Ui19Shape shape)
{
    QStringList texts = shape == Ui19Shape::Annual
                            ? QStringList{QString::number(line.year), line.month, line.identity}
                            : QStringList{line.surname, line.initials, line.identity};
    if (shape != Ui19Shape::Landscape) {
        // One box holds the whole amount, so 12345.67 reads "12 345.67"; in landscape the same
        // amount is split into "12 345" and "67".
        texts << groupedRands(line.remuneration) + QStringLiteral(".") + centsOf(line.remuneration)
              << quantityText(line.hours) << dateText(line.engaged) << dateText(line.dismissed);
    } else {
        texts << groupedRands(line.remuneration) << centsOf(line.remuneration)
              << quantityText(line.hours) << dateBoxTexts(line.engaged)
              << dateBoxTexts(line.dismissed);
    }
    // The last entry belongs to column J and must be there to keep the count right.
    texts << line.terminationCode << line.contributor << QString();
    return texts;
}

// The height varies with the employer's details, so callers must go on from the returned top. From
// top 0 the notice starts at 15 mm, and the details at 31 mm in portrait or 27 mm in landscape.
double addUi19Heading(LayoutBlock &block, double top, const Ui19Form &form, Ui19Shape shape)
{
    const double width = pageWidth(shape);
    block.add(LayoutItem::textItem({0, top, width, 7},
                                   QStringLiteral("UNEMPLOYMENT INSURANCE ACT 63 OF 2001"), Title));
    if (shape == Ui19Shape::Landscape)
        block.add(
            LayoutItem::textItem({width - 40, top, 40, 7}, QStringLiteral("UI-19"), FormName));
    top += 8;
    block.add(LayoutItem::textItem(
        {0, top, width, 6},
        shape == Ui19Shape::Annual
            ? QStringLiteral("EMPLOYERS DECLARATION OF EMPLOYEE: ") + form.employee
            : QStringLiteral("EMPLOYERS DECLARATION OF EMPLOYEES FOR THE MONTH OF: ") +
                  form.heading.year + QStringLiteral(" ") + form.heading.month,
        Heading));
    top += 7;
    const double noticeHeight = shape != Ui19Shape::Landscape ? 14 : 10;
    block.add(LayoutItem::textItem({0, top, width, noticeHeight}, NoticeText, Notice));
    // Starts 1 mm above the notice and ends level with its bottom, leaving 2 mm before the
    // employer's details.
    block.add(LayoutItem::frameItem({0, top - 1, width, noticeHeight + 1}, 0.5));
    top += noticeHeight + 2;
    top = addEmployerDetails(block, top, form.employer, shape);
    block.add(LayoutItem::textItem({0, top, width, 5}, QStringLiteral("2. EMPLOYEE DETAILS"),
                                   SectionStyle));
    return top + 6;
}

// Landscape has a third row for the box heads, making 12 mm instead of 8. Columns without box
// heads keep the full height, so that all frames end on one line.
double addUi19ColumnHeads(LayoutBlock &block, double top, Ui19Shape shape)
{
    const double height = shape != Ui19Shape::Landscape ? 2 * HeadLineMm : 3 * HeadLineMm;
    double left = 0;
    for (const Ui19Column &column : ui19Columns(shape)) {
        const double width = column.widthMm();
        block.add(LayoutItem::frameItem({left, top, width, height}, 0.5));
        block.add(LayoutItem::textItem({left, top, width, HeadLineMm}, column.head, ColumnHead));
        block.add(LayoutItem::textItem({left, top + HeadLineMm, width, HeadLineMm}, column.subhead,
                                       ColumnHead));
        double boxLeft = left;
        // Runs over the heads, which may be fewer than the boxes but never more, since the index
        // is also used for the widths. Column D in landscape starts at 95 mm, so "R" covers 95 to
        // 117 and "C" 117 to 122.
        for (int box = 0; box < column.boxHeads.size(); ++box) {
            const BoxMm place{boxLeft, top + 2 * HeadLineMm, column.boxWidthsMm[box], HeadLineMm};
            block.add(LayoutItem::frameItem(place, 0.5));
            block.add(LayoutItem::textItem(place, column.boxHeads[box], ColumnHead));
            boxLeft += column.boxWidthsMm[box];
        }
        left += width;
    }
    return top + height;
}

// Walks columns and boxes in the same order as ui19LineTexts wrote the texts, with a single
// counter running across all columns.
double addUi19Line(LayoutBlock &block, double top, const Ui19Line &line, Ui19Shape shape)
{
    const QStringList texts = ui19LineTexts(line, shape);
    double left = 0;
    int text = 0;
    for (const Ui19Column &column : ui19Columns(shape)) {
        for (const double width : column.boxWidthsMm) {
            const BoxMm place{left, top, width, Ui19LineMm};
            block.add(LayoutItem::frameItem(place, 0.5));
            // The remuneration is recognised by its head's first letter, so renaming "D Monthly"
            // or starting another head with D changes the alignment. Both the rand and the cent
            // box count as amounts, which leaves only the date boxes to be centred.
            const bool amount = column.head.startsWith(QLatin1Char('D'));
            const bool boxed = column.boxWidthsMm.size() > 1 && !amount;
            block.add(LayoutItem::textItem(place, texts[text++],
                                           amount  ? Amount
                                           : boxed ? Centred
                                                   : Cell));
            left += width;
        }
    }
    return top + Ui19LineMm;
}

// Takes 3 + 5 + 9 + 15 = 32 mm in every shape, signed or not, because the condition affects just
// two items and no positions.
double addUi19Declaration(LayoutBlock &block, double top, const Ui19Form &form, Ui19Shape shape)
{
    const double width = pageWidth(shape);
    top += 3;
    block.add(LayoutItem::textItem(
        {0, top, width, 5},
        QStringLiteral("I, ") + form.declarant.name + QStringLiteral(", ID Nr") +
            form.declarant.id +
            QStringLiteral(", declare that the above information is true and correct."),
        Caption));
    top += 5;
    block.add(LayoutItem::textItem(
        {0, top, width, 5},
        QStringLiteral("I understand that it is an offence to make a false statement."), Caption));
    top += 9;
    const bool showSigned = shape == Ui19Shape::Landscape && form.signature.used;
    block.add(LayoutItem::textItem({0, top + 8, 42, 5}, QStringLiteral("EMPLOYER SIGNATURE"),
                                   SectionStyle));
    // The picture is 13 mm high and ends on the rule below it.
    block.add(LayoutItem::pictureItem({43, top, 50, 13}, form.signature.picture), showSigned);
    block.add(LayoutItem::ruleItem(43, top + 13, 55, 0.5));
    block.add(LayoutItem::textItem({110, top + 8, 15, 5}, QStringLiteral("DATE"), SectionStyle));
    // In Qt's date formats MM is the month and mm the minutes, so the case matters.
    block.add(LayoutItem::textItem({126, top + 8, 50, 5},
                                   form.printed.toString(QStringLiteral("yyyy/MM/dd, HH:mm:ss")),
                                   Caption),
              showSigned);
    block.add(LayoutItem::ruleItem(126, top + 13, 45, 0.5));
    return top + 15;
}

// Expects a block of Ui19LegendsMm: the boxes start 2 mm down and end at its 42 mm.
void addUi19Legends(LayoutBlock &block, Ui19Shape shape)
{
    const double width = pageWidth(shape);
    const double leftWidth = shape != Ui19Shape::Landscape ? 85 : 120;
    const double boxHeight = Ui19LegendsMm - 2;
    const BoxMm leftBox{0, 2, leftWidth, boxHeight};
    // The right box takes what is left after a 2 mm gap: 190 - 85 - 2 = 103 mm in portrait, 277 -
    // 120 - 2 = 155 mm in landscape.
    const BoxMm rightBox{leftWidth + 2, 2, width - leftWidth - 2, boxHeight};
    for (const BoxMm &box : {leftBox, rightBox}) {
        block.add(LayoutItem::frameItem(box, 0.75));
        block.add(LayoutItem::textItem({box.left, 2, box.width, 4}, LegendTitleText, LegendTitle));
    }
    addLegendLines(block, leftBox.left, leftWidth / 2, TerminationCodesLeft);
    // The left box is shared by two lists; this one starts at its middle, 42.5 mm in portrait.
    addLegendLines(block, leftWidth / 2, leftWidth / 2, TerminationCodesRight);
    addLegendLines(block, rightBox.left, rightBox.width, NonContributionCodes);
}

} // namespace velder
