"""The real web application in the shell's test build: it starts from the
embedded files, finds the shell, saves through the save dialog, signs in at
the stand-in user pool and shows the update banner for a newer release on a
local HTTPS server."""
import os
import subprocess
import time

from shellprobe import Home, Shell, wait_for
from stand_ins import StandIns
from update_tests import ReleaseServer, make_archive, make_certificates, run

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DESKTOP_SOURCES = os.path.join(ROOT, "web", "src", "desktop")
ESBUILD = os.path.join(ROOT, "web", "node_modules", ".bin", "esbuild")
RELEASES = "/production/table_soccer/latest.json"


def expect_equal(actual, expected, what=""):
    if actual != expected:
        raise AssertionError("%s: expected %r, got %r" % (what, expected, actual))


class WebAppSession:
    """The web test build against a release server that offers the given version."""

    def __init__(self, build, version):
        self.home = Home()
        self.server = None
        self.shell = None
        try:
            ca, cert, key = make_certificates(self.home.root)
            self.server = ReleaseServer(cert, key)
            self.publish(build, version)
            self.opened = self.home.install_fake_browser()
            self.save_answer = self.home.path("saved", "Spring_Cup_export.json")
            os.makedirs(os.path.dirname(self.save_answer))
            self.shell = Shell(build.web_test_program, self.home, {
                "QOR_TEST_UPDATER_ENDPOINT": self.server.url(RELEASES), "QOR_TEST_UPDATER_PUBKEY": self.public_key,
                "QOR_TEST_UPDATER_CA": ca, "QOR_TEST_SAVE_ANSWER": self.save_answer,
                "QOR_TEST_INSTALL_DIR": self.home.path("install"), "NO_PROXY": "127.0.0.1", "no_proxy": "127.0.0.1"})
        except Exception:
            self.close()
            raise

    def publish(self, build, version):
        signer = os.path.join(build.folder, "shell", "qor_sign_for_tests")
        run([signer, "keygen", self.home.root])
        with open(self.home.path("public.b64")) as public:
            self.public_key = public.read()
        archive = self.home.path("release.tar.gz")
        with open(archive, "wb") as out:
            out.write(make_archive(version))
        signature = subprocess.run([signer, "sign", self.home.path("secret.key"), self.home.path("public.b64"),
                                    archive, "prehashed"], check=True, timeout=60, stdout=subprocess.PIPE).stdout
        self.server.release = {"version": version, "notes": "", "pub_date": "2024-05-01T10:00:00Z",
                               "platforms": {"linux-x86_64": {"url": self.server.url("/update.tar.gz"),
                                                              "signature": signature.decode()}}}
        with open(archive, "rb") as bytes_in:
            self.server.archive = bytes_in.read()

    def wait_started(self):
        """Until the root component has shown the first page and the start screen is gone."""
        wait_for(lambda: self.shell.eval("return !!document.querySelector('app-root router-outlet')"
                                         " && !document.getElementById('startscreen')"),
                 timeout=30, what="the application to start")

    def close(self):
        if self.shell is not None:
            self.shell.stop()
        if self.server is not None:
            self.server.stop()
        self.home.remove()


def bridge_bundle():
    """The web side's save function as one script a test can run in the page."""
    return subprocess.run([ESBUILD, "--bundle", "--format=iife", "--global-name=qorBridge", "--log-level=error"],
                          input=b"export { saveFile } from './save-file';", cwd=DESKTOP_SOURCES, check=True,
                          timeout=60, stdout=subprocess.PIPE).stdout.decode()


def starts_from_the_embedded_files_and_finds_the_shell(build):
    session = WebAppSession(build, "3.0.9")
    try:
        session.wait_started()
        expect_equal(session.shell.eval("return location.origin"), "qor://localhost", "origin")
        # Only a page that has found the shell asks its updater, and it does so at once.
        wait_for(lambda: RELEASES in session.server.requests, what="the update check at start")
        expect_equal(session.shell.eval("return document.querySelectorAll('qor-snack-bar').length"), 0, "no banner")
    finally:
        session.close()


