#!/usr/bin/env python3
"""Makes the Debian package with CPack from a configured build and inspects it.

Usage: package_test.py CPACK_CONFIG SOURCE_FOLDER STARTER_FOLDER

The expected pieces are read from the source tree (the icons in assets/, the
metainfo in packaging/) and the build (the starter files, built from
sample/starter.csv), so a piece added there but not installed, or installed
but lost on the way, fails here.
"""
import gzip
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CPACK_CONFIG = Path()
SOURCE = Path()
STARTER = Path()

# The freedesktop menu's main categories: a desktop entry naming two of them
# is listed twice in the menus.
MAIN_CATEGORIES = {"AudioVideo", "Audio", "Video", "Development", "Education", "Game", "Graphics",
                   "Network", "Office", "Science", "Settings", "System", "Utility"}

# Loaded at run time, so the library scan cannot find them.
RUNTIME_PACKAGES = {"fonts-ipafont-gothic", "fonts-ipafont-mincho", "qt6-translations-l10n"}
LIBRARY_PACKAGES = {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libcsv3",
                    "libxlsxwriter4", "libminizip1", "libexpat1"}


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def field(deb, name):
    return run("dpkg-deb", "--field", str(deb), name).strip()


def expected_files():
    """Every path the package must install, with the source file it must hold (or None)."""
    files = {
        "usr/bin/sumetora": None,
        "usr/bin/sumetora-csv": None,
        "usr/share/applications/sumetora.desktop": SOURCE / "packaging/sumetora.desktop",
        "usr/share/man/man1/sumetora.1.gz": None,
        "usr/share/man/man1/sumetora-csv.1.gz": None,
        "usr/share/doc/sumetora/copyright": None,
        "usr/share/doc/sumetora/changelog.gz": None,
        "usr/share/lintian/overrides/sumetora": SOURCE / "packaging/sumetora.lintian-overrides",
    }
    for metainfo in (SOURCE / "packaging").glob("*.metainfo.xml"):
        files[f"usr/share/metainfo/{metainfo.name}"] = metainfo
    for icon in (SOURCE / "assets").glob("icon*.png"):
        size = re.fullmatch(r"icon(\d+)\.png", icon.name)
        if size is None:
            raise ValueError(f"assets/{icon.name}: program icons are named iconSIZE.png")
        files[f"usr/share/icons/hicolor/{size[1]}x{size[1]}/apps/sumetora.png"] = icon
    for screenshot in (SOURCE / "packaging/screenshots").glob("*.png"):
        files[f"usr/share/sumetora/screenshots/{screenshot.name}"] = screenshot
    for starter in STARTER.glob("*.txt"):
        files[f"usr/share/sumetora/sample/{starter.name}"] = starter
    return files


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        work = Path(cls.work.name)
        made = subprocess.run(["cpack", "--config", str(CPACK_CONFIG), "-B", str(work / "out")],
                              capture_output=True, text=True)
        if made.returncode != 0:
            raise RuntimeError(f"cpack failed:\n{made.stdout}{made.stderr}")
        debs = list((work / "out").glob("*.deb"))
        if len(debs) != 1:
            raise RuntimeError(f"cpack made {len(debs)} .deb files:\n{made.stdout}")
        cls.deb = debs[0]
        cls.root = work / "root"
        run("dpkg-deb", "--extract", str(cls.deb), str(cls.root))

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def installed(self, path):
        return self.root / path

    def metainfo(self):
        found = list(self.installed("usr/share/metainfo").glob("*.metainfo.xml"))
        self.assertEqual(len(found), 1, "one metainfo file in usr/share/metainfo")
        return found[0]

    def test_installs_every_piece_with_its_source_bytes(self):
        expected = expected_files()
        self.assertTrue(any("/sample/" in path for path in expected), "no starter files found in the build")
        self.assertTrue(any("/icons/" in path for path in expected), "no icons found in assets/")
        missing = sorted(path for path in expected if not self.installed(path).exists())
        self.assertEqual(missing, [], "not in the package (or a link to nothing)")
        for path, source in expected.items():
            if source is not None:
                with self.subTest(path=path):
                    self.assertEqual(self.installed(path).read_bytes(), source.read_bytes())

    def test_commands_are_executable_and_the_program_stripped(self):
        for command in ("usr/bin/sumetora", "usr/bin/sumetora-csv"):
            with self.subTest(command=command):
                self.assertEqual(self.installed(command).stat().st_mode & 0o777, 0o755)
        for program in ("usr/bin/sumetora", "usr/bin/sumetora-csv"):
            description = run("file", "--brief", str(self.installed(program)))
            self.assertIn("ELF", description)
            self.assertRegex(description, r"(^|, )stripped")

    def test_depends_on_its_libraries_fonts_and_translations(self):
        depends = {re.split(r"[ (]", item.strip())[0] for item in field(self.deb, "Depends").split(",")}
        self.assertLessEqual(RUNTIME_PACKAGES | LIBRARY_PACKAGES, depends)

    def test_lintian_finds_no_error_or_warning(self):
        checked = subprocess.run(["lintian", "--fail-on", "error,warning", str(self.deb)],
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_desktop_entry_is_valid_with_one_main_category(self):
        entry = self.installed("usr/share/applications/sumetora.desktop")
        checked = subprocess.run(["desktop-file-validate", str(entry)], capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        categories = re.search(r"^Categories=(.*)$", entry.read_text(), re.MULTILINE).group(1)
        self.assertEqual(len(MAIN_CATEGORIES & set(categories.split(";"))), 1, categories)

    def test_metainfo_validates_and_names_the_desktop_entry(self):
        metainfo = self.metainfo()
        checked = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", "--no-color", str(metainfo)],
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        root = ElementTree.parse(metainfo).getroot()
        launchable = root.findtext("launchable")
        self.assertTrue(self.installed(f"usr/share/applications/{launchable}").is_file(), launchable)
        images = [image.text.rsplit("/", 1)[-1] for image in root.iter("image")]
        self.assertTrue(images)
        for name in images:
            self.assertTrue(self.installed(f"usr/share/sumetora/screenshots/{name}").is_file(), name)
        provided = {binary.text for binary in root.iter("binary")}
        self.assertEqual(provided, {"sumetora", "sumetora-csv"})

    def test_version_and_licence_agree_everywhere(self):
        version = field(self.deb, "Version")
        changelog = gzip.decompress(self.installed("usr/share/doc/sumetora/changelog.gz").read_bytes()).decode()
        self.assertEqual(re.match(r"sumetora \(([^)]+)\)", changelog).group(1), version)
        metainfo = ElementTree.parse(self.metainfo()).getroot()
        self.assertEqual(metainfo.find("releases/release").get("version"), version)
        # The newest heading of CHANGELOG.md dates the release and the manual pages.
        newest = re.search(r"^## (\S+) \((\d{4}-\d\d-\d\d)\)$", (SOURCE / "CHANGELOG.md").read_text(), re.MULTILINE)
        self.assertEqual(newest[1], version)
        self.assertEqual(metainfo.find("releases/release").get("date"), newest[2])
        for page in ("sumetora.1.gz", "sumetora-csv.1.gz"):
            text = gzip.decompress(self.installed(f"usr/share/man/man1/{page}").read_bytes()).decode()
            self.assertEqual(text.split("\n", 1)[0].split()[3], newest[2], page)

        licence = metainfo.findtext("project_license")
        copyright_text = self.installed("usr/share/doc/sumetora/copyright").read_text()
        self.assertIn(f"\nLicense: {licence}\n", copyright_text)
        self.assertTrue((SOURCE / "LICENSE").read_text().startswith(f"{licence} License"))

    def test_the_program_gives_a_new_data_folder_the_packaged_starter_files(self):
        work = Path(self.work.name)
        data = work / "data"
        environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(work))
        program = subprocess.Popen([str(self.installed("usr/bin/sumetora")), "--data", str(data)], env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            # The window opens only once the folder is whole.
            deadline = time.monotonic() + 60
            while not (data / "あい.txt").exists() and program.poll() is None and time.monotonic() < deadline:
                time.sleep(0.1)
        finally:
            program.kill()
            program.wait()
        starters = sorted(path.name for path in self.installed("usr/share/sumetora/sample").iterdir())
        self.assertTrue(starters)
        self.assertEqual(sorted(path.name for path in data.glob("*.txt")), starters, program.stderr.read())
        program.stderr.close()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    CPACK_CONFIG, SOURCE, STARTER = (Path(argument) for argument in sys.argv[1:])
    unittest.main(argv=sys.argv[:1], verbosity=2)
