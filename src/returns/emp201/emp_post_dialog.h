// EmpPostDialog, "EMP Post": from the pay sheet's period list, posts the
// highlighted periods' UIF, SDL and PAYE into the EMP201 declarations under
// the month and financial year chosen here (emp_post.h).
#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QPushButton;

namespace velder {

class DataModule;
class YearPicker;
struct Session;

class EmpPostDialog : public QDialog {
public:
    // `highlighted`: the period numbers highlighted on the grid, in the order chosen.
    EmpPostDialog(Session &session, DataModule &data, QList<int> highlighted,
                  QWidget *parent = nullptr);

    QComboBox *monthCombo;
    YearPicker *yearPicker;
    QPushButton *cancelButton; // "Cancel"
    QPushButton *postButton;   // "Post"

    void post();

private:
    Session &session_;
    DataModule &data_;
    QList<int> highlighted_;
};

void runEmpPost(Session &session, DataModule &data, const QList<int> &highlighted, QWidget *parent);

} // namespace velder
