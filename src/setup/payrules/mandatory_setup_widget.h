// The mandatory settings: net-pay rounding, the largest note in an envelope,
// the tax tables and year of the company record, and whether a time card is
// used.  "Mandatory Setup" shows them as a form of their own, the pay sheet
// as its page "Verpligte opstelling"; whoever shows them stores them when
// they are left.
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace velder {

class DataModule;
struct Session;

class MandatorySetupWidget : public QWidget {
    Q_OBJECT
public:
    MandatorySetupWidget(Session &session, DataModule &data, QWidget *parent = nullptr);

    QComboBox *roundingOff;
    QLineEdit *roundingDirection;
    QComboBox *biggestChange;
    QComboBox *taxTables;
    QComboBox *taxYear;
    QCheckBox *timeCardUsed;

    // Stores the choices and the time-card key.  A refused choice (a tax year
    // that is no number) is said, stores nothing and leaves what was typed
    // in place: false then.
    bool store();

private:
    Session &session_;
    ScopedOpen company_;
    FieldEditors editors_;
};

} // namespace velder
