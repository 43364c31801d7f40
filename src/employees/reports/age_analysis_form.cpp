// The age analysis window's controls over age_analysis.h.
#include "employees/reports/age_analysis_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "core/typed_whole_number.h"
#include "data/data_module.h"
#include "employees/reports/age_analysis.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const GroupHeadings[] = {"<Age Group1 ", ">=Age Group2<=", ">Age Group3"};

QLineEdit *countBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

AgeAnalysisForm::AgeAnalysisForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data)
{
    setWindowTitle(QStringLiteral("Age Analysis"));
    lowerAgeEdit = new QLineEdit(QStringLiteral("30"), this);
    lowerAgeEdit->setObjectName(QStringLiteral("lowerAgeEdit"));
    upperAgeEdit = new QLineEdit(QStringLiteral("50"), this);
    upperAgeEdit->setObjectName(QStringLiteral("upperAgeEdit"));
    summarizeButton = new QPushButton(QStringLiteral("Summarize Active Only"), this);
    summarizeButton->setObjectName(QStringLiteral("summarizeButton"));

    auto *bounds = new QHBoxLayout;
    bounds->addWidget(new QLabel(QStringLiteral("Age"), this));
    bounds->addWidget(lowerAgeEdit);
    bounds->addWidget(upperAgeEdit);
    bounds->addWidget(summarizeButton);

    auto *grid = new QGridLayout;
    const QString captions[] = {QStringLiteral("Male"), QStringLiteral("Female"),
                                QStringLiteral("SubTot")};
    for (int row = 0; row < 3; ++row)
        grid->addWidget(new QLabel(captions[row], this), row + 1, 0);
    for (int group = 0; group < 3; ++group) {
        grid->addWidget(new QLabel(QString::fromLatin1(GroupHeadings[group]), this), 0, group + 1);
        const QString number = QString::number(group + 1);
        male[group] = countBox(this, QStringLiteral("Male") + number);
        female[group] = countBox(this, QStringLiteral("Female") + number);
        subTot[group] = countBox(this, QStringLiteral("SubTot") + number);
        grid->addWidget(male[group], 1, group + 1);
        grid->addWidget(female[group], 2, group + 1);
        grid->addWidget(subTot[group], 3, group + 1);
    }
    totMale = countBox(this, QStringLiteral("TotMale"));
    totFemale = countBox(this, QStringLiteral("TotFemale"));
    total = countBox(this, QStringLiteral("Total"));
    const std::pair<QString, QLineEdit *> totals[] = {{QStringLiteral("TotMale"), totMale},
                                                      {QStringLiteral("TotFemale"), totFemale},
                                                      {QStringLiteral("Total"), total}};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(totals[row].first, this), row + 1, 4);
        grid->addWidget(totals[row].second, row + 1, 5);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bounds);
    layout->addLayout(grid);
    connect(summarizeButton, &QPushButton::clicked, this, &AgeAnalysisForm::summarize);
}

void AgeAnalysisForm::summarize()
{
    showingErrors(session_.prompt, [this] {
        const int lower = typedWholeNumber(lowerAgeEdit->text());
        const int upper = typedWholeNumber(upperAgeEdit->text());
        showCounts(analyseAges(data_.employees, lower, upper));
        session_.prompt.inform(QStringLiteral("Done!"));
    });
}

void AgeAnalysisForm::showCounts(const AgeCounts &counts)
{
    for (int group = 0; group < 3; ++group) {
        male[group]->setText(QString::number(counts.male[group]));
        female[group]->setText(QString::number(counts.female[group]));
        subTot[group]->setText(QString::number(counts.subtotal(group + 1)));
    }
    totMale->setText(QString::number(counts.totalMale()));
    totFemale->setText(QString::number(counts.totalFemale()));
    total->setText(QString::number(counts.total()));
}

void runAgeAnalysis(Session &session, DataModule &data, QWidget *parent)
{
    const ScopedOpen employees(data.employees);
    AgeAnalysisForm window(session, data, parent);
    window.exec();
}

} // namespace velder
