// `TFormImport` "FormImport": the upload list of the client's exchange folder,
// every line shown whole, and "Import", which fetches the chosen file and
// reads its hours into the pay sheet (hours_sheet_import.h).  Showing the
// form loads the list; a good import closes it.
#pragma once

#include "capture/hours_exchange.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace velder {

class TFormImport : public QDialog {
public:
    TFormImport(const ExchangeAccess &access, TFormdata &data, QWidget *parent = nullptr);

    QListWidget *ListBox1;
    QPushButton *Button1; // "Import"

    // FormShow's LoadUploadList.
    void LoadUploadList();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ExchangeAccess access_;
    TFormdata &data_;
};

// "Import from Cloud": shows the form modally.
void runCloudHoursImport(const ExchangeAccess &access, TFormdata &data, QWidget *parent);
// "Import from File": a comma-separated file chosen on disk, then "Done".
void importHoursFromFile(Session &session, TFormdata &data);

} // namespace velder
