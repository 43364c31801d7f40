// The company page's tab "Employer Signature": the picture, "Import
// Signature", "Use Signature" and "Clear Signature" over signature.h.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velder {

struct Session;

class SignatureWidget : public QWidget {
public:
    // Shows the payroll's signature and its "Use Signature" state, when set.
    explicit SignatureWidget(Session &session, QWidget *parent = nullptr);

    QLabel *pictureLabel;
    QPushButton *importButton;
    QCheckBox *useSignature;
    QPushButton *clearButton;

private:
    void load();
    void showPicture(const QString &path);
    void chooseSignature();
    void removeSignature();

    Session &session_;
    QString folder_;
};

} // namespace velder
