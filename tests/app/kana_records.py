"""Person records of the kana files, as the real-window test writes and reads them."""

WIDTHS = (8, 20, 40, 6, 6, 30, 30, 200, 70, 70, 40)  # kubun ... betu, CP932 bytes

KANA_FILES = ("あい", "うお", "かこ", "さそ", "たと", "なひ", "ふほ", "まも", "やわ")


def record(*fields):
    """The 522 bytes of one person: each field left-aligned and space-padded, then CR LF."""
    fields = fields + ("",) * (len(WIDTHS) - len(fields))
    out = b""
    for text, width in zip(fields, WIDTHS):
        data = text.encode("cp932")
        assert len(data) <= width, text
        out += data + b" " * (width - len(data))
    return out + b"\r\n"


def write_folder(folder, persons_by_file):
    """Writes all nine kana files into folder; files not named stay empty."""
    for kana in KANA_FILES:
        persons = persons_by_file.get(kana, [])
        (folder / f"{kana}.txt").write_bytes(b"".join(record(*p) for p in persons))
