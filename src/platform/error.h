// The program's exception: a failure with the text to show the person.
//
// Logic raises it where a step cannot go on; the form at the edge catches it
// and shows message() through the prompt service.  The text is in the words
// the person should read (the system's own text for file and database faults).
#pragma once

#include <QString>
#include <stdexcept>

namespace velder {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

} // namespace velder
