"""Self-update against a local HTTPS server on 127.0.0.1 with a test
certificate authority and a test signing key."""
import http.server
import io
import json
import os
import ssl
import subprocess
import tarfile
import threading

from shellprobe import Home, Shell


def expect_equal(actual, expected, what=""):
    if actual != expected:
        raise AssertionError("%s: expected %r, got %r" % (what, expected, actual))


def run(command, **kwargs):
    subprocess.run(command, check=True, timeout=60, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)


def make_certificates(folder):
    """A certificate authority and a server certificate for 127.0.0.1 signed by it."""
    ca_key, ca_cert = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    key, request, cert = (os.path.join(folder, name) for name in ("server.key", "server.csr", "server.pem"))
    extensions = os.path.join(folder, "server.ext")
    with open(extensions, "w") as out:
        out.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n")
    run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca_cert,
         "-days", "2", "-subj", "/CN=Brackora test authority"])
    run(["openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request, "-subj", "/CN=127.0.0.1"])
    run(["openssl", "x509", "-req", "-in", request, "-CA", ca_cert, "-CAkey", ca_key, "-CAcreateserial",
         "-out", cert, "-days", "2", "-extfile", extensions])
    return ca_cert, cert, key


def make_archive(contents):
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w:gz") as archive:
        data = contents.encode()
        info = tarfile.TarInfo("qor_main_app_desktop")
        info.size = len(data)
        info.mode = 0o755
        archive.addfile(info, io.BytesIO(data))
    return buffer.getvalue()


class ReleaseServer:
    """Answers the release description and the archive; the test changes both."""

    def __init__(self, cert, key):
        self.release = {}
        self.archive = b""
        self.requests = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                owner.requests.append(self.path)
                if self.path == "/production/table_soccer/latest.json":
                    body, kind = json.dumps(owner.release).encode(), "application/json"
                elif self.path == "/update.tar.gz":
                    body, kind = owner.archive, "application/gzip"
                else:
                    self.send_error(404)
                    return
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        self.server.timeout = 5
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path):
        return "https://127.0.0.1:%d%s" % (self.port, path)

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def update_is_verified_and_installed(build):
    home = Home()
    server = None
    shell = None
    try:
        ca, cert, key = make_certificates(home.root)
        signer = os.path.join(build.folder, "shell", "qor_sign_for_tests")
        run([signer, "keygen", home.root])
        with open(home.path("public.b64")) as public:
            public_key = public.read()
        server = ReleaseServer(cert, key)
        install = home.path("install", "brackora-3")
        os.makedirs(install)
        with open(os.path.join(install, "old.txt"), "w") as old:
            old.write("3.0.9")

        def publish(version, archive, signed_bytes):
            path = home.path("signed.tar.gz")
            with open(path, "wb") as out:
                out.write(signed_bytes)
            signature = subprocess.run([signer, "sign", home.path("secret.key"), home.path("public.b64"), path,
                                        "prehashed"], check=True, timeout=60, stdout=subprocess.PIPE).stdout.decode()
            server.release = {"version": version, "notes": "Better draws", "pub_date": "2024-05-01T10:00:00Z",
                              "platforms": {"linux-x86_64": {"url": server.url("/update.tar.gz"),
                                                             "signature": signature}}}
            server.archive = archive

        shell = Shell(build.test_program, home, {
            "QOR_TEST_UPDATER_ENDPOINT": server.url("/production/table_soccer/latest.json"),
            "QOR_TEST_UPDATER_PUBKEY": public_key, "QOR_TEST_UPDATER_CA": ca, "QOR_TEST_INSTALL_DIR": install,
            "NO_PROXY": "127.0.0.1", "no_proxy": "127.0.0.1"})

        good = make_archive("3.1.0")
        publish("3.0.9", good, good)
        expect_equal(shell.invoke("plugin:updater|check"), {"result": None}, "same version")

        tampered = bytearray(good)
        tampered[len(tampered) // 2] ^= 1
        publish("3.1.0", bytes(tampered), good)
        update = shell.invoke("plugin:updater|check")["result"]
        expect_equal((update["currentVersion"], update["version"], update["body"], update["date"]),
                     ("3.0.9", "3.1.0", "Better draws", "2024-05-01T10:00:00Z"), "update record")
        downloaded = shell.invoke("plugin:updater|download", {"rid": update["rid"], "onEvent": {}})["result"]
        refused = shell.invoke("plugin:updater|install", {"updateRid": update["rid"], "bytesRid": downloaded})
        expect_equal("signature verification failed" in refused.get("error", ""), True, "tampered refused")
        expect_equal(sorted(os.listdir(install)), ["old.txt"], "old install kept")

        publish("3.1.0", good, good)
        update = shell.invoke("plugin:updater|check", window="main")["result"]
        downloaded = shell.invoke("plugin:updater|download", {"rid": update["rid"]})["result"]
        expect_equal(shell.invoke("plugin:updater|install", {"updateRid": update["rid"], "bytesRid": downloaded}),
                     {"result": None}, "install")
        expect_equal(sorted(os.listdir(install)), ["qor_main_app_desktop"], "new install")
        with open(os.path.join(install, "qor_main_app_desktop")) as program:
            expect_equal(program.read(), "3.1.0", "new program")
        expect_equal(sorted(os.listdir(home.path("install"))), ["brackora-3"], "nothing left beside it")
    finally:
        if shell is not None:
            shell.stop()
        if server is not None:
            server.stop()
        home.remove()


def tests(build):
    return [("update_is_verified_and_installed", lambda: update_is_verified_and_installed(build))]
