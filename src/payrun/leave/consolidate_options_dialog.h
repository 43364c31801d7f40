// `ConsolidateOptionsDialog`: the dates and the employee range (the company
// record's `BPerDatum`, `EPerDatum`, `BKlok`, `EKlok`) of a consolidation.
// OK stores them and closes with Accepted; the leave file consolidates.
#pragma once

#include "payrun/leave/leave_choices_gui.h"

class QComboBox;

namespace velder {

class ConsolidateOptionsDialog : public WorkingDatesDialog {
    Q_OBJECT
public:
    ConsolidateOptionsDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QComboBox *fromEmployee;
    QComboBox *toEmployee;
};

} // namespace velder
