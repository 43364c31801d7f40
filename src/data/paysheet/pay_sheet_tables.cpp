// The pay sheet "BSTAAT" (one row per employee for the open period) and its
// posted copies "Bstaat1" (the same fields but the edit stamp, numbered, with
// the period).
#include "data/paysheet/pay_sheet_tables.h"

#include "data/paysheet/line_one_days.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

QList<FieldDef> identityFields()
{
    return {shortInt("Nommer"),      alpha("Naam", 30),
            alpha("Alfanommer", 30), alpha("Werkspan", 20),
            alpha("Posnaam", 20),    alpha("Geslag", 10),
            alpha("Betaal", 10),     alpha("Betaalmetode", 20),
            alpha("Taal", 10),       alpha("LBS", 14),
            alpha("WVF", 14),        alpha("Vakbond", 14),
            alpha("Magneetnr", 20),  alpha("Skofnr", 1),
            shortInt("BetaalGrp"),   shortInt("Volgnr"),
            shortInt("Periode"),     logical("Opstelling"),
            alpha("KryOortyd", 11),  alpha("Koevert_boodskap", 100),
            alpha("Opmerking", 50)};
}

// Each earning line's fields, line by line; the clearance numbers of the
// deduction lines have always stood among them.
QList<FieldDef> earningLineFields()
{
    const PaySheetLineFields &names = paySheetLineFields();
    QList<FieldDef> fields;
    for (int i = 0; i < EarningAccountCount; ++i)
        fields.append({alpha(names.descriptions[i], 20), number(names.Hoev[i]),
                       money(names.Tarief[i]), shortInt(names.resetModes[i]),
                       alpha(names.earningCodes[i], 5), alpha(names.Ind[i], 1),
                       alpha(names.fundNumbers[i], 11)});
    return fields;
}

QList<FieldDef> deductionLineFields()
{
    const PaySheetLineFields &names = paySheetLineFields();
    QList<FieldDef> fields;
    for (int i = 0; i < DeductionLineCount; ++i)
        fields.append({alpha(names.deductionDescriptions[i], 20), money(names.Bedrag[i]),
                       shortInt(names.deductionResetModes[i]), alpha(names.Kode[i], 5),
                       money(names.balances[i])});
    return fields;
}

QList<FieldDef> leaveAndHoursFields()
{
    QList<FieldDef> fields;
    for (const char *name :
         {"Verlofink", "Verlofbal", "BV", "OV", "SV", "MV", "UreOpgehoop", "Afwesig", "UreGewerk",
          "TotHoev1", "TotHoev2", "TotHoev3", "TotUreGewerk"})
        fields.append(number(QString::fromLatin1(name)));
    for (int week = 1; week <= 8; ++week)
        for (const char *day : {"M", "T", "W", "Th", "F", "S", "Su"})
            fields.append(number(QString::number(week) + QString::fromLatin1(day)));
    for (const char *total : {"tot", "N", "O1", "O2"})
        for (int week = 1; week <= 8; ++week)
            fields.append(
                number(QStringLiteral("W%1%2").arg(week).arg(QString::fromLatin1(total))));
    return fields;
}

QList<FieldDef> statutoryFields()
{
    return {money("BelasbareBedr"), money("Bedrag"),    money("SDLAmount"),
            money("SDLCalcTot"),    money("Medcapped"), money("ETI")};
}

// The pay sheet's worked-out amounts, kept as stored values in a posted copy.
QList<FieldDef> postedTotalFields()
{
    QList<FieldDef> fields;
    for (const QString &amount : paySheetLineFields().lineAmounts)
        fields.append(money(amount));
    for (const char *name : {"Totverd", "Kontver", "Totaft", "Netto", "Nkleing"})
        fields.append(money(QString::fromLatin1(name)));
    return fields;
}

QList<FieldDef> paySheetFields()
{
    return identityFields() + earningLineFields() + deductionLineFields() + leaveAndHoursFields() +
           statutoryFields();
}

} // namespace

void declarePaySheetTables(SchemaRegistry &registry)
{
    // The edit stamp and the mark of line 1 in days last, in the order a
    // payroll from before them takes them at the end.
    TableDef paySheet{QStringLiteral("BSTAAT"),
                      DatabaseKind::Payroll,
                      paySheetFields() +
                          QList<FieldDef>{alpha(PaySheetStampField, 60), number(LineOneDaysField)},
                      {QStringLiteral("Nommer")},
                      {}};
    paySheet.indexes = {
        IndexDef{QStringLiteral("Numeries"), {QStringLiteral("Nommer")}, true, false, {}},
        IndexDef{QStringLiteral("Alfabeties"), {QStringLiteral("Naam")}, false, true, {}},
        // The stamp every row holds, which the update and each store of the
        // tables that take it (payrollEditStamp) read, found in the index
        // instead of by a walk of every row.
        IndexDef{QStringLiteral("Stempels"), {PaySheetStampField}, false, false, {}},
    };
    paySheet.rowCaption = QStringLiteral("Employee %1");
    // Each change of the period the pay sheets count for stamps every row
    // anew: what a clerk typed for the period on screen never lands in another.
    paySheet.editStamp = EditStamp{PaySheetStampField, paySheetStampChangedText};
    registry.declare(paySheet);

    // A period may be posted twice, so period and number are not unique here.
    TableDef posted{QStringLiteral("Bstaat1"),
                    DatabaseKind::Payroll,
                    QList<FieldDef>{autoInc("Nr")} + paySheetFields() + postedTotalFields(),
                    {QStringLiteral("Nr")},
                    {}};
    posted.indexes = {IndexDef{QStringLiteral("PerNumeries"),
                               {QStringLiteral("Periode"), QStringLiteral("Nommer")},
                               false,
                               false,
                               {}},
                      IndexDef{QStringLiteral("Numeries"),
                               {QStringLiteral("Nommer"), QStringLiteral("Periode")},
                               false,
                               false,
                               {}}};
    registry.declare(posted);
}

} // namespace velder
