// Shapes of the company record and the SARS file's creator record.
//
// Three different tables share the company record's fields: the payroll's
// "FIRMA", the program folder's "Firma" (the record the new-payroll wizard
// edits and the blacklist names as listing company) and the data root's
// templates "FIRMA2" and "FIRMA3" of the table-format upgrade.  The data root's
// own "FIRMA" has the payroll's shape and needs no declaration.
#include "setup/company/company_tables.h"

#include "platform/db/schema/schema_registry.h"

namespace velder {

namespace {

// The company record as it stood after the 2014 format step.
QList<FieldDef> companyFields2014()
{
    QList<FieldDef> fields = {
        alpha("Kleingeld_grootste", 4),
        alpha("Afronding", 10),
        alpha("Afronding1", 10),
        alpha("BetaalPeriode", 15),
        shortInt("Periode"),
        alpha("BWspan", 20),
        alpha("EWspan", 20),
        shortInt("BKlok"),
        shortInt("EKlok"),
        alpha("Koevert", 15),
        shortInt("BPeriode"),
        shortInt("EPeriode"),
        shortInt("BRek"),
        shortInt("ERek"),
        date("BPerDatum"),
        date("EPerDatum"),
    };
    for (const char *denomination : {"R200", "R100", "R50", "R20", "R10", "R5", "R2", "R1", "50c",
                                     "20c", "10c", "5c", "2c", "1c"})
        fields.append(number(QString::fromLatin1(denomination)));
    fields.append({
        alpha("Bankadres1", 20),
        alpha("Bankadres2", 20),
        alpha("BankTel", 20),
        alpha("Bankfax", 20),
        alpha("Bankrek", 20),
        alpha("Banktak", 20),
        alpha("Telefoon", 20),
        alpha("Faks", 20),
        alpha("Poskode", 10),
        date("Verslagdatum"),
        money("Kleingeldtotaal"),
        money("Net"),
        money("Knt"),
        alpha("FBoodsk", 40),
        money("Tjek"),
        money("Bankoorp"),
        money("Gnote"),
        alpha("Bankier", 30),
        alpha("Aansoeker", 30),
        alpha("Vraesteller", 30),
        number("AansoekerPunt"),
        memo("Aansoekeropm"),
        number("Oortydtarief1"),
        number("Oortydtarief2"),
        shortInt("Reelbegin"),
        shortInt("Reels"),
        shortInt("Ryhoogte"),
        alpha("Rugsteunaandrywer", 10),
        alpha("Adreslyn3", 35),
        alpha("Adreslyn4", 35),
        alpha("Diplomatiek", 3),
        alpha("FirmaNaam", 70),
        alpha("Adreslyn1", 35),
        alpha("Adreslyn2", 35),
        alpha("LBSnommer", 20), // text: a reference, never a floating number
        number("Belastingjaar"),
        alpha("IRP5NO", 8),
        blob("FirmaLogo"),
        alpha("MaatskappyNo", 20),
        alpha("BelastingTabelle", 20),
        date("Datumvoorbeeld"),
        alpha("WVFNommer", 30),
        alpha("Epos", 100),
        alpha("Webadres", 100),
        money("TBBB"),
        money("TBUIF"),
        money("TUIF2"),
        shortInt("Aantal"),
        alpha("SDLRefNo", 10),
        alpha("UIFRefNo", 10),
        shortInt("TradeClass"),
        alpha("ComplexNo", 5),
        alpha("SIC", 5),
        alpha("SEZ", 5),
        alpha("Complex", 30),
    });
    return fields;
}

// The contact person's fields that the 2019d format step added.
QList<FieldDef> contactFields2019()
{
    return {alpha("Surname", 30), alpha("Position", 50), alpha("Fax", 15), alpha("Package", 70),
            alpha("Diplomatic", 1)};
}

// One row; every reader takes the first, so the table has no key.
TableDef companyTable(const QString &name, DatabaseKind database, const QList<FieldDef> &fields)
{
    TableDef table;
    table.name = name;
    table.database = database;
    table.fields = fields;
    return table;
}

TableDef creatorTable()
{
    TableDef table;
    table.name = QStringLiteral("Skepper");
    table.fields = {
        alpha("Skepper", 70),    number("LBSnommer"),    alpha("Kontakpersoon", 30),
        alpha("Telefoon", 16),   alpha("Telefoon2", 16), alpha("Adreslyn1", 35),
        alpha("Adreslyn2", 35),  alpha("Adreslyn3", 35), alpha("Adreslyn4", 35),
        number("Poskode"),       number("Generasie"),    alpha("Indikator", 4),
        memo("GenerasieRekord"), date("Datum"),          date("FindatumEerste"),
        date("FindatumLaaste"),
    };
    return table;
}

} // namespace

void declareCompanyTables(SchemaRegistry &registry)
{
    const QList<FieldDef> current = companyFields2014() + contactFields2019();
    registry.declare(companyTable(QStringLiteral("FIRMA"), DatabaseKind::Payroll, current));
    registry.declare(companyTable(QStringLiteral("Firma"), DatabaseKind::ProgramFolder, current));
    registry.declare(
        companyTable(QStringLiteral("FIRMA2"), DatabaseKind::DataRoot, companyFields2014()));
    registry.declare(companyTable(QStringLiteral("FIRMA3"), DatabaseKind::DataRoot, current));
    registry.declare(creatorTable());
}

} // namespace velder
