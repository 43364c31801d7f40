// The page "Old UI19a Report" of the journal dialog's "WVF / UIF": the
// current employee with a navigator, the employee's employment records and
// their reasons, the company's pay frequency and the work-team and number
// ranges, "Gebruik datums" with its dates and reason, "Druk UI19 vorms" and
// the six text columns it fills.  The page's tab stays hidden and nothing
// selects it.
#pragma once

#include "platform/forms/field_editors_gui.h"
#include "returns/uif/old_ui19.h"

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

    void CheckBox1Click();
    void Button3Click();

    QLabel *DBEdit24;           // Nommer
    QLabel *DBEdit25;           // Van & voorletters
    QTableView *DBGrid1;        // "Tydperke indiens"
    QPlainTextEdit *DBMemo2;    // the record's RedeVirOntslag
    QLabel *DBEdit30;           // BetaalPeriode
    QCheckBox *CheckBox1;       // "Gebruik datums"
    QDateEdit *DateTimePicker1; // "Begin datum"
    QDateEdit *DateTimePicker2; // "Eind datum"
    QLineEdit *Edit5;           // "Ontslagrede"
    QPushButton *Button3;       // "Druk UI19 vorms"
    QPushButton *Button2;       // hidden, without a command
    QPlainTextEdit *Memo4;      // "Verdienste"
    QPlainTextEdit *Memo3;      // "Frekwensie"
    QPlainTextEdit *Memo6;      // "Bedraers bedrag"
    QPlainTextEdit *Memo7;      // "Begin datum"
    QPlainTextEdit *Memo8;      // "Einddatum"
    QPlainTextEdit *Memo9;      // "Rede vir ontslag"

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
