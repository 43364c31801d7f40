// The four work panels of the "Payment history" page: "Merge Company" and
// the three that add history rows for the returns.
#include "returns/history/history_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/prompt/prompt.h"
#include "returns/history/history_commands.h"
#include "returns/history/history_filter.h"
#include "returns/history/history_merge.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace velder {

QWidget *HistoryPage::panel(const char *name,
                            const QList<std::pair<const char *, QLineEdit **>> &edits,
                            const QList<PanelButton> &buttons)
{
    auto *box = new QWidget(parentWidget() ? parentWidget() : this);
    box->setObjectName(QLatin1String(name));
    box->setAutoFillBackground(true);
    auto *form = new QFormLayout(box);
    for (const auto &[caption, edit] : edits) {
        *edit = new QLineEdit(box);
        form->addRow(QLatin1String(caption), *edit);
    }
    auto *row = new QHBoxLayout;
    for (const PanelButton &button : buttons) {
        auto *pushed = new QPushButton(QLatin1String(button.caption), box);
        pushed->setObjectName(QLatin1String(button.name));
        connect(pushed, &QPushButton::clicked, this, button.action);
        row->addWidget(pushed);
    }
    form->addRow(row);
    box->hide();
    return box;
}

void HistoryPage::buildPanels()
{
    const auto hide = [](QWidget *&panel) { return [&panel] { panel->hide(); }; };
    mergePanel = panel(
        "mergePanel",
        {{"Consolidate with: ", &mergeFolderEdit},
         {"", &mergePayrollEdit},
         {"From Period Nr: ", &mergeFromPeriodEdit},
         {"To Period Nr: ", &mergeToPeriodEdit}},
        {{"addCompleteHistoryButton", "Add Complete History", [this] { mergeCompleteHistory(); }},
         {"addSelectedPeriodsButton", "Add Selected Period History",
          [this] { mergeSelectedPeriods(); }},
         {"closeMergeButton", "Close", hide(mergePanel)}});
    mergeFolderEdit->setReadOnly(true);
    mergeFolderEdit->setText(QDir::toNativeSeparators(session_.dataRoot + u'/'));
    mergePayrollEdit->setText(QStringLiteral("Lone2017"));
    mergeFromPeriodEdit->setText(QStringLiteral("99"));
    mergeFromPeriodEdit->setValidator(new QIntValidator(0, 32767, mergeFromPeriodEdit));
    mergeToPeriodEdit->setText(QStringLiteral("60"));
    mergeProgressBar = new QProgressBar(mergePanel);
    mergeProgressBar->setObjectName(QStringLiteral("mergeProgressBar"));
    mergeProgressBar->hide();
    mergePanel->layout()->addWidget(mergeProgressBar);

    sdlPaymentsPanel =
        panel("sdlPaymentsPanel",
              {{"From Period: ", &sdlPaymentsFromEdit}, {"To Period: ", &sdlPaymentsToEdit}},
              {{"sdlPaymentsOkButton", "OK", [this] { bringSdlPayments(); }},
               {"sdlPaymentsCancelButton", "Cancel", hide(sdlPaymentsPanel)}});
    sdlZeroPanel = panel("sdlZeroPanel",
                         {{"From Period: ", &sdlZeroFromEdit}, {"To Period: ", &sdlZeroToEdit}},
                         {{"sdlZeroOkButton", "OK", [this] { createSdlZeroAmounts(); }},
                          {"sdlZeroCancelButton", "Cancel", hide(sdlZeroPanel)}});
    uifZeroPanel = panel("uifZeroPanel",
                         {{"From Worker: ", &uifZeroFromWorkerEdit},
                          {"To Worker: ", &uifZeroToWorkerEdit},
                          {"From Period: ", &uifZeroFromPeriodEdit},
                          {"To Period: ", &uifZeroToPeriodEdit}},
                         {{"uifZeroOkButton", "OK", [this] { createUifZeroAmounts(); }},
                          {"uifZeroCancelButton", "Cancel", hide(uifZeroPanel)}});
    for (const auto &[edit, text] : {std::pair{sdlPaymentsFromEdit, "1"},
                                     {sdlPaymentsToEdit, "12"},
                                     {sdlZeroFromEdit, "1"},
                                     {sdlZeroToEdit, "12"},
                                     {uifZeroFromWorkerEdit, "1"},
                                     {uifZeroToWorkerEdit, "1"},
                                     {uifZeroFromPeriodEdit, "1"},
                                     {uifZeroToPeriodEdit, "12"}})
        edit->setText(QLatin1String(text));
}

// A panel shows centred over the dialog's client area.
void HistoryPage::showPanel(QWidget *panel)
{
    QWidget *area = panel->parentWidget();
    panel->show();
    panel->adjustSize();
    panel->move((area->width() - panel->width()) / 2, (area->height() - panel->height()) / 2);
    panel->raise();
}

void HistoryPage::showMergePanel()
{
    showPanel(mergePanel);
}

void HistoryPage::mergeCompleteHistory()
{
    merge(std::nullopt);
}

void HistoryPage::mergeSelectedPeriods()
{
    run([this] {
        merge(SelectedPeriod{typedWholeNumber(mergeFromPeriodEdit->text()),
                             typedWholeNumber(mergeToPeriodEdit->text())});
    });
}

void HistoryPage::merge(const std::optional<SelectedPeriod> &period)
{
    run([this, &period] {
        BarProgress progress(mergeProgressBar, true);
        mergeHistoryCommand(session_.prompt, session_.databases, data_.transactions,
                            session_.dataRoot, mergePayrollEdit->text(), period, &progress);
    });
    gridChanged();
}

// The panel is hidden once the question is answered Yes.
void HistoryPage::runOnPanel(QWidget *panel, const std::function<bool(Progress *)> &step)
{
    run([&] {
        BarProgress progress(progressBar);
        if (step(&progress))
            panel->hide();
    });
    gridChanged();
}

void HistoryPage::bringSdlPayments()
{
    runOnPanel(sdlPaymentsPanel, [this](Progress *progress) {
        return sdlPaymentsCommand(session_.prompt, session_.databases, data_.transactions,
                                  {sdlPaymentsFromEdit->text(), sdlPaymentsToEdit->text()},
                                  progress);
    });
}

void HistoryPage::createSdlZeroAmounts()
{
    runOnPanel(sdlZeroPanel, [this](Progress *progress) {
        return zeroSdlCommand(session_.prompt, session_.databases, data_.transactions,
                              {sdlZeroFromEdit->text(), sdlZeroToEdit->text()}, progress);
    });
}

void HistoryPage::createUifZeroAmounts()
{
    runOnPanel(uifZeroPanel, [this](Progress *) {
        return zeroUifCommand(session_.prompt, session_.databases, data_.transactions,
                              {uifZeroFromWorkerEdit->text(), uifZeroToWorkerEdit->text()},
                              {uifZeroFromPeriodEdit->text(), uifZeroToPeriodEdit->text()});
    });
}

} // namespace velder
