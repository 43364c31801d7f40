// The attendance options (AttendanceOptionsDialog) of "Detail": the company
// record's employee range `BKlok` "From" and `EKlok` "to", each a list of the
// pay sheet's employees by number and name.  "OK" and closing the window save
// the company record when it was changed.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>

class QComboBox;

namespace velder {

class Prompt;
class DataModule;

class AttendanceOptionsDialog : public QDialog {
public:
    AttendanceOptionsDialog(DataModule &data, Prompt &prompt, QWidget *parent = nullptr);

    QComboBox *fromEmployeeList = nullptr; // "From"
    QComboBox *toEmployeeList = nullptr;   // "to"

    void done(int result) override;

private:
    Prompt &prompt_;
    FieldEditors company_;
};

} // namespace velder
