// The pay sheet "BSTAAT" (one row per employee for the open period) and its
// posted copies "Bstaat1" (the same fields, numbered, with the period).
#include "data/pay_sheet_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

namespace {

QList<FieldDef> identityFields()
{
    return {shortInt("Nommer"),       alpha("Naam", 30),      alpha("Alfanommer", 30),
            alpha("Werkspan", 20),    alpha("Posnaam", 20),   alpha("Geslag", 10),
            alpha("Betaal", 10),      alpha("Betaalmetode", 20), alpha("Taal", 10),
            alpha("LBS", 14),         alpha("WVF", 14),       alpha("Vakbond", 14),
            alpha("Magneetnr", 20),   alpha("Skofnr", 1),     shortInt("BetaalGrp"),
            shortInt("Volgnr"),       shortInt("Periode"),    logical("Opstelling"),
            alpha("KryOortyd", 11),   alpha("Koevert_boodskap", 100), alpha("Opmerking", 50)};
}

QList<FieldDef> earningLineFields()
{
    QList<FieldDef> fields;
    for (int i = 1; i <= 10; ++i) {
        fields.append({alpha(QStringLiteral("Beskr%1").arg(i), 20), number(QStringLiteral("Hoev%1").arg(i)),
                       money(QStringLiteral("Tarief%1").arg(i)), shortInt(QStringLiteral("Vas%1").arg(i)),
                       alpha(QStringLiteral("Kode%1").arg(i, 2, 10, QLatin1Char('0')), 5),
                       alpha(QStringLiteral("Ind%1").arg(i), 1),
                       alpha(QStringLiteral("Klaring%1").arg(i), 11)});
    }
    return fields;
}

QList<FieldDef> deductionLineFields()
{
    QList<FieldDef> fields;
    for (int j = 1; j <= 10; ++j) {
        // the eighth description has always been spelled with a small b
        const QString description = j == 8 ? QStringLiteral("Abeskr8") : QStringLiteral("ABeskr%1").arg(j);
        fields.append({alpha(description, 20), money(QStringLiteral("Bedrag%1").arg(j)),
                       shortInt(QStringLiteral("A_Vas%1").arg(j)),
                       alpha(QStringLiteral("Kode%1").arg(10 + j), 5), money(QStringLiteral("Bal%1").arg(j))});
    }
    return fields;
}

QList<FieldDef> leaveAndHoursFields()
{
    QList<FieldDef> fields;
    for (const char *name : {"Verlofink", "Verlofbal", "BV", "OV", "SV", "MV", "UreOpgehoop",
                             "Afwesig", "UreGewerk", "TotHoev1", "TotHoev2", "TotHoev3",
                             "TotUreGewerk"})
        fields.append(number(QString::fromLatin1(name)));
    for (int week = 1; week <= 8; ++week)
        for (const char *day : {"M", "T", "W", "Th", "F", "S", "Su"})
            fields.append(number(QString::number(week) + QString::fromLatin1(day)));
    for (const char *total : {"tot", "N", "O1", "O2"})
        for (int week = 1; week <= 8; ++week)
            fields.append(number(QStringLiteral("W%1%2").arg(week).arg(QString::fromLatin1(total))));
    return fields;
}

QList<FieldDef> statutoryFields()
{
    return {money("BelasbareBedr"), money("Bedrag"), money("SDLAmount"),
            money("SDLCalcTot"),    money("Medcapped"), money("ETI")};
}

// The pay sheet's worked-out amounts, kept as stored values in a posted copy.
QList<FieldDef> postedTotalFields()
{
    QList<FieldDef> fields;
    for (int i = 1; i <= 10; ++i)
        fields.append(money(QStringLiteral("Bedr%1").arg(i)));
    for (const char *name : {"Totverd", "Kontver", "Totaft", "Netto", "Nkleing"})
        fields.append(money(QString::fromLatin1(name)));
    return fields;
}

QList<FieldDef> paySheetFields()
{
    return identityFields() + earningLineFields() + deductionLineFields() + leaveAndHoursFields()
           + statutoryFields();
}

} // namespace

void declarePaySheetTables(SchemaRegistry &registry)
{
    TableDef paySheet{QStringLiteral("BSTAAT"), DatabaseKind::Payroll, paySheetFields(),
                      {QStringLiteral("Nommer")}, {}};
    paySheet.indexes = {
        IndexDef{QStringLiteral("Numeries"), {QStringLiteral("Nommer")}, true, false, {}},
        IndexDef{QStringLiteral("Alfabeties"), {QStringLiteral("Naam")}, false, true, {}},
    };
    registry.declare(paySheet);

    // A period may be posted twice, so period and number are not unique here.
    TableDef posted{QStringLiteral("Bstaat1"), DatabaseKind::Payroll,
                    QList<FieldDef>{autoInc("Nr")} + paySheetFields() + postedTotalFields(),
                    {QStringLiteral("Nr")}, {}};
    posted.indexes = {IndexDef{QStringLiteral("PerNumeries"),
                               {QStringLiteral("Periode"), QStringLiteral("Nommer")}, false, false, {}},
                      IndexDef{QStringLiteral("Numeries"),
                               {QStringLiteral("Nommer"), QStringLiteral("Periode")}, false, false, {}}};
    registry.declare(posted);
}

} // namespace velder
