// The UIF name list ("Naamlys") as logic: showing the page puts the employee
// master in number order on its own, and the pop-up menu sets the service
// status, the reason code, the exclusion or the registration of the current
// row and of every marked row at once.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace velder {

class Table;
class DataModule;
struct Session;

// When the name list shows: the master in employee-number order, linked to nothing,
// with its service periods; the pay sheet closed.
void showUifPage(DataModule &data);

// One change of the pop-up menu: a field of the master, its new value (a
// text, or a Boolean for the exclusion) and the question asked first, in
// English under `eng`.
struct MarkedChange {
    QString field;
    QVariant value;
    QString question;
};

MarkedChange serviceStatusChange(const QString &stored, bool eng);
MarkedChange reasonCodeChange(const QString &stored, bool eng);
MarkedChange exclusionChange(bool exclude, bool eng); // "Sluit UIT" / "Sluit IN"
MarkedChange registrationChange(bool registered, bool eng);

// Asks the change's question (a warning with Yes and No); on Yes sets the
// field on the master's current row and on the rows of the marked employee
// numbers, in one transaction, and leaves the master on the last of them.
// False when the answer was No.
bool changeMarked(Session &session, Table &employees, const MarkedChange &change,
                  const QList<int> &markedNumbers);

} // namespace velder
