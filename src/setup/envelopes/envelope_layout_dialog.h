// The dialog before payslips of a posted period are printed: the layout and
// the range of employees.  However it closes, the choice is stored.
#pragma once

#include "core/scoped_open.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace velder {

class DataModule;
struct Session;

class EnvelopeLayoutDialog : public QDialog {
    Q_OBJECT
public:
    EnvelopeLayoutDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QComboBox *layoutList;
    QComboBox *from;
    QComboBox *to;
    QPushButton *okButton;

    void done(int result) override;

private:
    Session &session_;
    DataModule &data_;
    ScopedOpen company_;
};

void runEnvelopeLayout(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
