// Reading a pay sheet and its employee into a ProcessRow, and its digest.
#include "payrun/processing/processed_rows.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/processing/processing_record.h"
#include "platform/db/table/rising_key_finder.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

namespace {

// Reads a pay sheet and its employee into one ProcessRow, and feeds a ProcessRow's values to a
// digest. processRowFrom fills the pay sheet's part; takeEmployee then looks up the number it left
// in the row and adds the employee's part, so they run in that order. addProcessedRow serves both
// the pay run, after its steps, and digestPaySheetsAsTheyAre, on the rows as they now stand. The
// two digests can be compared only while both add the same values, in the same order and of the
// same kinds.
const PaySheetLineFields &numbered()
{
    return paySheetLineFields();
}

// The element type picks the overload of add(), and so the kind hashed with each value. No count
// is hashed, as the array's length is fixed by its type.
template <typename Value, std::size_t Count>
void addValues(ProcessedPaySheets &processed, const std::array<Value, Count> &values)
{
    for (const Value &value : values)
        processed.add(value);
}

void addLeave(ProcessedPaySheets &processed, const LeaveTotals &leave)
{
    for (const double days : {leave.Inkrement, leave.BV, leave.OV, leave.SV, leave.MV, leave.ASV})
        processed.add(days);
}

// `own`, a view of `view`'s table of its own, opened in the order of `index`.
void openInOrder(Table &own, const Table &view, const QString &index)
{
    own.setDatabaseFolder(view.databaseFolder());
    own.setIndexName(index);
    own.open();
}

} // namespace

// The fields are looked up by name once, here. They read whichever row the table's cursor is on,
// so one PaySheetFields built before a walk serves all its rows.
PaySheetFields::PaySheetFields(Table &paySheet)
    : sheet(paySheet), Nommer(paySheet.field(QStringLiteral("Nommer"))),
      deductionResetModes(fieldsNamed(paySheet, numbered().deductionResetModes)),
      Bedrag(fieldsNamed(paySheet, numbered().Bedrag)),
      earningCodes(fieldsNamed(paySheet, numbered().earningCodes)),
      Kode(fieldsNamed(paySheet, numbered().Kode)),
      ABeskr9(paySheet.field(QStringLiteral("ABeskr9"))),
      WVF(paySheet.field(QStringLiteral("WVF"))),
      Vakbond(paySheet.field(QStringLiteral("Vakbond"))),
      LBS(paySheet.field(QStringLiteral("LBS"))), Betaal(paySheet.field(QStringLiteral("Betaal"))),
      TotUreGewerk(paySheet.field(QStringLiteral("TotUreGewerk"))),
      UreGewerk(paySheet.field(QStringLiteral("UreGewerk"))),
      Hoev4(paySheet.field(QStringLiteral("Hoev4"))),
      Tarief4(paySheet.field(QStringLiteral("Tarief4"))),
      Verlofink(paySheet.field(QStringLiteral("Verlofink"))),
      Verlofbal(paySheet.field(QStringLiteral("Verlofbal"))),
      BelasbareBedr(paySheet.field(QStringLiteral("BelasbareBedr"))),
      Medcapped(paySheet.field(QStringLiteral("Medcapped"))),
      SDLCalcTot(paySheet.field(QStringLiteral("SDLCalcTot"))),
      SDLAmount(paySheet.field(QStringLiteral("SDLAmount")))
{}

MasterFields::MasterFields(Table &master)
    : Verlofbegin(master.field(QStringLiteral("Verlofbegin"))),
      Verlofinkrement(master.field(QStringLiteral("Verlofinkrement"))),
      SkillsDev(master.field(QStringLiteral("SkillsDev"))),
      Geboortedatum(master.field(QStringLiteral("Geboortedatum"))),
      Werksure(master.field(QStringLiteral("Werksure"))),
      Weekure(master.field(QStringLiteral("Weekure"))),
      Dagure(master.field(QStringLiteral("Dagure"))), leave(master)
{}

ProcessRow processRowFrom(const PaySheetFields &paySheet)
{
    ProcessRow row;
    row.Nommer = int(paySheet.Nommer.asInteger());
    // Brings the line quantities, rates and amounts and UreGewerk; the separate Bedrag, UreGewerk,
    // Hoev4 and Tarief4 fields are there for storePaySheet to write through.
    row.sheet = paySheet.sheet.read();
    for (int line = 0; line < 10; ++line) {
        row.deductionResetModes[line] = int(paySheet.deductionResetModes[line].asInteger());
        row.earningCodes[line] = paySheet.earningCodes[line].asString();
        row.Kode[line] = paySheet.Kode[line].asString();
    }
    row.ABeskr9 = paySheet.ABeskr9.asString();
    row.WVF = paySheet.WVF.asString();
    row.Vakbond = paySheet.Vakbond.asString();
    row.LBS = paySheet.LBS.asString();
    row.Betaal = paySheet.Betaal.asString();
    row.TotUreGewerk = paySheet.TotUreGewerk.asFloat();
    row.Verlofink = paySheet.Verlofink.asFloat();
    row.Verlofbal = paySheet.Verlofbal.asFloat();
    row.BelasbareBedr = paySheet.BelasbareBedr.asMoney();
    row.Medcapped = paySheet.Medcapped.asMoney();
    row.SDLCalcTot = paySheet.SDLCalcTot.asMoney();
    row.SDLAmount = paySheet.SDLAmount.asMoney();
    return row;
}

