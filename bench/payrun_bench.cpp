// Times the pay run at payroll size: opening the pay sheet (its life's
// create, activate and show steps) and processing one monthly period with
// every calculation ticked, each beside raw SQLite doing the same row reads
// and writes in one transaction a step (statements prepared once):
//  - opening: the numbering of the pay-sheet rows with the job title and sex
//    of each employee (the making's commit), then the look for each
//    employee's latest service period and the company's rounding direction
//    (the showing's);
//  - processing: the columns the run reads of every pay-sheet row and its
//    employee read, the leave rows summed, each pay sheet's processed columns
//    and each changed employee's leave totals written, with the values the
//    run stored.
// Each side starts from the same rows: raw SQLite's from the columns the step
// writes put back as they stood before the program's step (SQLite writes no
// page for a row rewritten with the values it holds), writing the values the
// program wrote; the rows each side wrote are shown under a processing.
// The processing's exchange with the tax tables goes through two files per
// question; the time the run spent on it is shown under the step, and the
// step's time without it beside raw SQLite's.  The processing is timed once
// more without PAYE, both sides from the pay sheets and employees as they
// were before any processing.  Then, from where the first processing left
// them, the period is updated: posted and every pay sheet reset
// (posting_bench.h), both sides from the same pay sheets and employees, and
// the bench stops when the two sides did not add as many rows to each table
// or did not leave the pay sheets and employees alike.
//
//   bench_payrun [N...]     (default 10000 employees)
#include "bench_support.h"
#include "core/emp_handover.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/table_catalogue.h"
#include "installed_bench.h"
#include "kept_states.h"
#include "payrun/paysheet/pay_sheet_life.h"
#include "payrun/processing/process_pay_sheets.h"
#include "payrun/processing/processing_record.h"
#include "platform/db/databases.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/files/whole_file.h"
#include "platform/prompt/prompt.h"
#include "platform/secrets/sha256_digest.h"
#include "platform/taxtables/tax_exchange.h"
#include "posting_bench.h"
#include "raw_server_payrun.h"
#include "server_bench.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace velder;
using bench::Raw;

