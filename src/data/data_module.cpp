// The data module's catalogue of views and the pointing of views at folders.
#include "data/data_module.h"

#include "core/program_settings.h"
#include "core/session.h"
#include "data/network_directory.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "data/recordrules/record_rules.h"
#include "platform/db/databases.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// One view of the catalogue: its table, its order and its master link.  An
// order given as fields ("on Kloknr") is a comma list; a named index is not.
struct View {
    Table DataModule::*component;
    const char *name;
    const char *table;
    const char *index;
    const char *orderFields;
    Table DataModule::*master;
    const char *masterFields;
    DatabaseKind database = DatabaseKind::Payroll;
};

const View Views[] = {
    {&DataModule::company, "company", "FIRMA", "", "", nullptr, ""},
    {&DataModule::accessRights, "accessRights", "TOEGANG", "", "", nullptr, ""},
    {&DataModule::users, "users", "WAGWOORD", "", "", nullptr, ""},
    {&DataModule::accounts, "accounts", "REKENING", "numeries", "", nullptr, ""},
    {&DataModule::periods, "periods", "PERIODES", "", "", nullptr, ""},
    {&DataModule::workgroups, "workgroups", "WSPAN", "alfabeties", "", nullptr, ""},
    {&DataModule::workgroupHeadCounts, "workgroupHeadCounts", "WSPAN", "", "", nullptr, ""},
    {&DataModule::banks, "banks", "BANK", "", "", nullptr, ""},
    {&DataModule::grades, "grades", "GRAD", "", "", nullptr, ""},
    {&DataModule::departments, "departments", "DEPT", "", "", nullptr, ""},
    {&DataModule::jobTitles, "jobTitles", "POSNAAM", "", "", nullptr, ""},
    {&DataModule::codes, "codes", "Kodes", "Numeries", "", nullptr, ""},

    {&DataModule::employees, "employees", "AANSTEL", "Numeries", "", nullptr, ""},
    {&DataModule::employeesSecondView, "employeesSecondView", "AANSTEL", "SNumeries", "", nullptr,
     ""},
    {&DataModule::employeeNotes, "employeeNotes", "AANSTEL1", "", "Kloknr", &DataModule::employees,
     "Nommer"},
    {&DataModule::dismissals, "dismissals", "Ontslag", "", "Nommer", &DataModule::employees,
     "Nommer"},
    {&DataModule::warnings, "warnings", "WAARSKU", "", "KlokNr", &DataModule::employees, "Nommer"},
    {&DataModule::commendations, "commendations", "AANPRYS", "", "KlokNr", &DataModule::employees,
     "Nommer"},
    {&DataModule::personalNotes, "personalNotes", "PERSOPM", "", "KlokNr", &DataModule::employees,
     "Nommer"},
    {&DataModule::promotions, "promotions", "VORDER", "Kloksorteer", "", &DataModule::employees,
     "Nommer"},
    {&DataModule::courses, "courses", "KURSUSSE", "Kloksorteer", "", &DataModule::employees,
     "Nommer"},
    {&DataModule::duties, "duties", "PLIGTE", "Kloknrsorteer", "", &DataModule::employees,
     "Nommer"},
    {&DataModule::jobDescriptions, "jobDescriptions", "Posbesk", "", "", nullptr, ""},
    {&DataModule::letters, "letters", "Briewe", "perNo", "", &DataModule::employees, "Nommer"},
    {&DataModule::plannedActivities, "plannedActivities", "AKTIWIT", "", "", nullptr, ""},
    {&DataModule::dutiesPerformed, "dutiesPerformed", "PligVer", "Numeries", "",
     &DataModule::employees, "Nommer"},
    {&DataModule::jobTitleDuties, "jobTitleDuties", "PosDet", "perPosnaam", "",
     &DataModule::jobTitles, "Posbenaming"},
    {&DataModule::contractTypes, "contractTypes", "DKTipes", "alfabeties", "", nullptr, ""},
    {&DataModule::contracts, "contracts", "Dkontr", "alfabeties", "", &DataModule::contractTypes,
     "SoortDK"},
    {&DataModule::contractLanguages, "contractLanguages", "DKTAAL", "perTipe", "",
     &DataModule::contractTypes, "SoortDK"},
    {&DataModule::contractParagraphs, "contractParagraphs", "DKPara", "", "DKTipe,Taal",
     &DataModule::contractLanguages, "DKTipe,Taal"},
    {&DataModule::fingerprintReader, "fingerprintReader", "fingerprint", "", "", nullptr, "",
     DatabaseKind::DataRoot},
    {&DataModule::fingerprints, "fingerprints", "fingerprints", "numeries", "",
     &DataModule::employees, "Nommer"},
    {&DataModule::idScans, "idScans", "IDScan", "", "", nullptr, ""},

    {&DataModule::paySheet, "paySheet", "BSTAAT", "Numeries", "", nullptr, ""},
    {&DataModule::paymentHistory, "paymentHistory", "Bstaat1", "PerNumeries", "",
     &DataModule::periods, "Periodenr"},
    {&DataModule::allPaymentHistory, "allPaymentHistory", "Bstaat1", "", "", nullptr, ""},
    {&DataModule::paymentHistoryForExport, "paymentHistoryForExport", "Bstaat1", "PerNumeries", "",
     nullptr, ""},
    {&DataModule::paySheetForExport, "paySheetForExport", "BSTAAT", "Numeries", "", nullptr, ""},
    {&DataModule::employeesForExport, "employeesForExport", "AANSTEL", "", "Nommer",
     &DataModule::paySheetForExport, "Nommer"},
    {&DataModule::transactions, "transactions", "Trsaksie", "klokrekper", "", nullptr, ""},
    {&DataModule::reportTransactions, "reportTransactions", "Trsaksie", "", "Klok,Rekening",
     &DataModule::reportDetailAccounts, "Nommer,Rekening"},
    {&DataModule::debts, "debts", "SKULD1", "", "Rekening,Klok", &DataModule::accounts, "No"},
    {&DataModule::debtPayments, "debtPayments", "SKULD2", "", "Rekening,Klok,Datum",
     &DataModule::debts, "Rekening,Klok"},
    {&DataModule::debtEmployees, "debtEmployees", "AANSTEL", "SNumeries", "", &DataModule::debts,
     "Klok"},
    {&DataModule::leave, "leave", "LEAVE", "Numeries", "", &DataModule::employees, "Nommer"},
    {&DataModule::messages, "messages", "BOODSK", "", "", nullptr, ""},
    {&DataModule::envelopes, "envelopes", "Koevert", "", "", nullptr, ""},
    {&DataModule::contributions, "contributions", "bydraes", "", "", nullptr, ""},
    {&DataModule::envelopeChange, "envelopeChange", "KLEING", "", "", nullptr, ""},
    {&DataModule::reportDetails, "reportDetails", "Repdet1", "numeries", "", nullptr, ""},
    {&DataModule::reportDetailAccounts, "reportDetailAccounts", "Repdet2", "", "Nommer",
     &DataModule::reportDetails, "Nommer"},
    {&DataModule::weekTwoHours, "weekTwoHours", "Name1", "numeries", "", nullptr, ""},
    {&DataModule::weekThreeHours, "weekThreeHours", "Name2", "numeries", "", nullptr, ""},
    {&DataModule::weekFourHours, "weekFourHours", "Name3", "numeries", "", nullptr, ""},
    {&DataModule::weekFiveHours, "weekFiveHours", "Name4", "numeries", "", nullptr, ""},

    {&DataModule::EMP_Detail, "EMP_Detail", "EMP_Detail", "Main", "", nullptr, "",
     DatabaseKind::ProgramFolder},
    {&DataModule::Recon_Detail, "Recon_Detail", "Recon_Detail", "Main", "", nullptr, "",
     DatabaseKind::ProgramFolder},
    {&DataModule::certificateLines, "certificateLines", "Tax", "", "Nommer", &DataModule::paySheet,
     "Nommer"},
    {&DataModule::certificateLines1, "certificateLines1", "Tax1", "", "Nommer",
     &DataModule::paySheet, "Nommer"},
    {&DataModule::certificateLines2, "certificateLines2", "Tax2", "", "Nommer",
     &DataModule::paySheet, "Nommer"},
    {&DataModule::certificateLines3, "certificateLines3", "Tax3", "", "Nommer",
     &DataModule::paySheet, "Nommer"},
    {&DataModule::certificateLines4, "certificateLines4", "Tax4", "", "Nommer",
     &DataModule::paySheet, "Nommer"},
    {&DataModule::payrollCreator, "payrollCreator", "Skepper", "", "", nullptr, ""},
    {&DataModule::namibianCodes, "namibianCodes", "NamKodes", "namorder", "", &DataModule::paySheet,
     "Nommer"},
    {&DataModule::etiReport, "etiReport", "ETIReport", "num", "", &DataModule::paySheet, "Nommer"},
    {&DataModule::etiReportOfEmployees, "etiReportOfEmployees", "ETIReport", "num", "",
     &DataModule::employees, "Nommer"},
    {&DataModule::etiSplit, "etiSplit", "ETI_split", "numeries", "", &DataModule::employees,
     "Nommer"},
    {&DataModule::etiMonths, "etiMonths", "ETIMaand", "numeries", "", nullptr, ""},
    {&DataModule::etiReportSummary, "etiReportSummary", "ETIReport1", "numeries", "", nullptr, ""},
    {&DataModule::reconciliation, "reconciliation", "Rekon", "", "", nullptr, ""},
    {&DataModule::paymentHistoryRows, "paymentHistoryRows", "Bstaat1", "PerNumeries", "", nullptr,
     ""},
    {&DataModule::costingActivities, "costingActivities", "Activities", "Main", "", nullptr, ""},
    {&DataModule::costingAccounts, "costingAccounts", "CostingAccounts", "Main", "", nullptr, ""},
    {&DataModule::pieceworkBundles, "pieceworkBundles", "PWMain", "Main", "", nullptr, ""},
    {&DataModule::pieceworkBundleLines, "pieceworkBundleLines", "PWDetail", "Main", "",
     &DataModule::pieceworkBundles, "No"},
    {&DataModule::allocationProjects, "allocationProjects", "ATProjek", "", "", nullptr, ""},
    {&DataModule::allocationActivities, "allocationActivities", "ATAktiw", "", "", nullptr, ""},
    {&DataModule::monthlyAllocations, "monthlyAllocations", "MToedeel", "", "", nullptr, ""},
    {&DataModule::allocationDetails, "allocationDetails", "ToeDet", "Numeries", "",
     &DataModule::paySheet, "Nommer"},
    {&DataModule::paySheetHours, "paySheetHours", "BSure", "", "", nullptr, ""},
    {&DataModule::attendanceRegister, "attendanceRegister", "register", "datumorde", "",
     &DataModule::paySheet, "Nommer"},
    {&DataModule::clockDetails, "clockDetails", "Klokdetail", "tydorde", "", &DataModule::paySheet,
     "Nommer"},
    {&DataModule::weekOneHours, "weekOneHours", "Name", "numeries", "", nullptr, ""},
};

