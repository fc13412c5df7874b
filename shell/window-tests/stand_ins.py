"""The local stand-ins for a window test: the user pool on the address the
embedded sport configuration names, every other service on a free port, and
a fresh data folder."""
import json
import os
import subprocess
import threading
import urllib.request

from shellprobe import end_process, wait_for

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAIN = os.path.join(ROOT, "stand-ins", "src", "main.js")
# The embedded files are the shipped build: their configuration names this pool address.
POOL_PORT = 4710
CLIENT_ID = "brackoralocalstandinclient"
OTHER_PORTS = ("API", "COUCH", "REGISTRATION", "ANALYTICS", "PRESENTATION")


class StandIns:
    def __init__(self, home):
        env = dict(os.environ, QOR_STANDINS_DATA_DIR=home.path("stand-ins"), QOR_STANDINS_QUIET="1",
                   QOR_STANDINS_POOL_PORT=str(POOL_PORT))
        env.update({"QOR_STANDINS_%s_PORT" % name: "0" for name in OTHER_PORTS})
        self.urls = {}
        self.output = []
        self.process = subprocess.Popen(["node", MAIN], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, text=True)
        threading.Thread(target=self._read, daemon=True).start()
        try:
            wait_for(lambda: "localAdmin" in self.urls or self.process.poll() is not None, timeout=30,
                     what="the stand-ins")
            if "localAdmin" not in self.urls:
                raise AssertionError("the stand-ins did not start (is 127.0.0.1:%d, the user pool of the embedded"
                                     " configuration, in use?):\n%s" % (POOL_PORT, "".join(self.output)))
        except Exception:
            self.stop()
            raise

    def _read(self):
        for line in self.process.stdout:
            self.output.append(line)
            parts = line.split()
            if len(parts) == 3 and parts[0] == "stand-ins:":
                self.urls[parts[1]] = parts[2]

    def pool_call(self, operation, params):
        request = urllib.request.Request(self.urls["userPool"], data=json.dumps(params).encode(), method="POST", headers={
            "Content-Type": "application/x-amz-json-1.1",
            "X-Amz-Target": "AWSCognitoIdentityProviderService." + operation})
        with urllib.request.urlopen(request, timeout=10) as response:
            return json.loads(response.read() or b"{}")

    def confirmed_user(self, username, password):
        """A confirmed account made at the pool directly; its pool id (sub)."""
        signed_up = self.pool_call("SignUp", {"ClientId": CLIENT_ID, "Username": username, "Password": password,
                                              "UserAttributes": [{"Name": "email", "Value": username + "@example.org"}]})
        with urllib.request.urlopen(self.urls["localAdmin"] + "/codes", timeout=10) as response:
            codes = [entry["code"] for entry in json.loads(response.read())
                     if entry["username"] == username and entry["purpose"] == "sign-up"]
        self.pool_call("ConfirmSignUp", {"ClientId": CLIENT_ID, "Username": username, "ConfirmationCode": codes[-1]})
        return signed_up["UserSub"]

    def stop(self):
        end_process(self.process)
