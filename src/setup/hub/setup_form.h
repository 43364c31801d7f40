// The setup hub "Setup": nine buttons to the payroll's setup forms, one of
// which switches the hub into a tutorial mode where the same buttons open
// help videos instead.  The buttons are the rows of setup_hub.h.
#pragma once

#include "setup/hub/setup_hub.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <map>

class QPushButton;

namespace velder {

class DataModule;
struct Session;

// What the hub reaches outside this folder: the setup forms of other parts,
// by the button that opens them, each shown modally over the given parent (a
// form not given says that it is not available yet), and the opening of a
// tutorial's address (the desktop's handler of web addresses by default).
struct SetupHubHooks {
    using OpenForm = std::function<void(QWidget *parent)>;
    std::map<SetupTarget, OpenForm> forms;
    std::function<void(const QString &address)> openAddress;
};

class SetupForm : public QDialog {
    Q_OBJECT
public:
    // The hub's own forms (general setup, job titles, pay periods) join `hooks`.
    SetupForm(Session &session, DataModule &data, SetupHubHooks hooks, QWidget *parent = nullptr);

    bool tutorial = false;
    QList<QPushButton *> sectionButtons; // the nine, in the order of setup_hub.h
    QPushButton *closeButton;

private:
    void chooseButton(const SetupHubButton &button);
    void openForm(const SetupHubButton &button);
    void showMode();

    Session &session_;
    SetupHubHooks hooks_;
};

// The main window's "&Setup": shows the hub modally.
void runSetupHub(Session &session, DataModule &data, const SetupHubHooks &hooks, QWidget *parent);

} // namespace velder
