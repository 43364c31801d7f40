// The piecework reference tables: activities, each with its tariffs,
// sliding-scale limits, unit, earning account and sliding-scale method, and
// the costing accounts bundles are charged to.  A new row is checked before
// it is stored; a refused row leaves nothing behind.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class Table;

// The sliding-scale methods; the stored value is the position.
const QStringList &slidingScaleMethods();

// What the add panel holds, as typed.
struct ActivityEntry {
    QString activity;
    QString tariff;
    QString highTariff;
    QString lowTariff;
    QString highQty;
    QString lowQty;
    QString unit;
    int account = 0;       // 1..10; 0 none chosen
    int slidingScale = -1; // 0..5; -1 none chosen
};

// Appends and posts the activity; or, untouched, the warning that refuses it.
// Numbers are read in `locale`; tariffs exactly, rounded to four decimals.
std::optional<QString> addActivity(Table &activities, const ActivityEntry &entry,
                                   const QLocale &locale = QLocale());

std::optional<QString> addCostingAccount(Table &costingAccounts, const QString &account,
                                         const QString &description);

// The question before deleting the current row, naming it in capitals.
QString deleteActivityQuestion(Table &activities);
QString deleteCostingAccountQuestion(Table &costingAccounts);

} // namespace velder
