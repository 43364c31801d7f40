// `TextSheetReprintDialog` "Herdruk Betaalstate" / "Reprint Pay Sheets": the text pay
// sheets kept in the payroll folder, one shown as it is, printed whole or
// the part selected in it, on LPT1 or LPT2.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velder {

class PrinterPorts;
struct Session;

class TextSheetReprintDialog : public QDialog {
    Q_OBJECT
public:
    TextSheetReprintDialog(Session &session, PrinterPorts &ports, QWidget *parent = nullptr);

    QLabel *historyLabel;
    QComboBox *bsList;
    QPlainTextEdit *view;
    QPushButton *printAllButton;      // "Print all current pay sheets"
    QPushButton *printSelectedButton; // "Print currently selected pay sheets"
    QPushButton *okButton;            // "OK"

private:
    void toEng();
    void showChosenSheet();
    void printAllPaySheets();
    void printSelectedPaySheets();

    Session &session_;
    PrinterPorts &ports_;
};

// "Herdruk van A5 Teksstate": the dialog, modally.
void runTextSheetReprint(Session &session, PrinterPorts &ports, QWidget *parent);

} // namespace velder
