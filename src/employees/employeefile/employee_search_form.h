// "Zoem name": the search window of the employee form.  It finds an employee
// by number or by part of his name (core/search/name_search.h) and removes the
// employees marked in its grid with all their rows ("Multi Verwyder",
// employee_removal.h).  It works on the data module's employee master, which
// is ordered by "SNumeries" while the window is open and by "Numeries" after;
// the employee current when it closes is the employee form's.
#pragma once

#include "core/scoped_open.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velder {

class GridModel;
class RecordGridWidget;
class DataModule;
struct Session;

class EmployeeSearchForm : public QDialog {
    Q_OBJECT
public:
    EmployeeSearchForm(Session &session, DataModule &data, QWidget *parent = nullptr);
    ~EmployeeSearchForm() override;

    QLabel *numberLabel;
    QLineEdit *nommerEdit;
    QLabel *nameLabel;
    QLineEdit *naamEdit;
    RecordGridWidget *employeesGrid;
    QLabel *instructionLabel;
    QLabel *warningLabel;
    QLabel *chosenNameLabel;
    QLabel *progressLabel;
    QPushButton *removeSelectedButton;
    QPushButton *terugButton;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void findTypedNumber();
    void findTypedName();
    void removeSelected();
    QList<qint64> markedNumbers();
    void showName();
    void showCurrentEmployee();
    void fitNameColumn();

    Session &session_;
    DataModule &data_;
    ScopedOpen employeesOpen_;
    GridModel *model_;
};

// Shows the search window modally; the employee form's "&Zoom" and "&Search".
void runEmployeeSearch(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
