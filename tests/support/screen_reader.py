"""A screen reader that a test listens to: Debian's Orca on a private X
display and a session bus of its own, with its settings in a private home and
no speech synthesizer. Orca's debug log holds every sentence it speaks; the
test reads it as it grows.

Run with Debian's Python (/usr/bin/python3).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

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

# A sentence in the log: its text in quotes, then maybe its voice.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*voice=\S+)?\s*(?:\{[^{}]*\})?\s*$")


def in_private_session():
    """Runs this script again inside a session bus of its own, with a private
    home and runtime folder for all that the bus starts (the accessibility bus,
    the settings service Orca writes to), and exits with its status; returns
    at once in that inner run."""
    if os.environ.get("OPTICA_PRIVATE_SESSION"):
        return
    with tempfile.TemporaryDirectory(prefix="optica-session-") as home:
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, OPTICA_PRIVATE_SESSION="1", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=runtime)
        status = subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv,
                                env=env).returncode
    sys.exit(status)


class VirtualDisplay:
    """A private Xvfb on a display number that the server picks itself."""

    def __init__(self, size="1024x768x24"):
        read, write = os.pipe()
        # -noreset: the server must not reset when its last client leaves,
        # which a short-lived xdotool can be while a program still connects.
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", size,
             "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def _private_pids():
    """The command that runs Orca where it sees no other Orca: Orca refuses to
    start beside another one of the same user (another test, or the user's
    own), so it gets a process namespace of its own where one can be made."""
    command = ["unshare", "--map-current-user", "--pid", "--fork", "--kill-child",
               "--mount-proc"]
    probe = subprocess.run(command + ["true"], capture_output=True)
    return command if probe.returncode == 0 else []


class Orca:
    """Orca, started on the display's environment; `spoken()` is every sentence
    it has said so far."""

    def __init__(self, env, timeout=60):
        self.folder = tempfile.mkdtemp(prefix="optica-orca-")
        prefs = os.path.join(self.folder, "prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        self.log = os.path.join(self.folder, "orca.log")
        self._read = 0  # bytes of the log read so far
        self._said = []
        # Its own words (role names) in English, whatever the machine's locale.
        env = dict(env, LANG="C.UTF-8", LANGUAGE="C", LC_ALL="C.UTF-8")
        self.output = open(os.path.join(self.folder, "orca.out"), "w")
        self.process = subprocess.Popen(
            _private_pids() + ["orca", "--debug-file", self.log, "--user-prefs", prefs],
            env=env, stdout=self.output, stderr=subprocess.STDOUT)
        # Ready once it has said its first sentence ("Screen reader on.").
        self.wait_for(lambda said: said, timeout, "Orca's first sentence")

    def stop(self, keep_log_as=None):
        # Killed: unshare lets no TERM through, and ends Orca with itself.
        # Nothing of Orca's is worth a clean end; its log is written already.
        self.process.kill()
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
        return list(self._said)

    def mark(self):
        """Where the sentences to come start, for `wait_for`."""
        return len(self.spoken())

    def wait_for(self, wanted, timeout=30, what="a sentence", since=0):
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

    def wait_to_say(self, part, since, timeout=30):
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
                              text=True, timeout=60).stdout

    def key(self, key, hears, timeout=30):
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
