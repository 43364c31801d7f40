// The data module: every view of a payroll's tables, under the names the
// whole program knows them by, with the record rules that run whichever screen
// touches a row.
//
// A view is pointed at a folder and opened by the operation that needs it;
// PointAtFolder points every view at an opened payroll, and the two shared
// declaration tables always at the program folder.
#pragma once

#include "core/line_one_hours.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velder {

struct Session;

// The windows whose figures count line 1 by the rule as the settings stand.
enum class LineOneRuleFor { PaySheet, Piecework };

// The in-memory dataset payrollNameForReports: while a payroll is open it holds one
// row whose stelselNaam (text, 50 characters) is the open payroll's name, for
// reports; closing the payroll's datasets empties it.
class PayrollNameDataset {
public:
    static constexpr int NameLength = 50;

    // Makes the one row (step 9e of opening a payroll).
    void create(const QString &payrollName)
    {
        name_ = payrollName.left(NameLength);
        active_ = true;
    }
    void close()
    {
        name_.clear();
        active_ = false;
    }
    bool isActive() const { return active_; }
    int recordCount() const { return active_ ? 1 : 0; }
    // The row's StelselNaam; empty while closed.
    const QString &stelselNaam() const { return name_; }

private:
    QString name_;
    bool active_ = false;
};

class DataModule {
public:
    explicit DataModule(Session &session);
    DataModule(const DataModule &) = delete;
    DataModule &operator=(const DataModule &) = delete;

    Session &session() { return session_; }
    // Where the computers that share payroll folders coordinate (read at creation).
    const QString &networkControlDirectory() const { return networkControlDirectory_; }

    // Points every table and query at a payroll folder (the views of the
    // program folder's and the data root's own tables at those folders); an
    // open view is named in a message (" - is active") and pointed all the
    // same.  `step` is called once per view.
    void pointAtFolder(const QString &folder, const std::function<void()> &step = {});
    // How many times PointAtFolder steps: once per table and query.
    int viewCount() const { return int(tables_.size() + queries_.size()); }
    void pointSharedTablesAtProgramFolder();
    void closeAll();
    // Every table view, in catalogue order.
    const std::vector<Table *> &tables() const { return tables_; }

    // The employee form's copy of name, number and language to the pay sheet;
    // set by that form while it exists and cleared when it goes.
    void setEmployeeFormCopy(std::function<void()> copy) { employeeFormCopy_ = std::move(copy); }
    const std::function<void()> &employeeFormCopy() const { return employeeFormCopy_; }

    // How the payroll counts line 1 as its settings stand now, for the figures
    // worked out as a window shows: the pay sheet's leave hours, the
    // piecework lines' normal hour.  Set by that window while it lives and
    // given back to the one it replaced when it goes.  None while unset, or
    // where the payroll never chose or its settings cannot be read.
    using LineOneRuleReader = std::function<std::optional<LineOneHours>()>;
    // Returns the reader it replaces.
    LineOneRuleReader setLineOneRuleReader(LineOneRuleFor use, LineOneRuleReader reader)
    {
        return std::exchange(lineOneRuleReaders_[std::size_t(use)], std::move(reader));
    }
    std::optional<LineOneHours> lineOneRule(LineOneRuleFor use) const
    {
        const LineOneRuleReader &reader = lineOneRuleReaders_[std::size_t(use)];
        return reader ? reader() : std::nullopt;
    }

private:
    Session &session_;
    Databases &databases_;

public:
    // Company, users and accounts
    Table company{databases_};             // FIRMA
    Table accessRights{databases_};        // TOEGANG
    Table users{databases_};               // WAGWOORD
    Table accounts{databases_};            // REKENING, index "numeries"
    Table periods{databases_};             // PERIODES
    Table workgroups{databases_};          // WSPAN, index "alfabeties"
    Table workgroupHeadCounts{databases_}; // WSPAN, head counts per work team
    Table banks{databases_};               // BANK
    Table grades{databases_};              // GRAD
    Table departments{databases_};         // DEPT
    Table jobTitles{databases_};           // POSNAAM
    Table codes{databases_};               // Kodes, index "Numeries"

    // Employees
    Table employees{databases_};           // AANSTEL, index "Numeries"
    Table employeesSecondView{databases_}; // AANSTEL, index "SNumeries"
    Table employeeNotes{databases_};       // AANSTEL1 on Kloknr; detail of employees on Nommer
    Table dismissals{databases_};          // Ontslag on Nommer; detail of employees on Nommer
    Table warnings{databases_};            // WAARSKU on KlokNr; detail of employees on Nommer
    Table commendations{databases_};       // AANPRYS on KlokNr; detail of employees on Nommer
    Table personalNotes{databases_};       // PERSOPM on KlokNr; detail of employees on Nommer
    Table promotions{databases_}; // VORDER, index "Kloksorteer"; detail of employees on Nommer
    Table courses{databases_};    // KURSUSSE, index "Kloksorteer"; detail of employees on Nommer
    Table duties{databases_};     // PLIGTE, index "Kloknrsorteer"; detail of employees on Nommer
    Table jobDescriptions{databases_};   // Posbesk
    Table letters{databases_};           // Briewe, index "perNo"; detail of employees on Nommer
    Table plannedActivities{databases_}; // AKTIWIT
    Table dutiesPerformed{databases_};   // PligVer, index "Numeries"; detail of employees on Nommer
    Table jobTitleDuties{
        databases_}; // PosDet, index "perPosnaam"; detail of jobTitles on Posbenaming
    Table contractTypes{databases_}; // DKTipes, index "alfabeties"
    Table contracts{databases_}; // Dkontr, index "alfabeties"; detail of contractTypes on SoortDK
    Table contractLanguages{
        databases_}; // DKTAAL, index "perTipe"; detail of contractTypes on SoortDK
    Table contractParagraphs{
        databases_}; // DKPara on DKTipe, Taal; detail of contractLanguages on DKTipe, Taal
    Table fingerprintReader{databases_}; // fingerprint
    Table fingerprints{databases_}; // fingerprints, index "numeries"; detail of employees on Nommer
    Table idScans{databases_};      // IDScan

