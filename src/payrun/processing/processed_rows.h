// A pay sheet and its employee read as the pay run reads them (ProcessRow),
// and the values of them the record of the processing keeps.  The processing
// digests each pay sheet as it leaves it, the posting each paid pay sheet as
// it is now, the same way: a pay sheet whose two digests differ changed after
// the processing.
#pragma once

#include "data/paysheet/pay_sheet_rules.h"
#include "payrun/leave/leave_totals.h"
#include "payrun/processing/processing_steps.h"
#include "platform/db/table/field.h"

#include <array>
#include <functional>

namespace velder {

class DataModule;
class Filter;
class ProcessedPaySheets;
class RisingKeyFinder;
class Table;

// The pay-sheet fields the walk reads and writes, found once for the run.
struct PaySheetFields {
    explicit PaySheetFields(Table &paySheet);

    PaySheetRowReader sheet;
    Field Nommer;
    std::array<Field, 10> deductionResetModes, Bedrag, earningCodes, Kode;
    Field ABeskr9, WVF, Vakbond, LBS, Betaal, TotUreGewerk, UreGewerk, Hoev4, Tarief4, Verlofink,
        Verlofbal, BelasbareBedr, Medcapped, SDLCalcTot, SDLAmount;
};

// The employee master's fields the walk reads and writes.
struct MasterFields {
    explicit MasterFields(Table &master);

    Field Verlofbegin, Verlofinkrement, SkillsDev, Geboortedatum, Werksure, Weekure, Dagure;
    LeaveTotalFields leave;
};

// The pay sheet's values; nothing of the employee yet.
ProcessRow processRowFrom(const PaySheetFields &paySheet);

// The employee's values, and whether the master is on his row; an employee
// without a master row reads as empty.
bool takeEmployee(ProcessRow &row, RisingKeyFinder &employees, const MasterFields &fields);

// Adds the pay sheet's values to the processing's digest.
void addProcessedRow(ProcessedPaySheets &processed, const ProcessRow &row);

// Each pay sheet a walk digests, with whether its employee has a master row.
using DigestedPaySheet = std::function<void(const ProcessRow &row, bool hasEmployee)>;

// The pay sheets `filter` selects, each with its employee as it now is,
// digested in number order as the processing digests them.
void digestPaySheetsAsTheyAre(DataModule &data, const Filter &filter, ProcessedPaySheets &digested,
                              const DigestedPaySheet &each = {});

} // namespace velder
