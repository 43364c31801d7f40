// The debt-accounts dialog's frame.
#include "payrun/debt_accounts_dialog.h"

namespace velder {

TTabbedSkuldDlg::TTabbedSkuldDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Accounts"));
}

} // namespace velder
