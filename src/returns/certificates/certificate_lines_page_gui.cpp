// The "Certificate" page.
#include "returns/certificates/certificate_lines_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "returns/certificates/certificate_data_export.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

using Shown = GridColumn::Shown;

const QList<GridColumn> LineColumns{
    {QStringLiteral("Kode"), QStringLiteral("Kode"), Shown::Text, 60},
    {QStringLiteral("Bedrag"), QStringLiteral("Bedrag"), Shown::Amount, 100},
    {QStringLiteral("IndKlaring"), QStringLiteral("RF/Clearance"), Shown::Text, 140},
    {QStringLiteral("Grp"), QStringLiteral("Grp"), Shown::Text, 40},
    {QStringLiteral("Beskrywing"), QStringLiteral("Beskrywing"), Shown::Text, 300}};

} // namespace

CertificateLinesPage::CertificateLinesPage(Session &session, DataModule &data,
                                           DocumentOpener &opener, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), opener_(opener), model_(new GridModel(this))
{
    model_->setEditable(true);
    exportDifferencesButton = new QPushButton(
        QStringLiteral("Export PAYE UIF SDL on Certificates to help find differences"), this);
    exportDifferencesButton->setObjectName(QStringLiteral("exportDifferencesButton"));
    connect(exportDifferencesButton, &QPushButton::clicked, this,
            &CertificateLinesPage::exportDifferences);

    linesNavigator = new NavigatorWidget({NavigatorButton::Prior, NavigatorButton::Next,
                                          NavigatorButton::Insert, NavigatorButton::Delete,
                                          NavigatorButton::Post, NavigatorButton::Cancel},
                                         this);
    linesNavigator->onPress(NavigatorButton::Prior, [this] { moveBy(-1); });
    linesNavigator->onPress(NavigatorButton::Next, [this] { moveBy(1); });
    linesNavigator->onPress(NavigatorButton::Insert, [this] {
        run([this] { linesGrid->setCurrentIndex(model_->index(model_->appendRow(), 0)); });
    });
    linesNavigator->onPress(NavigatorButton::Delete, [this] {
        if (linesGrid->currentIndex().isValid())
            run([this] { model_->deleteRow(linesGrid->currentIndex().row()); });
    });
    linesNavigator->onPress(NavigatorButton::Post, [this] { run([this] { model_->post(); }); });
    linesNavigator->onPress(NavigatorButton::Cancel, [this] { model_->cancel(); });

    linesGrid = new RecordGridWidget(
        model_, data_.certificateLines,
        [this](int row) {
            // Leaving a row writes what was typed in it, as the table under a grid does.
            run([this, row] {
                if (model_->editedRow() && *model_->editedRow() != row)
                    model_->post();
                if (row < data_.certificateLines.recordCount()) // not the new row, still unwritten
                    data_.certificateLines.setRecNo(row);
            });
        },
        this);
    linesGrid->setObjectName(QStringLiteral("linesGrid"));
    linesGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(exportDifferencesButton);
    layout->addWidget(linesNavigator);
    layout->addWidget(linesGrid, 1);
}

void CertificateLinesPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!model_->editedRow())
        showLines();
}

void CertificateLinesPage::showLines()
{
    run([this] {
        if (!data_.certificateLines.isActive())
            return;
        if (model_->table() != &data_.certificateLines)
            model_->setTable(&data_.certificateLines, LineColumns);
        linesGrid->showCurrent();
    });
}

void CertificateLinesPage::moveBy(int rows)
{
    if (model_->rowCount() == 0)
        return;
    const int row = qBound(0, linesGrid->currentIndex().row() + rows, model_->rowCount() - 1);
    linesGrid->setCurrentIndex(model_->index(row, 0));
}

void CertificateLinesPage::exportDifferences()
{
    if (run([this] { model_->post(); }))
        run([this] { exportCertificateData(data_, opener_); });
}

bool CertificateLinesPage::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

} // namespace velder
