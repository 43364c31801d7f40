// The interview form: the job titles, their questions, the interview fields
// of the company record, the calculator and the sheet.
#include "employees/personnel/applicant_interview_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/personnel/applicant_interview.h"
#include "employees/personnel/record_pages_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const InterviewHelp[] = {"ONDERHOUD HULPSKERM",
                                     "",
                                     "Klik weer op die HULP IKON",
                                     "indien u die hulpskerm  wil",
                                     "laat verdwyn.",
                                     "",
                                     "Normaalweg word daar tydens 'n",
                                     "onderhoud vrae aan 'n voorne-",
                                     "mende werker gevra. Verskillende",
                                     "vrae sal vir verskillende poste",
                                     "gevra word. Nou kan al die vrae",
                                     "vooraf opgestel word vir elke pos.",
                                     "Klik op die posnaam en vul die",
                                     "vrae wat gevra gaan word vir ",
                                     "daardie pos in. Klik dan weer op ",
                                     "die volgende posnaam en vul sy ",
                                     "vrae in totdat alle poste se vrae",
                                     "opgestel is.",
                                     "",
                                     "Wanneer 'n onderhoud plaasvind",
                                     "kan die voerder die vrae vra en",
                                     "die persoon se antwoorde intik",
                                     "tydens die onderhoud. Tik ook die",
                                     "naam van aansoeker, vraesteller",
                                     "en datum van onderhoud in.",
                                     "",
                                     "Direk na die onderhoud kan daar",
                                     "punte toegeken word vir eke",
                                     "antwoord. Daar is ook plek",
                                     "om algemene indrukke en",
                                     "opmerkings in te tik.",
                                     "",
                                     "Elke eienskap/vraag word ",
                                     "ge-evalueer",
                                     "en 'n punt uit 10 toegeken.",
                                     "LET WEL : Vol punte is 10.",
                                     "",
                                     "Een EIENSKAP/VRAAG kan ",
                                     "egter meer weeg as 'n ander ",
                                     "EIENSKAP en daarvoor word ",
                                     "die GEWIG kolom gebruik. ",
                                     "Net soos 'n vraestel",
                                     "verskillende vrae het wat ",
                                     "verskillende punte tel so tel",
                                     "EIENSKAPPE/VRAE verskillende",
                                     "punte.",
                                     "",
                                     "Wanneer die SAKREKENAAR",
                                     "IKON geklik word sal die",
                                     "persentasie van die Aansoeker",
                                     "bereken en in die blou blokkie",
                                     "aangetoon word.",
                                     "",
                                     "Hierdie vorm moet dan uitgedruk",
                                     "word voordat die volgende",
                                     "persoon ondervra word aangesien",
                                     "die inligting van slegs een ",
                                     "aansoeker",
                                     "op die hardeskyf gestoor kan word.",
                                     "",
                                     "Na afloop van al die onderhoude",
                                     "kan die uitgedrukte verslae",
                                     "gebruik word as hulp om die",
                                     "mees geskikste persoon/persone",
                                     "te kies."};

QString helpText()
{
    QStringList lines;
    for (const char *line : InterviewHelp)
        lines.append(QString::fromLatin1(line));
    return lines.join(u'\n');
}

constexpr auto InterviewPlain = GridColumn::Shown::Text;

} // namespace

