"""Person records of the kana files, as the real-window test writes and reads them.

The field widths and the encoding come from the starter dictionary's
generator, so the test and the shipped files cannot disagree on the format.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sample"))
from make_sample import FIELDS, ROUTES, encode_field  # noqa: E402


def record(*fields):
    """The 522 bytes of one person: each field left-aligned and space-padded, then CR LF."""
    fields = fields + ("",) * (len(FIELDS) - len(fields))
    return b"".join(encode_field(name, text, width) for text, (name, width) in zip(fields, FIELDS)) + b"\r\n"


def write_folder(folder, persons_by_file):
    """Writes all nine kana files into folder; files not named stay empty."""
    for _, _, file_name in ROUTES:
        persons = persons_by_file.get(file_name.removesuffix(".txt"), [])
        (folder / file_name).write_bytes(b"".join(record(*p) for p in persons))