QStringList commaList(const char *text)
{
    return QString::fromLatin1(text).split(u',', Qt::SkipEmptyParts);
}

// The payment lists join the pay sheet with the one-row company record: the
// company's employee and work-team ranges (inclusive) choose the rows.
const QString PaymentListSql =
    QStringLiteral("SELECT %1 FROM {db}.BSTAAT b, {db}.FIRMA f "
                   "WHERE b.Betaal = :betaal AND b.Betaalmetode = :method "
                   "AND b.Nommer >= f.BKlok AND b.Nommer <= f.EKlok "
                   "AND b.Werkspan >= f.BWspan AND b.Werkspan <= f.EWspan "
                   "ORDER BY b.Nommer");

} // namespace

DataModule::DataModule(Session &session) : session_(session), databases_(session.databases)
{
    networkControlDirectory_ = readNetworkControlDirectory(
        ProgramSettings(session.programFolder).networkShareFolder(), session.prompt);
    configureViews();
    configureQueries();
    installPaySheetRules(*this);
    installRecordRules(*this);
}

void DataModule::configureViews()
{
    for (const View &view : Views) {
        Table &table = this->*view.component;
        table.setName(QString::fromLatin1(view.name));
        table.setTableName(QString::fromLatin1(view.table), view.database);
        if (*view.index)
            table.setIndexName(QString::fromLatin1(view.index));
        if (*view.orderFields)
            table.setIndexFieldNames(commaList(view.orderFields));
        tables_.push_back(&table);
    }
    for (const View &view : Views)
        if (view.master)
            (this->*view.component)
                .setMasterSource(&(this->*view.master), commaList(view.masterFields));
}

