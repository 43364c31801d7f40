// Posted copies of the pay sheets.
#include "payrun/posting/posted_copies.h"

#include "data/pay_sheet_calculation.h"
#include "platform/db/table.h"

namespace velder {

namespace {

constexpr int KeptWeeks = 5;

QStringList numberedFields(const QString &pattern, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names.append(pattern.arg(i));
    return names;
}

QStringList copiedFields()
{
    QStringList fields = {"Nommer", "Naam", "Werkspan", "Betaal", "Betaalmetode", "Taal",
                          "UreGewerk"};
    for (const char *line : {"Vas%1", "Hoev%1", "Tarief%1", "Beskr%1", "A_Vas%1"})
        fields += numberedFields(QString::fromLatin1(line), 1, 10);
    for (int j = 1; j <= 10; ++j)
        fields.append(j == 8 ? QStringLiteral("Abeskr8") : QStringLiteral("ABeskr%1").arg(j));
    for (const char *line : {"Bedrag%1", "Bal%1"})
        fields += numberedFields(QString::fromLatin1(line), 1, 10);
    for (int code = 1; code <= 20; ++code)
        fields.append(QStringLiteral("Kode%1").arg(code, 2, 10, QLatin1Char('0')));
    for (const char *line : {"Ind%1", "Klaring%1"})
        fields += numberedFields(QString::fromLatin1(line), 1, 10);
    fields << "BelasbareBedr" << "Verlofink" << "BV" << "OV" << "SV" << "MV" << "Verlofbal"
           << "Koevert_boodskap" << "LBS" << "WVF" << "Vakbond" << "Skofnr" << "KryOortyd"
           << "Magneetnr" << "Opmerking" << "Opstelling" << "Volgnr";
    for (int week = 1; week <= KeptWeeks; ++week)
        for (const char *day : {"M", "T", "W", "Th", "F", "S", "Su"})
            fields.append(QString::number(week) + QString::fromLatin1(day));
    for (const char *total : {"W%1tot", "W%1N", "W%1O1", "W%1O2"})
        fields += numberedFields(QString::fromLatin1(total), 1, KeptWeeks);
    fields << "SDLAmount" << "SDLCalcTot" << "Medcapped" << "ETI";
    return fields;
}

// Worked out on the pay sheet, kept as stored values; in the order keep() binds them.
QStringList workedOutFields()
{
    return numberedFields(QStringLiteral("Bedr%1"), 1, 10) +
           QStringList{"Totverd", "Kontver", "Totaft", "Netto", "Nkleing"};
}

// Bound by keep() after the worked-out fields: the rounded net pay.
const QString NetPayField = QStringLiteral("Bedrag");

QVariant stored(Money amount)
{
    return amount.units();
}

} // namespace

const QStringList &postedCopyFields()
{
    static const QStringList fields = copiedFields() + QStringList{NetPayField} + workedOutFields();
    return fields;
}

PostedCopies::PostedCopies(Databases &databases, Table &paySheet)
    : paySheet_(paySheet),
      inserter_(databases, paySheet.databaseFolder(), QStringLiteral("Bstaat1"),
                workedOutFields() + QStringList{NetPayField, QStringLiteral("Periode")},
                DatabaseKind::Payroll, CopiedFrom{paySheet.tableName(), copiedFields()})
{}

void PostedCopies::keep(int period, const PaySheetFigures &figures, std::optional<Money> netPay)
{
    QVariantList values;
    for (const Money amount : figures.Bedr)
        values.append(stored(amount));
    for (const Money amount : {figures.TotVerd, figures.Kontver, figures.TotAft, figures.Netto})
        values.append(stored(amount));
    values.append(figures.NKleing ? stored(*figures.NKleing) : QVariant());
    values.append(netPay ? stored(*netPay) : paySheet_.field(NetPayField).storedValue());
    values.append(qint64(period));
    values.append(paySheet_.rowId());
    inserter_.insertStored(values);
}

} // namespace velder
