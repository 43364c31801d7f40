// The payment-history rows the ETI postings append: account 24, SARS code
// "4118", one row per employee and month, only ever appended, so that a
// month's incentive in the history is the sum of its rows.
#pragma once

#include "platform/money/money.h"

#include <QString>

namespace velder {

struct Session;
class Table;

// `Verwysing` and `Beskrywing` of the rows.
struct EtiWording {
    QString reference;
    QString description;
};
inline const EtiWording NewMonthEtiWording{QStringLiteral("ETI"), QStringLiteral("ETI calculated")};
inline const EtiWording CorrectionEtiWording{QStringLiteral("Correction"),
                                             QStringLiteral("ETI correction")};

// What one row books: `Debiet` or `Krediet`, the other left empty.
struct EtiBooking {
    const char *field;
    Money amount;
};

// The move from the posted incentive to the new one, in cents: `Debiet` when
// it rises or stays (0 then), `Krediet` when it falls.
EtiBooking etiDifference(Money posted, Money computed);

// Appends and posts a row of `history` ("Trsaksie"), dated today and
// updated by the session's user.
void appendEtiHistoryRow(Session &session, Table &history, int period, int employee,
                         const EtiWording &wording, const EtiBooking &booking);

} // namespace velder
