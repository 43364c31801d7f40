// The mandatory settings over a Close button.
#include "setup/payrules/mandatory_setup_form.h"

#include "setup/payrules/mandatory_setup_widget.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace velder {

MandatorySetupForm::MandatorySetupForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), settings(new MandatorySetupWidget(session, data, this))
{
    setWindowTitle(QStringLiteral("Mandatory Setup"));
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(close);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// A refused choice keeps the form open on what was typed.
void MandatorySetupForm::done(int result)
{
    if (settings->store())
        QDialog::done(result);
}

void runMandatorySetup(Session &session, DataModule &data, QWidget *parent)
{
    MandatorySetupForm form(session, data, parent);
    form.exec();
}

} // namespace velder
