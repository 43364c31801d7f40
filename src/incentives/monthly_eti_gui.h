// The main window's "Monthly ETI": opens the ETI form's views (EtiTables),
// shows TFormETI modally and closes them again.
#pragma once

class QWidget;

namespace velder {

class DocumentOpener;
class TFormdata;
struct Session;

void runMonthlyEti(Session &session, TFormdata &data, DocumentOpener &opener, QWidget *parent);

} // namespace velder
