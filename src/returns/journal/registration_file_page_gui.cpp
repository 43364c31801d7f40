// The "ITReg" page.
#include "returns/journal/registration_file_page_gui.h"

#include "core/session.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/forms/show_errors.h"
#include "returns/sars/registration_file_run.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Each entry becomes one wrapped label, in this order from the top of the page.
const char *const Instructions[] = {
    "Procedure : In the Personel file, set Certificate Type = ITReg for each person to be "
    "registered.",
    "To register all employees - select Group + Set Certificate type to ITREG for all.",
    "Choose the reconciliation period on the Tax Period page; the certificate numbers start "
    "at the IRP5/IT3(a) Starting No.",
    "Faults are listed on the Warnings page; no file is written while SARS would refuse it.",
};

} // namespace

// The session, data and both editors are kept as references and must outlive the page; the two
// callbacks are moved in and belong to it.
RegistrationFilePage::RegistrationFilePage(
    Session &session, DataModule &data, FieldEditors &company, FieldEditors &creator,
    std::function<QString()> reconPeriod,
    std::function<void(const QString &, const QString &)> showFiles, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), company_(company), creator_(creator),
      reconPeriod_(std::move(reconPeriod)), showFiles_(std::move(showFiles))
{
    auto *layout = new QVBoxLayout(this);
    for (const char *line : Instructions) {
        auto *label = new QLabel(QString::fromUtf8(line), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    // The default name is only a start: createFile takes whatever text stands here when the button
    // is pressed.
    fileNameEdit = new QLineEdit(DefaultRegistrationFileName, this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    layout->addWidget(fileNameEdit);
    createFileButton = new QPushButton(QStringLiteral("Create ITReg file"), this);
    createFileButton->setObjectName(QStringLiteral("createFileButton"));
    connect(createFileButton, &QPushButton::clicked, this, [this] { createFile(); });
    layout->addWidget(createFileButton);
    layout->addStretch();
}

// What was typed on the company and creator records counts; the run's date
// is shown afterwards.
void RegistrationFilePage::createFile()
{
    showingErrors(session_.prompt, [this] {
        // Both records are posted before the run so that it finds the typed values in them. A
        // failure here leaves the block, and no run starts.
        company_.post();
        creator_.post();
        RegistrationFileRun run(session_, data_);
        // The period is asked for at each click, so a later choice on the other page counts.
        // Without a callback an empty period is passed, as calling an empty std::function would
        // throw.
        run.run({fileNameEdit->text(), reconPeriod_ ? reconPeriod_() : QString()}, showFiles_);
    });
    // A block of its own, so the editors are read again even when the run reported an error.
    showingErrors(session_.prompt, [this] {
        company_.read();
        creator_.read();
    });
}

} // namespace velder
