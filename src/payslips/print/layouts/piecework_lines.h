// `CDS_PieceWorkSlip`: the period's posted piecework, one line per employee
// and activity, collected from the bundles ("PWMain" of the company's
// `Periode`, `Posted` true), their worker lines ("PWDetail") and the
// activities' pay accounts ("Activities"), read straight from the tables.
#pragma once

#include "platform/money/money.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace velder {

class DataModule;

struct PieceworkLine {
    int workerNumber = 0;
    QString Activity;
    Money Tariff;
    double Qty = 0;
    Money AdjTariff;
    double AdjQty = 0;
    Money subtotal;
    std::optional<int> payAccount; // empty when the activity is not listed
};

// Adds a worker line of a posted bundle (its figures in a line's fields) to
// the employee's lines: a further line of an activity
// already there takes the mean of the kept and the new tariff (not the mean
// over all lines), adds the quantities and the subtotal and divides the
// subtotal by the adjusted quantity (0 when that is 0); a new activity is
// appended with the line's figures.
void addBundleLine(QList<PieceworkLine> &lines, const PieceworkLine &line,
                   const QHash<QString, int> &accounts);

// The employees' lines, by employee number, for the employees in `workers`
// (in the order their lines were first met).
QHash<int, QList<PieceworkLine>> collectPiecework(DataModule &data, const QList<int> &workers);

} // namespace velder
