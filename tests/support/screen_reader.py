"""A screen reader that a test listens to: Debian's Orca on a private X
display and a session bus of its own, with its settings in a private home and
no speech synthesizer. Orca's debug log holds every sentence it speaks; the
test reads it as it grows.

Run with Debian's Python (/usr/bin/python3).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import uuid

# Read by Orca as the user's customizations when it starts: no speech server,
# so that nothing is spawned and nothing needs a sound card (Orca still logs
# each sentence it would speak), and the log written line by line, so that a
# sentence is in the file as soon as it is spoken.
CUSTOMIZATIONS = """\
import orca.debug
import orca.settings

orca.settings.speechServerFactory = None
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""

# The ceiling of a wait for what Orca says, in seconds: long enough for a
# loaded machine of two processors.
PATIENCE = 120

# A sentence in the log: its text in quotes, then maybe its voice.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*voice=\S+)?\s*(?:\{[^{}]*\})?\s*$")
# Where Orca's focus stands, as its log says when it moves or is looked up:
# the object's role, from the last "[role | name]" of such a line.
LOCUS = re.compile(r"locus ?of ?focus", re.IGNORECASE)
OBJECT_ROLE = re.compile(r"\[([a-z][a-z ]*) \|")


# Every process of a private session carries this variable, its value naming
# the session: the daemons that the bus starts on demand (the accessibility
# bus and its registry, the settings service) leave the process group and are
# no child of the test, but they inherit its environment.
SESSION_MARK = "OPTICA_PRIVATE_SESSION"


def _marked(token):
    """The ids of the processes whose environment names the session."""
    mark = ("%s=%s" % (SESSION_MARK, token)).encode()
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or int(pid) == os.getpid():
            continue
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                if mark in f.read().split(b"\0"):
                    found.append(int(pid))
        except OSError:
            pass  # gone meanwhile, or not ours
    return found


def _end_session(token):
    """Kills every process of the session, until none is left: one left
    behind would keep the test's output open, and the test runner waiting for
    it to its time limit."""
    end = time.monotonic() + 30
    while True:
        left = _marked(token)
        if not left:
            return
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        if time.monotonic() > end:
            print("processes of the session still running: %r" % left, file=sys.stderr)
            return
        time.sleep(0.05)


def in_private_session():
    """Runs this script again inside a session bus of its own, with a private
    home and runtime folder for all that the bus starts (the accessibility bus,
    the settings service Orca writes to), and exits with its status once every
    process of that session has ended, however the run ended; returns at once
    in that inner run."""
    if os.environ.get(SESSION_MARK):
        return
    token = uuid.uuid4().hex
    # Stopped by the test runner's time limit, the session still ends.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
    status = 1
    with tempfile.TemporaryDirectory(prefix="optica-session-") as home:
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=runtime)
        env[SESSION_MARK] = token
        try:
            inner = subprocess.Popen(["dbus-run-session", "--", sys.executable] + sys.argv,
                                     env=env, stdin=subprocess.DEVNULL)
            status = inner.wait()
        finally:
            _end_session(token)
    sys.exit(status)


def _tail(path, lines=30):
    try:
        with open(path, errors="replace") as f:
            return "".join(f.readlines()[-lines:])
    except OSError:
        return ""


class VirtualDisplay:
    """A private Xvfb on a display number that the server picks itself."""

    def __init__(self, size="1024x768x24"):
        self.folder = tempfile.mkdtemp(prefix="optica-xvfb-")
        log = os.path.join(self.folder, "xvfb.log")
        read, write = os.pipe()
        # -noreset: the server must not reset when its last client leaves,
        # which a short-lived xdotool can be while a program still connects.
        # Its output goes to a file: a server that held the test's output
        # open would keep the test runner waiting. -r: no key repeats, since
        # the tests hold a menu's access key down until Orca names the menu,
        # which on a loaded machine outlasted the repeat's delay and typed the
        # letter again and again, closing the menu it had opened.
        with open(log, "w") as out:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-noreset", "-r", "-screen", "0", size,
                 "-nolisten", "tcp"], pass_fds=(write,), stdin=subprocess.DEVNULL,
                stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
        os.close(write)
        # The number once the server listens; nothing if it ended first.
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            self.process.wait(30)
            reason = _tail(log)
            shutil.rmtree(self.folder, ignore_errors=True)
            raise AssertionError("Xvfb did not start (status %s):\n%s"
                                 % (self.process.returncode, reason))
        self.name = ":" + number

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)


