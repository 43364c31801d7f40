// Posted and unposted bundles of several periods over three costing
// accounts (two differing only in case, one with a 30-character name), three
// activities and three work groups, for the labour-cost summaries, reports
// and workbooks.
#pragma once

#include "capture/piecework/bundle_fixture.h"

#include <QDate>

namespace velder {

// Builds the data that the labour-cost tests sum up: first the periods and the lists of accounts,
// activities and work groups, then bundles described row by row. The constructor fills the lists,
// so a test only has to call addBundles, which writes each bundle and then its lines through
// BundleFixture.
const QString LongAccount = QStringLiteral("Orchard block twelve north end"); // 30 characters

struct CostedBundle {
    qint64 number;
    qint64 period;
    bool posted;
    QString account;
    QString activity;
    QString workgroup;
    const char *cost;
    double qty;
    QList<double> hours; // one line each
};

class LabourCostFixture {
public:
    LabourCostFixture()
    {
        bundles.data.workgroups.open();
        bundles.data.periods.open();
        auto periods = bundles.fixture.openTable(QStringLiteral("PERIODES"));
        // Each period is one month of 2026, ended on day 28 because every month has one: period 2
        // runs from 1 to 28 February.
        for (int period = 1; period <= 6; ++period) {
            periods->append();
            periods->field("Periodenr").setInteger(period);
            periods->field("Begindatum").setDate(QDate(2026, period, 1));
            periods->field("Einddatum").setDate(QDate(2026, period, 28));
            periods->post();
        }
        addNames(bundles.data.costingAccounts, "CostingAccount",
                 {QStringLiteral("Orchard"), QStringLiteral("orchard"), QStringLiteral("Vineyard"),
                  LongAccount});
        addNames(bundles.data.costingActivities, "Activity",
                 {QStringLiteral("Pick"), QStringLiteral("Prune"), QStringLiteral("Spray")});
        addNames(bundles.data.workgroups, "Werkspan",
                 {QStringLiteral("Boord"), QStringLiteral("Span B"), QStringLiteral("Zero")});
        // The periods were appended through a second Table object, so the data module's own one is
        // refreshed before a test reads it.
        for (Table *table : {&bundles.data.workgroups, &bundles.data.periods})
            table->refresh();
    }

    void addNames(Table &table, const char *field, const QStringList &names)
    {
        for (const QString &name : names) {
            table.append();
            table.field(QLatin1String(field)).setString(name);
            table.post();
        }
    }

    void addBundles(const QList<CostedBundle> &rows)
    {
        for (const CostedBundle &row : rows) {
            bundles.addBundle(row.number, [&row](Table &bundle) {
                bundle.field("Period").setInteger(row.period);
                bundle.field("Posted").setBool(row.posted);
                bundle.field("CostingAccount").setString(row.account);
                bundle.field("Activity").setString(row.activity);
                bundle.field("Workgroup").setString(row.workgroup);
                // Cost and TotQty are stored as given, not added up from the lines.
                bundle.field("Cost").setMoney(rands(row.cost));
                bundle.field("TotQty").setFloat(row.qty);
            });
            QList<BundleLine> lines;
            int worker = 1;
            // An entry of {8, 8} gives workers 1 and 2 eight hours each; an empty list gives a
            // bundle without hours.
            for (double hours : row.hours)
                lines << BundleLine{1.0, "1.00", hours, worker++};
            bundles.addLines(lines);
        }
    }

    // Must stay above data, which is bound to a member of it: members are initialised in the order
    // of their declaration.
    BundleFixture bundles;
    DataModule &data = bundles.data;
};

} // namespace velder
