// Raw libpq doing the pay run's row work on the server: the rows the program
// reads (each employee's fields it uses) and the rows and columns it writes,
// statements prepared once, values as text, one transaction per step.  The statements
// go one a round trip, or in libpq's pipeline mode: sent without waiting and
// their results read where the step needs them (the rows it walks, the
// employees it reads), so that a step makes two or three round trips.  The
// posting has a set-based floor besides, in a pipeline: the same rows
// written by a statement for many (multi-row INSERTs, the posted copies by
// one INSERT ... SELECT from the pay sheets, the balances by one UPDATE).
// The update's reset follows the posting in its transaction, in every way of
// sending by two UPDATEs, one of the pay sheets and one of the employees.
// Each update starts from the pay sheets and employees the program's update
// started from (keep, restore).
#pragma once

#include "data/paysheet/debt_pairing.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/connection/server_address.h"
#include "platform/error.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdlib>
#include <libpq-fe.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace bench {

enum class Sending { OneByOne, Pipelined };

class RawServer {
public:
    RawServer(const velder::ServerAddress &server, const QString &schema, Sending sending)
        : schema_(schema)
    {
        const QByteArray host = server.host.toUtf8();
        const QByteArray database = server.database.toUtf8();
        const QByteArray user = server.user.toUtf8();
        const char *keys[] = {"host", "dbname", "user", nullptr};
        const char *values[] = {host.constData(), database.constData(), user.constData(), nullptr};
        connection_ = PQconnectdbParams(keys, values, 0);
        if (PQstatus(connection_) != CONNECTION_OK)
            throw velder::Error(QString::fromUtf8(PQerrorMessage(connection_)));
        if (sending == Sending::Pipelined && PQenterPipelineMode(connection_) != 1)
            throw velder::Error(QString::fromUtf8(PQerrorMessage(connection_)));
    }
    ~RawServer() { PQfinish(connection_); }
    RawServer(const RawServer &) = delete;
    RawServer &operator=(const RawServer &) = delete;

    // The numbering of the pay-sheet rows, then each employee and his latest
    // service period and the company's rounding (the raw side of opening),
    // each committed where the form's step that does it commits.  The
    // numbering reads each row's number and debt lines, as the program's
    // edit rule does, and writes the balances with the number: the program
    // stores an empty balance as 0, which every balance of the unopened
    // benchmark is.
    qint64 open()
    {
        qint64 sink = 0;
        sendSql("BEGIN ISOLATION LEVEL REPEATABLE READ");
        QStringList debtColumns, balances;
        for (int line = 1; line <= 10; ++line) {
            debtColumns << QStringLiteral("b.bedrag%1, b.bal%1").arg(line);
            balances << QStringLiteral("bal%1 = $%2").arg(line).arg(line + 3);
        }
        fetchSql(QStringLiteral("SELECT b.velder_row, a.posbenaming, a.geslag, b.nommer, %1 FROM "
                                "{s}.bstaat b LEFT JOIN {s}.aanstel a ON a.nommer = b.nommer "
                                "ORDER BY b.nommer")
                     .arg(debtColumns.join(QStringLiteral(", ")))
                     .toUtf8()
                     .constData());
        const Result rows = std::move(collect().front());
        const QByteArray number = prepare(
            QStringLiteral("UPDATE {s}.bstaat SET volgnr = $1, posnaam = $2, geslag = $3, %1 "
                           "WHERE velder_row = $14")
                .arg(balances.join(QStringLiteral(", "))));
        // each employee's fields that the opening's rules read
        const QByteArray employee = prepare(QStringLiteral(
            "SELECT velder_row, nommer, geboortedatum, \"id nommer\", werksure, uurtarief, "
            "verlofinkrement, \"datum indiens\", eti, verlofopgehoop, bv, bekwaamheid, kwaliteit, "
            "werktempo, netheid, teenwoordig, gedrag, houding, lojaliteit, fisiek, geestes, "
            "betroubaar, benutting FROM {s}.aanstel WHERE nommer = $1"));
        const QByteArray service =
            prepare(QStringLiteral("SELECT indiensdatum FROM {s}.ontslag WHERE nommer = $1 ORDER "
                                   "BY velder_row DESC LIMIT 1"));
        const int nommer = PQfnumber(rows.get(), "nommer");
        for (int row = 0; row < PQntuples(rows.get()); ++row) {
            sink += readRow(rows.get(), row);
            const QByteArray sequence = QByteArray::number(row + 1);
            std::vector<const char *> values = {sequence.constData(), value(rows.get(), row, 1),
                                                value(rows.get(), row, 2)};
            for (int line = 0; line < 10; ++line) {
                const char *balance = value(rows.get(), row, 5 + 2 * line);
                values.push_back(balance ? balance : "0");
            }
            values.push_back(value(rows.get(), row, 0));
            send(number, values);
        }
        sendSql("COMMIT");
        sendSql("BEGIN ISOLATION LEVEL REPEATABLE READ");
        for (int row = 0; row < PQntuples(rows.get()); ++row) {
            fetch(employee, {value(rows.get(), row, nommer)});
            send(service, {value(rows.get(), row, nommer)});
        }
        sendSql("UPDATE {s}.firma SET afronding1 = 'Na Bo'");
        sendSql("COMMIT");
        for (const Result &found : collect())
            if (PQntuples(found.get()) > 0)
                sink += readRow(found.get(), 0);
        return sink;
    }

