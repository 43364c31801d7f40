// The clock form's opening and its commands.
#include "attendance/clock/clock_command_wiring_gui.h"

#include "attendance/clock/clock_form.h"
#include "attendance/dayrows/correction_hooks_gui.h"
#include "attendance/dayrows/normal_hours_hooks_gui.h"
#include "attendance/imports/clock_import_hooks_gui.h"
#include "attendance/mobile/mobile_clocking_hooks_gui.h"
#include "attendance/punches/punch_processing_hooks_gui.h"
#include "attendance/reports/clock_report_hooks_gui.h"
#include "attendance/summaries/hours_summary_hooks_gui.h"
#include "platform/ftp/curl_ftp_transport.h"

namespace velder {

void addClockCommandHooks(ClockForm &form)
{
    addNormalHoursHooks(form);
    addCorrectionHooks(form);
    addClockReportHooks(form);
    addPunchProcessingHooks(form);
    addHoursSummaryHooks(form);
}

void wireClockCommands(ClockForm &form, FtpTransport &ftp, SecretStore &secrets)
{
    addClockCommandHooks(form);
    addClockImportHooks(form, form.session(), form.data());
    addMobileClockingHooks(form, ftp, secrets);
}

void runClockForm(Session &session, DataModule &data, DocumentOpener &opener, SecretStore &secrets,
                  QWidget *parent)
{
    CurlFtpTransport ftp;
    ClockForm form(session, data, opener, parent);
    wireClockCommands(form, ftp, secrets);
    form.exec();
}

} // namespace velder
