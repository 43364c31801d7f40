// TKleingeldform, "Kleingeld": making it works out the cash breakdown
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
class TFormdata;
struct Session;

class TKleingeldform : public QDialog {
    Q_OBJECT
public:
    TKleingeldform(Session &session, TFormdata &data, QWidget *parent = nullptr);

    // Edit1..Edit14: the counts of R200 .. 1c.
    std::array<QLineEdit *, DenominationCount> Edits{};
    RecordGridWidget *DBGrid1;

private:
    void SpeedButton1Click();

    Session &session_;
    TFormdata &data_;
    ScopedOpen envelopesOpen_;
    GridModel *model_;
};

} // namespace velder