    // The leave sums, every pay sheet (the columns `sheetReads`) and its
    // employee read, the processed columns and the leave totals written back
    // (the raw side of processing).
    qint64 process(const QStringList &sheetReads, const QStringList &sheetColumns,
                   const QStringList &leaveColumns)
    {
        qint64 sink = 0;
        sendSql("BEGIN ISOLATION LEVEL REPEATABLE READ");
        fetchSql("SELECT kloknr, total(inkrement), total(bv), total(ov), total(sv), total(mv), "
                 "total(asv) FROM {s}.leave GROUP BY kloknr");
        QStringList reads;
        for (const QString &column : sheetReads)
            reads << quoted(column);
        fetchSql(QStringLiteral("SELECT velder_row, %1 FROM {s}.bstaat ORDER BY nommer")
                     .arg(reads.join(QStringLiteral(", ")))
                     .toUtf8()
                     .constData());
        std::vector<Result> read = collect();
        const Result rows = std::move(read[1]);
        for (int row = 0; row < PQntuples(read[0].get()); ++row)
            sink += readRow(read[0].get(), row);
        // each employee's fields that the processing's leave rules read
        const QByteArray employee = prepare(QStringLiteral(
            "SELECT velder_row, geboortedatum, verlofinkrement, skillsdev, verlofopgehoop, bv, ov, "
            "sv, mv, asv, verlofbegin FROM {s}.aanstel WHERE nommer = $1"));
        const QByteArray sheetUpdate = prepare(updateOf(QStringLiteral("bstaat"), sheetColumns));
        const QByteArray leaveUpdate = prepare(updateOf(QStringLiteral("aanstel"), leaveColumns));
        const int nommer = PQfnumber(rows.get(), "nommer");
        for (int row = 0; row < PQntuples(rows.get()); ++row) {
            sink += readRow(rows.get(), row);
            send(sheetUpdate, valuesOf(rows.get(), row, sheetColumns));
            fetch(employee, {value(rows.get(), row, nommer)});
        }
        const std::vector<Result> employees = collect();
        for (const Result &found : employees)
            if (PQntuples(found.get()) > 0) {
                sink += readRow(found.get(), 0);
                send(leaveUpdate, valuesOf(found.get(), 0, leaveColumns));
            }
        sendSql("COMMIT");
        collect();
        return sink;
    }

    // The update's rows, after the reads of its checks (setCheckReads): the
    // period marked and the next one added, each pay
    // sheet's balances and net pay (as the program stored it), leave row,
    // history rows (its lines, deductions and employer contributions) and
    // debt rows and posted copy (the fields `copied`), the company's period
    // and three declaration rows in the program's schema; then every pay
    // sheet reset.
    qint64 update(const QString &programSchema, const QStringList &copied)
    {
        setBased_ = false;
        return updateRows(programSchema, copied);
    }

    qint64 updateSetBased(const QString &programSchema, const QStringList &copied)
    {
        setBased_ = true;
        return updateRows(programSchema, copied);
    }