bool takeEmployee(ProcessRow &row, RisingKeyFinder &employees, const MasterFields &fields)
{
    // A miss returns before anything is copied, so the employee's values keep their defaults. The
    // caller must check the result before writing to the master, whose cursor is then not on this
    // employee.
    if (!employees.find(row.Nommer))
        return false;
    row.Verlofbegin = fields.Verlofbegin.asFloat();
    row.Verlofinkrement = fields.Verlofinkrement.asFloat();
    row.SkillsDev = fields.SkillsDev.asString();
    row.born = fields.Geboortedatum.asDate();
    row.Werksure = fields.Werksure.asFloat();
    row.Weekure = fields.Weekure.asFloat();
    row.Dagure = fields.Dagure.asFloat();
    row.masterLeave = fields.leave.read();
    return true;
}

// The values the run read of the pay sheet and its employee and wrote back:
// a clerk's change to any of them after the processing changes the pay
// sheet's digest.  Not the sums of the leave rows (the leave file's, read
// only by a run with leave balances, which leaves them in the master's leave
// totals), nor `TotHoev1`, which the sick-leave report writes and no figure
// of the run follows.
void addProcessedRow(ProcessedPaySheets &processed, const ProcessRow &row)
{
    // Comes first: it closes the previous pay sheet's entry, and values added before it would be
    // hashed into that entry.
    processed.addPaySheet(row.Nommer);
    addValues(processed, row.sheet.Hoev);
    addValues(processed, row.sheet.Tarief);
    addValues(processed, row.sheet.Bedrag);
    for (const double value : {row.sheet.BV, row.sheet.OV, row.sheet.SV, row.sheet.MV,
                               row.sheet.UreGewerk, row.TotUreGewerk, row.Verlofink, row.Verlofbal,
                               row.Verlofbegin, row.Verlofinkrement, row.Werksure})
        processed.add(value);
    // Only an own week or day counts: a digest taken before employees had one still matches.
    if (row.Weekure != 0)
        processed.add(row.Weekure);
    if (row.Dagure != 0)
        processed.add(row.Dagure);
    // A missing birth date still adds a value, 0, so the later values keep their places.
    processed.add(row.born.isValid() ? row.born.toJulianDay() : qint64(0));
    // Widened explicitly, since an int converts equally well to qint64 and double and the call to
    // add() would be ambiguous.
    for (const int mode : row.deductionResetModes)
        processed.add(qint64(mode));
    // Each text is hashed with its length, so the codes "1", "23" and "12", "3" give different
    // digests.
    addValues(processed, row.earningCodes);
    addValues(processed, row.Kode);
    for (const QString *text :
         {&row.ABeskr9, &row.WVF, &row.Vakbond, &row.LBS, &row.Betaal, &row.SkillsDev})
        processed.add(*text);
    for (const Money amount : {row.BelasbareBedr, row.Medcapped, row.SDLCalcTot, row.SDLAmount})
        processed.add(amount);
    addLeave(processed, row.masterLeave);
}

// Works on cursors of its own, so the data module's tables keep their rows. The last pay sheet's
// entry stays open until the caller takes digested.digest(), which closes it.
void digestPaySheetsAsTheyAre(DataModule &data, const Filter &filter, ProcessedPaySheets &digested,
                              const DigestedPaySheet &each)
{
    Databases &databases = data.session().databases;
    Table paySheet(databases, data.paySheet.definition());
    paySheet.setFilter(filter);
    // An empty filter switches filtering off, and every pay sheet is then digested.
    paySheet.setFiltered(!filter.isEmpty());
    openInOrder(paySheet, data.paySheet, QStringLiteral("Numeries"));
    Table master(databases, data.employees.definition());
    openInOrder(master, data.employees, QStringLiteral("SNumeries"));
    const PaySheetFields paySheetFields(paySheet);
    const MasterFields masterFields(master);
    // The finder walks the master forward, which needs the employee numbers to rise; that is why
    // both tables are opened in number order above.
    RisingKeyFinder employees(master, QStringLiteral("Nommer"));
    // Both walks in one read, their rows in blocks.
    Transaction reading(databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        ProcessRow row = processRowFrom(paySheetFields);
        const bool hasEmployee = takeEmployee(row, employees, masterFields);
        // A pay sheet without a master row is digested too, with empty employee values; `each`
        // learns of it through hasEmployee.
        addProcessedRow(digested, row);
        if (each)
            each(row, hasEmployee);
    }
    // This function writes nothing itself; the commit ends the read that both walks shared.
    reading.commit();
}

} // namespace velder
