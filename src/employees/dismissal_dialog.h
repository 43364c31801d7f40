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

class TFormdata;
struct Session;
class TypedDateEdit;

class TFormOntslag : public QDialog {
    Q_OBJECT
public:
    TFormOntslag(Session &session, TFormdata &data, QWidget *parent = nullptr);

    QLabel *Nommer;
    QLabel *Naam;
    QLabel *FotoKlein;
    QLineEdit *Diensstatus;
    QComboBox *ComboBox1;
    TypedDateEdit *DateTimePicker1;
    QComboBox *ComboBox2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    void BitBtn1Click();

    Session &session_;
    TFormdata &data_;
};

// Shows the dialog modally for Table12's current employee.
void runDismissal(Session &session, TFormdata &data, QWidget *parent);

} // namespace velder