    // The columns of `table` a step writes, of every row, kept beside the
    // payroll (schema bench_kept), and put back: each raw update starts from
    // the pay sheets and employees the program's update started from.
    void keep(const QString &table, const QStringList &columns)
    {
        sendSql("SET client_min_messages TO warning");
        sendSql("CREATE SCHEMA IF NOT EXISTS bench_kept");
        sendSql(QStringLiteral("DROP TABLE IF EXISTS bench_kept.%1").arg(table));
        sendSql(QStringLiteral("CREATE TABLE bench_kept.%1 AS SELECT velder_row, %2 FROM {s}.%1")
                    .arg(table, columnsOf(QString(), columns)));
        collect();
    }
    void restore(const QString &table, const QStringList &columns)
    {
        sendSql(QStringLiteral("UPDATE {s}.%1 AS t SET (%2) = (%3) FROM bench_kept.%1 AS k WHERE "
                               "k.velder_row = t.velder_row")
                    .arg(table, columnsOf(QString(), columns),
                         columnsOf(QStringLiteral("k."), columns)));
        collect();
    }

    // The reads of the update's checks, each a statement: every pay sheet
    // with the fields of its employee that the digest reads (`sheetReads`,
    // `employeeReads`), before the dialogs and again as the posting starts,
    // and the pay sheets the warning lists.
    void setCheckReads(const QStringList &sheetReads, const QStringList &employeeReads)
    {
        digestRead_ = inSchema(QStringLiteral("SELECT %1, %2 FROM {s}.bstaat b LEFT JOIN "
                                              "{s}.aanstel a ON a.nommer = b.nommer ORDER BY "
                                              "b.nommer")
                                   .arg(columnsOf(QStringLiteral("b."), sheetReads),
                                        columnsOf(QStringLiteral("a."), employeeReads)));
    }

private:
    qint64 readChecks()
    {
        sendStatement(digestRead_, {}, true, false);
        fetchSql("SELECT nommer, naam FROM {s}.bstaat WHERE betaal = 'Betaal nie' ORDER BY nommer");
        sendStatement(digestRead_, {}, true, false);
        qint64 sink = 0;
        for (const Result &read : collect())
            for (int row = 0; row < PQntuples(read.get()); ++row)
                sink += readRow(read.get(), row);
        return sink;
    }

    // The columns as the server names them, each after `prefix`.
    static QString columnsOf(const QString &prefix, const QStringList &columns)
    {
        QStringList names;
        for (const QString &column : columns)
            names << prefix + quoted(column);
        return names.join(QStringLiteral(", "));
    }

    qint64 updateRows(const QString &programSchema, const QStringList &copied)
    {
        const qint64 checked = readChecks();
        sendSql("BEGIN ISOLATION LEVEL REPEATABLE READ");
        sendSql("UPDATE {s}.periodes SET opdateer = 'JA', nrwkn = nrwkn + 1 WHERE periodenr = 1");
        sendSql("INSERT INTO {s}.periodes (periodenr, begindatum, einddatum, opdateer) SELECT "
                "MAX(periodenr) + 1, '2026-04-01', '2026-04-30', 'NEE' FROM {s}.periodes");
        fetchSql("SELECT velder_row, * FROM {s}.bstaat ORDER BY nommer");
        const Result rows = std::move(collect().front());
        const qint64 sink = postRows(rows.get(), copied);
        sendSql("UPDATE {s}.firma SET periode = 2, bperdatum = '2026-04-01', eperdatum = "
                "'2026-04-30'");
        const QByteArray declaration = prepare(
            QStringLiteral("INSERT INTO %1.emp_detail (month, code, payroll, amount, bper, eper, "
                           "finyear, bdate, edate, datestamp) VALUES ('Mar', $1, 'Bench', "
                           "5800000, 1, 1, '2027', '2026-03-01', '2026-03-31', "
                           "'2026-03-31T10:00:00')")
                .arg(programSchema));
        for (const char *code : {"SDL", "UIF", "PAYE"})
            send(declaration, {code});
        resetAllSheets();
        sendSql("COMMIT");
        collect();
        return checked + sink;
    }

