// What an export of the export window is handed when it runs, and the
// window's exports as hooks: an export still to come is left empty, and its
// button says the function is not available yet.
#pragma once

#include <functional>

namespace velder {

class DocumentOpener;
class ExcelExport;
class Progress;
class DataModule;
struct Session;

struct ExportRun {
    Session &session;
    DataModule &data;
    DocumentOpener &opener;
    ExcelExport &window;
    Progress &progress; // the window's bar; each export sets its maximum
};

using ExportStep = std::function<void(ExportRun &)>;

struct ExportWindowHooks {
    ExportStep paysheetHistory;     // exportKind 1
    ExportStep summaryOfEarnings;   // exportKind 2
    ExportStep twelveMonthAnalysis; // after the month setup step
    ExportStep coidaReport;         // after the month setup step
    ExportStep summaryPerPeriod;
    ExportStep summaryPerMonth; // after the month setup step
    ExportStep equityReport;    // the window closes once it is shown
};

} // namespace velder
