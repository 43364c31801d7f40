// The pay run's check of a paid pay sheet's earning quantities: a line's
// quantity below nothing would take back pay no line paid this period and
// count hours worked, leave and ETI below nothing too, and no road writes
// one.  Deductions may stand below nothing (a refund), and net pay below
// nothing keeps its own refusal (process_command.h).  The run's refusals
// (pay_run_refusals.h) name the lines it finds, over every pay sheet before
// a run or on each as the run's walk comes to it.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace velder {

class DataModule;
class Table;

class QuantityCheck {
public:
    explicit QuantityCheck(DataModule &data);

    // The pay-sheet fields the check reads, in the order belowNothing()
    // takes their stored values: "Nommer", "Betaal", "Naam", then each
    // earning line's description and quantity.
    static const QStringList &fields();
    // Each earning line of a paid pay sheet whose quantity is below nothing,
    // as "3 Adams J: line 1 Normal time, -1.25", named by its description or
    // else its account's name; nothing for a pay sheet not paid.  Each value
    // is asked for by its place in fields() when needed.
    QStringList belowNothing(const std::function<QVariant(int place)> &valueAt) const;

private:
    QHash<int, QString> accountNames_;
};

// The lines QuantityCheck names over every pay sheet of `paySheets`, in its
// order.
QStringList linesBelowNothing(Table &paySheets, DataModule &data);
// "Pay-sheet lines hold a quantity below nothing ...: .... Nothing was
// processed."
QString belowNothingText(const QStringList &lines);

} // namespace velder
