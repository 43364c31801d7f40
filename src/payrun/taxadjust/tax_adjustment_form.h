// `TaxAdjustmentForm` ("BELASTING AANPASSING / BELASTING KOMPENSASIE"): the tax
// adjustment over the tax year, opened from the pay sheet.  The chosen
// periods and the tax settings are edited in the company record; the two
// "BEREKEN" buttons run the calculation (tax_adjustment.h) and "Besigtig
// Belasting aanpassingsverslag" shows its report.
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace velder {

class DataModule;
struct Session;
enum class AdjustmentYear;

class TaxAdjustmentForm : public QDialog {
    Q_OBJECT
public:
    // The company record, the periods and the pay sheet must be open.
    TaxAdjustmentForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QPushButton *currentYearButton;
    QPushButton *previousYearButton;
    QPushButton *reportButton;
    QPushButton *backButton; // "Terug"
    QPlainTextEdit *reportMemo;

private:
    QWidget *buildPeriods();
    QWidget *buildServicePeriods();
    void calculate(AdjustmentYear year);
    void showReport();
    void back();

    Session &session_;
    DataModule &data_;
    ScopedOpen servicePeriods_;
    FieldEditors sheet_;
    FieldEditors company_;
};

// Shows the form modally over the pay sheet.
void runTaxAdjustmentForm(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
