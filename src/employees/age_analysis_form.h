// The age analysis window, made once at start-up; its contents come with the
// employee file.
#pragma once

#include <QDialog>

namespace velder {

class TFormAgeAnalysis : public QDialog {
    Q_OBJECT
public:
    explicit TFormAgeAnalysis(QWidget *parent = nullptr);
};

} // namespace velder
