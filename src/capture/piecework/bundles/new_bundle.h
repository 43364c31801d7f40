// A new bundle as its panel holds it, and storing it with one line for every
// paid worker of its work group.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace velder {

class DataModule;

inline const QString PieceworkType = QStringLiteral("Piecework");
inline const QString TimeworkType = QStringLiteral("Timework");

struct NewBundle {
    QString number; // as typed
    qint64 period = 0;
    QString workgroup;
    QString activity;
    QString costingAccount;
    QDate date;
    QString weekNo; // as typed; empty for none
    QString type;   // PieceworkType, TimeworkType or empty
    int slidingScale = -1;
    // The chosen activity's sliding-scale defaults, where it has them.
    std::optional<Money> highTariff;
    std::optional<Money> lowTariff;
    std::optional<double> upperLimit;
    std::optional<double> lowerLimit;
};

// The panel as "Add" opens it: the proposed number, the company's period and
// today's date.  The company view must be open.
NewBundle startNewBundle(DataModule &data, const QDate &today);

// Takes the activity and its sliding-scale method and limits; an activity not
// in the list leaves the method and limits as they were.
void chooseActivity(DataModule &data, NewBundle &bundle, const QString &activity);

// "Sun" to "Sat".
QString dayOfWeekText(const QDate &date);

// Stores the bundle and its lines in one step; or, storing nothing, the
// warning that refuses it.
std::optional<QString> addBundle(DataModule &data, const NewBundle &bundle);

} // namespace velder
