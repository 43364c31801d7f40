// The "ITReg" page of the journal dialog: how to mark employees, the file's
// name and the button that writes the income-tax registration file.
#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace velder {

class FieldEditors;
class DataModule;
struct Session;

class RegistrationFilePage : public QWidget {
public:
    // `company` and `creator` are the dialog's editors of FIRMA and
    // "Skepper"; `reconPeriod` gives the chosen period; `showFiles` loads the
    // log and the written file into the dialog's memos.
    RegistrationFilePage(Session &session, DataModule &data, FieldEditors &company,
                         FieldEditors &creator, std::function<QString()> reconPeriod,
                         std::function<void(const QString &log, const QString &file)> showFiles,
                         QWidget *parent = nullptr);

    QLineEdit *fileNameEdit = nullptr;       // the file's name, "ITReg_file.txt"
    QPushButton *createFileButton = nullptr; // "Create ITReg file"

private:
    void createFile();

    Session &session_;
    DataModule &data_;
    FieldEditors &company_;
    FieldEditors &creator_;
    std::function<QString()> reconPeriod_;
    std::function<void(const QString &, const QString &)> showFiles_;
};

} // namespace velder
