// The speed entries' tab table.
#include "capture/speedentry/speed_entry_tabs.h"

#include "capture/registerweeks/register_totals.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

using Shown = GridColumn::Shown;

SpeedColumn column(const QString &field, const QString &title = {}, Shown shown = Shown::Text,
                   int width = 60, bool readOnly = false, const QString &titleFrom = {})
{
    return {GridColumn{field, title.isEmpty() ? field : title, shown, width, readOnly}, titleFrom};
}

QList<SpeedColumn> identity(bool withSequence = false)
{
    QList<SpeedColumn> columns{column(QStringLiteral("Nommer"), {}, Shown::Text, 55, true)};
    if (withSequence)
        columns.append(column(QStringLiteral("Volgnr"), {}, Shown::Text, 50, true));
    columns.append(column(QStringLiteral("Naam"), {}, Shown::Text, 150, true));
    return columns;
}

QList<SpeedColumn> weeks(int first, int last)
{
    QList<SpeedColumn> columns = identity();
    for (int week = first; week <= last; ++week) {
        for (int day = 0; day < 7; ++day)
            columns.append(column(registerCell(week, day), {}, Shown::Text, 40));
        for (const QString &figure : weekFigureFields(week))
            columns.append(column(figure, {}, Shown::Text, 50));
    }
    return columns;
}

QString deductionTitleField(int line)
{
    return line == 8 ? QStringLiteral("Abeskr8") : QStringLiteral("ABeskr%1").arg(line);
}

// Ten line columns `prefix`1..10, titled by `Beskr`k (or the deduction descriptions).
QList<SpeedColumn> lines(const QString &prefix, Shown shown, bool deductions = false)
{
    QList<SpeedColumn> columns;
    for (int line = 1; line <= 10; ++line) {
        const QString field = prefix + QString::number(line);
        columns.append(
            column(field, {}, shown, 70, false,
                   deductions ? deductionTitleField(line) : QStringLiteral("Beskr%1").arg(line)));
    }
    return columns;
}

SpeedGrid paySheetGrid(const char *name, QList<SpeedColumn> columns)
{
    return {QString::fromLatin1(name), SpeedGridRows::PaySheet, std::move(columns)};
}

