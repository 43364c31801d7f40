// The processing wizard's pages in the order of its notebook, and where Next
// and Back lead from each.  "Skills" is reached by no button; Next on
// "Verslae" runs the reports and stays there.
#pragma once

namespace velder {

enum class WizardPage { Opsies, Skills, ETIHours, LeaveHrs, Keuse, Bonus, Verwerk, Verslae };

inline constexpr int WizardPageCount = 8;

// Where Next goes from `page`; `bonus` is whether the attendance bonus is ticked.
WizardPage nextWizardPage(WizardPage page, bool bonus);
// Where Back goes; "Opsies" stays (its Back is disabled).
WizardPage previousWizardPage(WizardPage page, bool bonus);

} // namespace velder
