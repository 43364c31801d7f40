// "Job Titles": the job titles with their days or hours per period, rate and
// description, in the reference-table editor.
#pragma once

#include <QDialog>

class QPushButton;

namespace velder {

class Prompt;
class ReferenceTableWidget;
class DataModule;

class JobTitlesForm : public QDialog {
    Q_OBJECT
public:
    JobTitlesForm(Prompt &prompt, DataModule &data, QWidget *parent = nullptr);

    ReferenceTableWidget *editor;
    QPushButton *helpButton; // has no action
    QPushButton *closeButton;

    // Leaving posts a row left in edit.
    void done(int result) override;
};

} // namespace velder
