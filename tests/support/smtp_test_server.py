"""An SMTP server on 127.0.0.1 for the mail tests.

It accepts one login, requires STARTTLS when given a certificate (and offers
no TLS at all without one), prints the port it listens on, and writes every
message it receives as one JSON line: envelope, headers, the decoded text and
the attachments' bytes in base64.  Run with Debian's python3, which has
aiosmtpd.
"""

import argparse
import asyncio
import base64
import json
import ssl
from email import policy
from email.parser import BytesParser

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def describe(envelope):
    message = BytesParser(policy=policy.default).parsebytes(envelope.content)
    body = message.get_body(preferencelist=("plain",))
    return {
        "sender": envelope.mail_from,
        "recipients": envelope.rcpt_tos,
        "from": str(message["From"]),
        "to": str(message["To"]),
        "subject": str(message["Subject"]),
        "body": body.get_content().replace("\r\n", "\n") if body else None,
        "attachments": [
            {
                "filename": part.get_filename(),
                "data": base64.b64encode(part.get_payload(decode=True)).decode("ascii"),
            }
            for part in message.iter_attachments()
        ],
    }


class Recorder:
    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    async def handle_DATA(self, server, session, envelope):
        with open(self.path, "a", encoding="utf-8") as out:
            out.write(json.dumps(describe(envelope)) + "\n")
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--messages", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()

    def authenticate(server, session, envelope, mechanism, auth_data):
        accepted = (
            isinstance(auth_data, LoginPassword)
            and auth_data.login == args.user.encode()
            and auth_data.password == args.password.encode()
        )
        return AuthResult(success=accepted, handled=False)

    context = None
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
    handler = Recorder(args.messages)

    def session():
        return SMTP(
            handler,
            tls_context=context,
            require_starttls=context is not None,
            authenticator=authenticate,
            auth_required=True,
            auth_require_tls=context is not None,
        )

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(loop.create_server(session, "127.0.0.1", 0))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
