// The age analysis window "Age Analysis": two bounds, "Summarize Active
// Only" and the counts of each age group by gender with their sums
// (age_analysis.h).  English only; the employee form's "Age Analysis" entry
// makes it afresh each time.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace velder {

struct AgeCounts;
class DataModule;
struct Session;

class AgeAnalysisForm : public QDialog {
    Q_OBJECT
public:
    AgeAnalysisForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLineEdit *lowerAgeEdit; // the lower bound
    QLineEdit *upperAgeEdit; // the upper bound
    QPushButton *summarizeButton;
    // Per group: male, female, their sum.
    std::array<QLineEdit *, 3> male;
    std::array<QLineEdit *, 3> female;
    std::array<QLineEdit *, 3> subTot;
    QLineEdit *totMale;
    QLineEdit *totFemale;
    QLineEdit *total;

private:
    void summarize();
    void showCounts(const AgeCounts &counts);

    Session &session_;
    DataModule &data_;
};

// Shows the window modally over the employee master, opening it for the
// window when it is closed.
void runAgeAnalysis(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