ApplicantInterviewForm::ApplicantInterviewForm(Session &session, DataModule &data,
                                               ReportPreview preview, QWidget *parent)
    : QDialog(parent), jobTitles(session.databases, QStringLiteral("POSNAAM")),
      questionnaire(session.databases, QStringLiteral("VRAELYS")), session_(session), data_(data),
      preview_(std::move(preview)), company_(data.company, session.prompt)
{
    setObjectName(QStringLiteral("Onderhoud"));
    setWindowTitle(text(QStringLiteral("Onderhoud Voering"), QStringLiteral("Interview")));
    for (Table *table : {&jobTitles, &questionnaire})
        table->setDatabaseFolder(session.payrollFolder);
    questionnaire.setIndexName(QStringLiteral("perPos"));
    questionnaire.setMasterSource(&jobTitles, {QStringLiteral("Posbenaming")},
                                  {QStringLiteral("Pos")});
    jobTitles.open();
    questionnaire.open();

    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    jobs_ = new GridModel(page);
    jobs_->setTable(
        &jobTitles,
        {{QStringLiteral("Posbenaming"),
          text(QStringLiteral("Posbenaming"), QStringLiteral("Job Description")), InterviewPlain,
          160, true},
         {QStringLiteral("Uurtarief"), text(QStringLiteral("Uurtarief"), QStringLiteral("Tariff")),
          GridColumn::Shown::Amount, 80, true},
         {QStringLiteral("Omskrywing"),
          text(QStringLiteral("Omskrywing"), QStringLiteral("Details")), InterviewPlain, 300,
          true}});
    jobGrid = new RecordGridWidget(
        jobs_, jobTitles,
        [this](int row) {
            run([&] {
                questions_->post();
                jobTitles.setRecNo(row);
            });
            showCurrent();
        },
        page);
    jobGrid->setObjectName(QStringLiteral("JobGrid"));
    showGridModel(jobGrid, jobs_);
    layout->addWidget(jobGrid, 1);

    questions_ = new GridModel(page);
    questions_->setTable(
        &questionnaire,
        {{QStringLiteral("Eienskap"), text(QStringLiteral("Eienskap"), QStringLiteral("Quality")),
          InterviewPlain, 140},
         {QStringLiteral("Toetsvraag"),
          text(QStringLiteral("Toetsvraag"), QStringLiteral("Test Question")), InterviewPlain, 300},
         {QStringLiteral("Gewig"), text(QStringLiteral("Gewig"), QStringLiteral("Weight")),
          InterviewPlain, 60},
         {QStringLiteral("Punt"), text(QStringLiteral("Punt"), QStringLiteral("Mark")),
          InterviewPlain, 60},
         {QStringLiteral("Opmerking"), text(QStringLiteral("Opmerking"), QStringLiteral("Comment")),
          InterviewPlain, 220}});
    questions_->setEditable(true);
    questionGrid = new QTableView(page);
    questionGrid->setObjectName(QStringLiteral("QuestionGrid"));
    showGridModel(questionGrid, questions_);
    postRowWhenLeft(questionGrid, questions_, session.prompt);
    layout->addWidget(fullNavigator(questions_, questionGrid, session.prompt, page), 0,
                      Qt::AlignLeft);
    layout->addWidget(questionGrid, 1);
    layout->addWidget(interviewFields());
    layout->addWidget(commandButtons());

    QWidget *helped = withHelp(page, helpText(), this);
    helped->findChild<QToolButton *>(QStringLiteral("HelpButton"))
        ->setToolTip(QStringLiteral("Klik om help op te roep en klik om help af te haal."));
    helpMemo = helped->findChild<QPlainTextEdit *>(QStringLiteral("HelpMemo"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(helped, 1);
    addOkButton(this, outer);
    resize(900, 700);
    run([this] { data_.company.first(); });
    showCurrent();
}

ApplicantInterviewForm::~ApplicantInterviewForm() = default;

QWidget *ApplicantInterviewForm::interviewFields()
{
    auto *box = new QWidget(this);
    auto *form = new QFormLayout(box);
    aansoeker = company_.lineEdit(QStringLiteral("Aansoeker"), box);
    aansoeker->setObjectName(QStringLiteral("Aansoeker"));
    verslagdatum = company_.dateEdit(QStringLiteral("Verslagdatum"), box);
    verslagdatum->setObjectName(QStringLiteral("Verslagdatum"));
    auto *menu = new QMenu(box);
    connect(menu->addAction(QStringLiteral("Vandag se datum")), &QAction::triggered, this,
            [this] { setToday(); });
    verslagdatum->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(verslagdatum, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(verslagdatum->mapToGlobal(at)); });
    vraesteller = company_.lineEdit(QStringLiteral("Vraesteller"), box);
    vraesteller->setObjectName(QStringLiteral("Vraesteller"));
    aansoekeropm = company_.memo(QStringLiteral("Aansoekeropm"), box);
    aansoekeropm->setObjectName(QStringLiteral("Aansoekeropm"));
    aansoekerPunt = company_.display(QStringLiteral("AansoekerPunt"), box, [](const Field &field) {
        return interviewPercentText(field.asFloat());
    });
    aansoekerPunt->setObjectName(QStringLiteral("AansoekerPunt"));
    aansoekerPunt->setStyleSheet(QStringLiteral("background-color: #0000ff; color: white"));
    weightTotal = new QLabel(box);
    weightTotal->setObjectName(QStringLiteral("WeightTotal"));
    weightTotal->setAlignment(Qt::AlignRight);
    form->addRow(text(QStringLiteral("Naam van Aansoeker"), QStringLiteral("Name of applicant")),
                 aansoeker);
    form->addRow(text(QStringLiteral("Datum van onderhoud"), QStringLiteral("Date of interview")),
                 verslagdatum);
    form->addRow(
        text(QStringLiteral("Naam van Vraesteller"), QStringLiteral("Name of interviewer")),
        vraesteller);
    form->addRow(text(QStringLiteral("Algemene Indrukke"), QStringLiteral("General Comments")),
                 aansoekeropm);
    form->addRow(text(QStringLiteral("% Punt"), QStringLiteral("Percentage")), aansoekerPunt);
    form->addRow(text(QStringLiteral("Gewig Totaal"), QStringLiteral("Weight Total")), weightTotal);
    return box;
}

QWidget *ApplicantInterviewForm::commandButtons()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    auto *calculator =
        new QPushButton(text(QStringLiteral("Sakrekenaar"), QStringLiteral("Calculator")), box);
    calculator->setObjectName(QStringLiteral("CalculatorButton"));
    connect(calculator, &QPushButton::clicked, this, [this] { calculate(); });
    auto *print = new QPushButton(text(QStringLiteral("Druk"), QStringLiteral("Print")), box);
    print->setObjectName(QStringLiteral("PrintButton"));
    connect(print, &QPushButton::clicked, this, [this] { printSheet(); });
    row->addWidget(calculator);
    row->addWidget(print);
    row->addStretch();
    return box;
}

