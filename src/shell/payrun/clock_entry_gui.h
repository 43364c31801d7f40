// "&Process Clock Data" opens the clock form over a pay sheet made for it and
// never shown: the pay sheet's life runs its creation before the clock form
// and its closing after it.
#pragma once

#include "shell/payrun/pay_run_entries_gui.h"

class QWidget;

namespace velder {

class DocumentOpener;
class SecretStore;

OpenClockForm clockFormOverUnseenPaySheet(Session &session, DataModule &data,
                                          DocumentOpener &opener, SecretStore &secrets,
                                          QWidget *parent);

} // namespace velder
