// The small photo `FotoKlein` of the current employee master row, as the
// employee form and the pay sheet's employee page load and remove it.
#pragma once

#include <QByteArray>

namespace velder {

class Table;
struct Session;

void storePhoto(Table &employees, const QByteArray &image);
// Cleared after the question "Verwyder huidige beeld ?" is answered Yes.
void removePhoto(Session &session, Table &employees);

} // namespace velder
