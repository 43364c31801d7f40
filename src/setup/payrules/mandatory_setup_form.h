// "Mandatory Setup": net-pay rounding, the largest note in an envelope, the
// tax tables and year of the company record, and whether a time card is
// used.  Closing it, whichever way, stores them; a refused choice keeps it open.
#pragma once

#include "platform/forms/field_editors_gui.h"
#include "core/scoped_open.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velder {

class TFormdata;
struct Session;

class TFormMandatorySetup : public QDialog {
    Q_OBJECT
public:
    TFormMandatorySetup(Session &session, TFormdata &data, QWidget *parent = nullptr);

    QComboBox *RoundingOff;
    QLineEdit *RoundingDirection;
    QComboBox *BiggestChange;
    QComboBox *TaxTables;
    QComboBox *TaxYear;
    QCheckBox *TimeCardUsed;

    void done(int result) override;

private:
    Session &session_;
    ScopedOpen company_;
    FieldEditors editors_;
};

void runMandatorySetup(Session &session, TFormdata &data, QWidget *parent);

} // namespace velder