QString ApplicantInterviewForm::text(const QString &afrikaans, const QString &english) const
{
    return pick(session_.english, afrikaans, english);
}

bool ApplicantInterviewForm::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

QString ApplicantInterviewForm::jobTitle()
{
    return jobTitles.isEmpty() ? QString()
                               : jobTitles.field(QStringLiteral("Posbenaming")).asString();
}

void ApplicantInterviewForm::postEdits()
{
    questions_->post();
    company_.post();
}

void ApplicantInterviewForm::showCurrent()
{
    run([this] {
        jobs_->reload();
        jobGrid->showCurrent();
        questions_->reload();
        company_.read();
    });
}

void ApplicantInterviewForm::calculate()
{
    run([this] {
        postEdits();
        weightTotal->setText(
            calculateInterviewMark(data_, questionnaire.databaseFolder(), jobTitle()).weightTotal);
    });
    showCurrent();
}

void ApplicantInterviewForm::printSheet()
{
    run([this] {
        postEdits();
        const Report sheet = interviewSheet(data_, questionnaire.databaseFolder(), jobTitle());
        if (preview_)
            preview_(sheet);
        else
            previewReport(sheet, session_.prompt, this);
    });
}

void ApplicantInterviewForm::setToday()
{
    run([this] {
        company_.post();
        Table &company = data_.company;
        company.edit();
        company.field(QStringLiteral("Verslagdatum")).setDate(session_.now().date());
        company.post();
    });
    showCurrent();
}

// Whatever was typed is kept, also without the calculator; what cannot be
// stored keeps the form open.
void ApplicantInterviewForm::done(int result)
{
    if (run([this] { postEdits(); }))
        QDialog::done(result);
}

void runApplicantInterview(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        const ScopedOpen company(data.company);
        ApplicantInterviewForm form(session, data, {}, parent);
        form.exec();
    });
}

} // namespace velder