namespace {

class NoBars : public ProcessingProgress {
public:
    void reset(ProcessingBar, int) override {}
    void step(ProcessingBar) override {}
};

// The pay-sheet columns the run may write, the debt balances its rule pairs included.
const QStringList ProcessedColumns = [] {
    QStringList columns = {"TotUreGewerk", "UreGewerk", "Hoev4",         "Tarief4",    "ABeskr9",
                           "Verlofink",    "Verlofbal", "BelasbareBedr", "SDLCalcTot", "SDLAmount"};
    for (int line = 1; line <= 10; ++line)
        columns << QStringLiteral("Bedrag%1").arg(line) << QStringLiteral("Bal%1").arg(line);
    return columns;
}();
const QStringList LeaveColumns = {"Verlofopgehoop", "BV", "OV", "SV", "MV", "ASV"};

// The pay-sheet and employee columns the run reads, as its statements name
// them: the pay sheet's figures and lines, and the employee's leave and age.
const QStringList ProcessingReadsSheet = [] {
    QStringList columns = {"Nommer", "Betaal", "LBS", "WVF", "Vakbond"};
    for (int line = 1; line <= 10; ++line)
        columns << QStringLiteral("Hoev%1").arg(line) << QStringLiteral("Tarief%1").arg(line)
                << QStringLiteral("Kode%1").arg(line, 2, 10, QChar(u'0'));
    for (int line = 1; line <= 10; ++line) {
        if (line == 9)
            columns << QStringLiteral("ABeskr9");
        columns << QStringLiteral("Bedrag%1").arg(line) << QStringLiteral("A_Vas%1").arg(line)
                << QStringLiteral("Kode%1").arg(line + 10) << QStringLiteral("Bal%1").arg(line);
    }
    columns << "Verlofink"
            << "Verlofbal"
            << "BV"
            << "OV"
            << "SV"
            << "MV"
            << "UreGewerk"
            << "TotHoev1"
            << "TotUreGewerk"
            << "BelasbareBedr"
            << "SDLAmount"
            << "SDLCalcTot"
            << "Medcapped";
    return columns;
}();
const QStringList ProcessingReadsEmployee = {
    "Geboortedatum", "Verlofinkrement", "SkillsDev", "Verlofopgehoop", "BV", "OV", "SV", "MV",
    "ASV",           "Verlofbegin"};

using bench::Columns;
// What the processing writes, and what opening the pay sheet writes.
const QList<Columns> ProcessedState = {{QStringLiteral("BSTAAT"), ProcessedColumns},
                                       {QStringLiteral("AANSTEL"), LeaveColumns}};
// The debt balances of each deduction line, which the pay sheet's edit rule
// pairs (a balance it has none of becomes nought).
const QStringList Balances = [] {
    QStringList columns;
    for (int line = 1; line <= 10; ++line)
        columns << QStringLiteral("Bal%1").arg(line);
    return columns;
}();
// What opening the pay sheet reads of each employee as the walk moves to him,
// as the program's statement names it.
const QStringList OpeningReadsEmployee = {
    "Nommer",          "Geboortedatum", "ID nommer",  "Werksure",       "Uurtarief",
    "Verlofinkrement", "Datum indiens", "ETI",        "Verlofopgehoop", "BV",
    "Bekwaamheid",     "Kwaliteit",     "Werktempo",  "Netheid",        "Teenwoordig",
    "Gedrag",          "Houding",       "Lojaliteit", "Fisiek",         "Geestes",
    "Betroubaar",      "Benutting"};
const QList<Columns> OpenedColumns = {
    {QStringLiteral("BSTAAT"), QStringList{"Volgnr", "Posnaam", "Geslag"} + Balances},
    {QStringLiteral("FIRMA"), {"Afronding1"}}};
// What the update writes of the pay sheets (the posting's balances and net
// pay, the reset's lines, statuses and period) and of the employees.
const QList<Columns> UpdatedState = {
    {QStringLiteral("BSTAAT"),
     [] {
         QStringList columns = {"Bedrag", "Betaal",  "Verlofink", "Magneetnr", "BV",     "OV", "SV",
                                "MV",     "Afwesig", "UreGewerk", "Opmerking", "Periode"};
         for (int line = 1; line <= 10; ++line)
             columns << QStringLiteral("Hoev%1").arg(line) << QStringLiteral("Tarief%1").arg(line)
                     << QStringLiteral("Bedrag%1").arg(line) << QStringLiteral("Bal%1").arg(line);
         return columns;
     }()},
    {QStringLiteral("AANSTEL"), {"Verlofbegin", "WVF", "LBS", "Vakbond"}}};
constexpr int LeaveRowsPerEmployee = 6;
// The states of the rows the steps start from, each kept in tables of its own.
const QString Unopened = QStringLiteral("unopened");
const QString Unprocessed = QStringLiteral("unprocessed");
const QString Processed = QStringLiteral("processed");
const QString Unupdated = QStringLiteral("unupdated");

class Bench : bench::InstalledBench {
public:
    explicit Bench(int employees) : employees_(employees)
    {
        fillPayroll();
        makeKeptTables();
        openDataModule();
        // Signing in checks a password's hash through OpenSSL, so OpenSSL has
        // started (some milliseconds, once) before any pay run digests its pay
        // sheets; here too, untimed.
        const Sha256Digest openSslStarted;
        if (const auto server = bench::benchServer())
            onServer_ = std::make_unique<bench::ServerPayroll>(*server, databases_, programFolder_,
                                                               payrollFolder_);
    }

