// The add-employee wizard "Add employee": page by page the work group, the
// registrations, the job title with hours, tariff, payment method, language,
// leave increment and date of engagement, then the names (and numbers) of
// one or more new persons, who are written on "FINISH".
//
// The rules and the writing are add_employee.h's; the form lays out the
// page stack `pageStack`, moves between its pages and hands the choices over.
#pragma once

#include "core/scoped_open.h"
#include "employees/addemployee/add_employee.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QVBoxLayout;

namespace velder {

class DataModule;
class TypedDateEdit;
struct Session;

// The notebook's pages, in their order.
enum class ByvoegPage { Hoeveel, Werkspan, Geregistreer, Pos, Name, EnkelNaam };

class AddEmployeeWizardForm : public QDialog {
    Q_OBJECT
public:
    AddEmployeeWizardForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    ByvoegPage page() const;
    // Sets the employee master's browsing order back as the wizard closes.
    void done(int result) override;

    QStackedWidget *pageStack;
    QProgressBar *progressBar;
    QPushButton *vorigeButton;
    QPushButton *volgendeButton;
    QPushButton *cancelButton;
    QButtonGroup *hoevCheck; // 0 "Single employee", 1 "More than one employee"
    QListWidget *werkspanList;
    // 0 "Registered", 1 "Not registered"
    QButtonGroup *payeChoice;
    QButtonGroup *uifChoice;
    QButtonGroup *vakbond;
    QButtonGroup *skillsDev;
    QListWidget *posList;
    QLineEdit *hoevEdit;
    QLineEdit *tariefEdit;
    QComboBox *betaalCombo;
    QComboBox *taalCombo;
    QLineEdit *verlofEdit;
    TypedDateEdit *indiensPicker; // the date in service
    QLineEdit *naamEdit;
    QPushButton *addButton;
    QPushButton *removeButton;
    QTreeWidget *naamList; // "No", "Name"
    QLineEdit *enkelNaamEdit;
    QLineEdit *nommerEdit;

private:
    QVBoxLayout *addPage(ByvoegPage page, const QString &heading = {});
    void makeHoeveelPage();
    void makeWerkspanPage();
    void makeGeregistreerPage();
    void makePosPage();
    void makeNamePage();
    void makeEnkelNaamPage();
    QLayout *makeButtonRow();

    void goNext();
    void goBack();
    void cancelWizard();
    void offerJobTitleRates();
    void addTypedName();
    void removeName();

    void nextPage();
    void leavePosPage();
    void finishNames();
    void showPage(ByvoegPage page);
    NewEmployeeChoices choices() const;
    std::vector<NameEntry> listRows() const;
    void fillList(const std::vector<NameEntry> &rows);

    Session &session_;
    DataModule &data_;
    ScopedOpen employeesOpen_;
    ScopedOpen jobsOpen_;
};

// Opens the wizard modally over `parent` with the tables it needs, and
// closes what it opened when the wizard ends.
void runAddEmployeeWizard(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
