// The "Process and Recon" page.
#include "returns/certificates/certificate_process_widget.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "returns/certificates/certificate_confirmation.h"
#include "returns/certificates/pay_sheet_rebuild.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const NoteLines[] = {
    "Nota : Skep Uitstaande Bettaallêers moet slegs gedoen word",
    "nadat die TAX PERIOD en DATUMS 100% korrek opstel wees.",
    "Indien nie sal dit moontlik wees nie alle persone ingesluit sal ",
    "wees nie en moontlik ook persone sal insluit wat nie in die periode  ",
    "gewerk het nie. ",
};

QPushButton *stepButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QString processHistoryCaption(bool eng)
{
    return pick(eng, QStringLiteral("Verwerk betaal geskiedenis"),
                QStringLiteral("Process payment history"));
}

} // namespace

CertificateProcessWidget::CertificateProcessWidget(Session &session, DataModule &data,
                                                   ReturnState &returnState,
                                                   std::function<QString()> reconPeriod,
                                                   std::function<void()> faulted, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), returnState_(returnState),
      reconPeriod_(std::move(reconPeriod)), faulted_(std::move(faulted))
{
    auto *layout = new QVBoxLayout(this);
    sequenceLabel =
        new QLabel(pick(session.english, QStringLiteral("Volgorde van uitvoering is belangrik"),
                        QStringLiteral("Sequence is important - top button first")),
                   this);
    sequenceLabel->setObjectName(QStringLiteral("sequenceLabel"));
    layout->addWidget(sequenceLabel);
    layout->addWidget(new QLabel(QStringLiteral("4."), this));
    rebuildPaySheetButton =
        stepButton(pick(session.english, QStringLiteral("Skep Uitstaande Betaallêers"),
                        QStringLiteral("Create Outstanding Pay Sheets")),
                   "rebuildPaySheetButton", this);
    connect(rebuildPaySheetButton, &QPushButton::clicked, this, [this] {
        showingErrors(session_.prompt, [this] { rebuildCertificatePaySheet(data_); });
    });
    layout->addWidget(rebuildPaySheetButton);
    layout->addWidget(new QLabel(QStringLiteral("5."), this));
    processHistoryButton =
        stepButton(processHistoryCaption(session.english), "processHistoryButton", this);
    connect(processHistoryButton, &QPushButton::clicked, this, [this] { processCertificates(); });
    layout->addWidget(processHistoryButton);
    layout->addWidget(new QLabel(QStringLiteral("6."), this));
    reconciliationButton = stepButton(
        pick(session.english, QStringLiteral("Rekonsiliasie"), QStringLiteral("Reconciliation")),
        "reconciliationButton", this);
    layout->addWidget(reconciliationButton);
    for (const char *line : NoteLines)
        layout->addWidget(new QLabel(QString::fromUtf8(line), this));
    onePassButton = stepButton(processHistoryCaption(session.english), "onePassButton", this);
    onePassButton->hide();
    connect(onePassButton, &QPushButton::clicked, this, [this] { runPass(); });
    layout->addWidget(onePassButton);
    viewCertificatesButton =
        stepButton(pick(session.english, QStringLiteral("Besigtig sertifikate"),
                        QStringLiteral("View certificates")),
                   "viewCertificatesButton", this);
    viewCertificatesButton->hide();
    connect(viewCertificatesButton, &QPushButton::clicked, this, [this] {
        showingErrors(session_.prompt,
                      [this] { confirmCertificates(data_, CertificateUse::View); });
    });
    layout->addWidget(viewCertificatesButton);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->hide();
    layout->addWidget(progressBar);
    layout->addStretch();
}

CertificateProcessing CertificateProcessWidget::startProgress()
{
    int rows = 0;
    showingErrors(session_.prompt, [&] {
        const ScopedOpen paySheetOpen(data_.paySheet);
        rows = data_.paySheet.recordCount();
    });
    progressBar->setRange(0, 4 * rows);
    progressBar->setValue(0);
    progressBar->show();
    return CertificateProcessing(session_, data_, returnState_, [this] {
        progressBar->setValue(progressBar->value() + 1);
        QApplication::processEvents();
    });
}

void CertificateProcessWidget::processCertificates()
{
    CertificateProcessing processing = startProgress();
    RunOutcome outcome = RunOutcome::Stopped;
    showingErrors(session_.prompt,
                  [&] { outcome = processing.run(reconPeriod_ ? reconPeriod_() : QString()); });
    progressBar->hide();
    if (outcome == RunOutcome::Faulted && faulted_)
        faulted_();
}

void CertificateProcessWidget::runPass()
{
    if (!confirmOnDuplicatePayroll(session_))
        return;
    CertificateProcessing processing = startProgress();
    PassResult result;
    showingErrors(session_.prompt,
                  [&] { result = processing.pass(reconPeriod_ ? reconPeriod_() : QString()); });
    progressBar->hide();
    if (result.fault && faulted_)
        faulted_();
}

} // namespace velder
