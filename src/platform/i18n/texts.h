// Choosing a text by the program's language.
//
// The program speaks Afrikaans unless it was started with "/ENG"; where a
// message has both versions, the caller passes both and the `english` flag.
#pragma once

#include <QString>

namespace velder {

inline QString pick(bool eng, const QString &afrikaans, const QString &english)
{
    return eng ? english : afrikaans;
}

} // namespace velder
