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

    QTableView *accountGrid;
    QTableView *batchGrid;
    QCheckBox *workTeamBox;
    QComboBox *workTeam;
    QCheckBox *payGroupBox;
    QLineEdit *payGroup;
    QCheckBox *genderBox;
    QComboBox *gender;
    QCheckBox *jobTitleBox;
    QComboBox *jobTitle;
    QCheckBox *paidBox;
    QComboBox *paid;
    QPushButton *addNamesButton;
    QPushButton *withBalancesButton;
    QPushButton *postButton;
    QPushButton *removeButton;
    QPushButton *doneButton;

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
    bool returningToAccount_ = false; // the account grid sent back after a refused entry
};

void runOutsideEnvelopeBatch(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
