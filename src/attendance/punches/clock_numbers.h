// Clock numbers made from employee numbers: the pay sheet's filter is removed
// and every row's `Magneetnr` becomes its `Nommer` as text, in one
// transaction.
#pragma once

namespace velder {

class Databases;
class Progress;
class Prompt;
class Table;

// "Autocreate clock number": says nothing when done.
void autocreateClockNumbers(Prompt &prompt, Databases &databases, Table &paySheet);
// "Allocate Clock Numbers": steps the progress per row and says "Done"; its
// question says first how many employees already have a clock number.
void allocateClockNumbers(Prompt &prompt, Databases &databases, Table &paySheet,
                          Progress *progress);

} // namespace velder
