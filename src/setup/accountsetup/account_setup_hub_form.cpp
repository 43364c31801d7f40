// The hub's buttons, each opening its editor modally.
#include "setup/accountsetup/account_setup_hub_form.h"

#include "core/session.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "setup/accountsetup/account_name_form.h"
#include "setup/accountsetup/account_type_setup_form.h"
#include "setup/accountsetup/eti_calc_setup_form.h"
#include "setup/accountsetup/eti_setup_form.h"
#include "setup/accountsetup/method_setup_form.h"
#include "setup/accountsetup/paye_setup_form.h"
#include "setup/accountsetup/period_reset_form.h"
#include "setup/accountsetup/sdl_setup_form.h"
#include "setup/accountsetup/uif_setup_form.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace velder {

namespace {

using MakeEditor = std::function<std::unique_ptr<QDialog>(Session &, DataModule &, QWidget *)>;

template <typename Form> MakeEditor editor()
{
    return [](Session &session, DataModule &data, QWidget *parent) {
        return std::make_unique<Form>(session, data, parent);
    };
}

struct HubButton {
    const char *caption;
    MakeEditor make;
};

const HubButton &hubButton(int index)
{
    static const HubButton buttons[] = {
        {"Account Name Setup", editor<AccountNameForm>()},
        {"SDL Setup", editor<SdlSetupForm>()},
        {"UIF Setup", editor<UifSetupForm>()},
        {"PAYE Setup", editor<PayeSetupForm>()},
        {"ETI Account Setup", editor<EtiSetupForm>()},
        {"Method Setup not visible", editor<MethodSetupForm>()},
        {"ETI Calc Setup", editor<EtiCalcSetupForm>()},
        {"New Period Reset", editor<PeriodResetForm>()},
        {"Account Type Setup", editor<AccountTypeSetupForm>()},
    };
    return buttons[index];
}

constexpr int HiddenButton = 5;

} // namespace

AccountSetupHubForm::AccountSetupHubForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data)
{
    setWindowTitle(QStringLiteral("Accounts Setup"));
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < int(sectionButtons.size()); ++i) {
        sectionButtons[i] = new QPushButton(QString::fromLatin1(hubButton(i).caption), this);
        sectionButtons[i]->setVisible(i != HiddenButton);
        layout->addWidget(sectionButtons[i]);
        connect(sectionButtons[i], &QPushButton::clicked, this, [this, i] {
            try {
                hubButton(i).make(session_, data_, this)->exec();
            } catch (const Error &error) {
                session_.prompt.error(error.message());
            }
        });
    }
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    layout->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void runAccountSetupHub(Session &session, DataModule &data, QWidget *parent)
{
    AccountSetupHubForm hub(session, data, parent);
    hub.exec();
}

} // namespace velder
