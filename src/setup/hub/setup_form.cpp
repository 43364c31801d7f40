// The setup hub's buttons and its two modes.
#include "setup/hub/setup_form.h"

#include "core/session.h"
#include "platform/error.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/prompt/prompt.h"
#include "setup/hub/setup_hub.h"
#include "setup/periods/pay_periods_form.h"
#include "setup/reference/general_setup_form.h"
#include "setup/reference/job_titles_form.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace velder {

SetupForm::SetupForm(Session &session, DataModule &data, SetupHubHooks hooks, QWidget *parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks))
{
    setWindowTitle(QStringLiteral("Setup"));
    hooks_.forms[SetupTarget::GeneralSetup] = [&session, &data](QWidget *parent) {
        GeneralSetupForm(session.prompt, data, parent).exec();
    };
    hooks_.forms[SetupTarget::JobTitles] = [&session, &data](QWidget *parent) {
        JobTitlesForm(session.prompt, data, parent).exec();
    };
    hooks_.forms[SetupTarget::PayPeriods] = [&session, &data](QWidget *parent) {
        PayPeriodsForm(session, data, parent).exec();
    };
    if (!hooks_.openAddress)
        hooks_.openAddress = [](const QString &address) {
            QDesktopServices::openUrl(QUrl(address));
        };
    auto *grid = new QGridLayout;
    int place = 0;
    for (const SetupHubButton &hubButton : setupHubButtons()) {
        auto *button = new QPushButton(this);
        connect(button, &QPushButton::clicked, this,
                [this, &hubButton] { chooseButton(hubButton); });
        grid->addWidget(button, place / 3, place % 3);
        sectionButtons.append(button);
        ++place;
    }
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    showMode();
}

// The captions of the mode and its pictures: in tutorial mode every button
// but the switch shows the hub's picture, in normal mode only the switch.
void SetupForm::showMode()
{
    const QIcon picture = style()->standardIcon(QStyle::SP_MediaPlay);
    const auto hubButtons = setupHubButtons();
    for (int i = 0; i < sectionButtons.size(); ++i) {
        const SetupHubButton &hubButton = hubButtons[i];
        const bool isSwitch = hubButton.target == SetupTarget::Tutorials;
        sectionButtons[i]->setText(
            QString::fromLatin1(tutorial ? hubButton.tutorialCaption : hubButton.caption));
        sectionButtons[i]->setIcon(tutorial != isSwitch ? picture : QIcon());
    }
}

void SetupForm::chooseButton(const SetupHubButton &button)
{
    if (button.target == SetupTarget::Tutorials) {
        tutorial = !tutorial;
        showMode();
    } else if (tutorial) {
        hooks_.openAddress(tutorialAddress(session_.programFolder, button));
    } else {
        openForm(button);
    }
}

// The form shows modally over the hub, which stays visible beneath it: hiding
// the hub would end its own modal loop and leave the main window blocked.
void SetupForm::openForm(const SetupHubButton &button)
{
    const auto form = hooks_.forms.find(button.target);
    if (form == hooks_.forms.end() || !form->second) {
        showNotBuiltYet(session_.prompt, QString::fromLatin1(button.caption));
        return;
    }
    try {
        form->second(this);
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void runSetupHub(Session &session, DataModule &data, const SetupHubHooks &hooks, QWidget *parent)
{
    SetupForm hub(session, data, hooks, parent);
    hub.exec();
}

} // namespace velder
