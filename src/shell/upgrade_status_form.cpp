// The upgrade progress window's frame.
#include "shell/upgrade_status_form.h"

namespace velder {

TFormUpgradeStatus::TFormUpgradeStatus(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Upgrade"));
}

} // namespace velder
