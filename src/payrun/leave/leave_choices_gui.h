// The lists the leave file and its dialogs choose from: the pay sheet's
// employees (number and name) and the work groups, read without moving the
// pay sheet; the company record's two working dates, and the frame of the
// two option dialogs over them.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QFormLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace velder {

struct Session;
class DataModule;

QList<FieldEditors::LookupItem> paySheetEmployeeItems(DataModule &data);
QStringList workgroupNames(DataModule &data);
// "Start Date" and "End Date" bound to `BPerDatum` and `EPerDatum`.
void addWorkingDates(FieldEditors &company, QFormLayout *form, QWidget *parent);
// A dialog box over the company record: "Start Date" and "End Date" on top,
// the dialog's own rows (`rowsLayout`) and boxes (`boxes`) under them, "OK" and
// "Cancel" at the bottom.  OK stores what was typed and closes with Accepted.
class WorkingDatesDialog : public QDialog {
public:
    WorkingDatesDialog(Session &session, DataModule &data, QWidget *parent);

    QPushButton *okBtn;
    QPushButton *cancelBtn;

protected:
    void showEvent(QShowEvent *event) override;

    Session &session_;
    FieldEditors company_;
    QFormLayout *rowsLayout;
    QVBoxLayout *boxes;

private:
    void saveDates();
};

} // namespace velder
