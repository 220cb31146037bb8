#!/usr/bin/python3
"""Drives the real window on a private X server, as a user would.

Usage: real_window_test.py PROGRAM

Starts Xvfb on a free display (no window manager, so a window sits at the
screen's top-left until it is moved), runs the program in a folder of kana
files, clicks a kana button and names at their pixel places, reads the shown
person back through the clipboard, registers and overwrites a person through
the window and checks the file's bytes. A second window on the same folder
then registers a person in front of the one the first window shows, whose
Overwrite must be refused and succeed once the person is picked again with
the typing kept; a Delete is taken back with Ctrl+Z (the name box, which has
the focus, holds no typing of its own), made again with Ctrl+Y and taken
back again; a Register refused
because a second window deleted the person picked goes through when clicked
again. A name search then lists two namesakes, and the second one, opened
and overwritten, is the only record that changes. Each window ends with
Ctrl+Q.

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
    "List2 row 1": (560, 45),
    "kensaku": (696, 420),
    "Command2": (676, 68), "Command4": (676, 108),  # あい かこ
    "Command11": (680, 280), "Command13": (736, 280),  # 新規 登録
    "Command1": (680, 320), "Command14": (736, 320),  # 上書 削除
}
SEARCH_MENU_ON_MENU_BAR = (170, 9)  # 検索オプション(S), right of ファイル(F) and 編集(E)
NAME_SEARCH_IN_MENU = (170, 49)  # 名前検索, the second item of its drop-down
ERA_SEARCH_IN_MENU = (170, 69)  # 時代検索, the third
TITLE = "^Sumetora — "  # followed by the list in view
SECOND_WINDOW_LEFT = 800
NOTHING_COPIED = "(nothing copied)"

KAISHU = ("江戸", "勝海舟", "かつかいしゅう", "1823", "1899", "江戸", "参議", "江戸城を無血開城する。")
HOKUSAI = ("江戸", "葛飾北斎", "かつしかほくさい", "1760", "1849", "江戸", "", "浮世絵師。", "富嶽三十六景")
ISSA = ("江戸", "小林一茶", "こばやしいっさ", "1763", "1828", "信濃")
ISAMI = ("江戸", "近藤勇", "こんどういさみ", "1834", "1868", "武蔵")
KAZUTOYO = ("安土桃山", "山内一豊", "やまうちかずとよ", "1545", "1605", "尾張")
KAZUTOYO_TOSA = ("江戸", "山内一豊", "やまうちかずとよ", "1546", "1606", "土佐")
AKECHI = ("戦国", "明智光秀", "あけちみつひで")
KIDO = ("江戸", "木戸孝允", "きどたかよし", "1833", "1877", "長門")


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
    """A private X server, its clipboard, and the program's windows on it."""

    def __init__(self):
        self.xvfb = None
        self.windows = []
        self.clipboard_owners = []
        self.focused = None
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)

    def start(self, folder):
        self.env["XDG_RUNTIME_DIR"] = str(folder)
        # A zoom saved by the user would move every control the test measures.
        self.env["XDG_CONFIG_HOME"] = str(folder / "empty-config")
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1700x800x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_this_test)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()  # written once the server accepts clients
        if not display:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display

    def launch(self, program, folder, left=0):
        """Runs the program in folder and moves its window to left; returns the window."""
        known = set(self.search(TITLE))
        # A runtime folder of its own, so that a second window on the same
        # folder opens instead of handing its start to the first.
        env = dict(self.env, XDG_RUNTIME_DIR=tempfile.mkdtemp(dir=folder, prefix="runtime-"))
        process = subprocess.Popen([program], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, preexec_fn=die_with_this_test)
        # Starting a Qt program took over 30 s once on a machine loaded by parallel builds.
        wid = poll("the window", lambda: next(iter(set(self.search(TITLE)) - known), None), 2 * WAIT)
        window = Window(self, process, wid)
        self.windows.append(window)
        if left:
            self.run("xdotool", "windowmove", wid, str(left), "0")
            poll("the window to move", lambda: window.geometry()["X"] == left)
        window.measure()
        self.focus(wid)
        return window

    def close(self):
        for process in [*(w.process for w in self.windows), *self.clipboard_owners, self.xvfb]:
            if process and process.poll() is None:
                process.kill()
                process.wait()

    def run(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True,
                              timeout=WAIT, check=False).stdout.decode()

    def search(self, title):
        return self.run("xdotool", "search", "--onlyvisible", "--name", title).split()

    def focus(self, wid):
        self.run("xdotool", "windowfocus", wid)
        self.focused = wid

    def click_at(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def set_clipboard(self, text):
        """Gives the clipboard the text; returns the xclip that serves it until another program takes it."""
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                 env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 preexec_fn=die_with_this_test)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        self.clipboard_owners = [p for p in self.clipboard_owners if p.poll() is None] + [owner]
        poll("the clipboard to hold the text", lambda: self.clipboard() == text)
        return owner

    def clipboard(self):
        return self.run("xclip", "-selection", "clipboard", "-o")

    def answer_box(self, title, key, back_to):
        box = poll(f"the message box {title}", lambda: next(iter(self.search(f"^{title}$")), None))
        self.focus(box)
        self.key(key)
        poll(f"the message box {title} to close", lambda: not self.search(f"^{title}$"))
        self.focus(back_to.wid)


