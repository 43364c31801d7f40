// A payroll for the month exports: periods 1..14 from March 2025 (one a
// month), the month map's twelve months on periods 1..12, posted history and
// ETI rows added by the tests, and a run of an export read back as cells.
#pragma once

#include "core/scoped_open.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "payrolls/month_map_rows.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include <QJsonObject>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace velder {

class MonthExportFixture : public ::testing::Test {
protected:
    MonthExportFixture()
    {
        {
            const ScopedOpen periods(fixture.data->periods);
            for (int number = 1; number <= 14; ++number) {
                const QDate start = QDate(2025, 3, 1).addMonths(number - 1);
                appendPeriod(fixture.data->periods, number, start, start.addMonths(1).addDays(-1));
            }
        }
        fillEmptyMonthMap(*fixture.databases, fixture.payrollFolder);
        sql(QStringLiteral("UPDATE {db}.Rekon SET StartPer = rowid, EndPer = rowid"));
    }

    void sql(const QString &statement, const QVariantMap &values = {})
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(fixture.payrollFolder);
        query.setSql(statement);
        for (auto value = values.begin(); value != values.end(); ++value)
            query.bind(value.key(), value.value());
        query.execute();
    }

    static qint64 units(const char *amount)
    {
        return Money::parse(QString::fromLatin1(amount))->units();
    }

    // A posted history row; `amounts` names its money fields ("Bedr1", "Totverd").
    void addHistory(int employee, const QString &name, int period,
                    const QList<std::pair<QString, const char *>> &amounts)
    {
        QStringList fields{QStringLiteral("Nommer"), QStringLiteral("Naam"),
                           QStringLiteral("Periode")};
        QStringList places{QStringLiteral(":n"), QStringLiteral(":name"),
                           QStringLiteral(":period")};
        QVariantMap values{{QStringLiteral(":n"), employee},
                           {QStringLiteral(":name"), name},
                           {QStringLiteral(":period"), period}};
        for (const auto &[field, amount] : amounts) {
            fields.append(field);
            places.append(QStringLiteral(":") + field);
            values.insert(QStringLiteral(":") + field, units(amount));
        }
        sql(QStringLiteral("INSERT INTO {db}.Bstaat1 (%1) VALUES (%2)")
                .arg(fields.join(u','), places.join(u',')),
            values);
    }

    void addEti(int employee, int month, const char *amount)
    {
        sql(QStringLiteral("INSERT INTO {db}.ETIReport (No, Month, ETI) VALUES (:n, :m, :eti)"),
            {{QStringLiteral(":n"), employee},
             {QStringLiteral(":m"), month},
             {QStringLiteral(":eti"), units(amount)}});
    }

    // Runs the export as the window would after the month setup step and
    // gives the cells of the workbook it opened.
    QJsonObject run(void (*exportStep)(ExportRun &))
    {
        ExcelExport window(*fixture.session, *fixture.data, QStringLiteral("Plaas"));
        const auto progress = fixture.prompt.progress();
        ExportRun exportRun{*fixture.session, *fixture.data, opener, window, *progress};
        exportStep(exportRun);
        EXPECT_TRUE(window.grandTotals.empty());
        EXPECT_EQ(opener.opened.size(), 1);
        if (opener.opened.isEmpty())
            return {};
        return readWorkbook(opener.opened.back())[u"cells"].toObject();
    }

    static QJsonObject cell(const QJsonObject &cells, const char *name)
    {
        return cells[QLatin1String(name)].toObject();
    }

    PayrollFixture fixture;
    RecordingDocumentOpener opener;
};

} // namespace velder
