#!/usr/bin/python3
"""Drives the real window on a private X server, as a user would.

Usage: real_window_test.py PROGRAM

Starts Xvfb on a free display (no window manager, so the window sits at the
screen's top-left), runs the program in a folder of kana files, clicks a kana
button and names at their pixel places, reads the shown person back through
the clipboard, registers and overwrites a person through the window and checks
the file's bytes, then ends the program with its exit command.

Japanese text goes in through the clipboard: typed key by key it may lose
characters when the machine is busy. Every wait polls with a generous limit.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kana_records import record, write_folder  # noqa: E402

WAIT = 30  # seconds before a wait gives up

# Places in the client area (x, y of a point inside the control).
PLACES = {
    "kubun": (90, 27), "namae": (100, 110), "yomi": (100, 74), "seinen": (80, 162), "botunen": (168, 162),
    "kyounen": (248, 162), "gun": (100, 211),
    "List1 row 0": (560, 32),
    "Command4": (676, 108),                       # かこ
    "Command11": (680, 280), "Command13": (736, 280),  # 新規 登録
    "Command1": (680, 320),                       # 上書
}
EXIT_ON_MENU_BAR = (111, 9)  # 終了, right of 検索オプション
NOTHING_COPIED = "(nothing copied)"

KAISHU = ("江戸", "勝海舟", "かつかいしゅう", "1823", "1899", "江戸", "参議", "江戸城を無血開城する。")
HOKUSAI = ("江戸", "葛飾北斎", "かつしかほくさい", "1760", "1849", "江戸", "", "浮世絵師。", "富嶽三十六景")
ISSA = ("江戸", "小林一茶", "こばやしいっさ", "1763", "1828", "信濃")


class Failure(Exception):
    pass


def die_with_this_test():
    """Run in each child: the kernel kills it when the test's process ends, however that ends."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def poll(what, probe, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.1)


class Screen:
    """A private X server with the program's window on it."""

    def __init__(self):
        self.xvfb = None
        self.program = None
        self.clipboard_owners = []
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def start(self, program, folder):
        self.env["XDG_RUNTIME_DIR"] = str(folder)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_this_test)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()  # written once the server accepts clients
        if not display:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display
        self.program = subprocess.Popen([program], cwd=folder, env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=die_with_this_test)
        self.window = poll("the window", lambda: self.search("^Sumetora$"))
        self.focus()

    def close(self):
        for process in [self.program, *self.clipboard_owners, self.xvfb]:
            if process and process.poll() is None:
                process.kill()
                process.wait()

    def run(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True,
                              timeout=WAIT, check=False).stdout.decode()

    def search(self, title):
        found = self.run("xdotool", "search", "--onlyvisible", "--name", title).split()
        return found[0] if found else None

    def geometry(self):
        shell = self.run("xdotool", "getwindowgeometry", "--shell", self.window)
        return {k: int(v) for k, v in (line.split("=") for line in shell.split()) if k != "SCREEN"}

    def focus(self, window=None):
        self.run("xdotool", "windowfocus", window or self.window)

    def click(self, place):
        x, y = PLACES[place]
        self.click_at(x, y + self.client_top)

    def click_at(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def set_clipboard(self, text):
        # xclip serves the text until another program takes the clipboard;
        # it owns the clipboard only once the clipboard reads back.
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                 env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 preexec_fn=die_with_this_test)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        self.clipboard_owners = [p for p in self.clipboard_owners if p.poll() is None] + [owner]
        poll("the clipboard to hold the text", lambda: self.clipboard() == text)

    def clipboard(self):
        return self.run("xclip", "-selection", "clipboard", "-o")

    def paste_into(self, place, text):
        self.set_clipboard(text)
        self.click(place)
        self.key("ctrl+a", "ctrl+v")

    def copied_text(self, place):
        """The box's text, copied out through the clipboard; None for an empty box."""
        self.set_clipboard(NOTHING_COPIED)
        self.click(place)
        self.key("ctrl+a", "ctrl+c")
        try:
            return poll(f"a copy of {place}", lambda: self.clipboard() != NOTHING_COPIED and self.clipboard(), 3)
        except Failure:
            return None

    def read_box(self, place, expected):
        last = None

        def reads_as_expected():
            nonlocal last
            last = self.copied_text(place)
            return last == expected

        try:
            poll(f"{place} to read {expected!r}", reads_as_expected)
        except Failure:
            raise Failure(f"{place} reads {last!r}, not {expected!r}") from None

    def answer_box(self, title, key):
        box = poll(f"the message box {title}", lambda: self.search(f"^{title}$"))
        self.focus(box)
        self.key(key)
        poll(f"the message box {title} to close", lambda: not self.search(f"^{title}$"))
        self.focus()


def expect_file(path, persons):
    expected = b"".join(record(*p) for p in persons)
    try:
        poll(f"{path.name} to hold {[p[1] for p in persons]}", lambda: path.read_bytes() == expected)
    except Failure:
        raise Failure(f"{path.name} holds {path.read_bytes()!r}") from None


def scenario(screen, folder):
    geometry = screen.geometry()
    if (geometry["X"], geometry["Y"], geometry["WIDTH"]) != (0, 0, 768):
        raise Failure(f"the window is at {geometry}")
    screen.client_top = geometry["HEIGHT"] - 501  # the menu bar lies above the client area

    # Browse: the かこ button lists its file; a click and an arrow key pick names.
    screen.click("Command4")
    screen.click("List1 row 0")
    screen.read_box("namae", "勝海舟")
    screen.click("List1 row 0")  # already selected: only gives the list the focus
    screen.key("Down")
    screen.read_box("namae", "葛飾北斎")
    screen.read_box("yomi", "かつしかほくさい")
    screen.read_box("kyounen", "90")

    # Register a person after the first entry.
    screen.click("List1 row 0")
    screen.read_box("namae", "勝海舟")
    screen.click("Command11")
    for place, text in zip(("kubun", "namae", "yomi", "seinen", "botunen", "gun"), ISSA):
        screen.paste_into(place, text)
    screen.read_box("namae", ISSA[1])
    screen.click("Command13")
    kako = folder / "かこ.txt"
    expect_file(kako, [KAISHU, ISSA, HOKUSAI])

    # Overwrite the first person's birthplace, answering the question with Enter.
    screen.click("List1 row 0")
    screen.read_box("namae", "勝海舟")
    screen.paste_into("gun", "武蔵")
    screen.read_box("gun", "武蔵")
    screen.click("Command1")
    screen.answer_box("上書", "Return")
    moved = KAISHU[:5] + ("武蔵",) + KAISHU[6:]
    expect_file(kako, [moved, ISSA, HOKUSAI])
    screen.click("List1 row 0")
    screen.read_box("gun", "武蔵")

    screen.click_at(*EXIT_ON_MENU_BAR)
    poll("the program to end", lambda: screen.program.poll() is not None)
    if screen.program.returncode != 0:
        raise Failure(f"the program ended with {screen.program.returncode}")


def main():
    # A timeout's SIGTERM still runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    program = os.path.abspath(sys.argv[1])
    folder = Path(tempfile.mkdtemp(prefix="sumetora-window-"))
    screen = Screen()
    try:
        write_folder(folder, {"あい": [("戦国", "明智光秀", "あけちみつひで")], "かこ": [KAISHU, HOKUSAI]})
        screen.start(program, folder)
        scenario(screen, folder)
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        screen.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("the real window browsed, showed, registered, overwrote and exited as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
