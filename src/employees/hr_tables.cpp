// Shapes of the HR side records.
//
// Most of them belong to one employee through a copy of his number, under the
// name each table has always used (`KlokNr`, `No`, `Persoon`), and are read on
// an index that leads with that field so that they can follow the employee
// master as details.
#include "employees/hr_tables.h"

#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

TableDef table(const QString &name, const QList<FieldDef> &fields)
{
    TableDef result;
    result.name = name;
    result.fields = fields;
    return result;
}

IndexDef orderedBy(const QString &name, const QStringList &fields, bool caseInsensitive = false)
{
    return IndexDef{name, fields, false, caseInsensitive, {}};
}

// Confidential records: warnings, commendations and dated notes.
QList<TableDef> confidentialTables()
{
    TableDef warnings =
        table(QStringLiteral("WAARSKU"), {date("Datum"), alpha("Opmerking", 70), shortInt("KlokNr"),
                                          memo("Oortreding"), memo("Dissiplinere stappe")});
    TableDef commendations =
        table(QStringLiteral("AANPRYS"),
              {shortInt("KlokNr"), date("Datum"), alpha("Prys", 70), memo("Aanprysing")});
    TableDef notes = table(QStringLiteral("PERSOPM"),
                           {shortInt("KlokNr"), date("Datum"), memo("Debiete"), memo("Krediete")});
    QList<TableDef> tables = {warnings, commendations, notes};
    for (TableDef &each : tables)
        each.indexes = {orderedBy(QStringLiteral("KlokNr"), {QStringLiteral("KlokNr")})};
    return tables;
}

// The records dialog's duties, courses, promotions and letters, and the
// planning dialog's activities.
QList<TableDef> recordTables()
{
    TableDef duties = table(QStringLiteral("PLIGTE"),
                            {shortInt("KlokNr"), alpha("Beskrywing", 70), alpha("Roetine", 20),
                             alpha("Aktiwiteit", 20), number("Freq"), number("Minute")});
    duties.indexes = {orderedBy(QStringLiteral("Kloknrsorteer"), {QStringLiteral("KlokNr")})};

    TableDef courses = table(QStringLiteral("KURSUSSE"),
                             {shortInt("KlokNr"), alpha("Kursusbeskrywing", 40), date("Datum"),
                              alpha("Tydperk", 20), number("%"), alpha("Terugwerk", 40)});
    courses.indexes = {orderedBy(QStringLiteral("Kloksorteer"), {QStringLiteral("KlokNr")})};

    TableDef promotions = table(QStringLiteral("VORDER"),
                                {date("Datum"), alpha("Posnaam", 20), alpha("Gradering", 20),
                                 alpha("Departement", 20), money("Uurtarief"),
                                 alpha("Opmerking", 70), shortInt("KlokNr")});
    promotions.indexes = {orderedBy(QStringLiteral("Kloksorteer"), {QStringLiteral("KlokNr")})};

    TableDef letters = table(QStringLiteral("Briewe"),
                             {autoInc("Nr"), shortInt("No"), date("Datum"), alpha("Verwysing", 10),
                              alpha("Opskrif", 50), memo("Brief")});
    letters.primaryKey = {QStringLiteral("Nr")};
    letters.indexes = {orderedBy(QStringLiteral("perNo"), {QStringLiteral("No")})};

    TableDef activities =
        table(QStringLiteral("AKTIWIT"),
              {alpha("Aktiwiteit", 20), alpha("Pos", 20), alpha("Dept", 20), number("Hoev"),
               number("Tydsduur"), number("Pers"), alpha("Posbeskrywing", 240)});

    // Designed from use: no field list of this table was ever given.
    TableDef jobDescriptions =
        table(QStringLiteral("Posbesk"), {alpha("Posbenaming", 20), alpha("Posbeskrywing", 240)});

    return {duties, courses, promotions, letters, activities, jobDescriptions};
}

