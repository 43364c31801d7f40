// "Pos belasting verskille alleenlik na die transaksie lêer": the tax
// adjustment's differences (PAYE line 1 of each paid pay sheet) go into the
// payment history and the debt transactions without a posting of the period.
//
// Only the access levels that may post a period may do it, tested before
// anything is asked or written; the rows of all pay sheets are one
// transaction.
#pragma once

namespace velder {

class DataModule;

// Per paid pay sheet with a line 1 other than 0: a history row of account 11
// for the company's current period and a debt transaction on the other side,
// both dated the period's end ("EPerDatum") and by the logged-in user.  True
// when the rows were written ("Done!"); raises Error when the writing fails.
bool postTaxDifferences(DataModule &data);

} // namespace velder