    // Rows of one table sent by a statement for many: `tuple` names a row's
    // values $1.. as the one-row insert does.
    class RowBatch {
    public:
        RowBatch(RawServer &raw, const QString &head, const QString &tuple, int columns)
            : raw_(raw), head_(raw.inSchema(head)), tuple_(tuple), columns_(columns)
        {}
        void add(const std::vector<const char *> &values)
        {
            for (const char *value : values) {
                nulls_.push_back(value == nullptr);
                values_.emplace_back(value ? QByteArray(value) : QByteArray());
            }
            if (values_.size() >= size_t(RowsAStatement * columns_))
                send();
        }
        // A full batch by a statement prepared once, the rest by one of its own.
        void send()
        {
            const int rows = int(values_.size()) / columns_;
            if (rows == 0)
                return;
            std::vector<const char *> values;
            for (size_t i = 0; i < values_.size(); ++i)
                values.push_back(nulls_[i] ? nullptr : values_[i].constData());
            if (rows < RowsAStatement) {
                raw_.sendStatement(sqlOf(rows), values, false, false);
            } else {
                if (prepared_.isEmpty())
                    prepared_ = raw_.prepare(QString::fromUtf8(sqlOf(rows)));
                raw_.send(prepared_, values);
            }
            values_.clear();
            nulls_.clear();
        }

    private:
        QByteArray sqlOf(int rows) const
        {
            static const QRegularExpression parameter(QStringLiteral("\\$(\\d+)"));
            QStringList tuples;
            for (int row = 0; row < rows; ++row) {
                QString tuple;
                qsizetype from = 0;
                for (const QRegularExpressionMatch &match : parameter.globalMatch(tuple_)) {
                    tuple += tuple_.mid(from, match.capturedStart() - from);
                    tuple += u'$' + QString::number(row * columns_ + match.captured(1).toInt());
                    from = match.capturedEnd();
                }
                tuples << tuple + tuple_.mid(from);
            }
            return head_ + tuples.join(QStringLiteral(", ")).toUtf8();
        }

        static constexpr int RowsAStatement = 500;
        RawServer &raw_;
        QByteArray head_;
        QString tuple_;
        int columns_;
        QByteArray prepared_; // the full batch's statement
        std::vector<QByteArray> values_;
        std::vector<bool> nulls_;
    };

