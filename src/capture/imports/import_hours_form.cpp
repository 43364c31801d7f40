// The cloud import's form and the file import.
#include "capture/imports/import_hours_form.h"

#include "capture/imports/hours_sheet_import.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/ftp/ftp_transport.h"
#include "platform/prompt/prompt.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

ImportHoursForm::ImportHoursForm(const ExchangeAccess &access, DataModule &data, QWidget *parent)
    : QDialog(parent), access_(access), data_(data)
{
    setObjectName(QStringLiteral("FormImport"));
    setWindowTitle(QStringLiteral("FormImport"));
    filesList = new QListWidget(this);
    filesList->setObjectName(QStringLiteral("filesList"));
    importButton = new QPushButton(QStringLiteral("Import"), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    connect(importButton, &QPushButton::clicked, this, &ImportHoursForm::importChosenFile);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filesList, 1);
    layout->addWidget(importButton);
}

void ImportHoursForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loadUploadList();
}

void ImportHoursForm::loadUploadList()
{
    filesList->clear();
    showingErrors(access_.session.prompt, [this] {
        if (const std::optional<QStringList> lines = velder::loadUploadList(access_))
            filesList->addItems(*lines);
    });
}

void ImportHoursForm::importChosenFile()
{
    const QListWidgetItem *item = filesList->currentItem();
    const QString chosen = item && item->isSelected() ? item->text() : QString();
    bool imported = false;
    showingErrors(access_.session.prompt, [&] {
        const std::optional<QString> path = downloadSelectedFile(access_, chosen);
        if (!path)
            return;
        importHoursSheet(access_.session.databases, data_.paySheet, *path);
        imported = true;
    });
    if (imported)
        accept();
}

void runCloudHoursImport(const ExchangeAccess &access, DataModule &data, QWidget *parent)
{
    // Not set up: said once, and no empty form to close.
    if (!exchangeServerOrSay(access))
        return;
    ImportHoursForm form(access, data, parent);
    form.exec();
}

void importHoursFromFile(Session &session, DataModule &data)
{
    const std::optional<QString> path = session.prompt.chooseFile(
        QStringLiteral("Open"), session.programFolder, QStringLiteral("csvonly (*.csv)"));
    if (!path)
        return;
    importHoursSheet(session.databases, data.paySheet, *path);
    session.prompt.inform(QStringLiteral("Done"));
}

} // namespace velder
