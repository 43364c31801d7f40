// `PrintOptionsDialog` ("Options"): the print options every payslip and pay-sheet
// print of the current period shows first.  The format and the ranges are
// edited in the company record; "Accept" makes the option row; closing,
// accepted or not, stores the switches in "VERWERK.INI" and the shown
// period's dates in the company record.  The dialog prints nothing itself.
#pragma once

#include "payslips/print/print_options.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velder {

struct Session;

// The parts of the dialog a caller may hide.
struct PrintOptionsParts {
    bool typeGroup = true;
    bool periodGroup = true;
    bool printDirect = true; // shown only for the text formats in any case
};

class PrintOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The company record, the periods, the work teams and the pay sheet must be open.
    PrintOptionsDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    void hideParts(const PrintOptionsParts &shown);
    // The option row: empty unless "Accept" was pressed.
    const std::optional<PrintOptions> &options() const { return options_; }

    QGroupBox *paySheetTypeGroup;
    QComboBox *koevertList;
    QCheckBox *balancesCheck;
    QLineEdit *bandHeightEdit;
    QGroupBox *periodGroup;
    QComboBox *periodList;
    QComboBox *firstTeamList;
    QComboBox *lastTeamList;
    QComboBox *firstEmployeeList;
    QComboBox *lastEmployeeList;
    QPushButton *acceptButton;
    QCheckBox *direkCheck;
    QLineEdit *startGroupEdit;
    QLineEdit *endGroupEdit;
    QCheckBox *payGroupsCheck;
    QCheckBox *signatureCheck;
    QCheckBox *netCheck;
    QCheckBox *jtdCheck;
    QCheckBox *leaveCheck;
    QCheckBox *employmentDateCheck;

    void done(int result) override;

private:
    QWidget *buildTypeGroup();
    QWidget *buildPeriodGroup();
    QWidget *buildRanges();
    QWidget *buildPayGroups();
    void showSettings(const TextPrintSettings &settings);
    void showPrintDirect();
    void payGroupsClicked(bool ticked);
    void accept() override;
    void storeOnClosing();

    Session &session_;
    DataModule &data_;
    FieldEditors company_;
    bool printDirectAllowed_ = true;
    bool closed_ = false;
    std::optional<PrintOptions> options_;
};

// Shows the dialog modally with the parts the caller keeps and returns the
// option row; empty when the person closed it without "Accept".
std::optional<PrintOptions> showPrintOptions(Session &session, DataModule &data,
                                             const PrintOptionsParts &shown, QWidget *parent);

} // namespace velder
