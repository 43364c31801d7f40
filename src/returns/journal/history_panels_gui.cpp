// The four work panels of the "Payment history" page: "Merge Company" and
// the three that add history rows for the returns.
#include "returns/journal/history_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/prompt/prompt.h"
#include "platform/forms/bar_progress_gui.h"
#include "returns/journal/history_commands.h"
#include "returns/journal/history_filter.h"
#include "returns/journal/history_merge.h"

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
    Panel43 = panel("Panel43",
                    {{"Consolidate with: ", &Edit17},
                     {"", &Edit9},
                     {"From Period Nr: ", &Edit14},
                     {"To Period Nr: ", &Edit29}},
                    {{"SpeedButton7", "Add Complete History", [this] { SpeedButton7Click(); }},
                     {"SpeedButton8", "Add Selected Period History", [this] { SpeedButton8Click(); }},
                     {"SpeedButton22", "Close", hide(Panel43)}});
    Edit17->setReadOnly(true);
    Edit17->setText(QDir::toNativeSeparators(session_.DataRoot + u'/'));
    Edit9->setText(QStringLiteral("Lone2017"));
    Edit14->setText(QStringLiteral("99"));
    Edit14->setValidator(new QIntValidator(0, 32767, Edit14));
    Edit29->setText(QStringLiteral("60"));
    ProgressBar3 = new QProgressBar(Panel43);
    ProgressBar3->setObjectName(QStringLiteral("ProgressBar3"));
    ProgressBar3->hide();
    Panel43->layout()->addWidget(ProgressBar3);

    Panel44 = panel("Panel44", {{"From Period: ", &Edit10}, {"To Period: ", &Edit11}},
                    {{"SpeedButton23", "OK", [this] { SpeedButton23Click(); }},
                     {"SpeedButton24", "Cancel", hide(Panel44)}});
    Panel45 = panel("Panel45", {{"From Period: ", &Edit18}, {"To Period: ", &Edit19}},
                    {{"SpeedButton25", "OK", [this] { SpeedButton25Click(); }},
                     {"SpeedButton26", "Cancel", hide(Panel45)}});
    Panel46 = panel("Panel46",
                    {{"From Worker: ", &Edit12},
                     {"To Worker: ", &Edit13},
                     {"From Period: ", &Edit22},
                     {"To Period: ", &Edit27}},
                    {{"SpeedButton27", "OK", [this] { SpeedButton27Click(); }},
                     {"SpeedButton28", "Cancel", hide(Panel46)}});
    for (const auto &[edit, text] : {std::pair{Edit10, "1"}, {Edit11, "12"}, {Edit18, "1"},
                                     {Edit19, "12"}, {Edit12, "1"}, {Edit13, "1"}, {Edit22, "1"},
                                     {Edit27, "12"}})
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

void HistoryPage::MergeCompany1Click()
{
    showPanel(Panel43);
}

void HistoryPage::SpeedButton7Click()
{
    merge(std::nullopt);
}

void HistoryPage::SpeedButton8Click()
{
    run([this] { merge(SelectedPeriod{typedWholeNumber(Edit14->text()), typedWholeNumber(Edit29->text())}); });
}

void HistoryPage::merge(const std::optional<SelectedPeriod> &period)
{
    run([this, &period] {
        BarProgress progress(ProgressBar3, true);
        mergeHistoryCommand(session_.prompt, session_.databases, data_.transactions, session_.DataRoot,
                            Edit9->text(), period, &progress);
    });
    gridChanged();
}

// The panel is hidden once the question is answered Yes.
void HistoryPage::runOnPanel(QWidget *panel, const std::function<bool(Progress *)> &step)
{
    run([&] {
        BarProgress progress(ProgressBar4);
        if (step(&progress))
            panel->hide();
    });
    gridChanged();
}

void HistoryPage::SpeedButton23Click()
{
    runOnPanel(Panel44, [this](Progress *progress) {
        return sdlPaymentsCommand(session_.prompt, session_.databases, data_.transactions,
                                  {Edit10->text(), Edit11->text()}, progress);
    });
}

void HistoryPage::SpeedButton25Click()
{
    runOnPanel(Panel45, [this](Progress *progress) {
        return zeroSdlCommand(session_.prompt, session_.databases, data_.transactions,
                              {Edit18->text(), Edit19->text()}, progress);
    });
}

void HistoryPage::SpeedButton27Click()
{
    runOnPanel(Panel46, [this](Progress *) {
        return zeroUifCommand(session_.prompt, session_.databases, data_.transactions,
                              {Edit12->text(), Edit13->text()}, {Edit22->text(), Edit27->text()});
    });
}

} // namespace velder
