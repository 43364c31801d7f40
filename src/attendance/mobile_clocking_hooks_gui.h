// The mobile clocking commands plugged into the clock form.
#pragma once

namespace velder {

class FtpTransport;
class SecretStore;
class TForm5000A;

// `ftp` and `secrets` live as long as the form.
void addMobileClockingHooks(TForm5000A &form, FtpTransport &ftp, SecretStore &secrets);

} // namespace velder
