"""The shell's window tests, run under Xvfb: a real window, real web views,
driven through the test build's probe. Ends with "N passed, N failed"."""
import argparse
import os
import subprocess
import sys
import time
import traceback

from shellprobe import Home, Shell, wait_for

TESTS = []


def test(function):
    TESTS.append(function)
    return function


def expect_equal(actual, expected, what=""):
    if actual != expected:
        raise AssertionError("%s: expected %r, got %r" % (what, expected, actual))


class Session:
    """One running shell shared by the tests that do not need their own."""

    def __init__(self, build):
        self.build = build
        self.home = Home()
        self.opened = self.home.install_fake_browser()
        self.save_answer = self.home.path("saved", "Spring_Cup_export.json")
        os.makedirs(os.path.dirname(self.save_answer))
        self.shell = Shell(build.test_program, self.home, {"QOR_TEST_SAVE_ANSWER": self.save_answer})

    def close(self):
        self.shell.stop()
        self.home.remove()


@test
def window_has_title_and_sizes(s):
    info = s.shell.window()
    expect_equal(info["title"], "Brackora 3", "title")
    expect_equal((info["width"], info["height"]), (1280, 800), "size at start")
    s.shell.request(op="resize", width=400, height=300)
    wait_for(lambda: (s.shell.window()["width"], s.shell.window()["height"]) == (800, 600), what="minimum size")
    s.shell.request(op="resize", width=1280, height=800)


@test
def page_sees_the_frozen_desktop_global(s):
    expect_equal(s.shell.eval("return JSON.stringify(window.__QOR_DESKTOP__)"),
                 '{"sport":"table_soccer","updates":true}', "global")
    expect_equal(s.shell.eval("return Object.isFrozen(window.__QOR_DESKTOP__)"), True, "frozen")
    expect_equal(s.shell.eval("'use strict'; try { window.__QOR_DESKTOP__.sport = 'x'; } catch (e) {}"
                              " return window.__QOR_DESKTOP__.sport"), "table_soccer", "unchanged")
    expect_equal(s.shell.eval("return location.origin + ' ' + window.isSecureContext"), "qor://localhost true",
                 "secure page origin")


@test
def embedded_files_are_served_with_fallback(s):
    result = s.shell.eval("const r = await fetch('/no/such/route'); const t = await r.text();"
                          " return [r.status, r.headers.get('content-type'), t.includes('<title>Brackora 3')]")
    expect_equal(result, [200, "text/html", True], "unknown path")
    result = s.shell.eval("const r = await fetch('/app.js?v=9'); return [r.status, r.headers.get('content-type')]")
    expect_equal(result, [200, "text/javascript"], "script")


@test
def unknown_command_is_refused(s):
    expect_equal(s.shell.invoke("plugin:foo|bar"), {"error": "Command plugin:foo|bar not found"}, "unknown")
    expect_equal(s.shell.invoke("plugin:fs|read_file"), {"error": "Command plugin:fs|read_file not found"}, "unoffered")


@test
def display_window_is_created_once_and_answers_commands(s):
    expect_equal(s.shell.invoke("plugin:window|get_all_windows"), {"result": ["main"]}, "before")
    options = {"options": {"label": "display", "url": "/display", "title": "Brackora 3", "width": 1280,
                           "height": 720}}
    expect_equal(s.shell.invoke("plugin:webview|create_webview_window", options), {"result": None}, "create")
    s.shell.wait_loaded("display")
    again = s.shell.invoke("plugin:webview|create_webview_window", options)
    expect_equal("error" in again, True, "second create refused")
    expect_equal(s.shell.labels(), ["main", "display"], "one display window")
    expect_equal(s.shell.invoke("plugin:window|get_all_windows", window="display"),
                 {"result": ["main", "display"]}, "display asks")
    expect_equal(s.shell.eval("return JSON.stringify(window.__QOR_DESKTOP__) + location.pathname", window="display"),
                 '{"sport":"table_soccer","updates":true}/display', "display global")
    info = s.shell.window("display")
    expect_equal((info["width"], info["height"]), (1280, 720), "display size")
    expect_equal(s.shell.invoke("plugin:window|set_focus", {"label": "display"}, window="display"),
                 {"result": None}, "focus")


@test
def window_of_another_label_is_refused(s):
    s.shell.invoke("plugin:webview|create_webview_window", {"options": {"label": "other", "url": "/other"}})
    s.shell.wait_loaded("other")
    expect_equal(s.shell.invoke("plugin:window|get_all_windows", window="other"),
                 {"error": "Command plugin:window|get_all_windows not allowed by ACL"}, "other label")
    expect_equal(s.shell.invoke("plugin:foo|bar", window="other"), {"error": "Command plugin:foo|bar not found"},
                 "unknown from other")
    s.shell.eval("setTimeout(() => window.close(), 0)", window="other")
    wait_for(lambda: "other" not in s.shell.labels(), what="other window closed")


@test
def blank_link_reaches_the_default_handler_once(s):
    s.shell.eval("const a = document.createElement('a'); a.href = 'https://127.0.0.1:43999/docs'; a.target = '_blank';"
                 " a.textContent = 'docs'; document.body.appendChild(a); a.click();")
    wait_for(lambda: os.path.exists(s.opened), what="the default handler")
    time.sleep(1.5)
    with open(s.opened) as record:
        expect_equal(record.read().splitlines(), ["https://127.0.0.1:43999/docs"], "opened once")
    expect_equal(s.shell.window()["uri"], "qor://localhost/index.html", "page stays")
    os.remove(s.opened)


