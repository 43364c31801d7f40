// The main window's "Monthly ETI": opens the ETI form's views (EtiTables),
// shows EtiForm modally and closes them again.
#pragma once

class QWidget;

namespace velder {

class DocumentOpener;
class DataModule;
struct Session;

void runMonthlyEti(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent);

} // namespace velder
