// "Period Setup": the month map of the tax year beside the pay periods,
// shown before every export that works month by month.  A month's StartPer
// or EndPer is picked from the existing period numbers and stored at once
// (the journal dialog's "Periods" page); "Export" or the close box lets the
// export run, "Cancel" stops it, and choices made stay either way.
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace velder {

class PeriodsPage;
class Table;
class DataModule;
struct Session;

enum class MonthSetupOutcome { Export, Cancel };

class PeriodMonthSetupDialog : public QDialog {
public:
    // The pay periods (the data module's PERIODES) are open already.
    PeriodMonthSetupDialog(Session &session, DataModule &data, QWidget *parent);
    ~PeriodMonthSetupDialog() override;

    MonthSetupOutcome outcome() const { return outcome_; }

    PeriodsPage *periodsPage = nullptr;
    QPushButton *exportButton = nullptr; // "Export"
    QPushButton *cancelButton = nullptr; // "Cancel"

private:
    std::unique_ptr<Table> monthMap_;
    MonthSetupOutcome outcome_ = MonthSetupOutcome::Export;
};

// The month setup step of the month exports: true when the export goes ahead.
bool monthSetupAccepted(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
