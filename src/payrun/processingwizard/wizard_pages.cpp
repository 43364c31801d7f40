// The wizard's page chain as one table.
#include "payrun/processingwizard/wizard_pages.h"

namespace velder {

namespace {

struct Links {
    WizardPage next;
    WizardPage nextWithBonus;
    WizardPage back;
    WizardPage backWithBonus;
};

using P = WizardPage;

// By page, in the order of the enumeration.
constexpr Links Chain[WizardPageCount] = {
    {P::ETIHours, P::ETIHours, P::Opsies, P::Opsies}, // Opsies
    {P::ETIHours, P::ETIHours, P::Opsies, P::Opsies}, // Skills
    {P::LeaveHrs, P::LeaveHrs, P::Opsies, P::Opsies}, // ETIHours
    {P::Keuse, P::Keuse, P::ETIHours, P::ETIHours},   // LeaveHrs
    {P::Verwerk, P::Bonus, P::LeaveHrs, P::LeaveHrs}, // Keuse
    {P::Verwerk, P::Verwerk, P::Keuse, P::Keuse},     // Bonus
    {P::Verslae, P::Verslae, P::Keuse, P::Bonus},     // Verwerk
    {P::Verslae, P::Verslae, P::Keuse, P::Bonus},     // Verslae
};

} // namespace

WizardPage nextWizardPage(WizardPage page, bool bonus)
{
    const Links &links = Chain[int(page)];
    return bonus ? links.nextWithBonus : links.next;
}

WizardPage previousWizardPage(WizardPage page, bool bonus)
{
    const Links &links = Chain[int(page)];
    return bonus ? links.backWithBonus : links.back;
}

} // namespace velder