class Window:
    """One running program and its window, driven at its place on the screen."""

    def __init__(self, screen, process, wid):
        self.screen = screen
        self.process = process
        self.wid = wid
        self.left = 0
        self.client_top = 0

    def geometry(self):
        shell = self.screen.run("xdotool", "getwindowgeometry", "--shell", self.wid)
        return {k: int(v) for k, v in (line.split("=") for line in shell.split()) if k != "SCREEN"}

    def measure(self):
        geometry = self.geometry()
        if geometry["Y"] != 0 or geometry["WIDTH"] != 768:
            raise Failure(f"the window is at {geometry}")
        self.left = geometry["X"]
        # The menu bar lies above the client area, the status line of 22 px
        # (status_line_bar.h) under it.
        self.client_top = geometry["HEIGHT"] - 501 - 22

    def focus(self):
        if self.screen.focused != self.wid:
            self.screen.focus(self.wid)

    def click(self, place):
        x, y = PLACES[place]
        self.click_at(x, y + self.client_top)

    def click_at(self, x, y):
        """Clicks at x, y from the window's top-left corner (the menu bar's)."""
        self.focus()
        self.screen.click_at(self.left + x, y)

    def key(self, *keys):
        self.focus()
        self.screen.key(*keys)

    def paste_into(self, place, text):
        """Pastes the text into the box and waits until it has landed there.

        The box copies itself back in the same stream of keys, so the xclip
        that served the paste ends only once the window has pasted; the next
        text can then take the clipboard without reaching this box."""
        owner = self.screen.set_clipboard(text)
        self.click(place)
        self.key("ctrl+a", "ctrl+v", "ctrl+a", "ctrl+c")
        poll(f"the paste into {place} to land", lambda: owner.poll() is not None)
        if self.screen.clipboard() != text:
            raise Failure(f"{place} reads {self.screen.clipboard()!r} after pasting {text!r}")

    def type_person(self, places, texts):
        for place, text in zip(places, texts):
            self.paste_into(place, text)
        for place, text in zip(places, texts):
            self.read_box(place, text)

    def copied_text(self, place):
        """The box's text, copied out through the clipboard; None for an empty box."""
        self.screen.set_clipboard(NOTHING_COPIED)
        self.click(place)
        self.key("ctrl+a", "ctrl+c")
        try:
            clipboard = self.screen.clipboard
            return poll(f"a copy of {place}", lambda: clipboard() != NOTHING_COPIED and clipboard(), 3)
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
        self.screen.answer_box(title, key, self)

    def exit(self):
        self.key("ctrl+q")
        poll("the program to end", lambda: self.process.poll() is not None)
        if self.process.returncode != 0:
            raise Failure(f"the program ended with {self.process.returncode}")


