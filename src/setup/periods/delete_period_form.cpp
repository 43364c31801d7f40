// The delete-period dialog's controls over delete_period.h.
#include "setup/periods/delete_period_form.h"

#include "core/session.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The dialog's own bar as the deletion's progress.
class BarProgress : public Progress {
public:
    explicit BarProgress(QProgressBar &bar) : bar_(bar) {}
    // Runs however the deletion ends, so the bar is cleared after success, refusal or failure
    // alike.
    ~BarProgress() override { bar_.reset(); }
    void setMaximum(int maximum) override
    {
        // The maximum is the number of rows to be looked at, not deleted, so the bar can fill up
        // even when no row matches.
        bar_.setRange(0, maximum);
        bar_.setValue(0);
    }
    void step() override { bar_.setValue(bar_.value() + 1); }
    void setLabel(const QString &) override {}

private:
    QProgressBar &bar_;
};

} // namespace

// Reads the periods once, while the dialog is built, and fills the list from that copy. The combo
// box takes them in the same order, so an index in it is also an index in periods_; sorting or
// filtering one without the other would delete the wrong period.
DeletePeriodForm::DeletePeriodForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data),
      periods_(periodChoices(session.databases, session.payrollFolder))
{
    setWindowTitle(QStringLiteral("Verwyder 'n periode"));
    chooseLabel = new QLabel(QStringLiteral("Selekteer die periode wat verwyder moet word"), this);
    periodeCombo = new QComboBox(this);
    for (const PeriodChoice &period : periods_)
        periodeCombo->addItem(periodChoiceText(period));
    // Preselects the last period in table order. With no periods this is -1, which leaves nothing
    // chosen.
    periodeCombo->setCurrentIndex(int(periods_.size()) - 1);

    auto *group = new QGroupBox(QStringLiteral(" Verwyder: "), this);
    transaksiesBox = new QCheckBox(QStringLiteral("Transaksies"), group);
    betaalgeskiedenisBox = new QCheckBox(QStringLiteral("Betaalgeskiedenis"), group);
    verlofBox = new QCheckBox(QStringLiteral("Verlof "), group);
    auto *boxes = new QVBoxLayout(group);
    for (QCheckBox *box : {transaksiesBox, betaalgeskiedenisBox, verlofBox}) {
        box->setChecked(true);
        boxes->addWidget(box);
    }

    aanvaarButton = new QPushButton(QStringLiteral("Aanvaar"), this);
    kanselleerButton = new QPushButton(QStringLiteral("Kanselleer"), this);
    progressBar = new QProgressBar(this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(aanvaarButton);
    buttons->addWidget(kanselleerButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chooseLabel);
    layout->addWidget(periodeCombo);
    layout->addWidget(group);
    layout->addWidget(progressBar);
    layout->addLayout(buttons);

    connect(aanvaarButton, &QPushButton::clicked, this, &DeletePeriodForm::deleteChosenPeriod);
    connect(kanselleerButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DeletePeriodForm::deleteChosenPeriod()
{
    const int chosen = periodeCombo->currentIndex();
    // An index of -1 becomes an empty optional, which deletePeriod() answers with its own message.
    const std::optional<PeriodChoice> period =
        chosen >= 0 ? std::optional(periods_[chosen]) : std::nullopt;
    // The order must follow the members of PeriodParts: transactions, history, leave. All three
    // are bool, so a swap would compile and delete the wrong rows.
    const PeriodParts parts{transaksiesBox->isChecked(), betaalgeskiedenisBox->isChecked(),
                            verlofBox->isChecked()};
    try {
        // Lives inside the try block, so its destructor has reset the bar before the handler shows
        // an error.
        BarProgress progress(*progressBar);
        // The dialog closes only when the deletion ran; after a refusal or an error it stays open
        // with the choices as they were.
        if (deletePeriod(session_, data_, period, parts, progress))
            accept();
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void runDeletePeriod(Session &session, DataModule &data, QWidget *parent)
{
    // The result of exec() is dropped, so the caller is not told whether a period was deleted.
    DeletePeriodForm dialog(session, data, parent);
    dialog.exec();
}

} // namespace velder
