// Posted copies of the pay sheets.
#include "payrun/posting/posted_copies.h"

#include "data/paysheet/line_one_days.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "data/table_catalogue.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/table/table.h"

#include <QRegularExpression>

namespace velder {

namespace {

constexpr int KeptWeeks = 5;

// Bound by keep() after the worked-out fields: the rounded net pay.
const QString NetPayField = QStringLiteral("Bedrag");

// The pay sheet's fields a posted copy leaves empty (`Periode` is its own) or
// lacks (the edit stamp, the mark of line 1 in days): these, and the day cells and week figures of
// the register weeks after the fifth.
const QStringList LeftEmpty = {"Alfanommer",    "Posnaam",     "Geslag",       "BetaalGrp",
                               "Periode",       "UreOpgehoop", "Afwesig",      "TotHoev1",
                               "TotHoev2",      "TotHoev3",    "TotUreGewerk", PaySheetStampField,
                               LineOneDaysField};

bool inLaterWeek(const QString &field)
{
    static const QRegularExpression registerField(
        QStringLiteral("^(?:([1-9])(?:M|T|W|Th|F|S|Su)|W([1-9])(?:tot|N|O1|O2))$"));
    const QRegularExpressionMatch match = registerField.match(field);
    if (!match.hasMatch())
        return false;
    const QString week = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    return week.toInt() > KeptWeeks;
}

// Every other stored field of the pay sheet but the net pay, under its own name.
QStringList copiedFields(const TableDef &paySheet)
{
    QStringList fields;
    for (const FieldDef &field : paySheet.fields)
        if (!LeftEmpty.contains(field.name) && !inLaterWeek(field.name) &&
            field.name != NetPayField)
            fields.append(field.name);
    return fields;
}

// Worked out on the pay sheet, kept as stored values; in the order keep() binds them.
QStringList workedOutFields()
{
    const auto &amounts = paySheetLineFields().lineAmounts;
    return QStringList(amounts.begin(), amounts.end()) +
           QStringList{"Totverd", "Kontver", "Totaft", "Netto", "Nkleing"};
}

// The pay sheet as the table catalogue declares it, whatever fields the
// posting's cursor reads.
const TableDef &declaredPaySheet()
{
    static const TableDef paySheet = *tableCatalogue().find(QStringLiteral("BSTAAT"));
    return paySheet;
}

QVariant stored(Money amount)
{
    return amount.units();
}

} // namespace

QStringList postedCopyFields(const TableDef &paySheet)
{
    return copiedFields(paySheet) + QStringList{NetPayField} + workedOutFields();
}

const QStringList &postedCopyFields()
{
    static const QStringList fields = postedCopyFields(declaredPaySheet());
    return fields;
}

PostedCopies::PostedCopies(Databases &databases, Table &paySheet)
    : paySheet_(paySheet),
      inserter_(databases, paySheet.databaseFolder(), QStringLiteral("Bstaat1"),
                workedOutFields() + QStringList{NetPayField, QStringLiteral("Periode")},
                DatabaseKind::Payroll,
                CopiedFrom{paySheet.tableName(), copiedFields(declaredPaySheet())})
{}

void PostedCopies::keep(int period, const PaySheetFigures &figures, std::optional<Money> netPay)
{
    QVariantList values;
    for (const Money amount : figures.lineAmounts)
        values.append(stored(amount));
    for (const Money amount :
         {figures.totalEarnings, figures.Kontver, figures.totalDeductions, figures.Netto})
        values.append(stored(amount));
    values.append(figures.roundedNet ? stored(*figures.roundedNet) : QVariant());
    values.append(netPay ? stored(*netPay) : paySheet_.field(NetPayField).storedValue());
    values.append(qint64(period));
    values.append(paySheet_.rowId());
    inserter_.insertStored(values);
}

} // namespace velder
