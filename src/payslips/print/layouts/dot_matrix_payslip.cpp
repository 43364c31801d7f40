// `FR_A5MatrixPayslip`: the dot-matrix payslip as a character page, 27 lines
// of 77 columns, every item placed by its first and last column and its line
// in a typewriter font.
#include "payslips/print/layouts/payslip_blocks.h"

#include "payslips/print/payslip_sources.h"

namespace velder {

namespace {

constexpr int MatrixColumns = 77;
constexpr double ColumnMm = 190.0 / MatrixColumns;
constexpr double LineMm = 105.0 / 27;
constexpr int RuleColumn = 46;

const IdentityLabels DotMatrixIdentity{QStringLiteral("ID:"), QStringLiteral("Pass:"),
                                       QStringLiteral("Alt:")};

// The text in columns first..last of the line.
void place(LayoutBlock &block, int line, int first, int last, const QString &text,
           Qt::Alignment alignment = Qt::AlignLeft, bool visible = true)
{
    LayoutItem item = LayoutItem::textItem(
        {first * ColumnMm, line * LineMm, (last - first + 1) * ColumnMm, LineMm}, text,
        {9, false, false, alignment});
    item.fixedPitch = true;
    block.add(item, visible);
}

// A caption from `first` as long as it is.
void caption(LayoutBlock &block, int line, int first, const char *text)
{
    place(block, line, first, first + int(qstrlen(text)) - 1, QString::fromLatin1(text));
}

void addMatrixHeading(LayoutBlock &block, const PayslipSources &sources)
{
    caption(block, 0, 0, "PAYSHEET");
    place(block, 0, 9, 76, sources.company(QStringLiteral("FirmaNaam")));
    place(block, 1, 0, 9, sources.sheet(QStringLiteral("Nommer")));
    place(block, 1, 10, 47, sources.sheet(QStringLiteral("Naam")));
    place(block, 1, 48, 76, sources.sheet(QStringLiteral("Posnaam")));
    caption(block, 2, 0, "Period: From:");
    place(block, 2, 13, 25, sources.company(QStringLiteral("BPerDatum")));
    caption(block, 2, 26, "To:");
    place(block, 2, 29, 41, sources.company(QStringLiteral("EPerDatum")));
    const IdentityLine identity = identityLine(sources, DotMatrixIdentity);
    place(block, 2, 42, 46, identity.label, Qt::AlignRight);
    place(block, 2, 47, 76, identity.value);
    caption(block, 3, 0, "Tax no:");
    place(block, 3, 7, 35, sources.employee(QStringLiteral("Belasting nr")));
    caption(block, 3, 36, "Werkspan :");
    place(block, 3, 46, 76, sources.sheet(QStringLiteral("Werkspan")));
}

void addMatrixLines(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules)
{
    place(block, 5, 0, 16, QStringLiteral("EARNINGS"));
    place(block, 5, 17, 24, QStringLiteral("AMOUNT"), Qt::AlignRight);
    place(block, 5, 25, 33, QStringLiteral("TARIFF"), Qt::AlignRight);
    place(block, 5, 34, 44, QStringLiteral("SUBTOTAL"), Qt::AlignRight);
    place(block, 5, 46, 57, QStringLiteral("DEDUCTIONS"));
    place(block, 5, 58, 67, QStringLiteral("AMOUNT"), Qt::AlignRight);
    place(block, 5, 68, 76, QStringLiteral("Balance"), Qt::AlignRight,
          printsAnyBalance(rules.balances));
    for (int k = 1; k <= 10; ++k) {
        const int line = 5 + k;
        const auto field = [&](const char *name) {
            return sources.sheet(QString::fromLatin1(name) + QString::number(k));
        };
        place(block, line, 0, 16, field("Beskr"));
        place(block, line, 17, 24, field("Hoev"), Qt::AlignRight);
        place(block, line, 25, 33, field("Tarief"), Qt::AlignRight);
        place(block, line, 34, 44, field("Bedr"), Qt::AlignRight);
        place(block, line, 46, 57, field("ABeskr"));
        place(block, line, 58, 67, field("Bedrag"), Qt::AlignRight);
        place(block, line, 68, 76, deductionBalanceText(sources, k), Qt::AlignRight,
              rules.balances[k - 1]);
    }
}

// A line of totals: two labels right-aligned before their values.
void addTotalsLine(LayoutBlock &block, const PayslipSources &sources, int line,
                   const char *leftLabel, const char *leftField, const char *rightLabel,
                   const char *rightField)
{
    place(block, line, 0, 16, QString::fromLatin1(leftLabel), Qt::AlignRight);
    place(block, line, 17, 44, sources.sheet(QString::fromLatin1(leftField)));
    place(block, line, 46, 63, QString::fromLatin1(rightLabel), Qt::AlignRight);
    place(block, line, 64, 76, sources.sheet(QString::fromLatin1(rightField)), Qt::AlignRight);
}

void addMatrixTotals(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules)
{
    addTotalsLine(block, sources, 17, "GROSS EARNINGS :", "TotVerd",
                  "TOTAL DEDUCTIONS :", "TotAft");
    addTotalsLine(block, sources, 18, "CASH EARNINGS :", "Kontver", "NET INCOME :", "Netto");
    addTotalsLine(block, sources, 19, "Hours worked :", "UreGewerk", "NET PAID OUT :", "NKleing");
    place(block, 20, 0, 16, QStringLiteral("AVAILABLE LEAVE :"), Qt::AlignRight);
    place(block, 20, 17, 26, sources.sheet(QStringLiteral("Verlofbal")), Qt::AlignHCenter);
    caption(block, 20, 27, "DAYS");
    place(block, 20, 46, 76, printedDate(rules.printDate));
}

void addCompany(LayoutBlock &block, const PayslipSources &sources)
{
    const auto company = [&](const char *field) {
        return sources.company(QString::fromLatin1(field));
    };
    caption(block, 22, 0, "UIF NO :");
    place(block, 22, 8, 29, company("WVFNommer"));
    caption(block, 22, 30, "CONTACT :");
    place(block, 22, 39, 76, company("Vraesteller"));
    caption(block, 23, 0, "TELEPHONE :");
    place(block, 23, 11, 29, company("Telefoon"));
    caption(block, 23, 30, "POSTAL CODE :");
    place(block, 23, 43, 76, company("Poskode"));
    caption(block, 24, 0, "ADDRESS :");
    place(block, 24, 9, 76, company("Adreslyn1"));
    place(block, 25, 9, 76, company("Adreslyn2"));
    place(block, 26, 9, 76, company("Adreslyn4"));
}

} // namespace

void addDotMatrixBlock(LayoutBlock &block, const PayslipSources &sources, const PayslipRules &rules)
{
    addMatrixHeading(block, sources);
    const double width = MatrixColumns * ColumnMm;
    block.add(LayoutItem::ruleItem(0, 4 * LineMm + LineMm / 2, width));
    block.add(LayoutItem::frameItem(
        {RuleColumn * ColumnMm - ColumnMm / 2, 4 * LineMm + LineMm / 2, 0, 17 * LineMm}));
    block.add(LayoutItem::ruleItem(0, 21 * LineMm + LineMm / 2, width));
    addMatrixLines(block, sources, rules);
    addMatrixTotals(block, sources, rules);
    addCompany(block, sources);
}

} // namespace velder
