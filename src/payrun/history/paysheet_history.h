// The pay-sheet history form's logic over the posted pay sheets ("Bstaat1",
// the data module's `allPaymentHistory`): its filters and report dates, the UIF
// corrections and the hours worked taken from the payment history.  Each
// step that writes several rows is one transaction.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace velder {

struct Session;
class Table;
class DataModule;

// The three filter boxes; the period and work group are the company record's
// `BPeriode` and `BWspan`, the employee the number typed.
struct HistoryFilterChoice {
    bool period = false;
    bool employee = false;
    QString employeeText;
    bool workgroup = false;
};

// While the form is open the company record's `BPerDatum` and `EPerDatum`
// hold the report dates, first the first period's start to the last
// period's end.  Ending the view, which the form does on every way out, takes
// the filter off, puts the company's dates back and places the periods view
// on the open period.
class PaysheetHistoryView {
public:
    explicit PaysheetHistoryView(DataModule &data);
    PaysheetHistoryView(const PaysheetHistoryView &) = delete;
    PaysheetHistoryView &operator=(const PaysheetHistoryView &) = delete;

    // Filters the history and sets the report dates; an employee number that
    // is not a whole number is refused with a message, the filter as it was.
    bool applyFilter(const HistoryFilterChoice &choice);
    void end();

private:
    void setReportDates(const QDate &from, const QDate &to);

    DataModule &data_;
    QDate savedFrom_;
    QDate savedTo_;
    bool ended_ = false;
};

// "Change selected Worker's Status": "Geregistreer" and "Ongeregistreer"
// swap, any other value stays.
QString toggledUifStatus(const QString &status);
void toggleUifStatus(Table &history);

// Sets `WVF` of every paid row in view.
void markAllUif(DataModule &data, const QString &status);

// "RSA : Recalculate UIF" over the paid, registered rows in view.
void recalculateUif(DataModule &data);

// "Import Hours from History" and "Import Days from History": `UreGewerk`
// of every row in view, paid or not, from the payment history of its
// period and employee.
void importHoursFromHistory(DataModule &data);
void importDaysFromHistory(DataModule &data);

} // namespace velder