    // The posted copy of every pay sheet made from the pay sheets on the
    // server, numbered on from the last, the line amounts worked out there.
    void copyAllSheets(const QStringList &copied)
    {
        QStringList columns, values;
        for (const QString &name : copied) {
            columns << quoted(name);
            const int line = name.startsWith(u"Bedr") ? name.mid(4).toInt() : 0;
            values << (sheetColumns_.contains(name.toLower()) ? quoted(name)
                       : line > 0 ? QStringLiteral("trunc(coalesce(hoev%1, 0) * coalesce(tarief%1, "
                                                   "0))::bigint")
                                        .arg(line)
                                  : QStringLiteral("0"));
        }
        const QByteArray sql = inSchema(
            QStringLiteral("INSERT INTO {s}.bstaat1 (nr, periode, %1) SELECT (SELECT "
                           "COALESCE(MAX(nr), 0) FROM {s}.bstaat1) + row_number() OVER (ORDER BY "
                           "nommer), 1, %2 FROM {s}.bstaat ORDER BY nommer")
                .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
        sendStatement(sql, {}, false, false);
    }

    // Every pay sheet's lines by their reset modes (0 nought, 4 the quantity
    // nought, 5 the rate nought, 6 from the employee; a deduction nought by
    // modes 0, 5 and 6), each balance moved by its instalment's change, the
    // pay flag, leave increment and period from the employee; then the
    // employees' leave start and statuses.
    void resetAllSheets()
    {
        QStringList sets;
        for (int line = 1; line <= 10; ++line) {
            sets << QStringLiteral("hoev%1 = CASE WHEN vas%1 IN (0, 4) THEN 0 WHEN vas%1 = 6 THEN "
                                   "e.werksure ELSE hoev%1 END")
                        .arg(line)
                 << QStringLiteral("tarief%1 = CASE WHEN vas%1 IN (0, 5) THEN 0 WHEN vas%1 = 6 "
                                   "THEN e.uurtarief ELSE tarief%1 END")
                        .arg(line)
                 << QStringLiteral("bedrag%1 = CASE WHEN a_vas%1 IN (0, 5, 6) THEN 0 ELSE "
                                   "bedrag%1 END")
                        .arg(line)
                 << QStringLiteral("%1 = coalesce(%1, 0) + CASE WHEN a_vas%2 IN (0, 5, 6) THEN "
                                   "coalesce(bedrag%2, 0) ELSE 0 END")
                        .arg(velder::deductionBalanceField(line).toLower())
                        .arg(line);
        }
        sendStatement(
            inSchema(QStringLiteral("UPDATE {s}.bstaat SET %1, betaal = CASE WHEN e.aktief = "
                                    "'Aktief' THEN 'Betaal' ELSE 'Betaal nie' END, verlofink = "
                                    "e.verlofinkrement, bv = NULL, ov = NULL, sv = NULL, mv = "
                                    "NULL, afwesig = NULL, opmerking = '', periode = 2, stempel = "
                                    "'%2' FROM {s}.aanstel e WHERE e.nommer = bstaat.nommer")
                         .arg(sets.join(QStringLiteral(", ")),
                              velder::newPaySheetStamp(velder::SheetChange::Updated, 2))),
            {}, false, false);
        sendStatement(inSchema(QStringLiteral(
                          "UPDATE {s}.aanstel SET verlofbegin = 0, wvf = b.wvf, lbs = b.lbs, "
                          "vakbond = b.vakbond FROM {s}.bstaat b WHERE b.nommer = aanstel.nommer")),
                      {}, false, false);
    }

    // Every pay sheet's balances less their deductions, its net pay as it stands.
    void carryAllBalances()
    {
        QStringList balances;
        for (int line = 1; line <= 10; ++line)
            balances << QStringLiteral("%1 = coalesce(%1, 0) - coalesce(bedrag%2, 0)")
                            .arg(velder::deductionBalanceField(line).toLower())
                            .arg(line);
        sendStatement(inSchema(QStringLiteral("UPDATE {s}.bstaat SET %1, bedrag = bedrag")
                                   .arg(balances.join(QStringLiteral(", ")))),
                      {}, false, false);
    }

    qint64 postRows(PGresult *rows, const QStringList &copied)
    {
        sheetColumns_.clear();
        for (int column = 0; column < PQnfields(rows); ++column)
            sheetColumns_ << QString::fromUtf8(PQfname(rows, column));
        qint64 historyNumber = 0;
        if (setBased_) {
            fetchSql("SELECT COALESCE(MAX(nr), 0) FROM {s}.trsaksie");
            historyNumber = std::strtoll(PQgetvalue(collect().front().get(), 0, 0), nullptr, 10);
            copyAllSheets(copied);
        }
        RowBatch historyRows(
            *this,
            QStringLiteral("INSERT INTO {s}.trsaksie (nr, periode, klok, rekening, "
                           "datum, verwysing, beskrywing, hoev, tarief, debiet, "
                           "krediet, bygewerk, kode) VALUES "),
            QStringLiteral("($1, 1, $2, $3, '2026-03-31', 'GEGENEREER', 'Line', "
                           "$4, $5, $6, $7, '', '3601')"),
            7);
        RowBatch debtRows(
            *this,
            QStringLiteral("INSERT INTO {s}.skuld2 (datum, verw, besonderhede, debiet, "
                           "krediet, bygewerk, rekening, klok) VALUES "),
            QStringLiteral("('2026-03-31', 'GEGENEREER', 'Betaling/Aftrekking', 0, "
                           "$1, '', $2, $3)"),
            3);
        RowBatch leaveRows(
            *this,
            QStringLiteral("INSERT INTO {s}.leave (bdatum, edatum, inkrement, bv, ov, "
                           "sv, mv, asv, verlofrede, kloknr) VALUES "),
            QStringLiteral("('2026-03-01', '2026-03-31', $1, 0, 0, 0, 0, 0, "
                           "'Normale verlof inkrement', $2)"),
            2);
        const qint64 sink =
            postEachRow(rows, copied, historyRows, historyNumber, debtRows, leaveRows);
        if (setBased_) {
            for (RowBatch *batch : {&historyRows, &debtRows, &leaveRows})
                batch->send();
            carryAllBalances();
        }
        return sink;
    }

    qint64 postEachRow(PGresult *rows, const QStringList &copied, RowBatch &historyRows,
                       qint64 historyNumber, RowBatch &debtRows, RowBatch &leaveRows)
    {
        qint64 sink = 0;
        QStringList balances;
        for (int line = 1; line <= 10; ++line)
            balances << QStringLiteral("bal%1 = $%1").arg(line);
        balances << QStringLiteral("bedrag = $11");
        const QByteArray sheet =
            prepare(QStringLiteral("UPDATE {s}.bstaat SET %1 WHERE velder_row = $12")
                        .arg(balances.join(QStringLiteral(", "))));
        const QByteArray leave = prepare(QStringLiteral(
            "INSERT INTO {s}.leave (bdatum, edatum, inkrement, bv, ov, sv, mv, asv, verlofrede, "
            "kloknr) VALUES ('2026-03-01', '2026-03-31', $1, 0, 0, 0, 0, 0, 'Normale verlof "
            "inkrement', $2)"));
        const QByteArray history = prepare(QStringLiteral(
            "INSERT INTO {s}.trsaksie (nr, periode, klok, rekening, datum, verwysing, beskrywing, "
            "hoev, tarief, debiet, krediet, bygewerk, kode) VALUES ((SELECT COALESCE(MAX(nr), 0) "
            "+ 1 FROM {s}.trsaksie), 1, $1, $2, '2026-03-31', 'GEGENEREER', 'Line', $3, $4, $5, "
            "$6, '', '3601')"));
        const QByteArray debt = prepare(QStringLiteral(
            "INSERT INTO {s}.skuld2 (datum, verw, besonderhede, debiet, krediet, bygewerk, "
            "rekening, klok) VALUES ('2026-03-31', 'GEGENEREER', 'Betaling/Aftrekking', 0, $1, "
            "'', $2, $3)"));
        QStringList columns, parameters;
        for (int i = 0; i < copied.size(); ++i) {
            columns << quoted(copied[i]);
            parameters << QStringLiteral("$%1").arg(i + 1);
        }
        const QByteArray copy = prepare(
            QStringLiteral("INSERT INTO {s}.bstaat1 (nr, periode, %1) VALUES ((SELECT "
                           "COALESCE(MAX(nr), 0) + 1 FROM {s}.bstaat1), 1, %2)")
                .arg(columns.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))));
        const auto columnOf = [rows](const QString &name) {
            return PQfnumber(rows, quoted(name).toUtf8().constData());
        };
        // The row's column of each copied field; for a worked-out one, -k for
        // the line amount Bedr k, and past the last column for the totals.
        const int totals = PQnfields(rows);
        QList<int> from;
        for (const QString &name : copied) {
            const int column = columnOf(name);
            from << (column >= 0                ? column
                     : name.startsWith(u"Bedr") ? -name.mid(4).toInt()
                                                : totals);
        }
        std::array<int, 10> hoev{}, tarief{}, bedrag{}, bal{}, code{};
        for (int line = 1; line <= 10; ++line) {
            code[line - 1] = columnOf(QStringLiteral("Kode%1").arg(line, 2, 10, QLatin1Char('0')));
            hoev[line - 1] = columnOf(QStringLiteral("Hoev%1").arg(line));
            tarief[line - 1] = columnOf(QStringLiteral("Tarief%1").arg(line));
            bedrag[line - 1] = columnOf(QStringLiteral("Bedrag%1").arg(line));
            bal[line - 1] = columnOf(velder::deductionBalanceField(line));
        }
        const int nommer = columnOf(QStringLiteral("Nommer"));
        const int verlofink = columnOf(QStringLiteral("Verlofink"));
        const int netPay = columnOf(QStringLiteral("Bedrag"));
        const int sdl = columnOf(QStringLiteral("SDLAmount"));
        const int medicalCredit = columnOf(QStringLiteral("Medcapped"));
        for (const int column : {nommer, verlofink, netPay, sdl, medicalCredit})
            if (column < 0)
                throw velder::Error(QStringLiteral("A column the posting writes is missing"));
        static const std::array<QByteArray, 24> accounts = [] {
            std::array<QByteArray, 24> numbers;
            for (int no = 0; no <= 23; ++no)
                numbers[no] = QByteArray::number(no);
            return numbers;
        }();
        // A row sent alone, or in the set-based floor with its table's next rows.
        const auto add = [this](const QByteArray &statement, RowBatch &batch,
                                const std::vector<const char *> &values) {
            if (setBased_)
                batch.add(values);
            else
                send(statement, values);
        };
        const auto addHistory = [&](std::vector<const char *> values) {
            if (!setBased_)
                return send(history, values);
            const QByteArray nr = QByteArray::number(++historyNumber);
            values.insert(values.begin(), nr.constData());
            historyRows.add(values);
        };
        for (int row = 0; row < PQntuples(rows); ++row) {
            sink += readRow(rows, row);
            const char *employee = value(rows, row, nommer);
            std::array<QByteArray, 10> earned;
            const char *medical = nullptr; // the last earning line coded as the employer's medical
            for (int line = 0; line < 10; ++line) {
                const char *quantity = value(rows, row, hoev[line]);
                const char *rate = value(rows, row, tarief[line]);
                const qint64 amount = qint64(number(quantity) * number(rate));
                earned[line] = QByteArray::number(amount);
                if (qstrcmp(value(rows, row, code[line]), "3810") == 0)
                    medical = earned[line].constData();
                if (amount != 0)
                    addHistory({employee, accounts[line + 1].constData(), quantity, rate, "0",
                                earned[line].constData()});
            }
            std::array<QByteArray, 10> carried;
            std::vector<const char *> balanceValues;
            for (int line = 0; line < 10; ++line) {
                const char *amount = value(rows, row, bedrag[line]);
                const double balance = number(value(rows, row, bal[line]));
                carried[line] = QByteArray::number(qint64(balance - number(amount)));
                balanceValues.push_back(carried[line].constData());
                if (number(amount) == 0)
                    continue;
                const char *account = accounts[11 + line].constData();
                addHistory({employee, account, "1", amount, amount, "0"});
                add(debt, debtRows, {amount, account, employee});
            }
            // the employer's SDL and medical contributions, the medical tax credit
            const char *employerSdl = value(rows, row, sdl);
            if (number(employerSdl) > 0)
                addHistory(
                    {employee, accounts[21].constData(), "1", employerSdl, employerSdl, "0"});
            if (number(medical) > 0)
                addHistory({employee, accounts[22].constData(), "1", medical, medical, "0"});
            const char *credit = value(rows, row, medicalCredit);
            if (number(credit) > 0)
                addHistory({employee, accounts[23].constData(), "1", "0", credit, "0"});
            add(leave, leaveRows, {value(rows, row, verlofink), employee});
            if (setBased_)
                continue;
            balanceValues.push_back(value(rows, row, netPay));
            balanceValues.push_back(value(rows, row, 0));
            send(sheet, balanceValues);
            std::vector<const char *> copyValues;
            for (const int column : from)
                copyValues.push_back(column == totals ? "0"
                                     : column >= 0    ? value(rows, row, column)
                                                      : earned[-column - 1].constData());
            send(copy, copyValues);
        }
        return sink;
    }

    static double number(const char *text) { return text ? std::strtod(text, nullptr) : 0; }
    static QString quoted(const QString &name) { return u'"' + name.toLower() + u'"'; }

    struct Cleared {
        void operator()(PGresult *result) const { PQclear(result); }
    };
    using Result = std::unique_ptr<PGresult, Cleared>;

    static const char *value(PGresult *result, int row, int column)
    {
        return PQgetisnull(result, row, column) ? nullptr : PQgetvalue(result, row, column);
    }

    static qint64 readRow(PGresult *result, int row)
    {
        qint64 sink = 0;
        for (int column = 0; column < PQnfields(result); ++column)
            sink += PQgetlength(result, row, column);
        return sink;
    }

    // The named columns' values of a row, then its row id (its first column).
    static std::vector<const char *> valuesOf(PGresult *result, int row, const QStringList &columns)
    {
        std::vector<const char *> values;
        for (const QString &column : columns)
            values.push_back(
                value(result, row, PQfnumber(result, column.toLower().toUtf8().constData())));
        values.push_back(value(result, row, 0));
        return values;
    }

    QString updateOf(const QString &table, const QStringList &columns) const
    {
        QStringList parts;
        for (int i = 0; i < columns.size(); ++i)
            parts << QStringLiteral("%1 = $%2").arg(columns[i].toLower()).arg(i + 1);
        return QStringLiteral("UPDATE {s}.%1 SET %2 WHERE velder_row = $%3")
            .arg(table, parts.join(QStringLiteral(", ")))
            .arg(columns.size() + 1);
    }

    QByteArray prepare(const QString &sql)
    {
        const QByteArray name = "raw" + QByteArray::number(++prepared_);
        const QByteArray text = inSchema(sql);
        if (!pipelined())
            check(PQprepare(connection_, name.constData(), text.constData(), 0, nullptr));
        else if (PQsendPrepare(connection_, name.constData(), text.constData(), 0, nullptr) == 1)
            pending_.push_back(false);
        else
            throw velder::Error(QString::fromUtf8(PQerrorMessage(connection_)));
        return name;
    }

    // A prepared statement whose result is only checked, and one whose
    // result collect() hands back.
    void send(const QByteArray &name, const std::vector<const char *> &values)
    {
        sendStatement(name, values, false);
    }
    void fetch(const QByteArray &name, const std::vector<const char *> &values)
    {
        sendStatement(name, values, true);
    }
    // The same for a statement that is run once, without parameters.
    void sendSql(const QString &sql) { sendStatement(inSchema(sql), {}, false, false); }
    void sendSql(const char *sql) { sendSql(QString::fromUtf8(sql)); }
    void fetchSql(const char *sql)
    {
        sendStatement(inSchema(QString::fromUtf8(sql)), {}, true, false);
    }

    // The results kept since the last collect, in the order sent.  One by one
    // each statement has had its round trip already; in a pipeline the
    // statements sent are synced now, one round trip for them all.
    std::vector<Result> collect()
    {
        if (pipelined()) {
            if (PQpipelineSync(connection_) != 1)
                throw velder::Error(QString::fromUtf8(PQerrorMessage(connection_)));
            for (const bool kept : pending_) {
                Result result = check(PQgetResult(connection_));
                if (kept)
                    fetched_.push_back(std::move(result));
                if (const Result extra{PQgetResult(connection_)})
                    throw velder::Error(QStringLiteral("A statement gave more than one result"));
            }
            pending_.clear();
            check(PQgetResult(connection_), PGRES_PIPELINE_SYNC);
        }
        return std::exchange(fetched_, {});
    }

    // A prepared statement by name, or one statement's text.
    void sendStatement(const QByteArray &statement, const std::vector<const char *> &values,
                       bool kept, bool prepared = true)
    {
        const int count = int(values.size());
        if (pipelined()) {
            const int sent = prepared
                                 ? PQsendQueryPrepared(connection_, statement.constData(), count,
                                                       values.data(), nullptr, nullptr, 0)
                                 : PQsendQueryParams(connection_, statement.constData(), count,
                                                     nullptr, values.data(), nullptr, nullptr, 0);
            if (sent != 1)
                throw velder::Error(QString::fromUtf8(PQerrorMessage(connection_)));
            pending_.push_back(kept);
            return;
        }
        Result result = check(prepared ? PQexecPrepared(connection_, statement.constData(), count,
                                                        values.data(), nullptr, nullptr, 0)
                                       : PQexecParams(connection_, statement.constData(), count,
                                                      nullptr, values.data(), nullptr, nullptr, 0));
        if (kept)
            fetched_.push_back(std::move(result));
    }

    bool pipelined() const { return PQpipelineStatus(connection_) == PQ_PIPELINE_ON; }

    // The statement with "{s}" naming the payroll's schema.
    QByteArray inSchema(QString sql) const
    {
        return sql.replace(QStringLiteral("{s}"), schema_).toUtf8();
    }

    // The result held, a failure raised; the sync that ends a pipeline is
    // asked for by name.
    Result check(PGresult *result, std::optional<ExecStatusType> expected = std::nullopt)
    {
        Result held(result);
        const ExecStatusType status = PQresultStatus(result);
        const bool succeeded = expected ? status == *expected
                                        : status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        if (!succeeded)
            throw velder::Error(result ? QString::fromUtf8(PQresultErrorMessage(result))
                                       : QString::fromUtf8(PQerrorMessage(connection_)));
        return held;
    }

    PGconn *connection_ = nullptr;
    QString schema_;
    bool setBased_ = false;    // the posting's rows by statements for many
    QStringList sheetColumns_; // the pay sheet's columns, as the server names them
    int prepared_ = 0;
    std::vector<bool> pending_; // in a pipeline: each statement sent, whether its result is kept
    std::vector<Result> fetched_;
    QByteArray digestRead_; // the checks' read of every pay sheet and its employee
};

} // namespace bench
