"""The layer check on a small tree of its own: each upward include is named
by its file and line, and includes within or below a layer pass."""
import pathlib
import tempfile
import unittest

from layer_includes import problems

HEADERS = ["store/format/record.h", "store/posix/fd.h", "search/textsearch.h", "ui/form1.h", "app/fonts.h"]

# (file, included line, the place named when it is refused; None when allowed)
CASES = [
    ("store/edits/edit.cpp", '#include "../format/record.h"', None),
    ("store/edits/edit.cpp", '#include "store/posix/fd.h"', None),
    ("store/edits/edit.cpp", '#include "search/textsearch.h"', "src/store/edits/edit.cpp:2"),
    ("store/format/record.cpp", "#include <ui/form1.h>", "src/store/format/record.cpp:2"),
    ("search/scan.cpp", '#include "store/format/record.h"', None),
    ("search/scan.cpp", '#include "ui/form1.h"', "src/search/scan.cpp:2"),
    ("search/scan.cpp", '  #  include "app/fonts.h"', "src/search/scan.cpp:2"),
    ("ui/form1.cpp", '#include "search/textsearch.h"', None),
    ("ui/form1.cpp", '#include "app/fonts.h"', "src/ui/form1.cpp:2"),
    ("ui/form1.cpp", "#include <QString>", "src/ui/form1.cpp:2"),
    ("ui/form1.cpp", "#include <QtCore/qstring.h>", "src/ui/form1.cpp:2"),
    ("store/format/record.cpp", "#include <qnamespace.h>", "src/store/format/record.cpp:2"),
    ("app/window.cpp", '#include "ui/form1.h"', None),
    ("app/window.cpp", "#include <QWidget>", None),
    ("csv_tool/main.cpp", '#include "search/textsearch.h"', None),
    ("csv_tool/main.cpp", '#include "app/fonts.h"', "src/csv_tool/main.cpp:2"),
]


class LayerIncludesTest(unittest.TestCase):
    def test_upward_includes_are_named_by_file_and_line(self):
        for file, include, refused_at in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                src = pathlib.Path(root) / "src"
                for header in HEADERS:
                    (src / header).parent.mkdir(parents=True, exist_ok=True)
                    (src / header).write_text("#pragma once\n#include <string>\n")
                (src / file).parent.mkdir(parents=True, exist_ok=True)
                (src / file).write_text(f"// first line\n{include}\n")
                found = problems(src)
                if refused_at is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertTrue(found[0].startswith(refused_at + ": includes"), found[0])


if __name__ == "__main__":
    unittest.main()
