// "General Setup": the work groups, banks, grades and departments, one tab
// each, every one a reference-table editor with its notes.
#pragma once

#include <QDialog>
#include <QList>

class QPushButton;
class QTabWidget;

namespace velder {

class ReferenceTableWidget;
class TFormdata;
class Prompt;

class TFormGeneralSetup : public QDialog {
    Q_OBJECT
public:
    TFormGeneralSetup(Prompt &prompt, TFormdata &data, QWidget *parent = nullptr);

    QTabWidget *PageControl;
    QList<ReferenceTableWidget *> Editors; // in tab order
    QPushButton *CloseButton;

    // Leaving posts a row left in edit on any tab.
    void done(int result) override;
};

} // namespace velder
