// The debt-accounts dialog, made once at start-up and kept for the whole run;
// its pages come with the debt accounts.
#pragma once

#include <QDialog>

namespace velder {

class TTabbedSkuldDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTabbedSkuldDlg(QWidget *parent = nullptr);
};

} // namespace velder
