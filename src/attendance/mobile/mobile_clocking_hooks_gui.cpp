// "Upload", the three mobile downloads and imports, and the mobile numbers.
#include "attendance/mobile/mobile_clocking_hooks_gui.h"

#include "attendance/clock/clock_form.h"
#include "attendance/clock/clock_hook_gui.h"
#include "attendance/imports/clock_imports.h"
#include "attendance/mobile/mobile_clocking_exchange.h"
#include "attendance/mobile/mobile_clocking_import.h"
#include "core/session.h"
#include "data/data_module.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace velder {

void addMobileClockingHooks(ClockForm &form, FtpTransport &ftp, SecretStore &secrets)
{
    Session &session = form.session();
    DataModule &data = form.data();
    const MobileClockingAccess access{session, ftp, secrets};
    form.hooks[ClockCommand::UploadWorkerList] = [access, &data] {
        uploadWorkerList(access, data.paySheet);
    };
    form.hooks[ClockCommand::DownloadMobileFile] = [access, &form] {
        downloadAuthorisedFile(access, form.settings().text(QStringLiteral("FILENAME")));
    };
    addReloadingHook(form, ClockCommand::DownloadMobileAppRecords, [access, &form] {
        form.takeNotificationEdits();
        struct Show {
            ClockForm &form;
            ~Show() { form.showNotifications(); }
        } show{form};
        downloadAppRecords(access, form.life());
    });
    addReloadingHook(form, ClockCommand::ImportMobileFile, [&form, &session, &data] {
        auto *fillNames = form.findChild<QPushButton *>(QStringLiteral("fillNamesButton"));
        const ClockImportPlace place{session,
                                     form.life().clockDetailsView,
                                     data.paySheet,
                                     form.values().backupCounter,
                                     form.life().formats,
                                     [fillNames] { fillNames->click(); }};
        importAuthorisedFile(place, form.settings().text(QStringLiteral("LATITUDE")),
                             form.settings().text(QStringLiteral("LONGITUDE")));
        form.editCounter->setText(QString::number(form.values().backupCounter));
    });
    addReloadingHook(form, ClockCommand::MobileNumbersAsClockNumbers, [&form, &session, &data] {
        form.workgroupFilterCheck->setChecked(false);
        autocreateMobileNumbers(session, data.paySheet);
    });
}

} // namespace velder
