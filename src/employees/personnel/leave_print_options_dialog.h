// The records dialog's two option windows before a leave print-out:
// `WorkgroupChoiceDialog` chooses the work group of the leave statement (the company
// record's `BWspan`), `LeavePrintOptionsDialog` the first and last employee of the
// leave detail (`BKlok`, `EKlok`).  Each stores its choice in the company
// record and closes with Accepted on its print button; a refusal of what was
// typed leaves it open.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velder {

struct Session;
class DataModule;

class WorkgroupChoiceDialog : public QDialog {
    Q_OBJECT
public:
    WorkgroupChoiceDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QString workgroup() const;

    QComboBox *werkspan;
    QPushButton *okBtn;
    QPushButton *cancelBtn;

private:
    Session &session_;
    FieldEditors company_;
};

class LeavePrintOptionsDialog : public QDialog {
    Q_OBJECT
public:
    LeavePrintOptionsDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLineEdit *bKlok;          // "Vanaf persoon"
    QLineEdit *eKlok;          // "tot persoon"
    QPushButton *printButton;  // "Verlof detail"
    QPushButton *cancelButton; // "Kanselleer"

private:
    Session &session_;
    FieldEditors company_;
};

} // namespace velder
