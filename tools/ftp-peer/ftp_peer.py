#!/usr/bin/python3
"""The photo FTP server of the demo and the FTP peer of the tests: Debian's pyftpdlib on 127.0.0.1.

    ftp_peer.py --root DIR --user NAME --password WORD [--port N] [--parent PID]

Serves DIR to one user (read and write) on 127.0.0.1, prints the port it listens on as the first
line of its output and ends when its standard input closes (the test that started it ended), or
with --parent when that process has ended (the demo's script). A file whose name begins with "cut" is announced at twice its size, so that its download
ends before the announced end, as a transfer cut in the middle does; one whose name begins with
"huge" is announced at 3 GiB, as a lying or damaged server might.
"""
import argparse
import os
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class PeerHandler(FTPHandler):
    def ftp_SIZE(self, path):
        if os.path.basename(path).startswith("cut") and os.path.isfile(path):
            self.respond("213 %d" % (2 * os.path.getsize(path)))
            return
        if os.path.basename(path).startswith("huge") and os.path.isfile(path):
            self.respond("213 %d" % (3 << 30))
            return
        return super().ftp_SIZE(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--parent", type=int, default=0)
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    PeerHandler.authorizer = authorizer
    PeerHandler.banner = "test peer ready"
    server = FTPServer(("127.0.0.1", args.port), PeerHandler)
    print(server.socket.getsockname()[1], flush=True)

    def watch_parent():
        if args.parent:
            while True:
                try:
                    os.kill(args.parent, 0)
                except OSError:
                    os._exit(0)
                time.sleep(1)
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_parent, daemon=True).start()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.ERROR)
    main()
