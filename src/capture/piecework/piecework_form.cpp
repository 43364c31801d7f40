// The piecework form's frame: its header, pages and life, and the steps
// every page shares.
#include "capture/piecework/piecework_form.h"

#include "capture/piecework/bundles/bundle_refusals.h"
#include "capture/piecework/bundles/sliding_scale.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/ftp/curl_ftp_transport.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/current_period_strip_gui.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

PieceworkForm::PieceworkForm(Session &session, DataModule &data, DocumentOpener &opener,
                             ReportPreview preview, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener),
      preview_(std::move(preview)), figures_(data.pieceworkBundles, session.prompt),
      bundleModel_(new GridModel(this)), lineModel_(new GridModel(PostCells{session.prompt}, this))
{
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    for (Table *table : {&data.paySheet, &data.pieceworkBundles, &data.pieceworkBundleLines,
                         &data.workgroups, &data.costingActivities, &data.costingAccounts,
                         &data.employees, &data.company, &data.periods}) {
        open_.push_back(std::make_unique<ScopedOpen>(*table));
        table->refresh();
    }
    setWindowTitle(QStringLiteral("Piecework and Costing"));
    setWindowState(windowState() | Qt::WindowMaximized);
    pages = new QTabWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(headerStrip());
    pages->addTab(listPage(), QStringLiteral("Bundle List"));
    pages->addTab(bundlePage(), QStringLiteral("Bundle"));
    pages->addTab(reportPage(), QStringLiteral("Report"));
    layout->addWidget(pages);
    connect(pages, &QTabWidget::currentChanged, this, &PieceworkForm::pageChanged);
    showBundles();
}

PieceworkForm::~PieceworkForm() = default;

QWidget *PieceworkForm::headerStrip()
{
    auto *strip = new QWidget(this);
    captionLabel = new QLabel(QStringLiteral("Bundle List"), strip);
    QFont font = captionLabel->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 4);
    captionLabel->setFont(font);
    closeButton = new QPushButton(QStringLiteral("Close"), strip);
    auto *layout = new QHBoxLayout(strip);
    layout->addWidget(captionLabel);
    layout->addStretch();
    layout->addWidget(new CurrentPeriodStrip(data_.company, session_.prompt, strip));
    layout->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    return strip;
}

void PieceworkForm::showEvent(QShowEvent *event)
{
    if (!lineOneRule_)
        showingErrors(session_.prompt,
                      [this] { lineOneRule_.emplace(data_).takeSavedMeanwhile(); });
    pages->setCurrentIndex(0);
    pageChanged(0);
    QDialog::showEvent(event);
}

void PieceworkForm::done(int result)
{
    postTyping();
    closeAddPanel();
    lineOneRule_.reset();
    QDialog::done(result);
}

// Leaving a page drops its open panel, as its "Cancel" would.
void PieceworkForm::pageChanged(int page)
{
    captionLabel->setText(pages->tabText(page));
    if (page != 0)
        closeAddPanel();
    if (page != 1)
        closeFillPanels();
    if (page == 1)
        showBundle();
    if (page == 2)
        showHeading();
}

bool PieceworkForm::postTyping()
{
    return showingErrors(session_.prompt, [this] {
        lineModel_->post();
        if (figures_.modified())
            figures_.post();
    });
}

void PieceworkForm::showBundles()
{
    bundleModel_->reload();
    bundleGrid->showCurrent();
    showBundle();
}

void PieceworkForm::showBundle()
{
    Table &bundles = data_.pieceworkBundles;
    const bool any = !bundles.isEmpty();
    const auto text = [&](const char *field) {
        return any ? bundles.field(QLatin1String(field)).asString() : QString();
    };
    noValue->setText(text("No"));
    workgroupValue->setText(text("Workgroup"));
    activityValue->setText(text("Activity"));
    costingValue->setText(text("CostingAccount"));
    figures_.read();
    lineModel_->reload();
    showScale(any ? storedSlidingScale(data_) : -1);
    applyPostedLock();
}

// A posted bundle's lines take no typing and its line buttons are off.
void PieceworkForm::applyPostedLock()
{
    const bool open = !data_.pieceworkBundles.isEmpty() && !bundlePosted(data_);
    lineModel_->setEditable(open);
    figures_.setReadOnly(!open);
    for (QPushButton *button : {shareButton, deleteLineButton, hoursButton})
        button->setEnabled(open);
    lineGrid->viewport()->update();
}

void PieceworkForm::showScale(int method)
{
    sheetScale->setCurrentIndex(method);
    statScale->setCurrentIndex(method);
}

void PieceworkForm::scaleChosen(int method)
{
    showingErrors(session_.prompt, [this, method] {
        showScale(changeSlidingScale(session_.prompt, data_, method));
        bundleModel_->reload();
    });
}

void PieceworkForm::workOnBundle(std::optional<QString> (*operation)(DataModule &))
{
    if (!postTyping())
        return;
    showingErrors(session_.prompt, [this, operation] {
        if (const auto warning = operation(data_))
            session_.prompt.warn(*warning);
        bundleModel_->reload();
        showBundle();
    });
}

// A navigator over the bundles; a move first stores what was typed.
NavigatorWidget *PieceworkForm::makeBundleNavigator(QWidget *page)
{
    return movingNavigator(
        data_.pieceworkBundles, session_.prompt,
        [this] {
            bundleGrid->showCurrent();
            showBundle();
        },
        page, [this] { return postTyping(); });
}

QPushButton *PieceworkForm::pushButton(const QString &caption, QLayout *row, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    row->addWidget(button);
    return button;
}

void runPiecework(Session &session, DataModule &data, DocumentOpener &opener, SecretStore &secrets,
                  QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        CurlFtpTransport ftp;
        PieceworkForm form(session, data, opener, {}, parent);
        form.setExchange(ftp, secrets);
        form.exec();
    });
}

} // namespace velder
