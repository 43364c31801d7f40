// The setup hub's nine buttons: what each opens, its captions in normal and
// tutorial mode, and where its tutorial lives.
#pragma once

#include <QString>
#include <span>

namespace velder {

enum class SetupTarget {
    GeneralSetup,
    JobTitles,
    PayPeriods,
    OvertimeCalculation,
    MandatorySetup,
    Tutorials, // switches the hub between its two modes
    PieceworkSetup,
    AccountsSetup,
    LeaveSetup,
};

struct SetupHubButton {
    SetupTarget target;
    const char *caption;
    const char *tutorialCaption;
    int tutorialVideo; // 1..5; 0: the maker's home page
};

std::span<const SetupHubButton> setupHubButtons();

// What a button opens in tutorial mode: its tutorial video or the maker's home page.
QString tutorialAddress(const QString &programFolder, const SetupHubButton &button);

} // namespace velder
