// The check of the debt transactions "SKULD2", made each time the pay sheet
// shows and before a period is updated, and its repair.
#pragma once

namespace velder {

class DataModule;

// Checks the table without writing it.  When it is damaged: says so, keeps
// its readable rows in the spare table "SKULD3", rebuilds it from them and
// says how many rows came back.  A table another program holds locked is
// left alone.  Raises Error when the repair fails; the table then stays as
// it was.
void checkDebtTable(DataModule &data);

} // namespace velder
