// Shapes of "FIRMA" (one row per payroll) and "REKENING" (the twenty pay accounts).
#include "setup/setup_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

namespace {

TableDef companyTable()
{
    TableDef table{QStringLiteral("FIRMA"), DatabaseKind::Payroll, {}, {}, {}};
    table.fields = {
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
        table.fields.append(number(QString::fromLatin1(denomination)));
    table.fields.append({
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
        number("LBSnommer"),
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
        alpha("Surname", 30),
        alpha("Position", 50),
        alpha("Fax", 15),
        alpha("Package", 70),
        alpha("Diplomatic", 1),
    });
    return table;
}

TableDef accountsTable()
{
    TableDef table{
        QStringLiteral("REKENING"), DatabaseKind::Payroll, {}, {QStringLiteral("No")}, {}};
    table.fields = {shortInt("No"),     alpha("Beskrywing", 20), alpha("Soort", 10),
                    shortInt("Natura"), shortInt("Vaste"),       number("WVF"),
                    number("Bel"),      number("Vakb")};
    for (int account = 14; account <= 19; ++account)
        table.fields.append(number(QStringLiteral("Rek%1").arg(account)));
    table.fields.append({alpha("Eenh", 10), money("Vloer"), money("Plafon"), alpha("Kode", 5),
                         alpha("KodeBeskrywing", 100), alpha("Indikator", 1),
                         alpha("Klaringno", 11), shortInt("ETI"), money("Debiet"),
                         money("Krediet")});
    table.indexes = {IndexDef{QStringLiteral("numeries"), {QStringLiteral("No")}, true, false, {}}};
    return table;
}

} // namespace

void declareSetupTables(SchemaRegistry &registry)
{
    registry.declare(companyTable());
    registry.declare(accountsTable());
}

} // namespace velder