    // Pay sheet, pay run and history
    Table paySheet{databases_}; // BSTAAT, index "Numeries"
    Table paymentHistory{
        databases_}; // Bstaat1, index "PerNumeries"; detail of periods on Periodenr
    Table allPaymentHistory{databases_};       // Bstaat1, all posted pay sheets
    Table paymentHistoryForExport{databases_}; // Bstaat1, index "PerNumeries"
    Table paySheetForExport{databases_};       // BSTAAT, index "Numeries"
    Table employeesForExport{
        databases_};                // AANSTEL on Nommer; detail of paySheetForExport on Nommer
    Table transactions{databases_}; // Trsaksie, index "klokrekper"
    Table reportTransactions{databases_}; // Trsaksie on Klok, Rekening; detail of
                                          // reportDetailAccounts on Nommer, Rekening; period range
    Table debts{databases_};              // SKULD1 on Rekening, Klok; detail of accounts on No
    Table debtPayments{databases_}; // SKULD2 on Rekening, Klok, Datum (then entry); detail of debts
                                    // on Rekening, Klok
    Table debtEmployees{databases_};  // AANSTEL, index "SNumeries"; detail of debts on Klok
    Table leave{databases_};          // LEAVE, index "Numeries"; detail of employees on Nommer
    Table messages{databases_};       // BOODSK
    Table envelopes{databases_};      // Koevert
    Table contributions{databases_};  // bydraes
    Table envelopeChange{databases_}; // KLEING
    Table reportDetails{databases_};  // Repdet1, index "numeries"
    Table reportDetailAccounts{databases_}; // Repdet2 on Nommer; detail of reportDetails on Nommer
    Table weekTwoHours{databases_};         // Name1, index "numeries"
    Table weekThreeHours{databases_};       // Name2, index "numeries"
    Table weekFourHours{databases_};        // Name3, index "numeries"
    Table weekFiveHours{databases_};        // Name4, index "numeries"

    // Returns, ETI, costing and clock
    Table EMP_Detail{databases_};        // EMP_Detail (program folder), index "Main"
    Table Recon_Detail{databases_};      // Recon_Detail (program folder), index "Main"
    Table certificateLines{databases_};  // Tax on Nommer; detail of paySheet on Nommer
    Table certificateLines1{databases_}; // Tax1 on Nommer; detail of paySheet on Nommer
    Table certificateLines2{databases_}; // Tax2 on Nommer; detail of paySheet on Nommer
    Table certificateLines3{databases_}; // Tax3 on Nommer; detail of paySheet on Nommer
    Table certificateLines4{databases_}; // Tax4 on Nommer; detail of paySheet on Nommer
    Table payrollCreator{databases_};    // Skepper
    Table namibianCodes{databases_};     // NamKodes, index "namorder"; detail of paySheet on Nommer
    Table etiReport{databases_};         // ETIReport, index "num"; detail of paySheet on Nommer
    Table etiReportOfEmployees{databases_}; // ETIReport, index "num"; detail of employees on Nommer
    Table etiSplit{databases_};  // ETI_split, index "numeries"; detail of employees on Nommer
    Table etiMonths{databases_}; // ETIMaand, index "numeries"
    Table etiReportSummary{databases_};   // ETIReport1, index "numeries"
    Table reconciliation{databases_};     // Rekon, the month map for the ETI form
    Table paymentHistoryRows{databases_}; // Bstaat1, index "PerNumeries"
    Table costingActivities{databases_};  // Activities, index "Main"
    Table costingAccounts{databases_};    // CostingAccounts, index "Main"
    Table pieceworkBundles{databases_};   // PWMain, index "Main"
    Table pieceworkBundleLines{
        databases_}; // PWDetail, index "Main"; detail of pieceworkBundles on No
    Table allocationProjects{databases_};   // ATProjek
    Table allocationActivities{databases_}; // ATAktiw
    Table monthlyAllocations{databases_};   // MToedeel
    Table allocationDetails{databases_}; // ToeDet, index "Numeries"; detail of paySheet on Nommer
    Table paySheetHours{databases_};     // BSure
    Table attendanceRegister{
        databases_};                // register, index "datumorde"; detail of paySheet on Nommer
    Table clockDetails{databases_}; // Klokdetail, index "tydorde"; detail of paySheet on Nommer
    Table weekOneHours{databases_}; // Name, index "numeries"

    // The payment lists over the pay sheet and the company's ranges, and the
    // active employees.
    Query chequePayments{databases_};  // cheque list
    Query cashPayments{databases_};    // cash list
    Query eWalletPayments{databases_}; // wallet list
    Query bankTransfers{databases_};   // bank list
    Query activeEmployees{databases_}; // active employees

    // The open payroll's name, for reports.
    PayrollNameDataset payrollNameForReports;

private:
    QString folderOf(DatabaseKind database, const QString &payrollFolder) const;
    void configureViews();
    void configureQueries();

    std::vector<Table *> tables_;
    std::vector<Query *> queries_;
    std::function<void()> employeeFormCopy_;
    std::array<LineOneRuleReader, 2> lineOneRuleReaders_;
    QString networkControlDirectory_;
};

} // namespace velder
