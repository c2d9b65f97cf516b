"""The program run as a user runs it: its options, and what it says when
there is no display to open. Usage: program_test.py ZORIDIVOD VERSION"""
import os
import socket
import subprocess
import sys
import time
import unittest

PROGRAM = sys.argv[1]
VERSION = sys.argv[2]


def clean_env(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(extra)
    return env


def run(args, env, timeout=30):
    return subprocess.run([PROGRAM] + args, env=env, capture_output=True, text=True,
                          timeout=timeout, stdin=subprocess.DEVNULL)


def free_display():
    """A display number with neither an X socket nor a TCP listener."""
    for n in range(180, 400):
        if os.path.exists("/tmp/.X11-unix/X%d" % n):
            continue
        with socket.socket() as probe:
            if probe.connect_ex(("127.0.0.1", 6000 + n)) != 0:
                return n
    raise RuntimeError("no free display number")


class OwnOptions(unittest.TestCase):
    def test_help_and_version_need_no_display(self):
        help_run = run(["--help"], clean_env())
        self.assertEqual(help_run.returncode, 0)
        self.assertTrue(help_run.stdout.startswith("Usage: zoridivod [OPTION]..."))
        self.assertIn("--version", help_run.stdout)
        self.assertEqual(help_run.stderr, "")
        for option in ("--version", "-v"):
            version_run = run([option], clean_env())
            self.assertEqual(version_run.returncode, 0)
            self.assertEqual(version_run.stdout, "zoridivod %s\n" % VERSION)

    def test_help_and_version_that_cannot_be_written_exit_2(self):
        for option in ("--help", "--version"):
            with open("/dev/full", "w") as full:
                result = subprocess.run([PROGRAM, option], env=clean_env(), stdout=full,
                                        stderr=subprocess.PIPE, text=True, timeout=30,
                                        stdin=subprocess.DEVNULL)
            self.assertEqual(result.returncode, 2, option)
            self.assertEqual(result.stderr,
                             "zoridivod: standard output: No space left on device\n")

    def test_unknown_option_says_so_and_exits_2(self):
        for args, said in ((["--frobnicate"], "unknown option '--frobnicate'"),
                           (["input.txt"], "unexpected argument 'input.txt'"),
                           (["-style"], "option '-style' needs a value")):
            result = run(args, clean_env(DISPLAY=":0"))
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stderr.splitlines()[0], "zoridivod: " + said)
            self.assertEqual(result.stdout, "")


class NoDisplay(unittest.TestCase):
    def assert_one_line(self, result, line):
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, line + "\n")
        self.assertEqual(result.stdout, "")

    def test_none_set(self):
        self.assert_one_line(run([], clean_env()),
                             "zoridivod: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)")

    def test_nothing_there_by_environment_or_option(self):
        n = free_display()
        self.assert_one_line(run([], clean_env(DISPLAY=":%d" % n)),
                             "zoridivod: cannot open the display :%d" % n)
        # Qt's own options are taken: -display wins over DISPLAY, -style passes.
        self.assert_one_line(run(["-style", "Fusion", "-display", ":%d" % n],
                                 clean_env(DISPLAY=":0")),
                             "zoridivod: cannot open the display :%d" % n)

    def test_a_server_that_never_answers(self):
        n = free_display()
        with socket.socket() as silent:
            silent.bind(("127.0.0.1", 6000 + n))
            silent.listen()
            started = time.monotonic()
            result = run([], clean_env(DISPLAY="127.0.0.1:%d" % n))
            waited = time.monotonic() - started
        self.assert_one_line(result, "zoridivod: the display does not answer")
        self.assertLess(waited, 25)

    def test_a_platform_that_cannot_start(self):
        self.assert_one_line(run(["-platform", "nosuchplatform"], clean_env()),
                             "zoridivod: cannot start the platform nosuchplatform")


class QtOptions(unittest.TestCase):
    def test_the_window_runs_with_them(self):
        # On the offscreen platform the window opens without a display; it
        # would have exited at once had any option been refused.
        process = subprocess.Popen(
            [PROGRAM, "-platform", "offscreen", "-style=Fusion", "-reverse",
             "-qwindowtitle", "x", "--session", "s1"],
            env=clean_env(), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            time.sleep(2)
            self.assertIsNone(process.poll(), process.stderr.read() if process.poll() else "")
        finally:
            process.terminate()
            process.communicate(timeout=10)


class Ostn15Option(unittest.TestCase):
    def start(self, env):
        process = subprocess.Popen([PROGRAM, "-platform", "offscreen", "--ostn15"], env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            time.sleep(2)
            running = process.poll() is None
        finally:
            process.terminate()
            _, err = process.communicate(timeout=10)
        return running, err

    def test_starts_with_intact_grids_silently(self):
        running, err = self.start(clean_env())
        self.assertTrue(running, err)
        self.assertNotIn("OSTN15", err)

    def test_a_missing_grid_is_named_and_the_window_starts_with_helmert(self):
        folder = "/nonexistent-zoridivod-data"
        running, err = self.start(clean_env(ZORIDIVOD_DATA_DIR=folder))
        self.assertTrue(running, err)
        self.assertIn("zoridivod: OSTN15 cannot be used: cannot read the OSTN15 grid " + folder +
                      "/ostn15/uk_os_OSTN15_NTv2_OSGBtoETRS.tif: No such file or directory; "
                      "starting with the seven-parameter Helmert shift\n", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
