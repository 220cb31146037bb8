#!/usr/bin/python3
"""Build the nine kana files of the starter dictionary from persons.tsv.

Every row is checked before any file is written, so a bad row never leaves
a half-rewritten set of files behind. Run from anywhere:

    /usr/bin/python3 sample/make_sample.py
"""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Field names and CP932 byte widths in record order. The record's last two
# bytes (CR LF) follow the alias.
FIELDS = (
    ("kubun", 8), ("namae", 20), ("yomi", 40), ("seinen", 6),
    ("botunen", 6), ("gun", 30), ("kani", 30), ("bikou", 200),
    ("cho", 70), ("mei", 70), ("betu", 40),
)
RECORD_SIZE = sum(width for _, width in FIELDS) + 2

ERAS = ("古代", "大和", "奈良", "平安", "鎌倉", "南北朝", "室町", "戦国", "安土桃山", "江戸")

# First character of the reading -> file, as inclusive code point ranges.
# ぴ and ぽ fall between ranges, so no file takes them.
ROUTES = (
    ("あ", "い", "あい.txt"), ("う", "お", "うお.txt"), ("か", "ご", "かこ.txt"),
    ("さ", "ぞ", "さそ.txt"), ("た", "ど", "たと.txt"), ("な", "び", "なひ.txt"),
    ("ふ", "ぼ", "ふほ.txt"), ("ま", "も", "まも.txt"), ("や", "わ", "やわ.txt"),
)

YEAR = re.compile(r"[0-9]{1,4}\??")
READING = re.compile(r"[ぁ-ゖー]+")


class RowError(ValueError):
    pass


def route(reading):
    """The file that a reading's first character belongs to, or None."""
    first = reading[:1]
    for low, high, name in ROUTES:
        if first and low <= first <= high:
            return name
    return None


def encode_field(name, text, width):
    if "\r" in text or "\n" in text:
        raise RowError(f"{name}: line break inside the field")
    try:
        data = text.encode("cp932")
    except UnicodeEncodeError as err:
        raise RowError(f"{name}: {text[err.start]!r} has no CP932 code") from None
    if data.decode("cp932") != text:
        # e.g. U+301C: the codec accepts it but the file would read back as U+FF5E
        raise RowError(f"{name}: {text!r} does not read back unchanged from CP932")
    if len(data) > width:
        raise RowError(f"{name}: {len(data)} bytes, at most {width} fit")
    return data.ljust(width, b" ")


def check_meaning(person):
    if person["kubun"] not in ERAS:
        raise RowError(f"kubun: {person['kubun']!r} is not one of the ten eras")
    if not person["namae"]:
        raise RowError("namae: empty")
    if not READING.fullmatch(person["yomi"]) or route(person["yomi"]) is None:
        raise RowError(f"yomi: {person['yomi']!r} is not a routable hiragana reading")
    for name in ("seinen", "botunen"):
        if person[name] and not YEAR.fullmatch(person[name]):
            raise RowError(f"{name}: {person[name]!r} is not a year")
    born, died = (person[n].rstrip("?") for n in ("seinen", "botunen"))
    if born and died and int(born) > int(died):
        raise RowError("seinen: after botunen")


def encode_record(cells):
    """The 522 bytes of one person, from the row's eleven cells."""
    if len(cells) != len(FIELDS):
        raise RowError(f"{len(cells)} columns, {len(FIELDS)} expected")
    person = dict(zip((name for name, _ in FIELDS), cells))
    check_meaning(person)
    body = b"".join(encode_field(name, person[name], width) for name, width in FIELDS)
    return person["yomi"], body + b"\r\n"


def read_rows(path):
    lines = path.read_text(encoding="utf-8").splitlines()
    header = lines[0].split("\t") if lines else []
    if header != [name for name, _ in FIELDS]:
        raise RowError(f"{path.name} line 1: header is not {' '.join(n for n, _ in FIELDS)}")
    return [(number, line.split("\t")) for number, line in enumerate(lines[1:], start=2)]


def build(rows):
    """Map each file name to its records, sorted by reading; raise on the first bad row."""
    files = {name: [] for _, _, name in ROUTES}
    names = {}
    for number, cells in rows:
        try:
            reading, record = encode_record(cells)
        except RowError as err:
            raise RowError(f"line {number} ({cells[1] if len(cells) > 1 else '?'}): {err}") from None
        if cells[1] in names:
            raise RowError(f"line {number} ({cells[1]}): name already on line {names[cells[1]]}")
        names[cells[1]] = number
        files[route(reading)].append((reading, number, record))
    return {name: b"".join(r for _, _, r in sorted(recs)) for name, recs in files.items()}


def main():
    try:
        files = build(read_rows(HERE / "persons.tsv"))
    except RowError as err:
        sys.exit(f"make_sample: persons.tsv {err}")
    for name, data in files.items():
        (HERE / name).write_bytes(data)
        print(f"{name}: {len(data) // RECORD_SIZE} persons")


if __name__ == "__main__":
    main()