    void run(QTextStream &out)
    {
        out << "\n" << employees_ << " employees\n";
        bench::printHeader(out);
        PaySheetLife life(session_, *data_);
        states_.keep(Unopened, OpenedColumns);
        const bench::StepTimes opened = states_.timeFromTheStart(
            Unopened, OpenedColumns, [&] { openPaySheet(life); }, [this] { openRaw(); });
        bench::printStep(out, QStringLiteral("open the pay sheet"), opened.logicMs, opened.rawMs);
        RunOptions everything = everyCalculation();
        states_.keep(Unprocessed, ProcessedState);
        const qint64 askingBefore = TaxExchange::nanosecondsAsking();
        const qint64 questionsBefore = TaxExchange::questionsAsked();
        const bench::StepTimes withPaye =
            timeProcessing(out, QStringLiteral("process, every calculation"), everything);
        const double exchangeMs = double(TaxExchange::nanosecondsAsking() - askingBefore) / 1e6;
        const qint64 questions = TaxExchange::questionsAsked() - questionsBefore;
        out << QStringLiteral("%1 %2   %3 questions, %4 us each\n")
                   .arg(QStringLiteral("  of which the tax exchange"), -36)
                   .arg(exchangeMs, 11, 'f', 1)
                   .arg(questions)
                   .arg(questions ? exchangeMs * 1000 / double(questions) : 0.0, 0, 'f', 1);
        bench::printStep(out, QStringLiteral("  the rest of the step"),
                         withPaye.logicMs - exchangeMs, withPaye.rawMs);
        printRowsWritten(out, states_.logicRows(), states_.rawRows());
        states_.keep(Processed, ProcessedState);
        const QByteArray processedRecord = processingRecord();
        everything.paye = false;
        timeProcessing(out, QStringLiteral("process, all but PAYE"), everything);
        printRowsWritten(out, states_.logicRows(), states_.rawRows());
        states_.restore(Processed, ProcessedState);
        // The update posts only what the record of the last processing holds.
        writeWholeFile(processingRecordPath(), processedRecord);
        const double updateMs = timeUpdate(out);
        life.close();
        if (onServer_)
            runOnServer(out, {opened.logicMs, withPaye.logicMs, updateMs});
        out.flush();
    }

private:
    // The same steps on the server's copy of the payroll as it stood before them.
    void runOnServer(QTextStream &out, const QList<double> &sqliteMs)
    {
        bench::printServerHeader(out);
        velder::DataModule &data = onServer_->data();
        PaySheetLife life(onServer_->session(), data);
        const QStringList steps = {QStringLiteral("open the pay sheet"),
                                   QStringLiteral("process, every calculation"),
                                   QStringLiteral("update the period")};
        const std::function<void()> work[] = {
            [&] { openPaySheet(life); }, [&] { processPaySheets(data, everyCalculation(), bars_); },
            [&] { bench::updateThroughLogic(data); }};
        QList<double> serverMs;
        for (int i = 0; i < steps.size(); ++i) {
            if (i == 2)
                keepOnServer(UpdatedState);
            serverMs << bench::millisecondsOf(work[i]);
            bench::printStep(out, steps[i], serverMs.back(), sqliteMs[i]);
        }
        life.close();
        // Raw libpq doing the same row work as the raw SQLite side.
        sink_ += bench::printRawServerSteps(
            out, *onServer_, steps, serverMs,
            {[](bench::RawServer &raw) { return raw.open(); },
             [](bench::RawServer &raw) {
                 return raw.process(ProcessingReadsSheet, ProcessedColumns, LeaveColumns);
             },
             [this](bench::RawServer &raw) {
                 return raw.update(onServer_->programSchema(), postedCopyFields());
             }},
            {{},
             {},
             [this](bench::RawServer &raw) {
                 return raw.updateSetBased(onServer_->programSchema(), postedCopyFields());
             }},
            {{}, {}, [](bench::RawServer &raw) {
                 for (const bench::Columns &columns : UpdatedState)
                     raw.restore(columns.table.toLower(), columns.names);
                 raw.setCheckReads(bench::RawUpdateChecks::sheetColumns(),
                                   bench::RawUpdateChecks::employeeColumns());
             }});
    }

