// Record rules of the SARS codes, the declarations and the ETI tables.
#include "data/recordrules/declaration_rules.h"

#include "data/data_module.h"

namespace velder {

namespace {

// The outside code of a SARS code is the code plus 50 ("3601" gives "3651");
// a code that is not a whole number has none.
void calculateOutsideCode(Table &code)
{
    bool isNumber = false;
    const int value = code.field("Kode").asString().trimmed().toInt(&isNumber);
    if (isNumber)
        code.field("BuiteKode").setString(QString::number(value + 50));
}

// Difference = first - second, on a view's calculated field "Difference".
void addDifference(Table &table, const QString &first, const QString &second)
{
    table.addCalculatedField(money("Difference"));
    table.setOnCalcFields([first, second](Table &row) {
        row.field("Difference").setMoney(row.field(first).asMoney() - row.field(second).asMoney());
    });
}

} // namespace

void installDeclarationRules(DataModule &data)
{
    data.codes.addCalculatedField(alpha("BuiteKode", 4));
    data.codes.setOnCalcFields(calculateOutsideCode);

    addDifference(data.EMP_Detail, QStringLiteral("Amount"), QStringLiteral("Declared"));
    addDifference(data.etiReportOfEmployees, QStringLiteral("ETI"), QStringLiteral("ETI_m"));
    addDifference(data.etiMonths, QStringLiteral("ETI_per"), QStringLiteral("ETI_m"));
}

} // namespace velder
