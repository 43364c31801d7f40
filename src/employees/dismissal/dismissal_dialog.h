// "Ontslag": the dismissal dialog over the employee master's current
// employee, opened from the pay sheet and the employee form.  Its texts are
// the same in both languages; the dismissing is in dismissal.h.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velder {

class DataModule;
struct Session;
class TypedDateEdit;

class DismissalDialog : public QDialog {
    Q_OBJECT
public:
    DismissalDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLabel *nommer;
    QLabel *naam;
    QLabel *fotoKlein;
    QLineEdit *diensstatus;
    QComboBox *uifReasonList;
    TypedDateEdit *dismissalDateEdit;
    QComboBox *equityReasonList;
    QPushButton *dismissButton;
    QPushButton *exitButton;

private:
    void dismiss();

    Session &session_;
    DataModule &data_;
};

// Shows the dialog modally for employees's current employee.
void runDismissal(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
