// The blacklist form "FormSwartlys": listing a person with the listing
// company's details, the exchange files, the list itself and the test of an
// ID number.  The company details are the program folder's "Firma" record,
// posted when the form is left with "&Uitgang".
#pragma once

#include "platform/db/table/table.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace velder {

class DocumentOpener;
class GridModel;
class NavigatorWidget;
class TypedDateEdit;
struct Session;

class BlacklistForm : public QDialog {
public:
    BlacklistForm(Session &session, DocumentOpener &opener, QWidget *parent = nullptr);
    ~BlacklistForm() override;

    QTabWidget *pageTabs;
    // "Invoer en Uitvoer": the person ...
    QLineEdit *idNommer;
    QLineEdit *van;
    QLineEdit *vollename;
    QLineEdit *rede;
    QLineEdit *adreslyn1;
    QLineEdit *adreslyn2;
    QLineEdit *adreslyn3;
    QLineEdit *poskode;
    // ... and the company that lists him.
    TypedDateEdit *datum;
    QLineEdit *firmaNaam;
    QLineEdit *telefoon;
    QLineEdit *faks;
    QLineEdit *epos;
    QLineEdit *kontak;
    QLineEdit *selfoon;
    QPushButton *plaasButton;
    QPushButton *invoerButton;
    QPushButton *uitvoerButton;
    QPushButton *excelButton;
    QPushButton *uitgangButton;
    // "Lys"
    QTableView *grid;
    NavigatorWidget *navigator;
    // "Toets of ID op lys verskyn"
    QLineEdit *toetsID;
    QPushButton *checkButton;
    QLabel *uitslag;

private:
    QWidget *entryPage();
    QWidget *personBox();
    QWidget *companyBox();
    QWidget *exchangeBox();
    QWidget *listPage();
    QWidget *testPage();
    void showListAfresh();
    void step(const std::function<void()> &action);

    void addTypedPerson();
    void saveAndClose();
    void checkId();

    Session &session_;
    DocumentOpener &opener_;
    Table company_;
    std::unique_ptr<Table> list_;
    FieldEditors companyEditors_;
    GridModel *model_;
};

void runBlacklist(Session &session, DocumentOpener &opener, QWidget *parent);

} // namespace velder
