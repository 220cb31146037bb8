"""Person records of the kana files, as the real-window test writes and reads them."""

# Field widths in CP932 bytes, in record order; the record's CR LF follows the alias.
WIDTHS = (8, 20, 40, 6, 6, 30, 30, 200, 70, 70, 40)
FILE_NAMES = ("あい.txt", "うお.txt", "かこ.txt", "さそ.txt", "たと.txt", "なひ.txt", "ふほ.txt", "まも.txt", "やわ.txt")


def record(*fields):
    """The 522 bytes of one person: each field left-aligned and space-padded, then CR LF."""
    fields = fields + ("",) * (len(WIDTHS) - len(fields))
    encoded = [text.encode("cp932") for text in fields]
    for data, width in zip(encoded, WIDTHS):
        if len(data) > width:
            raise ValueError(f"{data.decode('cp932')!r} is longer than {width} bytes")
    return b"".join(data.ljust(width, b" ") for data, width in zip(encoded, WIDTHS)) + b"\r\n"


def write_folder(folder, persons_by_file):
    """Writes all nine kana files into folder; files not named stay empty."""
    for file_name in FILE_NAMES:
        persons = persons_by_file.get(file_name.removesuffix(".txt"), [])
        (folder / file_name).write_bytes(b"".join(record(*p) for p in persons))
