// The printed registers' layouts.
#include "attendance/reports/printed_register_layouts.h"

namespace velder {

namespace {

const QString PrintedAt = QStringLiteral("Printed : %1, %2");
const QString HeadingPage = QStringLiteral("Page : %1");

QList<ReportColumn> blankColumns(const QStringList &captions, double widthMm)
{
    QList<ReportColumn> columns;
    for (const QString &caption : captions)
        columns.append({caption, widthMm, Qt::AlignHCenter});
    return columns;
}

// The lines under the title: the company (with the page number where the
// register heads every page with it), the times, the workgroup; a line with
// nothing to show is left out.
QList<TitleLine> headingLines(const RegisterTexts &texts, bool withPage, bool withTimes)
{
    const QList<TitleLine> lines{{texts.company, withPage ? HeadingPage : QString(), withPage},
                                 withTimes ? TitleLine{texts.timeWorked, texts.timeOff}
                                           : TitleLine{},
                                 {texts.Werkspan, {}}};
    QList<TitleLine> shown;
    for (const TitleLine &line : lines)
        if (!line.left.isEmpty() || !line.right.isEmpty())
            shown.append(line);
    return shown;
}

// A register on A4 with its title, dates line and heading on every page,
// boxed captions and rows, and the printing time at its foot.
Report registerReport(const QString &title, const RegisterTexts &texts, double rowHeightMm,
                      const QList<TitleLine> &heading)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = title;
    definition.subtitle = texts.Date;
    definition.titleLines = heading;
    definition.lineHeightMm = rowHeightMm;
    definition.printedFooter = PrintedAt;
    definition.pageFooter.clear();
    definition.titleOnEveryPage = true;
    definition.boxedRows = true;
    definition.boxedCaptions = true;
    return report;
}

// Number, name, `blanks` empty cells and, with `rowNumber`, the row's number.
QList<QStringList> registerRows(const QList<RegisterLine> &lines, int blanks, bool rowNumber)
{
    QList<QStringList> rows;
    for (const RegisterLine &line : lines) {
        QStringList row{line.number, line.name};
        for (int blank = 0; blank < blanks; ++blank)
            row.append(QString());
        if (rowNumber)
            row.append(QString::number(rows.size() + 1));
        rows.append(row);
    }
    return rows;
}

Report weekly(const RegisterTexts &texts, const QList<RegisterLine> &lines, bool landscape)
{
    Report report = registerReport(RegisterTitle, texts, 9, headingLines(texts, false, true));
    ReportDefinition &definition = report.definition;
    definition.landscape = landscape;
    definition.titleOnEveryPage = false;
    definition.captionsUnderTitleOnly = true;
    definition.pageFooter = QStringLiteral("Page nr : %1");
    const double day = landscape ? 18 : 11;
    definition.columns = {{QStringLiteral("Nr"), landscape ? 10.0 : 8.0},
                          {QStringLiteral("Name"), landscape ? 55.0 : 38.0}};
    definition.columns += blankColumns(texts.dayCaptions, day);
    definition.columns += {{QStringLiteral("Comment"), landscape ? 30.0 : 22.0},
                           {QStringLiteral("Signature"), landscape ? 32.0 : 22.0},
                           {QStringLiteral("Insp"), landscape ? 12.0 : 11.0},
                           {QStringLiteral("FolNr"), 12, Qt::AlignRight}};
    report.rows = registerRows(lines, int(texts.dayCaptions.size()) + 3, true);
    return report;
}

QStringList countLines(const QList<RegisterLine> &lines)
{
    return {RegisterKey, PeopleCount.arg(lines.size())};
}

Report twoWeekly(const RegisterTexts &texts, const QList<RegisterLine> &lines)
{
    Report report = registerReport(RegisterTitle, texts, 9, headingLines(texts, true, true));
    ReportDefinition &definition = report.definition;
    definition.columns = {{QStringLiteral("Nr"), 8},
                          {QStringLiteral("FolNr"), 12, Qt::AlignRight},
                          {QStringLiteral("Name"), 35}};
    definition.columns +=
        blankColumns(texts.dayCaptions + texts.dayCaptions + QStringList{QString()}, 9);
    // Five empty boxes over the fifteen day columns.
    QList<ColumnGroup> boxes;
    for (int first = 3; first < definition.columns.size(); first += 3)
        boxes.append({QString(), first, 3});
    definition.groupedHeadings = {boxes};
    definition.textBelow = countLines(lines);
    for (const RegisterLine &line : lines)
        report.rows.append({line.number, QString::number(report.rows.size() + 1), line.name});
    return report;
}

Report monthly(const RegisterTexts &texts, const QList<RegisterLine> &lines)
{
    Report report = registerReport(RegisterTitle, texts, 8, headingLines(texts, true, true));
    ReportDefinition &definition = report.definition;
    definition.landscape = true;
    definition.marginMm = 5;
    definition.columns = {{QStringLiteral("Nr"), 8}, {QStringLiteral("Name"), 45}};
    definition.columns += blankColumns(texts.monthDays, 7);
    definition.columns += {{QStringLiteral("VolNr"), 17, Qt::AlignRight}};
    QStringList dayNumbers{QString(), QString()};
    for (int day = 1; day <= texts.monthDays.size(); ++day)
        dayNumbers.append(QString::number(day));
    definition.headingLines = {dayNumbers};
    report.rows = registerRows(lines, int(texts.monthDays.size()), true);
    return report;
}

Report nameList(const RegisterTexts &texts, const QList<RegisterLine> &lines)
{
    Report report = registerReport(NameListTitle, texts, 7, headingLines(texts, false, false));
    ReportDefinition &definition = report.definition;
    definition.boxedRows = false;
    definition.boxedCaptions = false;
    definition.ruleBelowEachLine = true;
    definition.pageFooter = HeadingPage;
    definition.footerCentre = PeopleCount.arg(lines.size());
    definition.columns = {{QStringLiteral("Nr"), 15},
                          {QStringLiteral("Name"), 120},
                          {QStringLiteral("FolNr"), 25, Qt::AlignRight}};
    report.rows = registerRows(lines, 0, true);
    return report;
}

Report withComments(const RegisterTexts &texts, const QList<RegisterLine> &lines)
{
    Report report = registerReport(RegisterTitle, texts, 5, headingLines(texts, true, true));
    ReportDefinition &definition = report.definition;
    definition.landscape = true;
    definition.columns = {{QStringLiteral("Nr"), 8}, {QStringLiteral("Name"), 44}};
    definition.columns += blankColumns(texts.commentCaptions, 15);
    definition.textBelow = countLines(lines);
    report.rows = registerRows(lines, 0, false);
    return report;
}

} // namespace

Report printedRegister(const RegisterChoice &choice, const RegisterTexts &texts,
                       const QList<RegisterLine> &lines)
{
    switch (choice.family) {
    case RegisterFamily::Weekly:
        return weekly(texts, lines, choice.landscape);
    case RegisterFamily::TwoWeekly:
        return twoWeekly(texts, lines);
    case RegisterFamily::Monthly:
        return monthly(texts, lines);
    case RegisterFamily::NameList:
        return nameList(texts, lines);
    case RegisterFamily::WithComments:
        break;
    }
    return withComments(texts, lines);
}

} // namespace velder
