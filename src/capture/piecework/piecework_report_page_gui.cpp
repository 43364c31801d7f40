// The page "Report": four sub-pages whose period selectors keep in step.
#include "capture/piecework/piecework_form.h"

#include "data/formdata.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const ReportSubjects[] = {"Costing Account", "Activity", "Workgroup",
                                      "Activities per Account"};

// Choosing a place in one selector chooses it in the others.
void keepInStep(const std::array<QComboBox *, 4> &selectors)
{
    for (QComboBox *chosen : selectors)
        QObject::connect(chosen, &QComboBox::activated, chosen, [selectors](int place) {
            for (QComboBox *other : selectors)
                other->setCurrentIndex(place);
        });
}

} // namespace

QWidget *TFormPiecework::reportPage()
{
    auto *page = new QWidget(this);
    ReportHeading = new QLabel(page);
    QFont font = ReportHeading->font();
    font.setBold(true);
    ReportHeading->setFont(font);
    ReportPages = new QTabWidget(page);
    for (int subject = 0; subject < int(std::size(ReportSubjects)); ++subject)
        ReportPages->addTab(reportSubPage(subject), QLatin1String(ReportSubjects[subject]));
    QStringList periods;
    Table &periodRows = data_.Table6;
    for (periodRows.first(); !periodRows.eof(); periodRows.next())
        periods << periodRows.field(QStringLiteral("Periodenr")).asString();
    periodRows.first();
    for (QComboBox *selector : FromBoxes)
        selector->addItems(periods);
    for (QComboBox *selector : ToBoxes)
        selector->addItems(periods);
    keepInStep(FromBoxes);
    keepInStep(ToBoxes);
    connect(ReportPages, &QTabWidget::currentChanged, this, &TFormPiecework::showHeading);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(ReportHeading);
    layout->addWidget(ReportPages);
    return page;
}

QWidget *TFormPiecework::reportSubPage(int subject)
{
    auto *page = new QWidget(this);
    FromBoxes[subject] = new QComboBox(page);
    ToBoxes[subject] = new QComboBox(page);
    CreateButtons[subject] = new QPushButton(QStringLiteral("Create Report"), page);
    PrintButtons[subject] = new QPushButton(QStringLiteral("Print Report"), page);
    ExportButtons[subject] = new QPushButton(QStringLiteral("Export"), page);
    for (QPushButton *button :
         {CreateButtons[subject], PrintButtons[subject], ExportButtons[subject]})
        notBuiltYet(button);
    // enabled by a report once made
    PrintButtons[subject]->setEnabled(false);
    ExportButtons[subject]->setEnabled(false);
    auto *periods = new QFormLayout;
    periods->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    periods->addRow(QStringLiteral("From Period: "), FromBoxes[subject]);
    periods->addRow(QStringLiteral("To Period: "), ToBoxes[subject]);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button :
         {CreateButtons[subject], PrintButtons[subject], ExportButtons[subject]})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(periods);
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

void TFormPiecework::showHeading()
{
    ReportHeading->setText(ReportPages->tabText(ReportPages->currentIndex()) +
                           QStringLiteral(" Report"));
}

} // namespace velder
