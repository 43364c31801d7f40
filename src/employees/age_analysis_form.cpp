// The age analysis window's frame.
#include "employees/age_analysis_form.h"

namespace velder {

TFormAgeAnalysis::TFormAgeAnalysis(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Age Analysis"));
}

} // namespace velder
