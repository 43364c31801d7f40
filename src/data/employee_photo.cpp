// Storing and clearing the employee's photo.
#include "data/employee_photo.h"

#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

void storePhoto(Table &employees, const QByteArray &image)
{
    employees.edit();
    employees.field("FotoKlein").setBytes(image);
    employees.post();
}

void removePhoto(Session &session, Table &employees)
{
    if (askDefaultNo(session.prompt,
                     pick(session.english, QStringLiteral("Verwyder huidige beeld ?"),
                          QStringLiteral("Remove current image ?")),
                     QuestionKind::Confirmation) != Answer::Yes)
        return;
    employees.edit();
    employees.field("FotoKlein").clear();
    employees.post();
}

} // namespace velder
