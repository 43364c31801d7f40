// The earlier-period layouts as data: the cells of each layout (a label and
// where its value comes from) and the columns of its line table, drawn by one
// builder.  Positions in millimetres from the top of the block, 190 mm wide.
#include "payslips/print/oldpayslips/previous_payslip_layouts.h"

#include "payslips/print/layouts/payslip_blocks.h"
#include "payslips/print/payslip_sources.h"

namespace velder {

namespace {

constexpr double Line = 5;
constexpr double PreviousTableLine = 4.5;

enum class From { Label, Sheet, Employee, Company, PrintDate, PrintTime, AverageTariff };

struct Cell {
    double left;
    double top;
    double width;
    const char *label; // printed before the value
    From from;
    const char *field;
    TextStyle style;
};

const TextStyle PreviousPlain{9};
const TextStyle Bold{9, true};
const TextStyle Big{12, true};
const TextStyle Title{16, true};

QString cellText(const Cell &cell, const PayslipSources &sources, const PrevPayslipRules &rules)
{
    const QString field = QString::fromLatin1(cell.field);
    QString value;
    switch (cell.from) {
    case From::Label:
        break;
    case From::Sheet:
        value = sources.sheet(field);
        break;
    case From::Employee:
        value = sources.employee(field);
        break;
    case From::Company:
        value = sources.company(field);
        break;
    case From::PrintDate:
        value = printedDate(rules.printedAt.date());
        break;
    case From::PrintTime:
        value = printedDate(rules.printedAt.date()) + u' ' +
                rules.printedAt.time().toString(QStringLiteral("HH:mm:ss"));
        break;
    case From::AverageTariff:
        value = moneyText(Money::fromDouble(sources.sheetFloat(field)));
        break;
    }
    const QString label = QString::fromLatin1(cell.label);
    if (label.isEmpty() || value.isEmpty())
        return label + value;
    return label + u' ' + value;
}

template <std::size_t N>
void addCells(LayoutBlock &block, const Cell (&cells)[N], const PayslipSources &sources,
              const PrevPayslipRules &rules)
{
    for (const Cell &cell : cells)
        block.add(LayoutItem::textItem({cell.left, cell.top, cell.width, Line},
                                       cellText(cell, sources, rules), cell.style));
}

// A column of the line table: "%1" in the field is the line number; an empty
// field is the marker, "Bal" the balance of the deduction line.
struct PreviousColumn {
    double left;
    double width;
    const char *caption;
    const char *field;
};

template <std::size_t N>
void addLineTable(LayoutBlock &block, const PreviousColumn (&columns)[N], double top,
                  const PayslipSources &sources, const PrevPayslipRules &rules)
{
    const TextStyle value{9, false, false, Qt::AlignHCenter};
    for (const PreviousColumn &column : columns)
        block.add(LayoutItem::textItem({column.left, top, column.width, Line},
                                       QString::fromLatin1(column.caption), Bold));
    for (int k = 1; k <= 10; ++k) {
        const double lineTop = top + Line + (k - 1) * PreviousTableLine;
        for (const PreviousColumn &column : columns) {
            const QString field = QString::fromLatin1(column.field);
            const QString text = field.isEmpty()   ? rules.markers[k - 1]
                                 : field == u"Bal" ? deductionBalanceText(sources, k)
                                                   : sources.sheet(field.arg(k));
            block.add(LayoutItem::textItem({column.left, lineTop, column.width, PreviousTableLine},
                                           text, value));
        }
    }
}

// FR_PrevPayslip: the full page.
const Cell FullPageCells[] = {
    {0, 0, 34, "PAYSHEET", From::Label, "", {12, true, true, Qt::AlignHCenter}},
    {36, 0, 117, "", From::Sheet, "Naam", Big},
    {155, 0, 14, "", From::Sheet, "Alfanommer", Bold},
    {172, 0, 18, "", From::Sheet, "Nommer", Bold},
    {0, 8, 100, "", From::Company, "FirmaNaam", Big},
    {0, 14, 100, "", From::Company, "MaatskappyNo", PreviousPlain},
    {0, 19, 100, "", From::Company, "Adreslyn1", PreviousPlain},
    {0, 24, 100, "", From::Company, "Adreslyn2", PreviousPlain},
    {0, 29, 100, "", From::Company, "Adreslyn3", PreviousPlain},
    {0, 34, 100, "", From::Company, "Adreslyn4", PreviousPlain},
    {0, 39, 100, " Personnel Manager:", From::Company, "Vraesteller", PreviousPlain},
    {103, 8, 87, "", From::Sheet, "Werkspan", Bold},
    {103, 14, 87, "Postcode:", From::Company, "Poskode", PreviousPlain},
    {103, 19, 87, "Tel:", From::Company, "Telefoon", PreviousPlain},
    {103, 24, 87, " UIF Number:", From::Company, "WVFNommer", PreviousPlain},
    {50, 49, 90, "AFFIX HERE", From::Label, "", {16, true, false, Qt::AlignHCenter}},
    {0, 60, 63, "Job title:", From::Employee, "Posbenaming", PreviousPlain},
    {63, 60, 63, "Tax no:", From::Employee, "Belasting nr", PreviousPlain},
    {126, 60, 64, "PAYMENT METHOD", From::Label, "", Bold},
    {0, 65, 63, "Pay Period from:", From::Company, "BPerDatum", PreviousPlain},
    {126, 65, 64, "", From::Sheet, "Betaalmetode", PreviousPlain},
    {0, 70, 63, "to:", From::Company, "EPerDatum", PreviousPlain},
    {63, 70, 63, "Available leave:", From::Sheet, "Verlofbal", PreviousPlain},
    {126, 70, 64, "", From::Employee, "Taknommer", PreviousPlain},
    {0, 75, 63, "Hours Worked:", From::Sheet, "UreGewerk", PreviousPlain},
    {63, 75, 63, "Employment Date:", From::Employee, "Datum indiens", PreviousPlain},
    {126, 75, 64, "", From::Employee, "Bankrekeningnr", PreviousPlain},
    {0, 143, 100, "TAXABLE AMOUNT", From::Sheet, "BelasbareBedr", Big},
    {100, 143, 90, "TOTAL PACKAGE", From::Sheet, "Totverd", Big},
    {0, 150, 190, "AMOUNT PAYABLE BEFORE DEDUCTIONS", From::Sheet, "Kontver", Bold},
    {0, 224, 150, "TOTAL DEDUCTIONS", From::Sheet, "Totaft", Bold},
    {0, 234, 150, "NET CACULATED", From::Sheet, "Netto", Bold},
    {0, 240, 150, "NET PAYABLE", From::Sheet, "Nkleing", Bold},
    {0, 246, 190, "", From::Sheet, "Koevert_boodskap", PreviousPlain},
    {0,
     251,
     190,
     "ACKNOWLEDGEMENT OF RECEIPT",
     From::Label,
     "",
     {10, true, false, Qt::AlignHCenter}},
    {5, 256, 20, "", From::Sheet, "Nommer", PreviousPlain},
    {25, 256, 100, "", From::Sheet, "Naam", PreviousPlain},
    {146, 256, 28, "", From::Sheet, "Nkleing", PreviousPlain},
    {5, 263, 80, "Date: ", From::PrintDate, "", PreviousPlain},
    {100, 263, 80, "SIGNATURE", From::Label, "", PreviousPlain},
    {5, 268, 120, "APPROVAL: IMMEDIATE HEAD", From::Label, "", PreviousPlain},
};

const PreviousColumn FullPageEarnings[] = {{0, 70, "EARNINGS", "Beskr%1"},
                                           {87, 27, "AMOUNT", "Hoev%1"},
                                           {116, 28, "TARIFF", "Tarief%1"},
                                           {146, 28, "SUB-TOT", "Bedr%1"},
                                           {177, 11, "C", ""}};
const PreviousColumn FullPageDeductions[] = {{0, 100, "DEDUCTIONS", "ABeskr%1"},
                                             {101, 42, "AMOUNT", "Bedrag%1"},
                                             {146, 42, "BALANCE", "Bal"}};

void addPrevFullPage(LayoutBlock &block, const PayslipSources &sources,
                     const PrevPayslipRules &rules)
{
    addCells(block, FullPageCells, sources, rules);
    block.add(LayoutItem::frameItem({50, 44, 90, 16}));
    const IdentityLine identity =
        identityLine(sources, {QStringLiteral("ID Number:"), QStringLiteral("Pass Number:"),
                               QStringLiteral("Alt Number:")});
    block.add(LayoutItem::textItem({63, 65, 63, Line}, identity.label + u' ' + identity.value,
                                   PreviousPlain));
    addLineTable(block, FullPageEarnings, 83, sources, rules);
    addLineTable(block, FullPageDeductions, 161, sources, rules);
    block.add(LayoutItem::ruleItem(125, 267, 60));
}

// The heading of the half-page kinds: "PAYSHEET", the company, the employee.
const Cell HalfPageHeading[] = {
    {0, 0, 39, "PAYSHEET", From::Label, "", Title},
    {39, 0, 151, "", From::Company, "FirmaNaam", {16, true, false, Qt::AlignHCenter}},
    {0, 8, 19, "", From::Sheet, "Nommer", Big},
    {19, 8, 100, "", From::Sheet, "Naam", Big},
    {120, 8, 70, "", From::Employee, "Posbenaming", {12, true, false, Qt::AlignRight}},
};

// FR_PrevPayslip1, 2 and 4.
const PreviousColumn HalfPageColumns[] = {{0, 42, "EARNINGS", "Beskr%1"},
                                          {42, 20, "AMOUNT", "Tarief%1"},
                                          {62, 20, "QUANTITY", "Hoev%1"},
                                          {82, 20, "SUB-TOT", "Bedr%1"},
                                          {102, 6, "C", ""},
                                          {108, 41, "DEDUCTIONS", "ABeskr%1"},
                                          {149, 20, "AMOUNT", "Bedrag%1"},
                                          {169, 21, "BALANCE", "Bal"}};
const Cell HalfPageSummary[] = {
    {0, 73, 63, "Hours Worked:", From::Sheet, "UreGewerk", Bold},
    {63, 73, 63, "GROSS INCOME", From::Sheet, "Totverd", Bold},
    {127, 73, 63, "TOTAL DEDUCTIONS", From::Sheet, "Totaft", Bold},
    {0, 79, 63, "Available leave:", From::Sheet, "Verlofbal", Bold},
    {63, 79, 63, "CASH EARNINGS", From::Sheet, "Kontver", Bold},
    {127, 79, 63, "CALCULATE NET", From::Sheet, "Netto", Bold},
    {127, 85, 63, "NET ROUNDED", From::Sheet, "Nkleing", Bold},
    {0, 91, 120, "", From::Sheet, "Koevert_boodskap", Bold},
    {120, 91, 70, "", From::PrintTime, "", {9, true, false, Qt::AlignRight}},
};

// FR_PrevPayslip3.
const PreviousColumn TwoPerPageColumns[] = {{0, 42, "EARNINGS", "Beskr%1"},
                                            {42, 20, "AMOUNT", "Hoev%1"},
                                            {62, 20, "RATE", "Tarief%1"},
                                            {82, 20, "SUB-TOT", "Bedr%1"},
                                            {102, 6, "N", ""},
                                            {108, 52, "DEDUCTIONS", "ABeskr%1"},
                                            {160, 30, "AMOUNT", "Bedrag%1"}};
const Cell TwoPerPageSummary[] = {
    {0, 73, 63, "Available leave:", From::Sheet, "Verlofbal", Bold},
    {63, 73, 63, "GROSS INCOME", From::Sheet, "Totverd", Bold},
    {127, 73, 63, "TOTAL DEDUCTIONS", From::Sheet, "Totaft", Bold},
    {0, 79, 63, "Hours Worked:", From::Sheet, "UreGewerk", Bold},
    {127, 79, 63, "CALCULATE NET", From::Sheet, "Netto", Bold},
    {0, 85, 63, "Avg Total", From::AverageTariff, "FinalTariff", Bold},
    {127, 85, 63, "NET ROUNDED", From::Sheet, "Nkleing", Bold},
    {0, 91, 120, "CASH EARNINGS", From::Sheet, "Kontver", Bold},
    {120, 91, 70, "", From::PrintTime, "", {9, true, false, Qt::AlignRight}},
};

template <std::size_t C, std::size_t S>
void addHalfPageKind(LayoutBlock &block, const PreviousColumn (&columns)[C],
                     const Cell (&summary)[S], const PayslipSources &sources,
                     const PrevPayslipRules &rules)
{
    addCells(block, HalfPageHeading, sources, rules);
    addPeriodLine(block, sources, 15, identityLine(sources, HalfPageIdentity));
    addLineTable(block, columns, 21, sources, rules);
    addCells(block, summary, sources, rules);
    addCompanyLines(block, sources, 97);
}

struct Shape {
    PrevPayslipLayout layout;
    const char *title;
    PageFormat page;
    double blockHeightMm;
};

const Shape PreviousShapes[] = {
    {PrevPayslipLayout::FR_PrevPayslip, "A4 Betaalstaat", A4Portrait, 273},
    {PrevPayslipLayout::FR_PrevPayslip1, "A4 Loonstaat", A4Portrait, 272},
    {PrevPayslipLayout::FR_PrevPayslip2, "A4 Loonkoevert", A4Portrait, 272},
    {PrevPayslipLayout::FR_PrevPayslip3, "2Koeverte op A4", A4Portrait, 135},
    {PrevPayslipLayout::FR_PrevPayslip4, "A5 Loonkoevert", A5Landscape, 123},
};

} // namespace

PositionedLayout emptyPrevPayslipLayout(PrevPayslipLayout layout)
{
    for (const Shape &shape : PreviousShapes)
        if (shape.layout == layout)
            return {QString::fromLatin1(shape.title), shape.page, 10, shape.blockHeightMm, {}};
    return {};
}

void addPrevPayslipBlock(PositionedLayout &layout, PrevPayslipLayout kind,
                         const PayslipSources &sources, const PrevPayslipRules &rules)
{
    LayoutBlock &block = layout.addBlock();
    switch (kind) {
    case PrevPayslipLayout::FR_PrevPayslip:
        addPrevFullPage(block, sources, rules);
        break;
    case PrevPayslipLayout::FR_PrevPayslip3:
        addHalfPageKind(block, TwoPerPageColumns, TwoPerPageSummary, sources, rules);
        break;
    case PrevPayslipLayout::FR_PrevPayslip1:
    case PrevPayslipLayout::FR_PrevPayslip2:
    case PrevPayslipLayout::FR_PrevPayslip4:
        addHalfPageKind(block, HalfPageColumns, HalfPageSummary, sources, rules);
        break;
    }
}

} // namespace velder
