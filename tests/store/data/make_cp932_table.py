"""Writes cp932_table.txt: the expected decoding of every single byte and of
every two-byte code with a CP932 lead and trail byte, made with Python's own
"cp932" codec as a table independent of iconv.

Each line is "HEX CODEPOINT" (both hexadecimal) or "HEX -" when the bytes are
not a character. Python also maps 0x80, 0xA0 and 0xFD-0xFF, bytes that no kana
file holds; they are written as not a character.
Run: /usr/bin/python3 tests/store/data/make_cp932_table.py
"""
import pathlib

NOT_CHARACTERS = {0x80, 0xA0, 0xFD, 0xFE, 0xFF}
LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFD))


def decode(data):
    try:
        text = data.decode("cp932")
    except UnicodeDecodeError:
        return None
    return text if len(text) == 1 else None


def lines():
    for byte in range(256):
        text = None if byte in NOT_CHARACTERS else decode(bytes([byte]))
        yield f"{byte:02X} {ord(text):04X}" if text else f"{byte:02X} -"
    for lead in LEADS:
        for trail in TRAILS:
            text = decode(bytes([lead, trail]))
            yield f"{lead:02X}{trail:02X} {ord(text):04X}" if text else f"{lead:02X}{trail:02X} -"


out = pathlib.Path(__file__).with_name("cp932_table.txt")
out.write_text("\n".join(lines()) + "\n", encoding="ascii")
