// The step table of the format upgrade and the SQL behind a restructure and a
// replace.
#include "payrolls/upgrade/upgrade_steps.h"

#include "core/account_roles.h"
#include "data/paysheet/line_one_days.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "data/week_setup_rows.h"
#include "payrolls/month_map_rows.h"
#include "payrolls/payroll_table_names.h"
#include "payrolls/upgrade/paye_reference_text.h"
#include "payrolls/upgrade/reason_code_step.h"
#include "payrolls/upgrade/tax_number_step.h"
#include "payrolls/upgrade/upgrade_progress.h"
#include "platform/db/connection/query.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/transactions/held_database.h"
#include "platform/error.h"
#include "setup/accounts/accounts.h"
#include "setup/reference/eti_month_template.h"
#include "setup/reference/sars_codes.h"
#include "setup/reference/seed_table.h"

namespace velder {

namespace {

const QString MasterTable = QStringLiteral("AANSTEL");
const QString PaySheetTable = QStringLiteral("BSTAAT");

TableDef registeredShape(Databases &databases, const QString &table)
{
    const auto shape = databases.registry().find(table);
    if (!shape)
        throw tableMissing(table);
    return *shape;
}

void execute(Databases &databases, const QString &folder, const QString &sql)
{
    Query statement(databases);
    statement.setDatabaseFolder(folder);
    statement.setSql(sql);
    statement.execute();
}

int rowCount(Databases &databases, const QString &folder, const QString &table)
{
    Query query(databases);
    query.setDatabaseFolder(folder);
    query.setSql(QStringLiteral("SELECT count(*) AS n FROM {db}.%1").arg(quoteIdentifier(table)));
    query.open();
    return query.value(QStringLiteral("n")).toInt();
}

void addMissingFields(const StepTarget &target, const TableDef &shape, const QStringList &fields)
{
    const QStringList present = target.databases.columnNames(target.folder, shape.name);
    for (const QString &name : fields) {
        if (present.contains(name, Qt::CaseInsensitive))
            continue;
        const auto position = shape.fieldIndex(name);
        if (!position)
            throw Error(QStringLiteral("%1 has no field %2").arg(shape.name, name));
        target.databases.addColumn(target.folder, shape.name, shape.fields[*position]);
    }
}

void emptyFieldsNotCarried(const StepTarget &target, const Layout &layout)
{
    QStringList assignments;
    for (const QString &column : target.databases.columnNames(target.folder, layout.table))
        if (!layout.carried.contains(column, Qt::CaseInsensitive))
            assignments.append(quoteIdentifier(column) + QStringLiteral(" = NULL"));
    if (!assignments.isEmpty())
        execute(target.databases, target.folder,
                QStringLiteral("UPDATE {db}.%1 SET %2")
                    .arg(quoteIdentifier(layout.table), assignments.join(QStringLiteral(", "))));
}

// A template may come with rows (the day table's are the days of a week).
void copyTemplateRows(const StepTarget &target, const TableDef &shape)
{
    if (!target.databases.tableExists(target.dataRoot, shape.name))
        return;
    const QStringList templateColumns = target.databases.columnNames(target.dataRoot, shape.name);
    QStringList columns;
    for (const FieldDef &field : shape.fields)
        if (templateColumns.contains(field.name, Qt::CaseInsensitive))
            columns.append(quoteIdentifier(field.name));
    if (columns.isEmpty())
        return;
    const HeldDatabase templates(target.databases, target.dataRoot);
    execute(target.databases, target.folder,
            QStringLiteral("INSERT INTO {db}.%1 (%2) SELECT %2 FROM %3")
                .arg(quoteIdentifier(shape.name), columns.join(QStringLiteral(", ")),
                     templates.qualified(shape.name)));
}

void replaceTable(const StepTarget &target, const QString &table)
{
    const TableDef shape = registeredShape(target.databases, table);
    execute(target.databases, target.folder,
            QStringLiteral("DROP TABLE IF EXISTS {db}.%1").arg(quoteIdentifier(shape.name)));
    target.databases.createTable(target.folder, shape);
    copyTemplateRows(target, shape);
}

std::function<void(const StepTarget &)> work(const QList<Layout> &restructures,
                                             const QStringList &replaces = {})
{
    return [restructures, replaces](const StepTarget &target) {
        for (const Layout &layout : restructures)
            restructureTable(target, layout);
        for (const QString &table : replaces)
            replaceTable(target, table);
    };
}

QString marker(const QString &key)
{
    return QStringLiteral("Ver%1.txt").arg(key);
}

Layout company2014()
{
    return {CompanyTable, QStringLiteral("Firma"), {"SIC", "SEZ"}, {}, true};
}

Layout company2019d()
{
    return {CompanyTable,
            QStringLiteral("Firma"),
            {"Surname", "Position", "Fax", "Package", "Diplomatic"},
            {},
            true};
}

Layout master2014()
{
    return {MasterTable,
            QStringLiteral("Aanstel"),
            {"ETI", "SIC", "SEZ", "PostalisStreet", "PostalisBox", "PostalisBag", "Postal3251",
             "Postal3280", "POBranch", "PostalisCO", "PostalBoxNo", "PostalUnitNo",
             "PostalComplex"},
            {},
            false};
}

Layout master2016g()
{
    return {MasterTable,
            QStringLiteral("Aanstel"),
            {"Postal3218", "AltID", "AltIDNo", "CountryCode", "CCodeRes", "CareOfPerson",
             "BoxOrBag", "CCodePostal", "CCodeStreet", "PoskodeRes"},
            {},
            false};
}

Layout paySheet2014()
{
    return {PaySheetTable, QStringLiteral("Bstaat"), {"ETI"}, {}, false};
}

// The register weeks 6 to 8: their day cells, then their week figures; the
// layout puts the cell 8F between W7O2 and W8O2.
Layout paySheet2015u()
{
    QStringList fields;
    for (int week = 6; week <= 8; ++week) {
        for (const char *day : {"M", "T", "W", "Th", "F", "S", "Su"}) {
            const QString cell = QString::number(week) + QLatin1String(day);
            if (cell != u"8F")
                fields.append(cell);
        }
    }
    for (const char *figure : {"tot", "N", "O1"})
        for (int week = 6; week <= 8; ++week)
            fields.append(QStringLiteral("W%1%2").arg(week).arg(QLatin1String(figure)));
    fields.append({"W6O2", "W7O2", "8F", "W8O2"});
    return {PaySheetTable, QStringLiteral("Bstaat"), fields, {}, false};
}

// The pay sheet's edit stamp, which a payroll holds none of until its first
// change of period.
Layout paySheetStamp()
{
    return {PaySheetTable, QStringLiteral("Bstaat"), {PaySheetStampField}, {}, false};
}

// An employee's own ordinary week, which no employee has until the clerk gives it.
Layout masterOrdinaryWeek()
{
    return {MasterTable, QStringLiteral("Aanstel"), {"Weekure"}, {}, false};
}

// New payrolls copy these tables from the data root's templates, where it has them.
void restructureTemplate(const StepTarget &target, const Layout &layout)
{
    if (target.databases.tableExists(target.folder, layout.table))
        restructureTable(target, layout);
}

void paySheetTemplateStamp(const StepTarget &target)
{
    restructureTemplate(target, paySheetStamp());
}

void masterTemplateOrdinaryWeek(const StepTarget &target)
{
    restructureTemplate(target, masterOrdinaryWeek());
}

// An employee's own ordinary day, likewise none until the clerk gives it.
Layout masterOrdinaryDay()
{
    return {MasterTable, QStringLiteral("Aanstel"), {"Dagure"}, {}, false};
}

void masterTemplateOrdinaryDay(const StepTarget &target)
{
    restructureTemplate(target, masterOrdinaryDay());
}

// The mark of a line 1 in days, which no pay sheet holds until a road writes days.
Layout paySheetLineOneDays()
{
    return {PaySheetTable, QStringLiteral("Bstaat"), {LineOneDaysField}, {}, false};
}

void paySheetTemplateLineOneDays(const StepTarget &target)
{
    restructureTemplate(target, paySheetLineOneDays());
}

Layout posted2014()
{
    return {QStringLiteral("Bstaat1"), QStringLiteral("Bstaat1"), {"ETI"}, {}, false};
}

Layout periods2014()
{
    return {QStringLiteral("PERIODES"), QStringLiteral("Periodes"), {"NrETI", "ETI"}, {}, false};
}

Layout accounts2014()
{
    return {QStringLiteral("REKENING"), QStringLiteral("Rekening"), {"ETI"}, {}, false};
}

// The month map keeps its nine fields; the totals it has gained since start empty.
Layout monthMap()
{
    return {QStringLiteral("Rekon"),
            QStringLiteral("Recon"),
            {"Rek24Tot", "Tot4118"},
            {"Month", "StartPer", "EndPer", "Rek11Tot", "Tot4101", "Rek12Tot", "Tot4141",
             "Rek21Tot", "Tot4142"},
            false};
}

const QString SiteCode = QStringLiteral("4101");

// PAYE is certified under its own code since SITE (4101) was discontinued.
void payeAccountAs4102(const StepTarget &target)
{
    Query statement(target.databases);
    statement.setDatabaseFolder(target.folder);
    statement.setSql(QStringLiteral("UPDATE {db}.REKENING SET Kode = :code, KodeBeskrywing = "
                                    ":description WHERE No = :account AND Kode = :site"));
    statement.bind(QStringLiteral("code"), PayeCode);
    statement.bind(QStringLiteral("description"), shippedDescription(PayeCode));
    statement.bind(QStringLiteral("account"), AccountRole::Paye);
    statement.bind(QStringLiteral("site"), SiteCode);
    statement.execute();
}

// The copy of the PAYE account's code on each pay-sheet line.
void payeLinesAs4102(const StepTarget &target)
{
    Query statement(target.databases);
    statement.setDatabaseFolder(target.folder);
    statement.setSql(QStringLiteral("UPDATE {db}.%1 SET %2 = :code WHERE %2 = :site")
                         .arg(quoteIdentifier(PaySheetTable),
                              quoteIdentifier(QStringLiteral("Kode%1").arg(AccountRole::Paye))));
    statement.bind(QStringLiteral("code"), PayeCode);
    statement.bind(QStringLiteral("site"), SiteCode);
    statement.execute();
}

// The lookups of an employee's rows (his debts, history, leave, ...) gained
// indexes; an existing table gets those it lacks.  Unique indexes are left
// alone: old rows might break them and stop the step.
void addLookupIndexes(const StepTarget &target)
{
    for (TableDef table : target.databases.registry().tables(DatabaseKind::Payroll)) {
        if (!target.databases.tableExists(target.folder, table.name))
            continue;
        table.primaryKey.clear();
        table.indexes.removeIf([](const IndexDef &index) { return index.unique; });
        target.databases.createTable(target.folder, table); // the table is there: only indexes
    }
}

// The pay sheet's stamp is read from an index of its own; a payroll's pay
// sheet and the template new payrolls copy gain it.
void addPaySheetStampIndex(const StepTarget &target)
{
    if (!target.databases.tableExists(target.folder, PaySheetTable))
        return;
    TableDef paySheet = registeredShape(target.databases, PaySheetTable);
    paySheet.primaryKey.clear();
    paySheet.indexes.removeIf([](const IndexDef &index) {
        return !index.fields.contains(PaySheetStampField, Qt::CaseInsensitive);
    });
    target.databases.createTable(target.folder, paySheet); // the table is there: only the index
}

// The month map was made without its twelve months; an empty one gets them.
void fillMonthMap(const StepTarget &target)
{
    fillEmptyMonthMap(target.databases, target.folder);
}

// The ETI month summary came without its twelve month rows.
void addEtiMonths(const StepTarget &target)
{
    seedEtiMonths(target.databases, target.folder, DatabaseKind::Payroll);
}

// The PAYE reference is text instead of a floating number.
void payeReferenceAsText(const StepTarget &target)
{
    storePayeReferenceAsText(target.databases, target.folder, CompanyTable);
}

// The hours window's week setup came without its seven days.
void addWeekSetupDays(const StepTarget &target)
{
    seedEmptyTable(target.databases, target.folder, QStringLiteral("UreOpstel"),
                   DatabaseKind::Payroll, appendWeekSetupRows);
}

QList<FormatStep> makeSteps()
{
    const QStringList etiTables = {"ETIReport", "ETIReport1", "ETIMaand", "ETI_split"};
    const QStringList namibianCodes = {"NamKodes"};
    const QStringList sourceCodes = {"Kodes"};
    return {
        {"2014",
         {marker("2014")},
         work({company2014(), master2014(), paySheet2014(), posted2014(), periods2014()}),
         work({company2014()}),
         work({accounts2014()})},
        {"2014n", {marker("2014n")}, work({monthMap()}, {"ETIReport"}), {}},
        {"2015h", {marker("2015h")}, work({}, etiTables), {}},
        {"2015ii", {marker("2015i"), marker("2015ii")}, work({}, etiTables), {}},
        {"2015r", {marker("2015r")}, work({monthMap()}, {"ETIReport1"}), {}},
        {"2015u", {marker("2015u")}, work({paySheet2015u()}), {}},
        {"2016g", {marker("2016g")}, work({master2016g()}, sourceCodes), {}},
        {"2016i", {marker("2016i")}, work({}, sourceCodes), {}},
        {"2019", {marker("2019")}, work({}, {"UI19_Schedule"}), {}},
        {"2019d", {marker("2019d")}, work({company2019d()}), work({company2019d()})},
        {"2021d", {marker("2021d")}, work({}, namibianCodes), {}},
        {"2025",
         {marker("2025")},
         work({}, {"Activities", "CostingAccounts", "PWDetail", "PWMain"}),
         {}},
        {"2025c", {marker("2025c")}, work({}, namibianCodes), {}},
        {"2025d", {marker("2025d")}, work({}, namibianCodes), {}},
        {"2026b", {marker("2026b")}, work({}, {"IDScan"}), {}},
        {"2026d", {marker("2026d")}, work({}, {"Register", "Register1"}), {}},
        {"2026e", {marker("2026e")}, work({}, {"BSure"}), {}},
        {"2026f", {marker("2026f")}, payeLinesAs4102, {}, payeAccountAs4102},
        {"2026g", {marker("2026g")}, addLookupIndexes, {}},
        {"2026h", {marker("2026h")}, fillMonthMap, {}},
        {"2026i", {marker("2026i")}, addEtiMonths, {}},
        // The template kept SITE after 2026f; payrolls made from it since take the step again.
        {"2026j", {marker("2026j")}, payeLinesAs4102, {}, payeAccountAs4102},
        {"2026k", {marker("2026k")}, giveEveryEmployeeAReasonCode, {}},
        {"2026l", {marker("2026l")}, addWeekSetupDays, {}},
        {"2026m", {marker("2026m")}, keepTaxNumbersAsText, {}},
        {"2026n", {marker("2026n")}, payeReferenceAsText, payeReferenceAsText},
        {"2026o", {marker("2026o")}, work({paySheetStamp()}), paySheetTemplateStamp},
        {"2026p", {marker("2026p")}, work({masterOrdinaryWeek()}), masterTemplateOrdinaryWeek},
        {"2026q", {marker("2026q")}, work({masterOrdinaryDay()}), masterTemplateOrdinaryDay},
        {"2026r", {marker("2026r")}, work({paySheetLineOneDays()}), paySheetTemplateLineOneDays},
        {"2026s", {marker("2026s")}, addPaySheetStampIndex, addPaySheetStampIndex},
    };
}

} // namespace

const QList<FormatStep> &formatSteps()
{
    static const QList<FormatStep> steps = makeSteps();
    return steps;
}

QString currentFormat()
{
    return formatSteps().last().key;
}

void runStepOnPayroll(const FormatStep &step, const StepTarget &target)
{
    if (step.work)
        step.work(target);
    if (step.accounts)
        step.accounts(target);
}

void runStepOnDataRoot(const FormatStep &step, const StepTarget &target)
{
    if (step.dataRoot)
        step.dataRoot(target);
    if (step.accounts && target.databases.tableExists(target.folder, QStringLiteral("REKENING")))
        step.accounts(target);
}

void keepFirstRow(Databases &databases, const QString &folder, const QString &table)
{
    execute(databases, folder,
            QStringLiteral("DELETE FROM {db}.%1 WHERE rowid <> (SELECT min(rowid) FROM {db}.%1)")
                .arg(quoteIdentifier(table)));
}

void restructureTable(const StepTarget &target, const Layout &layout)
{
    const TableDef shape = registeredShape(target.databases, layout.table);
    if (!target.databases.tableExists(target.folder, shape.name))
        target.databases.createTable(target.folder, shape);
    target.progress.beginTable(layout.label, rowCount(target.databases, target.folder, shape.name));
    try {
        addMissingFields(target, shape, layout.added);
        if (!layout.carried.isEmpty())
            emptyFieldsNotCarried(target, layout);
        if (layout.firstRowOnly)
            keepFirstRow(target.databases, target.folder, shape.name);
    } catch (...) {
        target.progress.endTable();
        throw;
    }
    target.progress.endTable();
}

} // namespace velder
