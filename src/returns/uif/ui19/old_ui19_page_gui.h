// The page "Old UI19a Report" of the journal dialog's "WVF / UIF": the
// current employee with a navigator, the employee's employment records and
// their reasons, the company's pay frequency and the work-team and number
// ranges, "Gebruik datums" with its dates and reason, "Druk UI19 vorms" and
// the six text columns it fills.  The page's tab stays hidden and nothing
// selects it.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"
#include "returns/uif/ui19/old_ui19.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace velder {

class GridModel;
class DataModule;
struct Session;

class OldUi19Page : public QWidget {
public:
    OldUi19Page(Session &session, DataModule &data, QWidget *parent);

    // When the dialog shows: the editors read their records.
    void dialogShown();
    // Before the dialog closes its tables.
    void dialogClosing();

    std::function<void(Money)> showCeiling; // the ceiling box

    void useDatesToggled();
    void printForms();

    QLabel *numberLabel;                 // Nommer
    QLabel *nameLabel;                   // Van & voorletters
    QTableView *recordsGrid;             // "Tydperke indiens"
    QPlainTextEdit *dismissalReasonText; // the record's RedeVirOntslag
    QLabel *payFrequencyLabel;           // BetaalPeriode
    QCheckBox *useDatesCheckBox;         // "Gebruik datums"
    QDateEdit *beginDateEdit;            // "Begin datum"
    QDateEdit *endDateEdit;              // "Eind datum"
    QLineEdit *dismissalReasonEdit;      // "Ontslagrede"
    QPushButton *printFormsButton;       // "Druk UI19 vorms"
    QPushButton *spareButton;            // hidden, without a command
    QPlainTextEdit *earningsText;        // "Verdienste"
    QPlainTextEdit *frequencyText;       // "Frekwensie"
    QPlainTextEdit *contributionsText;   // "Bedraers bedrag"
    QPlainTextEdit *startsText;          // "Begin datum"
    QPlainTextEdit *endsText;            // "Einddatum"
    QPlainTextEdit *reasonsText;         // "Rede vir ontslag"

private:
    QWidget *employeeBox();
    QWidget *recordsBox();
    QWidget *optionsBox();
    QWidget *columnsBox();
    void run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    FieldEditors employee_;
    FieldEditors record_;
    FieldEditors company_;
    GridModel *records_ = nullptr;
};

} // namespace velder
