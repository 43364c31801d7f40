// The update's reads before it writes, in raw SQLite, as the program reads
// them: every pay sheet with its employee digested by the processing's own
// rule (addProcessedRow) and held against the record of the last processing,
// which the program asks before its dialogs and again as the posting starts,
// each in a read of its own; and the pay sheets marked "Betaal nie", which
// its warning lists.  A pay sheet that differs from the record, or a paid one
// without its employee, stops the benchmark, as it stops the update.
#pragma once

#include "bench_support.h"
#include "core/emp_handover.h"
#include "core/processing/processing_record_file.h"
#include "core/session.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "payrun/processing/processed_rows.h"
#include "payrun/processing/processing_record.h"
#include "platform/db/transactions/transaction.h"
#include "raw_pay_sheet_figures.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace bench {

class RawUpdateChecks {
public:
    RawUpdateChecks(velder::Session &session, std::function<QString(const char *)> table)
        : session_(session), table_(std::move(table))
    {}

    qint64 run()
    {
        requireAsProcessed();
        unpaidPaySheets();
        requireAsProcessed();
        return sink_;
    }

    // What the digest reads of a pay sheet, in the order rowOf takes them.
    static QStringList sheetColumns()
    {
        const velder::PaySheetLineFields &lines = velder::paySheetLineFields();
        QStringList columns = QStringList{"Nommer"} + velder::paySheetRowFields();
        for (const auto *names : {&lines.deductionResetModes, &lines.earningCodes, &lines.Kode})
            columns += QStringList(names->begin(), names->end());
        return columns + QStringList{"ABeskr9",       "WVF",          "Vakbond",    "LBS",
                                     "Betaal",        "TotUreGewerk", "Verlofink",  "Verlofbal",
                                     "BelasbareBedr", "Medcapped",    "SDLCalcTot", "SDLAmount"};
    }

    // What it reads of the employee, after the pay sheet's.
    static QStringList employeeColumns()
    {
        return {"Nommer",
                "Verlofbegin",
                "Verlofinkrement",
                "Werksure",
                "Weekure",
                "SkillsDev",
                "Geboortedatum",
                "Verlofopgehoop",
                "BV",
                "OV",
                "SV",
                "MV",
                "ASV"};
    }

private:
    sqlite3 *db() { return session_.databases.connection().handle(); }

    static QString prefixed(const QString &table, const QStringList &columns)
    {
        QStringList named;
        for (const QString &column : columns)
            named << table + u'.' + velder::quoteIdentifier(column);
        return named.join(QStringLiteral(", "));
    }

    // The pay sheet and its employee as the digest reads them; whether he has a master row.
    static bool rowOf(const Raw &rows, velder::ProcessRow &row)
    {
        int at = 0;
        const auto number = [&] { return sqlite3_column_double(*rows, at++); };
        const auto money = [&] { return rows.money(at++); };
        const auto text = [&] { return rows.text(at++); };
        row.Nommer = sqlite3_column_int(*rows, at++);
        row.sheet = RawPaySheetFigures::rowOf(*rows, at);
        at += int(velder::paySheetRowFields().size());
        for (int &mode : row.deductionResetModes)
            mode = sqlite3_column_int(*rows, at++);
        for (auto *codes : {&row.earningCodes, &row.Kode})
            for (QString &code : *codes)
                code = text();
        for (QString *field : {&row.ABeskr9, &row.WVF, &row.Vakbond, &row.LBS, &row.Betaal})
            *field = text();
        for (double *field : {&row.TotUreGewerk, &row.Verlofink, &row.Verlofbal})
            *field = number();
        for (velder::Money *field :
             {&row.BelasbareBedr, &row.Medcapped, &row.SDLCalcTot, &row.SDLAmount})
            *field = money();
        const bool hasEmployee = sqlite3_column_type(*rows, at++) != SQLITE_NULL;
        if (!hasEmployee)
            return false;
        for (double *field : {&row.Verlofbegin, &row.Verlofinkrement, &row.Werksure, &row.Weekure})
            *field = number();
        row.SkillsDev = text();
        row.born = QDate::fromString(text(), Qt::ISODate);
        velder::LeaveTotals &leave = row.masterLeave;
        for (double *days :
             {&leave.Inkrement, &leave.BV, &leave.OV, &leave.SV, &leave.MV, &leave.ASV})
            *days = number();
        return true;
    }

    // Every pay sheet digested in number order, in one read.
    void requireAsProcessed()
    {
        velder::Transaction reading(session_.databases);
        Raw rows(db(), QStringLiteral("SELECT %1, %2 FROM %3 b LEFT JOIN %4 a ON a.Nommer = "
                                      "b.Nommer ORDER BY b.Nommer")
                           .arg(prefixed(QStringLiteral("b"), sheetColumns()),
                                prefixed(QStringLiteral("a"), employeeColumns()), table_("BSTAAT"),
                                table_("AANSTEL")));
        velder::ProcessedPaySheets now;
        while (rows.step()) {
            velder::ProcessRow row;
            const bool hasEmployee = rowOf(rows, row);
            if (row.Betaal == QLatin1String("Betaal") && !hasEmployee)
                throw Error(QStringLiteral("A paid pay sheet has no employee."));
            velder::addProcessedRow(now, row);
        }
        reading.commit();
        sink_ += now.digest().size();
        const auto record = velder::readProcessingRecord(velder::empHandOverFolder(session_));
        if (!record || record->paySheets != now.numbers() ||
            record->paySheetDigests != now.paySheetDigests())
            throw Error(QStringLiteral("The pay sheets are not as the last processing left them."));
    }

    // The pay sheets the warning lists, in one read.
    void unpaidPaySheets()
    {
        Raw rows(db(), QStringLiteral("SELECT Nommer, Naam, Betaal FROM %1 ORDER BY Nommer")
                           .arg(table_("BSTAAT")));
        QStringList unpaid;
        while (rows.step())
            if (rows.text(2) == QLatin1String("Betaal nie"))
                unpaid.append(rows.text(0) + u' ' + rows.text(1));
        sink_ += unpaid.size();
    }

    velder::Session &session_;
    std::function<QString(const char *)> table_;
    qint64 sink_ = 0;
};

} // namespace bench
