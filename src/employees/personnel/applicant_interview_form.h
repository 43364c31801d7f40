// `ApplicantInterviewForm` ("Onderhoud Voering" / "Interview"): the job titles and their
// weighted questions, one applicant's interview in the company record, the
// calculator and the interview sheet.  The form owns "POSNAAM" and
// "VRAELYS" for its life; what is typed in the company record is posted when
// the form closes.
#pragma once

#include "platform/db/table/table.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace velder {

struct Session;
class DataModule;
class GridModel;
class RecordGridWidget;
class TypedDateEdit;

class ApplicantInterviewForm : public QDialog {
    Q_OBJECT
public:
    // The company record must be open; `preview` empty: the report preview.
    ApplicantInterviewForm(Session &session, DataModule &data, ReportPreview preview = {},
                           QWidget *parent = nullptr);
    ~ApplicantInterviewForm() override;

    Table jobTitles;     // POSNAAM
    Table questionnaire; // VRAELYS; detail of jobTitles on Pos

    RecordGridWidget *jobGrid;
    QTableView *questionGrid;
    QLineEdit *aansoeker;
    QLineEdit *vraesteller;
    TypedDateEdit *verslagdatum;
    QPlainTextEdit *aansoekeropm;
    QLabel *aansoekerPunt; // "% Punt"
    QLabel *weightTotal;   // "Gewig Totaal"
    QPlainTextEdit *helpMemo;

    void calculate();
    void printSheet();
    void setToday(); // "Vandag se datum"
    void done(int result) override;

private:
    QWidget *interviewFields();
    QWidget *commandButtons();
    QString text(const QString &afrikaans, const QString &english) const;
    QString jobTitle();
    void postEdits();
    void showCurrent();
    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    ReportPreview preview_;
    FieldEditors company_;
    GridModel *jobs_ = nullptr;
    GridModel *questions_ = nullptr;
};

// The main window's "Onderhoud": opens the company record and shows the form
// modally.
void runApplicantInterview(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
