// The ETI form's frame.
#include "incentives/eti_form.h"

namespace velder {

TFormETI::TFormETI(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ETI Monthly distribution"));
}

} // namespace velder
