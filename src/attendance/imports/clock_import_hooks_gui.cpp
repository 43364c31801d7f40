// The import commands plugged into the clock form.
#include "attendance/imports/clock_import_hooks_gui.h"

#include "attendance/clock/clock_form.h"
#include "attendance/imports/clock_imports.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/prompt/prompt.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace velder {

namespace {

using ImportStep = std::function<bool(ClockImports &)>;

void reload(RecordGridWidget *grid)
{
    if (auto *model = dynamic_cast<GridModel *>(grid->model()))
        model->reload();
}

// What the commands share while the form lives.
struct ImportState {
    std::unique_ptr<ClockImports> imports;
    bool succeeded = false;
};

// The grids and the counter show what a step left, also when it failed.
class ShowAfterwards {
public:
    explicit ShowAfterwards(ClockForm &form) : form_(form) {}
    ~ShowAfterwards()
    {
        form_.editCounter->setText(QString::number(form_.values().backupCounter));
        reload(form_.punchGrid);
        reload(form_.paySheetGrid);
    }
    ShowAfterwards(const ShowAfterwards &) = delete;
    ShowAfterwards &operator=(const ShowAfterwards &) = delete;

private:
    ClockForm &form_;
};

std::function<void()> command(ClockForm &form, const std::shared_ptr<ImportState> &state,
                              ImportStep step)
{
    return [&form, state, step] {
        state->succeeded = false;
        const ShowAfterwards show(form);
        state->succeeded = step(*state->imports);
    };
}

// "Import Clock Data" shows "Done!" once a chosen import was brought in.
void importMenuButton(ClockForm &form, const std::shared_ptr<ImportState> &state, Prompt &prompt)
{
    auto *button = form.findChild<QPushButton *>(QStringLiteral("ImportClockData"));
    auto *menu = form.findChild<QMenu *>(ImportMenu);
    if (!button || !menu)
        return;
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(button, &QPushButton::clicked, &form, [button, menu, state, &prompt] {
        state->succeeded = false;
        menu->exec(button->mapToGlobal(QPoint(0, button->height())));
        if (state->succeeded)
            prompt.inform(QStringLiteral("Done!"));
    });
}

} // namespace

void addClockImportHooks(ClockForm &form, Session &session, DataModule &data)
{
    auto state = std::make_shared<ImportState>();
    auto *fillNames = form.findChild<QPushButton *>(QStringLiteral("fillNamesButton"));
    state->imports = std::make_unique<ClockImports>(ClockImportPlace{
        session, form.life().clockDetailsView, data.paySheet, form.values().backupCounter,
        form.life().formats, [fillNames] { fillNames->click(); }});

    const struct {
        ClockCommand command;
        ImportStep step;
    } steps[] = {
        {ClockCommand::DownloadFromFlashDrive,
         [](ClockImports &imports) { return imports.downloadLog(1); }},
        {ClockCommand::DownloadLog2, [](ClockImports &imports) { return imports.downloadLog(2); }},
        {ClockCommand::DownloadLog3, [](ClockImports &imports) { return imports.downloadLog(3); }},
        {ClockCommand::DownloadLog4, [](ClockImports &imports) { return imports.downloadLog(4); }},
        {ClockCommand::LoadBackupFromDisk,
         [](ClockImports &imports) { return imports.loadBackup(); }},
        // The Clock_data_menu's downloads say no "Done".
        {ClockCommand::DownloadFromFlashDriveQuietly,
         [](ClockImports &imports) { return imports.downloadLog(1, false); }},
        {ClockCommand::LoadBackupFromDiskQuietly,
         [](ClockImports &imports) { return imports.loadBackup(false); }},
        {ClockCommand::ImportZkTeco800,
         [](ClockImports &imports) { return imports.importFile(ClockFileKind::ZkTeco800); }},
        {ClockCommand::ImportHorusH1,
         [](ClockImports &imports) { return imports.importFile(ClockFileKind::HorusH1); }},
        {ClockCommand::ImportCsv,
         [](ClockImports &imports) { return imports.importFile(ClockFileKind::Csv); }},
        {ClockCommand::ImportFa7000,
         [](ClockImports &imports) { return imports.importFile(ClockFileKind::Fa7000); }},
        {ClockCommand::ImportFa7000Update,
         [](ClockImports &imports) { return imports.importFile(ClockFileKind::Fa7000Update); }},
        {ClockCommand::DownloadCoinSystem,
         [](ClockImports &imports) { return imports.downloadCoin(); }},
        {ClockCommand::ReadCoinIntoClockNumber,
         [](ClockImports &imports) { return imports.readCoin(CoinNumberField::ClockNumber); }},
        {ClockCommand::ReadCoinIntoSecondClockNumber,
         [](ClockImports &imports) {
             return imports.readCoin(CoinNumberField::SecondClockNumber);
         }},
    };
    for (const auto &entry : steps)
        form.hooks[entry.command] = command(form, state, entry.step);
    importMenuButton(form, state, session.prompt);
}

} // namespace velder