// Duties per job title and per employee, and the service contracts'
// types, clauses, languages and numbered paragraphs.
QList<TableDef> contractTables()
{
    TableDef jobDuties =
        table(QStringLiteral("PosDet"), {autoInc("Nr"), alpha("Posnaam", 20), alpha("Plig", 50)});
    jobDuties.indexes = {orderedBy(QStringLiteral("perPosnaam"), {QStringLiteral("Posnaam")})};

    TableDef employeeDuties =
        table(QStringLiteral("PligVer"), {autoInc("Nr"), shortInt("No"), alpha("Plig", 50)});
    employeeDuties.primaryKey = {QStringLiteral("Nr")};
    employeeDuties.indexes = {orderedBy(QStringLiteral("Numeries"), {QStringLiteral("No")})};

    TableDef types = table(QStringLiteral("DKTipes"), {alpha("SoortDK", 15)});
    types.indexes = {orderedBy(QStringLiteral("alfabeties"), {QStringLiteral("SoortDK")}, true)};

    // Designed from use: only the link to the contract type was ever named.
    TableDef clauses = table(QStringLiteral("Dkontr"), {alpha("SoortDK", 15), memo("Klousule")});
    clauses.indexes = {orderedBy(QStringLiteral("alfabeties"), {QStringLiteral("SoortDK")}, true)};

    TableDef languages =
        table(QStringLiteral("DKTAAL"), {autoInc("Nr"), alpha("DKTipe", 20), alpha("Taal", 20)});
    languages.primaryKey = {QStringLiteral("Nr")};
    languages.indexes = {
        orderedBy(QStringLiteral("perTipe"), {QStringLiteral("DKTipe"), QStringLiteral("Taal")})};

    TableDef paragraphs =
        table(QStringLiteral("DKPara"), {autoInc("Nr"), alpha("DKTipe", 20), alpha("Taal", 20),
                                         alpha("No", 6), alpha("Afdeling", 75), memo("Paragraaf")});
    paragraphs.primaryKey = {QStringLiteral("Nr")};
    paragraphs.indexes = {
        orderedBy(QStringLiteral("perTaal"), {QStringLiteral("DKTipe"), QStringLiteral("Taal")})};

    return {jobDuties, employeeDuties, types, clauses, languages, paragraphs};
}

// The evaluation dialog's projects and qualities, and the interview questions.
QList<TableDef> evaluationTables()
{
    TableDef projects =
        table(QStringLiteral("PROJEKTE"),
              {alpha("Projek", 20), alpha("Besonderhede", 50), number("Gewig"), shortInt("Calc"),
               number("Punt"), alpha("Opmerking", 100), shortInt("Persoon"), autoInc("Nr")});
    projects.primaryKey = {QStringLiteral("Nr")};
    projects.indexes = {orderedBy(QStringLiteral("perPersoon"), {QStringLiteral("Persoon")})};

    TableDef qualities =
        table(QStringLiteral("EIENSKAP"),
              {alpha("Eienskap", 30), number("Gewig"), number("Punt"), alpha("Opmerking", 100),
               shortInt("Persoon"), alpha("Projek", 20), autoInc("Nr")});
    qualities.primaryKey = {QStringLiteral("Nr")};
    qualities.indexes = {orderedBy(QStringLiteral("perProjek"),
                                   {QStringLiteral("Persoon"), QStringLiteral("Projek")})};

    TableDef projectNames = table(QStringLiteral("PROJLYS"), {alpha("Projek", 20)});
    projectNames.indexes = {
        orderedBy(QStringLiteral("alfabeties"), {QStringLiteral("Projek")}, true)};

    TableDef qualityNames = table(QStringLiteral("EIENSLYS"), {alpha("Eienskappe", 30)});
    qualityNames.indexes = {
        orderedBy(QStringLiteral("alfabeties"), {QStringLiteral("Eienskappe")}, true)};

    TableDef questions = table(QStringLiteral("VRAELYS"),
                               {alpha("Eienskap", 30), alpha("Toetsvraag", 100), number("Gewig"),
                                number("Punt"), alpha("Opmerking", 100), alpha("Pos", 20)});
    questions.indexes = {orderedBy(QStringLiteral("perPos"), {QStringLiteral("Pos")})};

    return {projects, qualities, projectNames, qualityNames, questions};
}

} // namespace

void declareHrTables(SchemaRegistry &registry)
{
    for (const QList<TableDef> &group :
         {confidentialTables(), recordTables(), contractTables(), evaluationTables()})
        for (const TableDef &each : group)
            registry.declare(each);
}

} // namespace velder
