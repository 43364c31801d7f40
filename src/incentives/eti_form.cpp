// The ETI form's life, its top panel and the commands it runs itself.
#include "incentives/eti_form.h"

#include "core/help_links.h"
#include "core/session.h"
#include "data/data_module.h"
#include "incentives/eti_acceptance.h"
#include "incentives/eti_hidden_commands.h"
#include "incentives/eti_month_marks.h"
#include "incentives/eti_posting.h"
#include "incentives/eti_preparation.h"
#include "incentives/eti_processing.h"
#include "incentives/eti_service_dates.h"
#include "incentives/eti_working_tables.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

EtiForm::EtiForm(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener)
{
    setWindowTitle(QStringLiteral("ETI Monthly distribution"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopPanel());
    buildPages();
    layout->addWidget(PageControl1, 1);
    buildMenus();
    // FormCreate
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet5), false);
    showingErrors(session_.prompt,
                  [this] { Edit10->setText(readMinWage(session_.PayrollFolder)); });
    resize(1100, 720);
}

EtiForm::~EtiForm() = default;

QWidget *EtiForm::buildTopPanel()
{
    auto *panel = new QWidget(this);
    Label40 = new QLabel(QStringLiteral("Please follow the steps in the sequence as described in "
                                        "the tab \"PROCEDURE\""),
                         panel);
    Label22 = new QLabel(QStringLiteral("Please check correctness of the Start- and End Period "
                                        "numbers for each month number in the \"Personal File "
                                        "Summary\" page below. Please contact us if not."),
                         panel);
    Label22->setWordWrap(true);
    Edit10 = new QLineEdit(panel);
    Edit10->setObjectName(QStringLiteral("Edit10"));
    DBNavigator1 = new NavigatorWidget(
        {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last},
        panel);
    const std::pair<NavigatorButton, void (Table::*)()> moves[] = {
        {NavigatorButton::First, &Table::first},
        {NavigatorButton::Prior, &Table::prior},
        {NavigatorButton::Next, &Table::next},
        {NavigatorButton::Last, &Table::last},
    };
    for (const auto &[which, move] : moves)
        DBNavigator1->onPress(which, [this, move] { run([this, move] { (data_.employees.*move)(); }); });
    DBEdit1 = new QLineEdit(panel);
    DBEdit2 = new QLineEdit(panel);
    for (QLineEdit *box : {DBEdit1, DBEdit2})
        box->setReadOnly(true);
    Button15 = button(QStringLiteral("Button15"), QStringLiteral("Disable ETI for workers with no ID"));
    BitBtn2 = button(QStringLiteral("BitBtn2"), QStringLiteral("Prepare ETI data"));
    BitBtn2->setStyleSheet(QStringLiteral("background: lime;"));
    BitBtn10 = button(QStringLiteral("BitBtn10"), QStringLiteral("Process ETI 2026"));
    BitBtn10->setStyleSheet(QStringLiteral("background: yellow;"));
    BitBtn4 = button(QStringLiteral("BitBtn4"), QStringLiteral("Reset"));
    BitBtn4->setToolTip(QStringLiteral("Create new working tables"));
    Button2 = button(QStringLiteral("Button2"), QStringLiteral("Ignore Working Hrs"));
    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("Help file"));
    Label3 = new QLabel(QStringLiteral("Progress indicator"), panel);
    ProgressBar1 = new QProgressBar(panel);
    for (QWidget *hidden : {static_cast<QWidget *>(BitBtn4), static_cast<QWidget *>(Button2),
                            static_cast<QWidget *>(BitBtn1), static_cast<QWidget *>(Label3),
                            static_cast<QWidget *>(ProgressBar1)})
        hidden->setVisible(false);
    connect(Button15, &QPushButton::clicked, this, &EtiForm::Button15Click);
    connect(BitBtn2, &QPushButton::clicked, this, &EtiForm::BitBtn2Click);
    connect(BitBtn10, &QPushButton::clicked, this, [this] { runRuleSet(etiRuleSet2026()); });
    connect(BitBtn4, &QPushButton::clicked, this, &EtiForm::BitBtn4Click);
    connect(Button2, &QPushButton::clicked, this, &EtiForm::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { opener_.open(etiHelpDocument(session_.DataRoot)); });

    auto *layout = new QGridLayout(panel);
    layout->addWidget(Label40, 0, 0, 1, 4);
    layout->addWidget(Label22, 1, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("Minimum Wage pm     R"), panel), 2, 0);
    layout->addWidget(Edit10, 2, 1);
    layout->addWidget(DBNavigator1, 3, 0);
    layout->addWidget(DBEdit1, 3, 1);
    layout->addWidget(DBEdit2, 3, 2);
    layout->addWidget(Button15, 2, 2);
    layout->addWidget(BitBtn2, 2, 3);
    layout->addWidget(BitBtn10, 3, 3);
    layout->addWidget(BitBtn4, 4, 0);
    layout->addWidget(Button2, 4, 1);
    layout->addWidget(BitBtn1, 4, 2);
    layout->addWidget(Label3, 5, 0);
    layout->addWidget(ProgressBar1, 5, 1, 1, 3);
    return panel;
}

QPushButton *EtiForm::button(const QString &name, const QString &caption)
{
    auto *made = new QPushButton(caption, this);
    made->setObjectName(name);
    return made;
}


void EtiForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// The steps stop at the first error, which is shown; the form opens all the same.
void EtiForm::FormShow()
{
    showingErrors(session_.prompt, [this] {
        EtiAccountFlag = readEtiAccountFlags(data_.accounts);
        PageControl1->setCurrentWidget(TabSheet7);
        EtiHoursPerDay = readEtiHoursPerDay(session_.PayrollFolder);
        copyServiceDates(session_, data_);
        data_.employees.first();
    });
    PageControl1->setCurrentWidget(TabSheet3);
    showTables();
}

void EtiForm::done(int result)
{
    showingErrors(session_.prompt, [this] { writeMinWage(session_.PayrollFolder, Edit10->text()); });
    QDialog::done(result);
}

void EtiForm::run(const std::function<void()> &command)
{
    showingErrors(session_.prompt, command);
    showTables();
}

void EtiForm::showTables()
{
    showingErrors(session_.prompt, [this] {
        for (GridModel *model : models_)
            model->reload();
        DBGrid11->showCurrent();
        DBEdit1->setText(data_.employees.field("Nommer").asString());
        DBEdit2->setText(data_.employees.field("Van & voorletters").asString());
    });
}

void EtiForm::AcceptNewEti()
{
    run([this] {
        velder::AcceptNewEti(data_, {Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text()});
    });
}

void EtiForm::ZeroBelowMinimumWage()
{
    Memo3->clear();
    run([this] {
        for (const QString &line : velder::ZeroBelowMinimumWage(data_, Edit10->text()))
            Memo3->appendPlainText(line);
    });
}

void EtiForm::BitBtn2Click()
{
    run([this] {
        const auto totals = velder::BitBtn2Click(session_, data_, {EtiAccountFlag, EtiHoursPerDay},
                                                 monthRanges_);
        if (!totals)
            return;
        PageControl1->setCurrentWidget(TabSheet9);
        showYearTotals(*totals);
        Button3->setEnabled(true);
    });
}

void EtiForm::January1Click()
{
    run([this] {
        if (velder::January1Click(session_, data_, {EtiAccountFlag, EtiHoursPerDay}, monthRanges_))
            PageControl1->setCurrentWidget(TabSheet9);
    });
}

void EtiForm::Button7Click()
{
    run([this] {
        if (const auto ranges = velder::Button7Click(session_, data_))
            monthRanges_ = *ranges;
    });
}

void EtiForm::BitBtn5Click()
{
    run([this] {
        if (const auto totals = velder::BitBtn5Click(session_, data_))
            showYearTotals(*totals);
    });
}

void EtiForm::Button1Click()
{
    run([this] {
        const EtiYearTotals totals = velder::Button1Click(data_);
        Edit8->setText(etiTotalText(totals.posted));
        Edit9->setText(etiTotalText(totals.computed));
    });
}

void EtiForm::showYearTotals(const EtiYearTotals &totals)
{
    Edit1->setText(etiTotalText(totals.posted));
    Edit2->setText(etiTotalText(totals.computed));
    Edit7->setText(etiTotalText(totals.posted - totals.computed));
}

void EtiForm::runRuleSet(const EtiRuleSet &rules)
{
    PageControl1->setCurrentWidget(TabSheet8);
    run([this, &rules] {
        const auto notes = runEtiRuleSet(session_, data_, rules, Edit10->text());
        if (!notes)
            return;
        PageControl1->setCurrentWidget(TabSheet9);
        if (!rules.current)
            return;
        Memo3->clear();
        for (const QString &line : *notes)
            Memo3->appendPlainText(line);
        Button3->setEnabled(false);
    });
}

void EtiForm::runRelief(const EtiReliefSet &relief)
{
    PageControl1->setCurrentWidget(TabSheet9);
    run([this, &relief] { runEtiRelief(session_, data_, relief); });
}

void EtiForm::Button4Click()
{
    run([this] { velder::Button4Click(session_, data_); });
}

void EtiForm::BitBtn4Click()
{
    run([this] {
        if (const auto ranges = velder::BitBtn4Click(session_, data_))
            monthRanges_ = *ranges;
    });
}

void EtiForm::BitBtn12Click()
{
    run([this] { velder::BitBtn12Click(session_, data_); });
}

void EtiForm::Button15Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
    run([this] { disableEtiWithoutId(session_, data_); });
}

void EtiForm::BitBtn6Click()
{
    run([this] {
        velder::BitBtn6Click(session_, data_, ComboBox3->currentIndex() + 1,
                             ComboBox4->currentIndex() + 1);
    });
}

void EtiForm::Button2Click()
{
    run([this] {
        if (!ignoreWorkingHours(session_, data_))
            return;
        PageControl1->setCurrentWidget(TabSheet8);
        PageControl1->setCurrentWidget(TabSheet9);
        session_.prompt.inform(QStringLiteral("Done"));
    });
}

void EtiForm::BitBtn3Click()
{
    run([this] {
        const auto totals = velder::BitBtn3Click(
            session_, data_, {Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text()},
            RadioButton2->isChecked() ? CorrectionEtiWording : NewMonthEtiWording);
        if (!totals)
            return;
        showYearTotals(*totals);
        Button3->setEnabled(true);
    });
}

void EtiForm::BitBtn14Click()
{
    run([this] { postEtiFromPaySheet(session_, data_, ComboBox2->currentIndex() + 1); });
}

} // namespace velder