QList<SpeedTab> buildTabs()
{
    QList<SpeedTab> tabs;
    tabs.append({QStringLiteral("Register week 1 en 2"),
                 QStringLiteral("Register week 1 and 2"),
                 {paySheetGrid("weeks1And2Grid", weeks(1, 2))}});
    tabs.append({QStringLiteral("Register week 3 en 4"),
                 QStringLiteral("Register week 3 and 4"),
                 {paySheetGrid("weeks3And4Grid", weeks(3, 4))}});
    tabs.append({QStringLiteral("Register week 5 en opstelling"),
                 QStringLiteral("Register week 5 and setup"),
                 {paySheetGrid("week5Grid", weeks(5, 5)),
                  {QStringLiteral("daySetupGrid"),
                   SpeedGridRows::DayTable,
                   {column(QStringLiteral("Day"), {}, Shown::Text, 45, true),
                    column(QStringLiteral("Date"), {}, Shown::Date, 80, true),
                    column(QStringLiteral("Holiday"), {}, Shown::Text, 55, true),
                    column(QStringLiteral("Nhrs"), {}, Shown::Text, 50)}}}});
    tabs.append({QStringLiteral("Register week 6 en 7"),
                 QStringLiteral("Register week 6 en 7"),
                 {paySheetGrid("weeks6And7Grid", weeks(6, 7))}});
    tabs.append({QStringLiteral("Register week 8"),
                 QStringLiteral("Register week 8"),
                 {paySheetGrid("week8Grid", weeks(8, 8))}});
    tabs.append({QStringLiteral("Stukwerk Ure"),
                 QStringLiteral("Stukwerk Ure"),
                 {{QStringLiteral("pieceworkHoursGrid"),
                   SpeedGridRows::EmployeeMaster,
                   {column(QStringLiteral("Nommer"), {}, Shown::Text, 55, true),
                    column(QStringLiteral("Van & voorletters"), QStringLiteral("Naam"), Shown::Text,
                           150, true),
                    column(QStringLiteral("Verlofbegin"), QStringLiteral("PieceWHrs"), Shown::Text,
                           80)}}}});
    tabs.append({QStringLiteral("Hoeveelhede"),
                 QStringLiteral("Quantities"),
                 {paySheetGrid("quantitiesGrid",
                               identity() + lines(QStringLiteral("Hoev"), Shown::Text) +
                                   QList<SpeedColumn>{
                                       column(QStringLiteral("UreGewerk"),
                                              QStringLiteral("ETI Hrs"), Shown::Quantity),
                                       column(QStringLiteral("TotUreGewerk"),
                                              QStringLiteral("LeaveHrs"), Shown::Quantity),
                                       column(QStringLiteral("UreOpgehoop"),
                                              QStringLiteral("Hrs accum."), Shown::Quantity)})}});
    tabs.append({QStringLiteral("Tariewe"),
                 QStringLiteral("Tariffs"),
                 {paySheetGrid("tariffsGrid",
                               identity(true) + lines(QStringLiteral("Tarief"), Shown::Amount) +
                                   QList<SpeedColumn>{column(QStringLiteral("Betaal"))})}});
    tabs.append(
        {QStringLiteral("Verdienste"),
         QStringLiteral("Earnings"),
         {paySheetGrid(
             "earningsGrid",
             identity() + lines(QStringLiteral("Bedr"), Shown::Amount) +
                 QList<SpeedColumn>{
                     column(QStringLiteral("TotVerd"), QStringLiteral("Gross"), Shown::Amount, 80),
                     column(QStringLiteral("Kontver"), QStringLiteral("Cash portion"),
                            Shown::Amount, 80)})}});
    tabs.append({QStringLiteral("Aftrekkings"),
                 QStringLiteral("Deductions"),
                 {paySheetGrid("deductionsGrid",
                               identity() + lines(QStringLiteral("Bedrag"), Shown::Amount, true) +
                                   QList<SpeedColumn>{column(QStringLiteral("TotAft"),
                                                             QStringLiteral("Total deduct."),
                                                             Shown::Amount, 80)})}});
    QList<SpeedColumn> summary = identity(true);
    summary += {column(QStringLiteral("Tarief1"), QStringLiteral("Tariff"), Shown::Amount, 70),
                column(QStringLiteral("Hoev1"), QStringLiteral("Qty"))};
    for (int line = 1; line <= 3; ++line)
        summary.append(column(QStringLiteral("Bedr%1").arg(line), {}, Shown::Amount, 70, false,
                              QStringLiteral("Beskr%1").arg(line)));
    for (int line = 3; line <= 5; ++line)
        summary.append(column(QStringLiteral("Bedrag%1").arg(line), {}, Shown::Amount, 70, false,
                              deductionTitleField(line)));
    summary += {column(QStringLiteral("TotVerd"), QStringLiteral("Gross"), Shown::Amount, 80),
                column(QStringLiteral("TotAft"), QStringLiteral("Deductions"), Shown::Amount, 80),
                column(QStringLiteral("NKleing"), QStringLiteral("Nett"), Shown::Amount, 80)};
    tabs.append({QStringLiteral("Opsomming"),
                 QStringLiteral("Summary"),
                 {paySheetGrid("summaryGrid", summary)}});
    tabs.append(
        {QStringLiteral("Verlof"),
         QStringLiteral("Leave"),
         {paySheetGrid(
             "leaveGrid",
             {column(QStringLiteral("Nommer"), QStringLiteral("Number"), Shown::Text, 55, true),
              column(QStringLiteral("Naam"), QStringLiteral("Name"), Shown::Text, 150, true),
              column(QStringLiteral("Afwesig"), QStringLiteral("AWOL")),
              column(QStringLiteral("BV"), QStringLiteral("PL")),
              column(QStringLiteral("OV"), QStringLiteral("UL")),
              column(QStringLiteral("SV"), QStringLiteral("SL")),
              column(QStringLiteral("MV"), QStringLiteral("CL")),
              column(QStringLiteral("Opmerking"), QStringLiteral("Remarks"), Shown::Text, 150),
              column(QStringLiteral("Verlofink"), QStringLiteral("Inc")),
              column(QStringLiteral("Verlofbal"), QStringLiteral("Balance"), Shown::Text, 60,
                     true)})}});
    tabs.append({QStringLiteral("Multi-ontslag"),
                 QStringLiteral("Pay groups and multi dismissal"),
                 {paySheetGrid("dismissalGrid",
                               {column(QStringLiteral("Nommer"), {}, Shown::Text, 55, true),
                                column(QStringLiteral("Volgnr"), {}, Shown::Text, 50, true),
                                column(QStringLiteral("Naam"), {}, Shown::Text, 150, true),
                                column(QStringLiteral("Werkspan"), {}, Shown::Text, 90, true),
                                column(QStringLiteral("Posnaam"), {}, Shown::Text, 90),
                                column(QStringLiteral("BetaalGrp"), QStringLiteral("ONTSLAG"))})}});
    return tabs;
}

} // namespace

const QList<SpeedTab> &speedEntryTabs()
{
    static const QList<SpeedTab> tabs = buildTabs();
    return tabs;
}

int firstSpeedEntryTab(int speedEntryPage)
{
    if (speedEntryPage == 1)
        return DeductionsTab;
    if (speedEntryPage == 2)
        return LeaveTab;
    return MultiDismissalTab;
}

QList<GridColumn> titledColumns(const SpeedGrid &grid, Table &paySheet)
{
    const bool rowShown = paySheet.isActive() && !paySheet.isEmpty();
    QList<GridColumn> columns;
    for (const SpeedColumn &each : grid.columns) {
        GridColumn column = each.column;
        if (rowShown && !each.titleFrom.isEmpty()) {
            const QString description = paySheet.field(each.titleFrom).asString().trimmed();
            if (!description.isEmpty())
                column.title = description;
        }
        columns.append(column);
    }
    return columns;
}

} // namespace velder
