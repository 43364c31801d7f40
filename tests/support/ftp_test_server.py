"""An FTP server on 127.0.0.1 for the file-server tests.

It accepts one login whose home is the given folder, requires TLS on the
control and data connections when given a certificate (and offers no TLS at
all without one), prints the port it listens on, and writes every command it
receives after the login as one line ("CWD public_html", "STOR x.csv").  Run
with Debian's python3, which has pyftpdlib and pyOpenSSL.
"""

import argparse
import logging

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class DataChannel(TLS_DTPHandler):
    """Keeps a data connection whose TLS handshake the client starts before
    its transfer command (as curl does) instead of dropping it."""

    def readable(self):
        return self._ssl_accepting or super().readable()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--commands", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    logging.disable(logging.CRITICAL)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    base = TLS_FTPHandler if args.cert else FTPHandler
    open(args.commands, "w").close()

    class Recording(base):
        def pre_process_command(self, line, cmd, arg):
            if self.authenticated and cmd not in ("PASS",):
                with open(args.commands, "a", encoding="utf-8") as out:
                    out.write((cmd + " " + (arg or "")).strip() + "\n")
            return super().pre_process_command(line, cmd, arg)

    Recording.authorizer = authorizer
    Recording.passive_ports = None
    if args.cert:
        Recording.certfile = args.cert
        Recording.keyfile = args.key
        Recording.tls_control_required = True
        Recording.tls_data_required = True
        Recording.dtp_handler = DataChannel
    server = FTPServer(("127.0.0.1", 0), Recording)
    print(server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
