// "External transactions": the batches of debt transactions made outside the
// pay envelope, per deduction account, with the name filter on the pay sheet
// that decides whose names "Add names" brings in.  The steps live in
// outside_envelope_batch.h.
#pragma once

#include "core/scoped_open.h"
#include "platform/db/table/table.h"
#include "platform/prompt/prompt.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace velder {

class GridModel;
class DataModule;
struct Session;

class OutsideEnvelopeForm : public QDialog {
    Q_OBJECT
public:
    OutsideEnvelopeForm(Session &session, DataModule &data, QWidget *parent = nullptr);
    ~OutsideEnvelopeForm() override;

    QTableView *AccountGrid;
    QTableView *BatchGrid;
    QCheckBox *WorkTeamBox;
    QComboBox *WorkTeam;
    QCheckBox *PayGroupBox;
    QLineEdit *PayGroup;
    QCheckBox *GenderBox;
    QComboBox *Gender;
    QCheckBox *JobTitleBox;
    QComboBox *JobTitle;
    QCheckBox *PaidBox;
    QComboBox *Paid;
    QPushButton *AddNamesButton;
    QPushButton *WithBalancesButton;
    QPushButton *PostButton;
    QPushButton *RemoveButton;
    QPushButton *DoneButton;

    int currentAccount();
    void done(int result) override;

private:
    QWidget *filterPanel();
    void applyFilter();
    void addNames(bool withBalances);
    void post();
    void removeBatch();
    void reloadBatch();
    bool confirmed(const QString &question, QuestionKind kind = QuestionKind::Confirmation);

    Session &session_;
    DataModule &data_;
    Table accounts_;
    Table names_;
    Table batch_;
    ScopedOpen paySheet_;
    GridModel *accountModel_;
    GridModel *batchModel_;
};

void runOutsideEnvelopeBatch(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
