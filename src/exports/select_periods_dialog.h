// "Select Periods": the range of pay periods and the accounts the equity
// list adds up, edited straight into the export window's choice (periodChoice),
// so that what was chosen is offered again.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace velder {

class Table;
struct ExportRun;
struct PeriodChoice;

class SelectPeriodsDialog : public QDialog {
public:
    // `periods` is the open pay periods view.
    SelectPeriodsDialog(PeriodChoice &choice, Table &periods, QWidget *parent);

    QComboBox *fromPeriodBox = nullptr; // "From Period:"
    QComboBox *toPeriodBox = nullptr;   // "To Period:"
    std::array<QCheckBox *, 10> accountBoxes{};
    QPushButton *exportButton = nullptr; // "Export"
    QPushButton *cancelButton = nullptr; // "Cancel"
};

// The export window's "Equity Report": the periods asked for, then the list
// written and opened.  Cancel ends it without a word; a range without both
// ends is refused with its message.
void exportEquityReport(ExportRun &run);

} // namespace velder
