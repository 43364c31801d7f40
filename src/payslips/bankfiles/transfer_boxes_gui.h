// The boxes the bank sub-pages share: the action date, the batch
// description, the two statement references, the file name and the two
// read-only boxes that show what a writer wrote.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class QDateEdit;
class QDateTimeEdit;
class QHBoxLayout;
class QPushButton;
class QFormLayout;
class QLineEdit;
class QWidget;

namespace velder {

struct PaymentBatch;

struct TransferBoxes {
    QDateEdit *actionDateEdit;
    QLineEdit *batchDescriptionEdit;
    QLineEdit *employeeReferenceEdit;
    QLineEdit *companyReferenceEdit;
    QLineEdit *fileNameEdit;
    QLineEdit *transactionCountEdit; // "Number of transactions"
    QLineEdit *amountInCentsEdit;    // "Amount in cent"

    // The count and the total in cents of what the writer wrote.
    void showTotals(const PaymentBatch &batch) const;
};

// A line edit of that object name, caption and first text, added to the form.
QLineEdit *addBox(QFormLayout *form, QWidget *parent, const QString &name, const QString &caption,
                  const QString &text);

// A line edit that shows the setting and changes it as the person types.
QLineEdit *addKeyBox(QFormLayout *form, QWidget *parent, const QString &name,
                     const QString &caption, QString *setting);

// A date box of that object name and caption, showing `date`.
QDateEdit *addDateBox(QFormLayout *form, QWidget *parent, const QString &name,
                      const QString &caption, QDate date);
// A date and time box of that object name and caption, showing `moment`.
QDateTimeEdit *addDateTimeBox(QFormLayout *form, QWidget *parent, const QString &name,
                              const QString &caption, const QDateTime &moment);

// A sub-page's boxes on the left; addButtonColumn puts its buttons on the right.
QFormLayout *addPageForm(QWidget *page);
void addButtonColumn(QWidget *page, const QList<QPushButton *> &buttons);

// A button that runs `step` as a move of the pay sheet through `moveSheet`.
QPushButton *addStepButton(QWidget *parent, const QString &name, const QString &caption,
                           const std::function<void(const std::function<void()> &)> &moveSheet,
                           const std::function<void()> &step);

// Adds the boxes to the form with their first texts; the company statement
// reference starts empty.
TransferBoxes addTransferBoxes(QFormLayout *form, QWidget *parent, QDate actionDate,
                               const QString &batchDescription, const QString &fileName);

} // namespace velder