    // The columns of `state` on the server, kept as they stand.
    void keepOnServer(const QList<bench::Columns> &state)
    {
        bench::RawServer raw(onServer_->address(), onServer_->payrollSchema(),
                             bench::Sending::OneByOne);
        for (const bench::Columns &columns : state)
            raw.keep(columns.table.toLower(), columns.names);
    }

    // The temporary tables of the states, made before the data module
    // prepares anything (see bench::keepRows).
    void makeKeptTables()
    {
        states_.make(Unopened, OpenedColumns);
        states_.make(Unprocessed, ProcessedState);
        states_.make(Processed, ProcessedState, false);
        states_.make(Unupdated, UpdatedState);
    }

    static QString quotedList(const QStringList &columns)
    {
        return bench::KeptStates::quotedList(columns);
    }

    // The update, then raw SQLite's from the same pay sheets and employees;
    // each must add as many rows to each table as the other.
    double timeUpdate(QTextStream &out)
    {
        states_.keep(Unupdated, UpdatedState);
        const bench::RowCounts before(db(), schema_);
        std::optional<bench::RowCounts> updated;
        const bench::StepTimes times = states_.timeFromTheStart(
            Unupdated, UpdatedState, [this] { bench::updateThroughLogic(*data_); },
            [this] { sink_ += bench::RawPosting(session_, schema_).run(); },
            [&] { updated.emplace(db(), schema_); });
        bench::printStep(out, QStringLiteral("update the period"), times.logicMs, times.rawMs);
        printRowsWritten(out, states_.logicRows(), states_.rawRows());
        const auto logicAdded = updated->addedSince(before);
        const auto rawAdded = bench::RowCounts(db(), schema_).addedSince(*updated);
        if (logicAdded != rawAdded)
            throw Error(
                QStringLiteral("The update added %1 rows, raw SQLite %2.")
                    .arg(bench::RowCounts::text(logicAdded), bench::RowCounts::text(rawAdded)));
        return times.logicMs;
    }

    // The run and raw SQLite each from the pay sheets and employees as they
    // were before any processing, raw SQLite writing the values the run
    // wrote; afterwards they stand as this run left them.
    bench::StepTimes timeProcessing(QTextStream &out, const QString &step,
                                    const RunOptions &options)
    {
        WrittenValues written;
        const bench::StepTimes times = states_.timeFromTheStart(
            Unprocessed, ProcessedState, [&] { processPaySheets(*data_, options, bars_); },
            [&] { processRaw(written); }, [&] { written = writtenValues(); });
        bench::printStep(out, step, times.logicMs, times.rawMs);
        return times;
    }

    QString processingRecordPath() const
    {
        return QDir(empHandOverFolder(session_)).filePath(ProcessingRecordFileName);
    }

    QByteArray processingRecord() const
    {
        QFile file(processingRecordPath());
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("No record of the processing: %1").arg(file.errorString()));
        return file.readAll();
    }

    static void printRowsWritten(QTextStream &out, qint64 logicRows, qint64 rawRows)
    {
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(QStringLiteral("  rows written"), -36)
                   .arg(logicRows, 11)
                   .arg(rawRows, 11);
    }

    // What the run wrote, in the order raw SQLite walks the pay sheets (by
    // number) and, for those with one, their employees.
    struct FreeValue {
        void operator()(sqlite3_value *value) const { sqlite3_value_free(value); }
    };
    using Value = std::unique_ptr<sqlite3_value, FreeValue>;
    struct WrittenValues {
        std::vector<Value> sheets;  // ProcessedColumns of each pay sheet
        std::vector<Value> masters; // LeaveColumns of each employee
    };