def expect_file(path, persons):
    expected = b"".join(record(*p) for p in persons)
    try:
        poll(f"{path.name} to hold {[p[1] for p in persons]}", lambda: path.read_bytes() == expected)
    except Failure:
        raise Failure(f"{path.name} holds {path.read_bytes()!r}") from None


PERSON_BOXES = ("kubun", "namae", "yomi", "seinen", "botunen", "gun")


def browse_register_overwrite(window, kako):
    # Browse: the かこ button lists its file; a click and an arrow key pick names.
    window.click("Command4")
    window.click("List1 row 0")
    window.read_box("namae", "勝海舟")
    window.click("List1 row 0")  # already selected: only gives the list the focus
    window.key("Down")
    window.read_box("namae", "葛飾北斎")
    window.read_box("yomi", "かつしかほくさい")
    window.read_box("kyounen", "90")

    # Register a person after the first entry.
    window.click("List1 row 0")
    window.read_box("namae", "勝海舟")
    window.click("Command11")
    window.type_person(PERSON_BOXES, ISSA)
    window.click("Command13")
    expect_file(kako, [KAISHU, ISSA, HOKUSAI])

    # Overwrite the first person's birthplace, answering the question with Enter.
    window.click("List1 row 0")
    window.read_box("namae", "勝海舟")
    window.paste_into("gun", "武蔵")
    window.read_box("gun", "武蔵")
    window.click("Command1")
    window.answer_box("上書", "Return")
    moved = KAISHU[:5] + ("武蔵",) + KAISHU[6:]
    expect_file(kako, [moved, ISSA, HOKUSAI])
    window.click("List1 row 0")
    window.read_box("gun", "武蔵")
    return moved


def second_window_moves_the_person_shown(screen, program, folder, first, kako, moved):
    """The first window shows 一茶; a second one registers a person in front of him."""
    first.click("List1 row 0")
    first.key("Down")
    first.read_box("namae", "小林一茶")

    second = screen.launch(program, folder, SECOND_WINDOW_LEFT)
    second.click("Command4")
    second.click("List1 row 0")
    second.read_box("namae", "勝海舟")
    second.click("Command11")
    second.type_person(PERSON_BOXES, ISAMI)
    second.click("Command13")
    expect_file(kako, [moved, ISAMI, ISSA, HOKUSAI])
    second.exit()

    # 一茶 is now the third record: the first window's Overwrite of the second is refused.
    first.paste_into("gun", "越後")
    first.click("Command1")
    first.answer_box("上書", "Return")
    first.answer_box("エラー", "Return")
    expect_file(kako, [moved, ISAMI, ISSA, HOKUSAI])
    first.read_box("gun", "越後")  # the typing stays
    # The list was read again: 一茶 is listed third. Picking him again keeps
    # the typing, which Overwrite then writes where he stands now.
    first.click("List1 row 0")
    first.key("Down", "Down")
    first.read_box("gun", "越後")
    first.click("Command1")
    first.answer_box("上書", "Return")
    issa = ISSA[:5] + ("越後",)
    expect_file(kako, [moved, ISAMI, issa, HOKUSAI])
    first.click("List1 row 0")
    first.key("Down")
    first.read_box("namae", "近藤勇")
    return issa


def delete_then_undo(first, kako):
    """The first window shows 勇: it deletes him, then takes the Delete back."""
    before = kako.read_bytes()
    first.click("Command14")
    first.answer_box("削除", "Return")
    try:
        poll("the Delete to be written", lambda: kako.read_bytes() != before)
    except Failure:
        raise Failure("the Delete changed nothing") from None
    deleted = kako.read_bytes()
    for key, expected, what in (("ctrl+z", before, "before the Delete"), ("ctrl+y", deleted, "after the Delete"),
                                ("ctrl+z", before, "before the Delete again")):
        first.key(key)
        try:
            poll(f"the file to be as {what}", lambda: kako.read_bytes() == expected)
        except Failure:
            raise Failure(f"after {key} {kako.name} holds {kako.read_bytes()!r}") from None