def accessibility_bus(env):
    """Fails, saying why, unless the session bus hands out the accessibility
    bus's address, which Orca and every program it reads need."""
    try:
        got = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=env, stdin=subprocess.DEVNULL,
            capture_output=True, text=True, timeout=PATIENCE)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise AssertionError("no accessibility bus: %s" % e)
    if got.returncode != 0 or "unix:" not in got.stdout:
        raise AssertionError("no accessibility bus (status %d): %s%s"
                             % (got.returncode, got.stdout, got.stderr))


# Where no process namespace can be made (inside a chroot, as in a plain root
# of the system, a user namespace is refused, and /proc cannot be mounted
# anew), Orca looks for other Orcas with pgrep: this one, put first on its
# PATH, names only those of Orca's own session.
SESSION_PGREP = """#!/bin/sh
for pid in $(/usr/bin/pgrep "$@"); do
    if tr '\\0' '\\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx '%s=%s'; then
        echo "$pid"
    fi
done
"""


def _private_pids(folder, env):
    """The command that runs Orca where it sees no other Orca, and its
    environment: Orca refuses to start beside another one of the same user
    (another test, or the user's own), so it gets a process namespace of its
    own where one can be made, or else a pgrep that sees its session only."""
    command = ["unshare", "--map-current-user", "--pid", "--fork", "--kill-child",
               "--mount-proc"]
    probe = subprocess.run(command + ["true"], stdin=subprocess.DEVNULL, capture_output=True)
    if probe.returncode == 0:
        return command, env
    bin_folder = os.path.join(folder, "bin")
    os.makedirs(bin_folder)
    pgrep = os.path.join(bin_folder, "pgrep")
    with open(pgrep, "w") as f:
        f.write(SESSION_PGREP % (SESSION_MARK, os.environ.get(SESSION_MARK, "")))
    os.chmod(pgrep, 0o755)
    return [], dict(env, PATH=bin_folder + os.pathsep + env.get("PATH", os.defpath))