void DataModule::configureQueries()
{
    const struct {
        Query *query;
        const char *name;
        const char *columns;
        const char *method;
    } lists[] = {
        {&chequePayments, "chequePayments",
         "b.Nommer, b.Naam, b.Werkspan, b.Betaalmetode, b.Bedrag", "Tjekbetaling"},
        {&cashPayments, "cashPayments",
         "b.Nommer, b.Naam, b.Werkspan, b.Hoev1, b.Tarief1, b.Betaalmetode, b.Bedrag",
         "Kontantuitbetaling"},
        {&eWalletPayments, "eWalletPayments",
         "b.Nommer, b.Naam, b.Werkspan, b.Betaalmetode, b.Bedrag", "eWallet"},
        {&bankTransfers, "bankTransfers",
         "b.Nommer, b.Naam, b.Werkspan, b.Betaalmetode, b.Betaal, b.Bedrag", "Bankoorplasing"},
    };
    for (const auto &list : lists) {
        list.query->setName(QString::fromLatin1(list.name));
        list.query->setSql(PaymentListSql.arg(QString::fromLatin1(list.columns)));
        list.query->bind(QStringLiteral("betaal"), QStringLiteral("Betaal"));
        list.query->bind(QStringLiteral("method"), QString::fromLatin1(list.method));
    }
    activeEmployees.setName(QStringLiteral("activeEmployees"));
    activeEmployees.setSql(
        QStringLiteral("SELECT * FROM {db}.AANSTEL WHERE Aktief = :aktief ORDER BY Nommer"));
    activeEmployees.bind(QStringLiteral("aktief"), QStringLiteral("Aktief"));
    queries_ = {&chequePayments, &cashPayments, &eWalletPayments, &bankTransfers, &activeEmployees};
}

void DataModule::pointAtFolder(const QString &folder, const std::function<void()> &step)
{
    for (Table *table : tables_) {
        if (table->isActive())
            session_.prompt.inform(table->name() + QStringLiteral(" - is active"));
        table->setDatabaseFolder(folderOf(table->definition().database, folder));
        if (step)
            step();
    }
    for (Query *query : queries_) {
        if (query->isActive())
            session_.prompt.inform(query->name() + QStringLiteral(" - is active"));
        query->setDatabaseFolder(folder);
        if (step)
            step();
    }
}

QString DataModule::folderOf(DatabaseKind database, const QString &payrollFolder) const
{
    switch (database) {
    case DatabaseKind::ProgramFolder:
        return session_.programFolder;
    case DatabaseKind::DataRoot:
        return session_.dataRoot;
    default:
        return payrollFolder;
    }
}

void DataModule::pointSharedTablesAtProgramFolder()
{
    EMP_Detail.setDatabaseFolder(session_.programFolder);
    Recon_Detail.setDatabaseFolder(session_.programFolder);
}

void DataModule::closeAll()
{
    for (Table *table : tables_)
        table->close();
    for (Query *query : queries_)
        query->close();
    payrollNameForReports.close();
}

} // namespace velder