def second_window_deletes_the_person_picked(screen, program, folder, first, kako, persons):
    """The first window types a new person to go after 勇; a second one deletes him."""
    first.click("List1 row 0")
    first.key("Down")
    first.read_box("namae", "近藤勇")
    first.click("Command11")
    first.type_person(PERSON_BOXES, KIDO)

    second = screen.launch(program, folder, SECOND_WINDOW_LEFT)
    second.click("Command4")
    second.click("List1 row 0")
    second.key("Down")
    second.read_box("namae", "近藤勇")
    second.click("Command14")
    second.answer_box("削除", "Return")
    left = [p for p in persons if p != ISAMI]
    expect_file(kako, left)
    second.exit()

    # The first window's Register is refused; clicked again, it puts the
    # kept typing first in the file, as nobody is picked now.
    first.click("Command13")
    first.answer_box("エラー", "Return")
    expect_file(kako, left)
    first.read_box("namae", "木戸孝允")
    first.click("Command13")
    expect_file(kako, [KIDO] + left)


def overwrite_the_second_namesake(window, yawa):
    """A name search lists the two 山内一豊; the second, opened and overwritten, is the only record changed."""
    window.click_at(*SEARCH_MENU_ON_MENU_BAR)
    window.click_at(*NAME_SEARCH_IN_MENU)
    window.paste_into("kensaku", "山内")
    window.key("Return")
    poll("the title of the search", lambda: window.screen.search("^Sumetora — 名前検索「山内」 \\(2人\\)$"))
    window.click("List2 row 1")
    window.read_box("gun", "土佐")
    window.read_box("seinen", "1546  ")  # a result shows the year as stored
    window.paste_into("gun", "遠江")
    window.click("Command1")
    window.answer_box("上書", "Return")
    expect_file(yawa, [KAZUTOYO, KAZUTOYO_TOSA[:5] + ("遠江",)])


def leave_the_era_list_then_register_in_the_named_group(window, ai):
    """A kana button closes the era list; the typing refused for another group goes into it."""
    window.click_at(*SEARCH_MENU_ON_MENU_BAR)
    window.click_at(*ERA_SEARCH_IN_MENU)
    window.click("Command4")
    window.paste_into("kensaku", "かつ")  # the era list no longer covers the query box
    window.click("Command11")
    hidemitsu = ("戦国", "明智秀満", "あけちひでみつ")
    window.type_person(PERSON_BOXES[:3], hidemitsu)
    window.click("Command13")
    window.answer_box("エラー", "Return")  # the reading belongs to あい
    window.click("Command2")
    window.read_box("namae", "明智秀満")
    window.click("Command13")
    expect_file(ai, [hidemitsu, AKECHI])


def scenario(screen, program, folder):
    first = screen.launch(program, folder)
    kako = folder / "かこ.txt"
    moved = browse_register_overwrite(first, kako)
    issa = second_window_moves_the_person_shown(screen, program, folder, first, kako, moved)
    delete_then_undo(first, kako)
    second_window_deletes_the_person_picked(screen, program, folder, first, kako, [moved, ISAMI, issa, HOKUSAI])
    overwrite_the_second_namesake(first, folder / "やわ.txt")
    leave_the_era_list_then_register_in_the_named_group(first, folder / "あい.txt")
    first.exit()


def main():
    # A timeout's SIGTERM still runs the clean-up below.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: stopped from outside"))
    program = os.path.abspath(sys.argv[1])
    folder = Path(tempfile.mkdtemp(prefix="sumetora-window-"))
    screen = Screen()
    try:
        write_folder(folder, {"あい": [AKECHI], "かこ": [KAISHU, HOKUSAI],
                              "やわ": [KAZUTOYO, KAZUTOYO_TOSA]})
        screen.start(folder)
        scenario(screen, program, folder)
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        screen.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("the real window browsed, showed, registered, overwrote, refused a stale Overwrite and a stale "
          "Register and saved each with the kept typing, undid, redid and undid a Delete by keys, overwrote the second of two "
          "namesakes found by name, left the era list by a kana button, registered typing refused for another "
          "group in that group once opened and exited as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