class Orca:
    """Orca, started on the display's environment; `spoken()` is every sentence
    it has said so far."""

    def __init__(self, env, timeout=PATIENCE):
        self.folder = tempfile.mkdtemp(prefix="optica-orca-")
        prefs = os.path.join(self.folder, "prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        self.log = os.path.join(self.folder, "orca.log")
        self._read = 0  # bytes of the log read so far
        self._said = []
        self._locus = None  # the role of the object Orca last had the focus on
        self._said_at_locus = 0  # how many sentences it had said when its focus moved there
        # Its own words (role names) in English, whatever the machine's locale.
        env = dict(env, LANG="C.UTF-8", LANGUAGE="C", LC_ALL="C.UTF-8")
        self.output = open(os.path.join(self.folder, "orca.out"), "w")
        command, env = _private_pids(self.folder, env)
        self.process = subprocess.Popen(
            command + ["orca", "--debug-file", self.log, "--user-prefs", prefs], env=env,
            stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT,
            start_new_session=True)
        # Ready once it has said its first sentence ("Screen reader on."); if
        # it ends first, at once, with what it wrote.
        try:
            self.wait_for(lambda said: said, timeout, "Orca's first sentence")
        except AssertionError as e:
            self.output.flush()
            reason = "%s\nOrca's output:\n%s\nthe end of its log:\n%s" % (
                e, _tail(self.output.name), _tail(self.log))
            self.stop()
            raise AssertionError(reason) from None

    def stop(self, keep_log_as=None):
        # Killed: unshare lets no TERM through, and ends Orca with itself.
        # Nothing of Orca's is worth a clean end; its log is written already.
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait(10)
        self.output.close()
        if keep_log_as and os.path.exists(self.log):
            shutil.copyfile(self.log, keep_log_as)
        shutil.rmtree(self.folder, ignore_errors=True)

    def spoken(self):
        """Every sentence Orca has spoken, in order."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self._read)
                chunk = f.read()
        except FileNotFoundError:
            return []
        # Whole lines only: the last one may be still being written.
        whole = chunk[:chunk.rfind(b"\n") + 1]
        self._read += len(whole)
        for line in whole.decode("utf-8", errors="replace").splitlines():
            m = SPOKEN.search(line)
            if m:
                self._said.append(m.group(1))
            elif LOCUS.search(line):
                roles = OBJECT_ROLE.findall(line)
                if roles and roles[-1] != self._locus:
                    self._locus = roles[-1]
                    self._said_at_locus = len(self._said)
        return list(self._said)

    def wait_for_focus_off(self, role, timeout=PATIENCE):
        """Until Orca's focus has left an object of the role (as once a menu
        has closed and Orca has followed the focus back) and it has said
        where the focus went, so that no word of that move comes after.
        Nothing to wait for where its log never says where its focus is."""
        def moved_and_said(_):
            return self._locus is None or (self._locus != role and
                                           len(self._said) > self._said_at_locus)
        self.wait_for(moved_and_said, timeout, "its focus off the %s, and where it went" % role)

    def mark(self):
        """Where the sentences to come start, for `wait_for`."""
        return len(self.spoken())

    def wait_for(self, wanted, timeout=PATIENCE, what="a sentence", since=0):
        """Waits until `wanted(sentences)` holds for the sentences spoken since
        the mark, and returns them; fails with them and `what` otherwise."""
        end = time.monotonic() + timeout
        while True:
            said = self.spoken()[since:]
            if wanted(said):
                return said
            if self.process.poll() is not None:
                raise AssertionError("Orca ended (status %s) waiting for %s; it said %r"
                                     % (self.process.returncode, what, said))
            if time.monotonic() > end:
                raise AssertionError("Orca did not say %s within %d s; it said %r"
                                     % (what, timeout, said))
            time.sleep(0.1)

    def wait_to_say(self, part, since, timeout=PATIENCE):
        """Waits for a sentence holding `part`, spoken after the mark; returns
        the sentences spoken since the mark up to that one."""
        said = self.wait_for(lambda s: any(part in x for x in s), timeout, repr(part), since)
        return said[:next(i for i, x in enumerate(said) if part in x) + 1]


class ListenedCase(unittest.TestCase):
    """A test class with Orca listening: the class's setUpClass sets `env`
    (the display's) and `orca`; keys go to the display through xdotool. On a
    failure, Orca's log is kept as `log_name` in the current folder."""

    log_name = "orca.log"
    failed = False

    @classmethod
    def xdotool(cls, *args):
        return subprocess.run(["xdotool", *args], env=cls.env, check=True, capture_output=True,
                              text=True, timeout=PATIENCE).stdout

    def key(self, key, hears, timeout=PATIENCE):
        """Presses and lets go the key, and waits for Orca to say a sentence
        holding `hears`; returns what it said since the key."""
        mark = self.orca.mark()
        self.xdotool("key", key)
        return self.orca.wait_to_say(hears, mark, timeout)

    def run(self, result=None):
        result = super().run(result)
        if result and not result.wasSuccessful():
            type(self).failed = True
        return result

    @classmethod
    def stop_orca(cls):
        cls.orca.stop(keep_log_as=cls.log_name if cls.failed else None)
