// "Accounts Setup": the hub of the editors that set one column of the pay
// accounts for all twenty at once.  An editor shows modally over the hub,
// which stays visible beneath it.
#pragma once

#include <QDialog>
#include <array>

class QPushButton;

namespace velder {

struct Session;
class TFormdata;

class TFormAccoutsSetup : public QDialog {
    Q_OBJECT
public:
    TFormAccoutsSetup(Session &session, TFormdata &data, QWidget *parent = nullptr);

    // In the hub's order; the sixth ("Method Setup not visible") stays hidden.
    std::array<QPushButton *, 9> Buttons;
    QPushButton *CloseButton;

private:
    Session &session_;
    TFormdata &data_;
};

// The setup hub's "Accounts Setup": shows the hub modally.
void runAccountSetupHub(Session &session, TFormdata &data, QWidget *parent);

} // namespace velder