    WrittenValues writtenValues()
    {
        WrittenValues written;
        const auto read = [this](const QString &sql, std::vector<Value> &into) {
            Raw rows(db(), sql);
            while (rows.step())
                for (int i = 0; i < sqlite3_column_count(*rows); ++i)
                    into.emplace_back(sqlite3_value_dup(sqlite3_column_value(*rows, i)));
        };
        read(QStringLiteral("SELECT %1 FROM %2 ORDER BY Nommer")
                 .arg(quotedList(ProcessedColumns), qualified(QStringLiteral("BSTAAT"))),
             written.sheets);
        QStringList masterColumns;
        for (const QString &column : LeaveColumns)
            masterColumns << QStringLiteral("a.") + quoteIdentifier(column);
        read(
            QStringLiteral("SELECT %1 FROM %2 b JOIN %3 a ON a.Nommer = b.Nommer ORDER BY b.Nommer")
                .arg(masterColumns.join(QStringLiteral(", ")), qualified(QStringLiteral("BSTAAT")),
                     qualified(QStringLiteral("AANSTEL"))),
            written.masters);
        return written;
    }

    static RunOptions everyCalculation()
    {
        RunOptions options;
        options.attendanceBonus = true;
        options.uifAndFormulas = true;
        options.paye = true;
        options.roundDownNet = true;
        options.leaveBalances = true;
        options.leaveFromHours = true;
        options.bonusMinimumQuantity = 20;
        options.bonusFixedAmount = Money::fromCents(250);
        options.bonusPayLater = true;
        options.etiChoice = EtiHoursChoice::FromAccounts;
        options.etiAccounts[0] = options.etiAccounts[1] = options.etiAccounts[2] = true;
        std::fill_n(options.sdlAccounts.begin(), 10, true);
        return options;
    }

    // A monthly payroll of the tax year 2027: salaries, overtime, pension and
    // medical aid by formula or typed, ages from 20 to 74, some not registered.
    void fillPayroll()
    {
        Transaction transaction(databases_);
        exec(QStringLiteral("INSERT INTO %1 (FirmaNaam, BetaalPeriode, Periode, Belastingjaar, "
                            "BelastingTabelle, Afronding, Afronding1, BKlok, EKlok, BPerDatum, "
                            "EPerDatum) VALUES ('Bank', 'Maandeliks', 1, 2027, 'R.S.A.', 'R1', "
                            "'Na Onder', 1, 32767, '2026-03-01', '2026-03-31')")
                 .arg(qualified(QStringLiteral("FIRMA"))));
        exec(QStringLiteral("INSERT INTO %1 (Periodenr, Begindatum, Einddatum) VALUES "
                            "(1, '2026-03-01', '2026-03-31')")
                 .arg(qualified(QStringLiteral("PERIODES"))));
        fillAccounts();
        fillEmployees();
        transaction.commit();
    }

