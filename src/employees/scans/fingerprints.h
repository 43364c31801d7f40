// The "Biometric" tools of the employee form: an employee's four fingerprint
// templates and images ("fingerprints", the data module's fingerprints) and
// the outside programs that read the fingers.
//
// The enrolment program "Vorsel.exe" leaves the prints it read in the data
// root's one-row hand-over "fingerprint" (fingerprintReader); the finder
// "VorselF.exe" reads the open payroll's name from "Finger.ini".  Both are
// started without arguments and not waited for.
//
// So that one person never gets another's prints, "Assign" empties the
// hand-over before it starts the enrolment program and remembers whom it
// started it for; "Load" takes only a filled hand-over for that same
// employee of that same payroll, and empties it once the prints are his.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class Launcher;
class DataModule;

inline const QString EnrolmentProgram = QStringLiteral("Vorsel.exe");
inline const QString FinderProgram = QStringLiteral("VorselF.exe");

class FingerprintEnrolment {
public:
    // Works on the current employee of the data module's master.  Without a
    // launcher no outside program is there to start.
    FingerprintEnrolment(DataModule &data, Launcher *launcher);

    void assign();
    void find();
    void clear();
    void load();

private:
    struct Started {
        QString payroll;
        int employee;
        bool operator==(const Started &) const = default;
    };
    Started current();
    bool askedTwice(const QString &question, const QString &lastWarning);
    void start(const QString &program);

    DataModule &data_;
    Launcher *launcher_;
    std::optional<Started> started_;
};

} // namespace velder
