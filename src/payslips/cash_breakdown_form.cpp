// The breakdown form's boxes and grid over the breakdown's logic.
#include "payslips/cash_breakdown_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velder {

namespace {

QList<GridColumn> envelopeColumns()
{
    QList<GridColumn> columns = {
        {QStringLiteral("Bedrag"), QStringLiteral("Bedrag"), GridColumn::Shown::Amount}};
    for (const Denomination &denomination : Denominations)
        columns.append({QString::fromLatin1(denomination.envelopeField),
                        QString::fromLatin1(denomination.envelopeField)});
    return columns;
}

} // namespace

CashBreakdownForm::CashBreakdownForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), envelopesOpen_(data.envelopeChange),
      model_(new GridModel(this))
{
    setWindowTitle(QStringLiteral("Kleingeld"));
    auto *boxes = new QGridLayout;
    for (int i = 0; i < DenominationCount; ++i) {
        countEdits[i] = new QLineEdit(this);
        countEdits[i]->setReadOnly(true);
        countEdits[i]->setObjectName(QStringLiteral("countEdit%1").arg(i + 1));
        boxes->addWidget(new QLabel(QString::fromLatin1(Denominations[i].caption), this), 0, i);
        boxes->addWidget(countEdits[i], 1, i);
    }
    model_->setTable(&data.envelopeChange, envelopeColumns());
    envelopeChangeGrid = new RecordGridWidget(
        model_, data.envelopeChange,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.envelopeChange.setRecNo(row); });
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(envelopeChangeGrid, 1);
    countChange();
}

void CashBreakdownForm::countChange()
{
    showingErrors(session_.prompt, [this] {
        const CashBreakdown breakdown = breakDownCash(data_);
        for (int i = 0; i < DenominationCount; ++i)
            countEdits[i]->setText(QStringLiteral("%1").arg(breakdown.counts[i], 5));
    });
    model_->reload();
    envelopeChangeGrid->showCurrent();
}

} // namespace velder
