"""A private desktop session in which Orca listens to one program.

Xvfb, a session bus, the accessibility bus, a window manager, the program with Qt's
accessibility on and Orca with a settings folder of its own, all started here and all ended by
pid. What Orca would speak is read from its debug log, which its customizations make line
buffered. Only one Orca may run per user, so a session refuses to start beside another one.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# "12:00:00.000000 - SPEECH OUTPUT: 'text'" and, on some releases, the voice after it.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(\{.*\}|\s.*)?$")


class SessionError(RuntimeError):
    pass


def _wait_for(what, ready, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if ready():
            return
        time.sleep(0.05)
    raise SessionError(f"timed out after {limit} s waiting for {what}")


def _orca_settings(folder):
    os.makedirs(folder)
    # Key echo off: the transcript holds what the program says, not the keys pressed. Each
    # character typed is still echoed from the box it arrived in, and no braille display is
    # looked for.
    quiet = {"enableBraille": False, "enableKeyEcho": False, "enableEchoByCharacter": True,
             "enableEchoByWord": False, "enableEchoBySentence": False}
    with open(os.path.join(folder, "user-settings.conf"), "w") as settings:
        json.dump({"general": dict(quiet, startingProfile=["Default", "default"]),
                   "profiles": {"default": dict(quiet, profile=["Default", "default"],
                                                pronunciations={}, keybindings={})},
                   "pronunciations": {}, "keybindings": {}}, settings)
    with open(os.path.join(folder, "orca-customizations.py"), "w") as custom:
        custom.write("import orca.debug\n"
                     "if orca.debug.debugFile is not None:\n"
                     "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")


class OrcaSession:
    def __init__(self, program, program_env=None):
        self.program = program
        self.program_env = program_env or {}
        self.processes = []
        self.folder = None
        self.log_path = None
        self.read_lines = 0

    # -- start and stop ------------------------------------------------------------------

    def __enter__(self):
        if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0:
            raise SessionError("another Orca runs for this user; this test must run alone")
        self.folder = tempfile.mkdtemp(prefix="orvante-orca-")
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start(self):
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }

        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                    stderr=subprocess.DEVNULL)
        os.close(write_end)
        display = self._read_line(read_end, "Xvfb's display number", 30)
        self.env["DISPLAY"] = ":" + display

        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     f"--print-address={write_end}"], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(read_end, "the session bus", 30)

        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stderr=subprocess.DEVNULL)
        _wait_for("the accessibility bus", self._a11y_bus_ready, 30)
        self._spawn(["openbox", "--sm-disable"], stderr=subprocess.DEVNULL)

        settings = os.path.join(self.folder, "orca")
        _orca_settings(settings)
        self.log_path = os.path.join(self.folder, "orca.log")
        self.orca = self._spawn(["orca", "-u", settings, "--debug", "--debug-file",
                                 self.log_path], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        _wait_for("Orca's log", lambda: os.path.exists(self.log_path), 60)
        _wait_for("Orca to start", lambda: "Screen reader on." in self._log_text(), 60)

        program_env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                           **self.program_env)
        self.app_stderr = os.path.join(self.folder, "program-stderr.txt")
        with open(self.app_stderr, "w") as stderr:
            self.app = subprocess.Popen([self.program], env=program_env, start_new_session=True,
                                        stderr=stderr)
        self.processes.append(self.app)

    def _a11y_bus_ready(self):
        return subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL).returncode == 0

    @staticmethod
    def _read_line(fd, what, limit):
        import select
        data = b""
        deadline = time.monotonic() + limit
        with os.fdopen(fd, "rb", buffering=0) as pipe:
            while not data.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                if remaining <= 0 or not select.select([pipe], [], [], remaining)[0]:
                    raise SessionError(f"timed out waiting for {what}")
                chunk = pipe.read(1)
                if not chunk:
                    raise SessionError(f"{what}: the pipe closed")
                data += chunk
        return data.decode().strip()

    def __exit__(self, *exc):
        if getattr(self, "orca", None) is not None and self.orca.poll() is None:
            self.orca.send_signal(signal.SIGTERM)
            # Orca acts on the signal only when an accessibility event wakes it.
            try:
                self.key("shift")
                self.orca.wait(timeout=5)
            except Exception:
                pass
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        if self.folder is not None and not os.environ.get("ORVANTE_KEEP_ORCA_SESSION"):
            shutil.rmtree(self.folder, ignore_errors=True)
        return False

    # -- what Orca says ------------------------------------------------------------------

    def _log_text(self):
        try:
            with open(self.log_path, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Every phrase spoken since the last call."""
        lines = self._log_text().splitlines()
        new, self.read_lines = lines[self.read_lines:], len(lines)
        return [m.group(1) for m in map(SPEECH.search, new) if m]

    def app_errors(self):
        with open(self.app_stderr, errors="replace") as stderr:
            return stderr.read()

    def settle(self, first=10, quiet=0.8, limit=20):
        """Waits for Orca to start speaking, up to `first` seconds, then until its log has
        been still for `quiet` seconds."""
        start_size = os.path.getsize(self.log_path)
        deadline = time.monotonic() + first
        while os.path.getsize(self.log_path) == start_size and time.monotonic() < deadline:
            time.sleep(0.05)
        deadline = time.monotonic() + limit
        size, still_since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now_size = os.path.getsize(self.log_path)
            if now_size != size:
                size, still_since = now_size, time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return
            time.sleep(0.05)
        raise SessionError(f"Orca still speaking after {limit} s")

    # -- the accessibility tree ----------------------------------------------------------

    def tree(self, application):
        """The application's accessible objects as (depth, role, name, description), depth
        first, as a screen reader walks them. pyatspi comes with Orca, for the system's
        Python."""
        walk = (
            "import json, pyatspi, sys\n"
            "rows = []\n"
            "def walk(node, depth):\n"
            "    rows.append((depth, node.getRoleName(), node.name, node.description))\n"
            "    for child in node:\n"
            "        walk(child, depth + 1)\n"
            "for app in pyatspi.Registry.getDesktop(0):\n"
            "    if app is not None and app.name == sys.argv[1]:\n"
            "        walk(app, 0)\n"
            "print(json.dumps(rows))\n")
        result = subprocess.run(["/usr/bin/python3", "-c", walk, application], env=self.env,
                                capture_output=True, text=True, timeout=60, check=True)
        return [tuple(row) for row in json.loads(result.stdout)]

    # -- the keyboard --------------------------------------------------------------------

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], env=self.env, check=True,
                       timeout=30)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], env=self.env, check=True,
                       timeout=30)
