"""Starts the shell's test build in a private environment and drives it
through the probe socket of the test build."""
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time


class ProbeError(Exception):
    pass


def wait_for(condition, timeout=15.0, step=0.1, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


def end_process(process):
    """Terminates a child process, killing it when it does not end within 10 s."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=10)


class Home:
    """Private runtime, data, state and config folders, like a fresh user."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="qor-window-test-")
        self.env = dict(os.environ)
        for name in ("XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"):
            path = os.path.join(self.root, name.lower())
            os.makedirs(path, mode=0o700)
            self.env[name] = path
        self.env.pop("FLATPAK_ID", None)
        self.env["NO_AT_BRIDGE"] = "1"
        self.env["GIO_USE_VFS"] = "local"

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def install_fake_browser(self):
        """A default handler for web, mail and phone links that only records them."""
        record = self.path("opened.txt")
        script = self.path("fake-open.sh")
        with open(script, "w") as out:
            out.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % record)
        os.chmod(script, 0o755)
        apps = os.path.join(self.env["XDG_DATA_HOME"], "applications")
        os.makedirs(apps, exist_ok=True)
        with open(os.path.join(apps, "qor-fake-browser.desktop"), "w") as out:
            out.write("[Desktop Entry]\nType=Application\nName=Fake browser\nExec=%s %%u\n"
                      "MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;"
                      "x-scheme-handler/tel;\nNoDisplay=true\n" % script)
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], "mimeapps.list"), "w") as out:
            out.write("[Default Applications]\n")
            for scheme in ("http", "https", "mailto", "tel"):
                out.write("x-scheme-handler/%s=qor-fake-browser.desktop\n" % scheme)
        return record

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Shell:
    def __init__(self, executable, home, extra_env=None):
        self.home = home
        self.socket = home.path("probe-%d.sock" % int(time.monotonic() * 1000))
        env = dict(home.env)
        env["QOR_TEST_PROBE_SOCKET"] = self.socket
        env.update(extra_env or {})
        self.env = env
        self.stdout = open(home.path("shell-out.log"), "ab")
        self.process = subprocess.Popen([executable], env=env, stdout=self.stdout, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(self.socket) or self.process.poll() is not None, what="probe socket")
        if self.process.poll() is not None:
            raise ProbeError("shell ended at start with status %d" % self.process.returncode)
        self.wait_loaded("main")

    def request(self, timeout=20.0, **req):
        with socket.socket(socket.AF_UNIX) as s:
            s.settimeout(timeout)
            s.connect(self.socket)
            s.sendall((json.dumps(req) + "\n").encode())
            data = b""
            while not data.endswith(b"\n"):
                chunk = s.recv(65536)
                if not chunk:
                    break
                data += chunk
        reply = json.loads(data)
        if "error" in reply:
            raise ProbeError(reply["error"])
        return reply["ok"]

    def eval(self, script, window="main", timeout=20.0):
        return self.request(op="eval", window=window, script=script, timeout=timeout)

    def invoke(self, command, args=None, window="main"):
        """The command's result, or {"error": text} when it was refused."""
        return self.eval("try { return {result: await window.__QOR_IPC__.invoke(%s, %s)}; }"
                         " catch (e) { return {error: String(e)}; }" % (json.dumps(command), json.dumps(args or {})),
                         window=window)

    def window(self, label="main"):
        return self.request(op="window", window=label)

    def labels(self):
        return self.request(op="labels")

    def wait_loaded(self, label):
        def loaded():
            try:
                return self.eval("return document.readyState === 'complete' && location.origin === 'qor://localhost'"
                                 " && location.href", window=label)
            except (ProbeError, OSError):
                return False
        return wait_for(loaded, what="page of window " + label)

    def stop(self):
        end_process(self.process)
        self.stdout.close()
        return self.process.returncode