    void fillAccounts()
    {
        Raw insert(db(), QStringLiteral("INSERT INTO %1 (No, Beskrywing, Natura, Vaste, WVF, Bel, "
                                        "Vakb, Rek15, Vloer, Plafon, Kode, Eenh) VALUES "
                                        "(?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                             .arg(qualified(QStringLiteral("REKENING"))));
        const char *codes[20] = {"3601", "3607", "3605", "3605", "3601", "3713", "3802",
                                 "3601", "3817", "3601", "4102", "4141", "",     "4005",
                                 "4001", "",     "",     "",     "",     "4006"};
        for (int no = 1; no <= 20; ++no) {
            const bool earning = no <= 10;
            const QByteArray name = QStringLiteral("Account %1").arg(no).toUtf8();
            sqlite3_bind_int(*insert, 1, no);
            sqlite3_bind_text(*insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(*insert, 3, no <= 12 ? 2 : 1);
            sqlite3_bind_double(*insert, 4, earning ? 1 : 0);
            sqlite3_bind_double(*insert, 5, earning || no == 15 || no == 20 ? 100 : 0);
            sqlite3_bind_double(*insert, 6, earning ? 1 : 0);
            sqlite3_bind_double(*insert, 7, earning ? 7.5 : 0);
            sqlite3_bind_int64(*insert, 8, no == 15 ? 500000 : 0);
            sqlite3_bind_int64(*insert, 9, no == 12 ? 177120000 : no == 15 ? 50000000 : 0);
            sqlite3_bind_text(*insert, 10, codes[no - 1], -1, SQLITE_STATIC);
            // Line 1 pays a day's wage, the overtime and Sunday lines an hour's.
            sqlite3_bind_text(*insert, 11, no == 1 ? "Dae" : "Ure", -1, SQLITE_STATIC);
            insert.run();
        }
    }

    void fillEmployees()
    {
        Raw master(db(), QStringLiteral("INSERT INTO %1 (Nommer, \"Van & voorletters\", Aktief, "
                                        "Geboortedatum, SkillsDev, Verlofinkrement, Verlofbegin, "
                                        "Posbenaming, Geslag, Werksure) VALUES "
                                        "(?, ?, 'Aktief', ?, ?, 1.25, ?, 'Operator', ?, 176)")
                             .arg(qualified(QStringLiteral("AANSTEL"))));
        Raw sheet(db(),
                  QStringLiteral("INSERT INTO %1 (Nommer, Naam, Betaal, WVF, LBS, Vakbond, "
                                 "Hoev1, Tarief1, Hoev2, Tarief2, Hoev3, Tarief3, "
                                 "A_Vas1, A_Vas2, A_Vas5, Kode14, Bedrag4, Kode15, "
                                 "Medcapped, BV) VALUES (?, ?, 'Betaal', ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, 2, 2, ?, '4005', ?, '4001', ?, ?)")
                      .arg(qualified(QStringLiteral("BSTAAT"))));
        Raw leave(db(), QStringLiteral(
                            "INSERT INTO %1 (KlokNr, Inkrement, BV, SV) VALUES (?, 1.25, ?, ?)")
                            .arg(qualified(QStringLiteral("LEAVE"))));
        for (int number = 1; number <= employees_; ++number) {
            const QByteArray name = QStringLiteral("Werker %1").arg(number).toUtf8();
            const QByteArray born = QDate(1952 + number % 55, 1 + number % 12, 1 + number % 28)
                                        .toString(Qt::ISODate)
                                        .toUtf8();
            const bool registered = number % 10 != 0;
            sqlite3_bind_int(*master, 1, number);
            sqlite3_bind_text(*master, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*master, 3, born.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*master, 4, registered ? "Geregistreer" : "Ongeregistreer", -1,
                              SQLITE_STATIC);
            sqlite3_bind_double(*master, 5, number % 3 == 0 ? 12.5 : 0);
            sqlite3_bind_text(*master, 6, number % 2 ? "Manlik" : "Vroulik", -1, SQLITE_STATIC);
            master.run();

            sqlite3_bind_int(*sheet, 1, number);
            sqlite3_bind_text(*sheet, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(*sheet, 3, registered ? "Geregistreer" : "Ongeregistreer", -1,
                              SQLITE_STATIC);
            sqlite3_bind_text(*sheet, 4, number % 7 ? "Geregistreer" : "Ongeregistreer", -1,
                              SQLITE_STATIC);
            sqlite3_bind_text(*sheet, 5, number % 4 ? "Geregistreer" : "Ongeregistreer", -1,
                              SQLITE_STATIC);
            // Overtime and Sunday hours at no less than the Act's one and a half
            // and two times line 1's rate, whether an hour's or a day's.
            const qint64 rate = (200 + number % 1500) * 10000LL;
            sqlite3_bind_double(*sheet, 6, 15 + number % 8); // days
            sqlite3_bind_int64(*sheet, 7, rate);             // a day
            sqlite3_bind_double(*sheet, 8, number % 11);     // overtime hours
            sqlite3_bind_int64(*sheet, 9, rate * 3 / 2 + (number % 60) * 10000LL);
            sqlite3_bind_double(*sheet, 10, number % 5);
            sqlite3_bind_int64(*sheet, 11, rate * 2 + 75 * 10000LL);
            sqlite3_bind_int(*sheet, 12, number % 2 ? 2 : 1);          // pension
            sqlite3_bind_int64(*sheet, 13, number % 3 ? 15000000 : 0); // medical aid
            sqlite3_bind_int64(*sheet, 14, number % 3 ? 7520000 : 0);
            sqlite3_bind_double(*sheet, 15, number % 4 == 0 ? 1 : 0);
            sheet.run();

            for (int row = 0; row < LeaveRowsPerEmployee; ++row) {
                sqlite3_bind_int(*leave, 1, number);
                sqlite3_bind_double(*leave, 2, row == number % LeaveRowsPerEmployee ? 1 : 0);
                sqlite3_bind_double(*leave, 3, row == 0 && number % 9 == 0 ? 2 : 0);
                leave.run();
            }
        }
    }

    void openPaySheet(PaySheetLife &life)
    {
        life.open();
        life.activate();
        life.prepareShowing(QStringLiteral("Bank"));
    }

    // Numbering reads each pay sheet's number, deductions and balances and its
    // employee's job title and sex, and writes the sequence, both of those and
    // the balances the edit rule pairs; then each row's employee is read.
    // Each commits where the form's step that does it commits.
    void openRaw()
    {
        Transaction numbering(databases_);
        QStringList deductionsAndBalances;
        for (int line = 1; line <= 10; ++line)
            deductionsAndBalances << QStringLiteral("b.Bedrag%1, b.Bal%1").arg(line);
        Raw rows(db(),
                 QStringLiteral("SELECT b.rowid, a.Posbenaming, a.Geslag, b.Nommer, %3 "
                                "FROM %1 b LEFT JOIN %2 a ON a.Nommer = b.Nommer "
                                "ORDER BY b.Nommer")
                     .arg(qualified(QStringLiteral("BSTAAT")), qualified(QStringLiteral("AANSTEL")),
                          deductionsAndBalances.join(QStringLiteral(", "))));
        Raw number(db(), QStringLiteral("UPDATE %1 SET Volgnr = ?, Posnaam = ?, Geslag = ?, %2 "
                                        "WHERE rowid = ?")
                             .arg(qualified(QStringLiteral("BSTAAT")), assignments(Balances)));
        constexpr int FirstBalance = 5; // after rowid, job title, sex, number and Bedrag1
        int sequence = 0;
        while (rows.step()) {
            sink_ += rows.readRow();
            sqlite3_bind_int(*number, 1, ++sequence);
            number.bindColumn(2, *rows, 1);
            number.bindColumn(3, *rows, 2);
            for (int line = 0; line < 10; ++line) {
                const int column = FirstBalance + 2 * line;
                if (sqlite3_column_type(*rows, column) == SQLITE_NULL)
                    sqlite3_bind_int(*number, 4 + line, 0);
                else
                    number.bindColumn(4 + line, *rows, column);
            }
            sqlite3_bind_int64(*number, 14, sqlite3_column_int64(*rows, 0));
            number.run();
        }
        sqlite3_reset(*rows);
        numbering.commit();
        Transaction showing(databases_);
        Raw employee(
            db(), QStringLiteral("SELECT rowid, %2 FROM %1 WHERE Nommer = ?")
                      .arg(qualified(QStringLiteral("AANSTEL")), quotedList(OpeningReadsEmployee)));
        Raw service(db(), QStringLiteral("SELECT Indiensdatum FROM %1 WHERE Nommer = ? "
                                         "ORDER BY rowid DESC LIMIT 1")
                              .arg(qualified(QStringLiteral("Ontslag"))));
        while (rows.step()) {
            const int nommer = sqlite3_column_int(*rows, 3);
            sqlite3_bind_int(*employee, 1, nommer);
            if (employee.step())
                sink_ += employee.readRow();
            sqlite3_reset(*employee);
            sqlite3_bind_int(*service, 1, nommer);
            service.run();
        }
        exec(QStringLiteral("UPDATE %1 SET Afronding1 = 'Na Bo'")
                 .arg(qualified(QStringLiteral("FIRMA"))));
        showing.commit();
    }

    QString assignments(const QStringList &columns) const
    {
        QStringList parts;
        for (const QString &column : columns)
            parts << quoteIdentifier(column) + QStringLiteral(" = ?");
        return parts.join(QStringLiteral(", "));
    }

    // Each pay sheet's processed columns and its employee's leave totals
    // written: the values the run wrote.
    void processRaw(const WrittenValues &written)
    {
        Transaction transaction(databases_);
        Raw sums(db(), QStringLiteral("SELECT KlokNr, TOTAL(Inkrement), TOTAL(BV), TOTAL(OV), "
                                      "TOTAL(SV), TOTAL(MV), TOTAL(ASV) FROM %1 GROUP BY KlokNr")
                           .arg(qualified(QStringLiteral("LEAVE"))));
        while (sums.step())
            sink_ += sums.readRow();
        Raw rows(db(),
                 QStringLiteral("SELECT rowid, %2 FROM %1 ORDER BY Nommer")
                     .arg(qualified(QStringLiteral("BSTAAT")), quotedList(ProcessingReadsSheet)));
        Raw employee(db(), QStringLiteral("SELECT rowid, %2 FROM %1 WHERE Nommer = ?")
                               .arg(qualified(QStringLiteral("AANSTEL")),
                                    quotedList(ProcessingReadsEmployee)));
        Raw sheetUpdate(
            db(), QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                      .arg(qualified(QStringLiteral("BSTAAT")), assignments(ProcessedColumns)));
        Raw leaveUpdate(db(),
                        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(qualified(QStringLiteral("AANSTEL")), assignments(LeaveColumns)));
        const int sheetColumns = int(ProcessedColumns.size());
        const int masterColumns = int(LeaveColumns.size());
        const int nommer = columnOf(*rows, QStringLiteral("Nommer"));
        const Value *sheetValues = written.sheets.data();
        const Value *masterValues = written.masters.data();
        while (rows.step()) {
            sink_ += rows.readRow();
            for (int i = 0; i < sheetColumns; ++i)
                sqlite3_bind_value(*sheetUpdate, i + 1, (sheetValues++)->get());
            sqlite3_bind_int64(*sheetUpdate, sheetColumns + 1, sqlite3_column_int64(*rows, 0));
            sheetUpdate.run();
            sqlite3_bind_int64(*employee, 1, sqlite3_column_int64(*rows, nommer));
            if (employee.step()) {
                sink_ += employee.readRow();
                for (int i = 0; i < masterColumns; ++i)
                    sqlite3_bind_value(*leaveUpdate, i + 1, (masterValues++)->get());
                sqlite3_bind_int64(*leaveUpdate, masterColumns + 1,
                                   sqlite3_column_int64(*employee, 0));
                leaveUpdate.run();
            }
            sqlite3_reset(*employee);
        }
        transaction.commit();
    }

    static int columnOf(sqlite3_stmt *statement, const QString &name)
    {
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            if (name.compare(QString::fromUtf8(sqlite3_column_name(statement, i)),
                             Qt::CaseInsensitive) == 0)
                return i;
        throw Error(QStringLiteral("No column %1").arg(name));
    }

    int employees_;
    bench::KeptStates states_{databases_,
                              [this](const QString &table) { return qualified(table); }};
    std::unique_ptr<bench::ServerPayroll> onServer_;
    NoBars bars_;
    qint64 sink_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::runSizes<Bench>(argc, argv, {10000}, "bench_payrun [employees 1..32767 ...]");
}
