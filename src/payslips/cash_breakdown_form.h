// CashBreakdownForm, "Kleingeld": making it works out the cash breakdown
// (cash_breakdown.h); it then shows the total count of each denomination and
// the envelopes of "KLEING".
#pragma once

#include "core/scoped_open.h"
#include "payslips/cash_breakdown.h"

#include <QDialog>

class QLineEdit;

namespace velder {

class GridModel;
class RecordGridWidget;
class DataModule;
struct Session;

class CashBreakdownForm : public QDialog {
    Q_OBJECT
public:
    CashBreakdownForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    // The counts of R200 .. 1c.
    std::array<QLineEdit *, DenominationCount> countEdits{};
    RecordGridWidget *envelopeChangeGrid;

private:
    void countChange();

    Session &session_;
    DataModule &data_;
    ScopedOpen envelopesOpen_;
    GridModel *model_;
};

} // namespace velder
