// `ImportHoursForm` "FormImport": the upload list of the client's exchange folder,
// every line shown whole, and "Import", which fetches the chosen file and
// reads its hours into the pay sheet (hours_sheet_import.h).  Showing the
// form loads the list; a good import closes it.
#pragma once

#include "capture/hours_exchange.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace velder {

class ImportHoursForm : public QDialog {
public:
    ImportHoursForm(const ExchangeAccess &access, DataModule &data, QWidget *parent = nullptr);

    QListWidget *filesList;
    QPushButton *importButton; // "Import"

    // FormShow's LoadUploadList.
    void loadUploadList();
    void importChosenFile();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ExchangeAccess access_;
    DataModule &data_;
};

// "Import from Cloud": shows the form modally.
void runCloudHoursImport(const ExchangeAccess &access, DataModule &data, QWidget *parent);
// "Import from File": a comma-separated file chosen on disk, then "Done".
void importHoursFromFile(Session &session, DataModule &data);

} // namespace velder
