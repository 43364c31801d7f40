// Layout 2, the half-page payslip (`FR_DoublePaysheet`, `FR_A5Payslip`), whose
// lines down to the message also head layout 4; bold throughout, positions in
// millimetres from the top of the block, 190 mm wide.
#include "payslips/print/layouts/payslip_blocks.h"

#include "payslips/print/payslip_sources.h"

namespace velder {

namespace {

constexpr double HalfLine = 6;
constexpr double TableLine = 4.5;

const TextStyle HalfBold{9, true};
const TextStyle Value{9, true, false, Qt::AlignHCenter};
const TextStyle Large{12, true};

void halfText(LayoutBlock &block, double left, double top, double width, const QString &value,
              const TextStyle &style = HalfBold, bool visible = true)
{
    block.add(LayoutItem::textItem({left, top, width, HalfLine}, value, style), visible);
}

QString labelled(const char *label, const QString &value)
{
    return QString::fromLatin1(label) + QLatin1Char(' ') + value;
}

void addHeading(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules,
                bool pieceworkKind)
{
    halfText(block, 0, 0, 39, QStringLiteral("PAYSHEET"), {16, true});
    halfText(block, 39, 0, 151, sources.company(QStringLiteral("FirmaNaam")),
             {16, true, false, Qt::AlignHCenter});
    halfText(block, 0, 8, 19, sources.sheet(QStringLiteral("Nommer")), Large);
    halfText(block, 19, 8, 81, sources.sheet(QStringLiteral("Naam")), Large);
    halfText(block, 100, 8, 27, sources.sheet(QStringLiteral("NKleing")),
             {10, true, false, Qt::AlignHCenter}, !rules.options.deleteNetOnTop);
    halfText(block, 127, 8, 63, sources.employee(QStringLiteral("Posbenaming")),
             {12, true, false, Qt::AlignRight});
    addPeriodLine(block, sources, 15,
                  pieceworkKind ? idNumberLine(sources) : identityLine(sources, HalfPageIdentity));
}

struct HalfColumn {
    double left;
    double width;
    const char *caption;
};

const HalfColumn HalfColumns[] = {{0, 42, "EARNINGS"}, {42, 20, "AMOUNT"},  {62, 20, "QUANTITY"},
                                  {82, 20, "SUB-TOT"}, {102, 6, "N"},       {108, 41, "DEDUCTIONS"},
                                  {149, 20, "AMOUNT"}, {169, 21, "BALANCE"}};
constexpr int BalanceColumn = 7;

void addHalfPageLineRows(LayoutBlock &block, const PayslipSources &sources,
                         const PayslipRules &rules)
{
    for (int column = 0; column < 8; ++column)
        halfText(block, HalfColumns[column].left, 21, HalfColumns[column].width,
                 QString::fromLatin1(HalfColumns[column].caption), HalfBold,
                 column != BalanceColumn || printsAnyBalance(rules.balances));
    const TextStyle regular{9, false, false, Qt::AlignHCenter};
    for (int k = 1; k <= 10; ++k) {
        const double top = 27 + (k - 1) * TableLine;
        const QString values[] = {sources.sheet(QStringLiteral("Beskr%1").arg(k)),
                                  sources.sheet(QStringLiteral("Tarief%1").arg(k)),
                                  sources.sheet(QStringLiteral("Hoev%1").arg(k)),
                                  sources.sheet(QStringLiteral("Bedr%1").arg(k)),
                                  rules.markers[k - 1],
                                  sources.sheet(QStringLiteral("ABeskr%1").arg(k)),
                                  sources.sheet(QStringLiteral("Bedrag%1").arg(k)),
                                  deductionBalanceText(sources, k)};
        for (int column = 0; column < 8; ++column)
            block.add(LayoutItem::textItem(
                          {HalfColumns[column].left, top, HalfColumns[column].width, TableLine},
                          values[column], regular),
                      column != BalanceColumn || rules.balances[k - 1]);
    }
}

void addTotals(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules,
               bool pieceworkKind)
{
    halfText(block, 0, 73, 63,
             labelled("Available leave:", sources.sheet(QStringLiteral("Verlofbal"))), HalfBold,
             !rules.options.hideAvailableLeave);
    halfText(block, 63, 73, 63,
             labelled("GROSS INCOME :", sources.sheet(QStringLiteral("TotVerd"))));
    halfText(block, 127, 73, 63,
             labelled("TOTAL DEDUCTIONS :", sources.sheet(QStringLiteral("TotAft"))));
    halfText(block, 0, 79, 63,
             labelled("Employment Date:", sources.employee(QStringLiteral("Datum indiens"))),
             HalfBold, !pieceworkKind && !rules.options.hideEmploymentDate);
    halfText(block, 63, 79, 63,
             labelled("Hours Worked :", sources.sheet(QStringLiteral("UreGewerk"))));
    halfText(block, 127, 79, 63, labelled("NET :", sources.sheet(QStringLiteral("Netto"))));
    halfText(block, 0, 85, 63,
             labelled("Avg Tariff :", moneyText(Money::fromDouble(
                                          sources.sheetFloat(QStringLiteral("FinalTariff"))))));
    halfText(block, 127, 85, 63,
             labelled("NET ROUNDED :", sources.sheet(QStringLiteral("NKleing"))));
    halfText(block, 0, 91, 90, sources.sheet(QStringLiteral("Koevert_boodskap")));
    halfText(block, 90, 91, 50,
             labelled("CASH EARNINGS :", sources.sheet(QStringLiteral("Kontver"))));
    halfText(block, 140, 91, 25, sources.sheet(QStringLiteral("Werkspan")));
    halfText(block, 165, 91, 25, printedDate(rules.printDate), {9, true, false, Qt::AlignRight});
}

} // namespace

double addHalfPageLines(LayoutBlock &block, const PayslipSources &sources,
                        const PayslipRules &rules, bool pieceworkKind)
{
    addHeading(block, sources, rules, pieceworkKind);
    addHalfPageLineRows(block, sources, rules);
    addTotals(block, sources, rules, pieceworkKind);
    return 97;
}

IdentityLine idNumberLine(const PayslipSources &sources)
{
    return {HalfPageIdentity.id, sources.employee(QStringLiteral("ID nommer"))};
}

void addPeriodLine(LayoutBlock &block, const PayslipSources &sources, double top,
                   const IdentityLine &identity)
{
    halfText(block, 0, top, 91,
             QStringLiteral("Period: From %1 To %2")
                 .arg(sources.company(QStringLiteral("BPerDatum")),
                      sources.company(QStringLiteral("EPerDatum"))));
    halfText(block, 91, top, 55, identity.label + QLatin1Char(' ') + identity.value);
    halfText(block, 146, top, 44,
             labelled("Tax No:", sources.employee(QStringLiteral("Belasting nr"))));
}

double addCompanyLines(LayoutBlock &block, const PayslipSources &sources, double top)
{
    halfText(block, 0, top, 63,
             labelled("UIF Number:", sources.company(QStringLiteral("WVFNommer"))));
    halfText(block, 63, top, 63,
             labelled("Contact:", sources.company(QStringLiteral("Vraesteller"))));
    halfText(block, 127, top, 63, labelled("Tel:", sources.company(QStringLiteral("Telefoon"))));
    halfText(block, 0, top + HalfLine, 126,
             labelled("Address:", sources.company(QStringLiteral("Adreslyn1")) + QLatin1Char(' ') +
                                      sources.company(QStringLiteral("Adreslyn2"))));
    halfText(block, 127, top + HalfLine, 63,
             labelled("Postcode:", sources.company(QStringLiteral("Poskode"))));
    return top + 2 * HalfLine;
}

} // namespace velder
