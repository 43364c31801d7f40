// The farm product's piecework import form.
#include "capture/imports/farm_piecework_form.h"

#include "capture/imports/farm_piecework_cloud.h"
#include "capture/imports/piecework_lines_import.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/ftp/curl_ftp_transport.h"
#include "platform/prompt/prompt.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

FarmPieceworkForm::FarmPieceworkForm(const ExchangeAccess &access, DataModule &data,
                                     QWidget *parent)
    : QDialog(parent), access_(access), data_(data)
{
    for (Table *table : {&data.company, &data.paySheet})
        open_.push_back(std::make_unique<ScopedOpen>(*table));
    setObjectName(QStringLiteral("FormVelderBoerPiecework"));
    setWindowTitle(QStringLiteral("Import"));
    filesList = new QListWidget(this);
    filesList->setObjectName(QStringLiteral("filesList"));
    importButton = new QPushButton(QStringLiteral("Import"), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    connect(importButton, &QPushButton::clicked, this, &FarmPieceworkForm::importChosenFile);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filesList, 1);
    layout->addWidget(importButton);
}

FarmPieceworkForm::~FarmPieceworkForm() = default;

void FarmPieceworkForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    listUploads();
}

void FarmPieceworkForm::listUploads()
{
    filesList->clear();
    showingErrors(access_.session.prompt, [this] {
        const qint64 period = data_.company.field(QStringLiteral("Periode")).asInteger();
        if (const std::optional<QStringList> lines = loadFarmUploadList(access_, period))
            filesList->addItems(*lines);
    });
}

void FarmPieceworkForm::importChosenFile()
{
    const QListWidgetItem *item = filesList->currentItem();
    const QString chosen = item && item->isSelected() ? item->text() : QString();
    bool imported = false;
    showingErrors(access_.session.prompt, [&] {
        const std::optional<QString> path = fetchFarmFile(access_, chosen);
        if (!path)
            return;
        importPieceworkLines(data_, *path);
        imported = true;
    });
    if (!imported)
        return;
    access_.session.prompt.inform(QStringLiteral("Done"));
    accept();
}

void runFarmPieceworkImport(Session &session, DataModule &data, SecretStore &secrets,
                            QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        CurlFtpTransport ftp;
        FarmPieceworkForm form({session, ftp, secrets}, data, parent);
        form.exec();
    });
}

} // namespace velder
