// The current period a window stores into, shown as the pay sheet shows it:
// "Period number" with the period's first and last day, from the company
// record.  Read when the window shows and whenever it is active again, so
// that a period another computer set or updated meanwhile is the one shown.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"

#include <QWidget>

namespace velder {

class Prompt;
class Table;

class CurrentPeriodStrip : public QWidget {
public:
    // `company` is the open company view.
    CurrentPeriodStrip(Table &company, Prompt &prompt, QWidget *parent);

    // Reads the company record again and shows its period.
    void showCurrent();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    Table &company_;
    Prompt &prompt_;
    FieldEditors fields_;
};

} // namespace velder
