// The "Biometric" sub-tab of the employee form: the current employee's four
// fingerprint images and the buttons "Assign", "Find", "Clear" and "Load".
#pragma once

#include "employees/scans/fingerprints.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace velder {

class Launcher;
class DataModule;

class FingerprintsWidget : public QWidget {
public:
    // `step` runs a button's work with its errors shown.  Without a launcher
    // the outside programs are not available.
    FingerprintsWidget(DataModule &data, std::shared_ptr<Launcher> launcher,
                       std::function<void(const std::function<void()> &)> step,
                       QWidget *parent = nullptr);

    // Shows the current employee's images afresh.
    void showCurrent();

    // Left index, left middle, right index, right middle finger.
    std::array<QLabel *, 4> imageLabels;
    QPushButton *assignButton;
    QPushButton *findButton;
    QPushButton *clearButton;
    QPushButton *loadButton;

private:
    QPushButton *addButton(const QString &caption, void (FingerprintEnrolment::*action)());

    DataModule &data_;
    std::shared_ptr<Launcher> launcher_;
    std::function<void(const std::function<void()> &)> step_;
    std::unique_ptr<FingerprintEnrolment> enrolment_;
};

} // namespace velder
