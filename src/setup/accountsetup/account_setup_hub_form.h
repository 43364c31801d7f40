// "Accounts Setup": the hub of the editors that set one column of the pay
// accounts for all twenty at once.  An editor shows modally over the hub,
// which stays visible beneath it.
#pragma once

#include <QDialog>
#include <array>

class QPushButton;

namespace velder {

struct Session;
class DataModule;

class AccountSetupHubForm : public QDialog {
    Q_OBJECT
public:
    AccountSetupHubForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    // In the hub's order; the sixth ("Method Setup not visible") stays hidden.
    std::array<QPushButton *, 9> sectionButtons;
    QPushButton *closeButton;

private:
    Session &session_;
    DataModule &data_;
};

// The setup hub's "Accounts Setup": shows the hub modally.
void runAccountSetupHub(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
