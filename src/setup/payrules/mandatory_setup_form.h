// "Mandatory Setup": the mandatory settings as a form of their own.  Closing
// it, whichever way, stores them; a refused choice keeps it open.
#pragma once

#include <QDialog>

namespace velder {

class MandatorySetupWidget;
class DataModule;
struct Session;

class MandatorySetupForm : public QDialog {
    Q_OBJECT
public:
    MandatorySetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    MandatorySetupWidget *settings;

    void done(int result) override;
};

void runMandatorySetup(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
