// "General Setup": the work groups, banks, grades and departments, one tab
// each, every one a reference-table editor with its notes.
#pragma once

#include <QDialog>
#include <QList>

class QPushButton;
class QTabWidget;

namespace velder {

class ReferenceTableWidget;
class DataModule;
class Prompt;

class GeneralSetupForm : public QDialog {
    Q_OBJECT
public:
    GeneralSetupForm(Prompt &prompt, DataModule &data, QWidget *parent = nullptr);

    QTabWidget *pageControl;
    QList<ReferenceTableWidget *> editors; // in tab order
    QPushButton *closeButton;

    // Leaving posts a row left in edit on any tab.
    void done(int result) override;
};

} // namespace velder