def saves_a_file_through_the_save_dialog(build):
    session = WebAppSession(build, "3.0.9")
    try:
        session.wait_started()
        script = bridge_bundle() + (";\nawait qorBridge.saveFile(new Blob(['{\"tournament\":\"Spring Cup\"}']),"
                                    " 'Spring_Cup_export.json'); return 'saved';")
        expect_equal(session.shell.eval(script), "saved", "save")
        expect_equal(session.shell.request(op="lastSaveSuggestion"), "Spring_Cup_export.json", "suggested name")
        with open(session.save_answer) as saved:
            expect_equal(saved.read(), '{"tournament":"Spring Cup"}', "file contents")
    finally:
        session.close()


def mail_link_for_a_new_tab_opens_the_mail_program_once(build):
    session = WebAppSession(build, "3.0.9")
    try:
        session.wait_started()
        session.shell.eval("const a = document.createElement('a'); a.href = 'mailto:desk@example.org';"
                           " a.target = '_blank'; a.textContent = 'write'; document.body.appendChild(a); a.click();")
        wait_for(lambda: os.path.exists(session.opened), what="the mail program")
        time.sleep(1.5)
        with open(session.opened) as record:
            expect_equal(record.read().splitlines(), ["mailto:desk@example.org"], "opened once")
        expect_equal(session.shell.window()["uri"].startswith("qor://localhost/"), True, "page stays")
    finally:
        session.close()


def signs_in_from_the_embedded_files_at_the_stand_in_pool(build):
    session = WebAppSession(build, "3.0.9")
    stand_ins = None
    try:
        stand_ins = StandIns(session.home)
        sub = stand_ins.confirmed_user("shelly", "Secret-pass1")
        session.wait_started()
        shell = session.shell
        # Every shipped sport asks for sign-in first: the signed-out start is the sign-in page.
        wait_for(lambda: shell.eval("return location.pathname === '/login'"
                                    " && !!document.querySelector('app-login-form input')"),
                 timeout=30, what="the sign-in page")
        shell.eval("""
            for (const [name, value] of [['username', 'shelly'], ['password', 'Secret-pass1']]) {
              const input = document.querySelector(`app-login-form qor-text-field[formcontrolname="${name}"] input`);
              input.value = value;
              input.dispatchEvent(new Event('input', { bubbles: true }));
            }""")
        login = "document.querySelector('app-login-form .actions qor-button button')"
        wait_for(lambda: shell.eval("return !%s.disabled" % login), what="the login button enabled")
        shell.eval(login + ".click()")
        name = wait_for(lambda: shell.eval("const avatar = document.querySelector('app-sidebar button.avatar');"
                                           " return location.pathname === '/list' && avatar"
                                           " && avatar.getAttribute('aria-label')"), timeout=30, what="the signed-in page")
        expect_equal(name, "shelly@example.org", "signed-in user")
        expect_equal(shell.eval("return JSON.parse(localStorage.getItem('qor_user'))._id"), sub, "cached user")
    finally:
        if stand_ins is not None:
            stand_ins.stop()
        session.close()


def update_banner_appears_for_a_newer_release(build):
    session = WebAppSession(build, "3.1.0")
    try:
        session.wait_started()
        banner = wait_for(lambda: session.shell.eval(
            "const bar = document.querySelector('app-update-banner qor-snack-bar');"
            " return bar && bar.querySelector('.headline').textContent.trim() === 'Update ready!'"
            " && Array.from(bar.querySelectorAll('button'), (b) => b.textContent.trim())"),
            timeout=30, what="the ready banner")
        expect_equal(banner, ["Dismiss", "Reload"], "actions")
        expect_equal(session.server.requests.count("/update.tar.gz"), 1, "downloaded once")
        session.shell.eval("document.querySelector('qor-snack-bar .secondary-button').click()")
        wait_for(lambda: session.shell.eval("return !document.querySelector('qor-snack-bar')"), what="dismissed")
    finally:
        session.close()


def tests(build):
    return [(function.__name__, lambda function=function: function(build)) for function in (
        starts_from_the_embedded_files_and_finds_the_shell, saves_a_file_through_the_save_dialog,
        mail_link_for_a_new_tab_opens_the_mail_program_once, signs_in_from_the_embedded_files_at_the_stand_in_pool,
        update_banner_appears_for_a_newer_release)]
