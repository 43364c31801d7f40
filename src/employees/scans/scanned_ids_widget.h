// The employee form's "ID_Scan" page: the instruction box, the editable
// list of scanned identity documents with its menu, and the common choices
// that the enrolment gives every person.
#pragma once

#include <QWidget>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QTableView;

namespace velder {

class GridModel;
class DataModule;
class TypedDateEdit;
struct NewEmployeeChoices;
struct Session;

class ScannedIdsWidget : public QWidget {
public:
    // `step` runs a menu entry with its errors shown (the form saves what was
    // typed first and shows the master afresh afterwards); `showPayFileMessage`
    // is the form's flag, kept false while the enrolment makes pay files.
    ScannedIdsWidget(Session &session, DataModule &data,
                     std::function<void(const std::function<void()> &)> step,
                     bool &showPayFileMessage, QWidget *parent = nullptr);

    // The form's show: the work groups and job titles, cash payment,
    // Afrikaans and today as the date employed.
    void fillChoices();
    NewEmployeeChoices choices() const;
    // Reads the list again.
    void reload();

    QTableView *tableScanGrid;
    QMenu *scanMenu;
    QLineEdit *tariefEdit;
    QLineEdit *hoevEdit;
    QComboBox *betaalCombo;
    QComboBox *taalCombo;
    QLineEdit *verlofEdit;
    TypedDateEdit *indiensPicker;
    QListWidget *posList;
    QListWidget *werkspanList;
    QButtonGroup *payeChoice;
    QButtonGroup *uifChoice;
    QButtonGroup *vakbond;
    QButtonGroup *skillsDev;

    void enrollList();

private:
    QWidget *buildInstructions();
    QWidget *buildChoices();
    void buildMenu();
    void offerJobTitleRates();
    void run(void (*entry)(DataModule &));

    Session &session_;
    DataModule &data_;
    std::function<void(const std::function<void()> &)> step_;
    bool &showPayFileMessage_;
    GridModel *model_;
};

} // namespace velder
