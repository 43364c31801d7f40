// A payroll ready for the certificate pages of the journal dialog: a monthly
// company and the tax period 1 March 2026 to 28 February 2027.  Once a test
// has added its rows, openDialog() shows the dialog on its "IRP5 / IT3(a)"
// pages.
#pragma once

#include "support/uif_dialog_harness.h"

#include <gtest/gtest.h>

namespace velder {

class CertificateDialogFixture : public ::testing::Test, protected UifDialogHarness {
protected:
    CertificateDialogFixture()
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BetaalPeriode").setString(QStringLiteral("Maandeliks"));
        company->post();
        auto creator = fixture.openTable(QStringLiteral("Skepper"));
        creator->edit();
        creator->field("FindatumEerste").setDate(QDate(2026, 3, 1));
        creator->field("FindatumLaaste").setDate(QDate(2027, 2, 28));
        creator->post();
    }

    void openDialog() { open(&JournalDialog::showIrp5Pages); }
};

} // namespace velder