@test
def opener_refuses_other_schemes_and_named_programs(s):
    refused = s.shell.invoke("plugin:opener|open_url", {"url": "file:///etc/passwd"})
    expect_equal(refused, {"error": "Not allowed to open url file:///etc/passwd"}, "file url")
    named = s.shell.invoke("plugin:opener|open_url", {"url": "https://127.0.0.1:43999/", "with": "firefox"})
    expect_equal("error" in named, True, "with")
    expect_equal(s.shell.invoke("plugin:opener|open_url", {"url": "tel:+4930123"}), {"result": None}, "tel")
    wait_for(lambda: os.path.exists(s.opened), what="tel handler")
    os.remove(s.opened)


@test
def navigation_to_another_origin_is_cancelled(s):
    s.shell.eval("location.href = 'https://127.0.0.1:43999/elsewhere';")
    wait_for(lambda: os.path.exists(s.opened), what="the default handler")
    expect_equal(s.shell.window()["uri"], "qor://localhost/index.html", "page stays")
    os.remove(s.opened)


@test
def page_opened_window_is_plain(s):
    result = s.shell.eval("const w = window.open('/plain', 'plain');"
                          " await new Promise(r => setTimeout(r, 1500));"
                          " const seen = [typeof w.__QOR_DESKTOP__, typeof w.__QOR_IPC__, w.location.pathname];"
                          " w.close(); return seen;")
    expect_equal(result, ["undefined", "undefined", "/plain"], "plain window")
    expect_equal("plain" in s.shell.labels(), False, "not an application window")


@test
def save_dialog_and_writing_the_chosen_file(s):
    saved = s.shell.invoke("plugin:dialog|save", {"options": {"defaultPath": "Spring_Cup_export.json"}})
    expect_equal(saved, {"result": s.save_answer}, "chosen path")
    expect_equal(s.shell.request(op="lastSaveSuggestion"), "Spring_Cup_export.json", "suggested name")
    write = ("try { await window.__QOR_IPC__.invoke('plugin:fs|write_file', new TextEncoder().encode('{\"a\":1}'),"
             " {headers: {path: encodeURIComponent(%r), options: '{}'}}); return 'written'; }"
             " catch (e) { return String(e); }")
    expect_equal(s.shell.eval(write % s.save_answer), "written", "write")
    with open(s.save_answer) as out:
        expect_equal(out.read(), '{"a":1}', "file contents")
    other = s.home.path("saved", "other.json")
    expect_equal(s.shell.eval(write % other), "forbidden path: " + other, "unchosen path")
    expect_equal(os.path.exists(other), False, "nothing written")


@test
def second_launch_hands_over_and_the_first_keeps_focus(s):
    shell = s.shell
    if "display" not in shell.labels():
        shell.invoke("plugin:webview|create_webview_window", {"options": {"label": "display", "url": "/display"}})
        shell.wait_loaded("display")
    shell.invoke("plugin:window|set_focus", {"label": "display"}, window="display")
    labels = shell.labels()
    display = shell.window("display")["xid"]
    main = shell.window("main")["xid"]
    wait_for(lambda: focused() == display, what="display focused")
    second = subprocess.run([s.build.test_program], env=dict(shell.env, QOR_TEST_PROBE_SOCKET=s.home.path("p2")),
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=30)
    expect_equal(second.returncode, 0, "second launch status")
    wait_for(lambda: focused() == main, what="main focused")
    expect_equal(shell.labels(), labels, "no new window")
    expect_equal(shell.process.poll(), None, "first still runs")


def focused():
    out = subprocess.run(["xdotool", "getwindowfocus"], stdout=subprocess.PIPE, timeout=10).stdout
    return int(out.strip() or 0)


def standalone_tests(build):
    results = []

    def no_sport():
        run = subprocess.run([build.no_sport_program], env=Home().env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, timeout=30)
        expect_equal(run.returncode, 101, "status")
        expect_equal(run.stderr.decode().strip(), "qor-shell.json needs plugins.qor-desktop.sport", "message")

    results.append(("configuration_without_sport_exits_101", no_sport))
    for name, function in extra_tests(build):
        results.append((name, function))
    return results


def extra_tests(build):
    try:
        import update_tests
        import web_app_tests
    except ImportError:
        return []
    return update_tests.tests(build) + web_app_tests.tests(build)


class Build:
    def __init__(self, folder):
        self.folder = folder
        self.test_program = os.path.join(folder, "shell", "qor_main_app_desktop_test")
        self.no_sport_program = os.path.join(folder, "shell", "qor_main_app_desktop_no_sport")
        self.web_test_program = os.path.join(folder, "shell", "qor_main_app_desktop_web_test")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("-k", default="")
    build = Build(parser.parse_args().build)
    selected = parser.parse_args().k
    passed = failed = 0

    def record(name, function, *args):
        nonlocal passed, failed
        if selected and selected not in name:
            return
        started = time.monotonic()
        try:
            function(*args)
            passed += 1
            print("PASS %s (%.1fs)" % (name, time.monotonic() - started), flush=True)
        except Exception:
            failed += 1
            print("FAIL %s" % name, flush=True)
            traceback.print_exc()

    session = None
    try:
        session = Session(build)
    except Exception:
        traceback.print_exc()
        failed += len(TESTS)
    if session is not None:
        try:
            for function in TESTS:
                record(function.__name__, function, session)
        finally:
            session.close()
    for name, function in standalone_tests(build):
        record(name, function)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
