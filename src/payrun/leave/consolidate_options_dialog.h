// `TFormConsolidateOptions`: the dates and the employee range (the company
// record's `BPerDatum`, `EPerDatum`, `BKlok`, `EKlok`) of a consolidation.
// OK stores them and closes with Accepted; the leave file consolidates.
#pragma once

#include "payrun/leave/leave_choices_gui.h"

class QComboBox;

namespace velder {

class TFormConsolidateOptions : public WorkingDatesDialog {
    Q_OBJECT
public:
    TFormConsolidateOptions(Session &session, TFormdata &data, QWidget *parent = nullptr);

    QComboBox *FromEmployee;
    QComboBox *ToEmployee;
};

} // namespace velder
