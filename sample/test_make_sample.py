"""Checks of the starter dictionary generator: python3 -m unittest discover sample"""

import unittest

import make_sample as ms


def row(**cells):
    base = {"kubun": "戦国", "namae": "織田信長", "yomi": "おだのぶなが", "seinen": "1534",
            "botunen": "1582", "gun": "尾張", "kani": "", "bikou": "", "cho": "", "mei": "",
            "betu": "吉法師"}
    base.update(cells)
    return [base[name] for name, _ in ms.FIELDS]


class Routing(unittest.TestCase):
    def test_voiced_and_small_kana_follow_their_ranges(self):
        for first, name in (("が", "かこ.txt"), ("ぱ", "なひ.txt"), ("ぷ", "ふほ.txt"),
                            ("っ", "たと.txt"), ("ゎ", "やわ.txt"), ("ぃ", "あい.txt")):
            self.assertEqual(ms.route(first + "あ"), name, first)

    def test_unrouted_first_characters(self):
        for first in ("ぴ", "ぽ", "ぁ", "ぅ", "ゃ", "を", "ん", "ア"):
            self.assertIsNone(ms.route(first + "あ"), first)
        self.assertIsNone(ms.route(""))


class Records(unittest.TestCase):
    def test_layout_padding_and_line_end(self):
        _, record = ms.encode_record(row())
        self.assertEqual(len(record), 522)
        self.assertEqual(record[520:], b"\r\n")
        self.assertEqual(record[8:28], "織田信長".encode("cp932").ljust(20))
        self.assertEqual(record[480:520], "吉法師".encode("cp932").ljust(40))

    def test_field_of_exactly_its_width_fits(self):
        _, record = ms.encode_record(row(namae="あ" * 10))
        self.assertEqual(record[8:28], "あ".encode("cp932") * 10)

    def test_bad_rows_are_rejected(self):
        bad = (row(namae="あ" * 11), row(kubun="明治"), row(yomi="ぽんと"),
               row(yomi="オダ"), row(mei="波\u301c"), row(bikou="a\rb"),
               row(seinen="1600", botunen="1582"), row(seinen="元年"), row()[:10])
        for cells in bad:
            with self.assertRaises(ms.RowError, msg=cells):
                ms.encode_record(cells)

    def test_files_are_sorted_by_reading_and_duplicates_named(self):
        files = ms.build([(2, row(namae="織田信雄", yomi="おだのぶかつ")), (3, row())])
        data = files["うお.txt"]
        self.assertEqual(data[28:68].decode("cp932").rstrip(), "おだのぶかつ")
        self.assertEqual(files["あい.txt"], b"")
        with self.assertRaisesRegex(ms.RowError, "line 3"):
            ms.build([(2, row()), (3, row())])

    def test_the_shipped_table_is_valid(self):
        ms.build(ms.read_rows(ms.HERE / "persons.tsv"))


if __name__ == "__main__":
    unittest.main()
