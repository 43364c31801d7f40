// The "Create SARS File" page.
#include "returns/journal/sars_file_page_gui.h"

#include "core/session.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "returns/sars/sars_file_run.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velder {

namespace {

// "00000001", "01000001", ... "09000001": a prefix for each of ten runs.
QStringList offeredNumbers()
{
    QStringList numbers;
    // The prefix is padded to two digits with zeros: 3 gives "03" and so "03000001".
    for (int prefix = 0; prefix < 10; ++prefix)
        numbers << QStringLiteral("%1").arg(prefix, 2, 10, QLatin1Char('0')) +
                       QStringLiteral("000001");
    return numbers;
}

} // namespace

// The editors belong to the dialog and are held by reference, so they must outlive the page.
// Controls made through them below are tied to fields of their records.
SarsFilePage::SarsFilePage(Session &session, DataModule &data, ReturnState &returnState,
                           FieldEditors &company, FieldEditors &creator,
                           std::function<QString()> reconPeriod,
                           std::function<QString()> minimumWage,
                           std::function<void(const QString &, const QString &)> showFiles,
                           QWidget *parent)
    : QWidget(parent), session_(session), data_(data), returnState_(returnState), company_(company),
      creator_(creator), reconPeriod_(std::move(reconPeriod)), minimumWage_(std::move(minimumWage)),
      showFiles_(std::move(showFiles))
{
    auto *layout = new QFormLayout(this);
    // Starts empty, with no default name; the text is handed to the run as it stands.
    fileNameEdit = new QLineEdit(this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    layout->addRow(QStringLiteral("7. IRP5 Filename"), fileNameEdit);
    // Made by the creator record's editors, so the choice is stored by creator_.post() and shown
    // again by creator_.read().
    indicatorBox = creator.comboBox(QStringLiteral("Indikator"), {"TEST", "LIVE"}, this);
    indicatorBox->setObjectName(QStringLiteral("indicatorBox"));
    layout->addRow(QStringLiteral("8. 2015 : Indicator"), indicatorBox);
    certificateNumberBox = company.comboBox(QStringLiteral("IRP5NO"), offeredNumbers(), this);
    certificateNumberBox->setObjectName(QStringLiteral("certificateNumberBox"));
    certificateNumberBox->setToolTip(CertificateNumberHint);
    // A second control on the same field as the box above, for a starting number outside the ten
    // offered ones.
    certificateNumberEdit = company.lineEdit(QStringLiteral("IRP5NO"), this);
    certificateNumberEdit->setObjectName(QStringLiteral("certificateNumberEdit"));
    certificateNumberEdit->setToolTip(CertificateNumberHint);
    layout->addRow(QStringLiteral("9. IRP5/IT3(a) Starting No"), certificateNumberBox);
    layout->addRow(QString(), certificateNumberEdit);
    createFileButton = new QPushButton(
        pick(session.english, QStringLiteral("Skep SARS lêer"), QStringLiteral("Create SARS file")),
        this);
    createFileButton->setObjectName(QStringLiteral("createFileButton"));
    // With the page as context object the connection ends with it, so the captured pointer is not
    // used after the page is gone.
    connect(createFileButton, &QPushButton::clicked, this, [this] { createFile(); });
    layout->addRow(QStringLiteral("10."), createFileButton);
}

// What was typed on the company and creator records counts; the run's
// changes (the date, the August day) are shown afterwards.
void SarsFilePage::createFile()
{
    showingErrors(session_.prompt, [this] {
        // Posting comes first because the run should work with the values typed on both records.
        // If either post fails, the rest of the block is skipped and no file run starts.
        company_.post();
        creator_.post();
        SarsFileRun run(session_, data_, returnState_);
        SarsFileRequest request;
        request.fileName = fileNameEdit->text();
        // Asked for at the click and not when the page is built, so the period chosen last counts;
        // without a callback it is empty.
        request.reconPeriod = reconPeriod_ ? reconPeriod_() : QString();
        // Without a callback the field keeps the value that SarsFileRequest gives it by default.
        if (minimumWage_)
            request.minimumWage = minimumWage_();
        run.run(request, showFiles_);
    });
    // Kept apart from the run so that its changes also appear on the page after an error was
    // shown, and so that a failure in reading is reported by itself.
    showingErrors(session_.prompt, [this] {
        company_.read();
        creator_.read();
    });
}

} // namespace velder
