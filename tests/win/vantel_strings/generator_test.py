#!/usr/bin/env python3
"""Bad input to the string-table generator: every fault stops it with "file:line: message" and
leaves no resource script behind, while the forms the catalogue allows pass.

    generator_test.py PATH/TO/make_strings_rc.py
"""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

GENERATOR = None


def run(files, out=True):
    """Writes {name: bytes} into a fresh folder and runs the generator on them, as the build does."""
    folder = tempfile.mkdtemp(prefix="vantel_strings_")
    atexit.register(shutil.rmtree, folder, True)
    paths = []
    for name, data in files.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(data)
        paths.append(path)
    out_path = os.path.join(folder, "out.rc")
    args = [sys.executable, GENERATOR] + (["--out", out_path] if out else ["--stats"]) + paths
    done = subprocess.run(args, capture_output=True, text=True, encoding="utf-8")
    return done, folder, out_path


class BadInput(unittest.TestCase):
    CASES = [
        # (what, file content, line, part of the message)
        ("unknown escape", "1\tok\n2\tbad \\x here\n", 2, "unknown escape \\x"),
        ("escaped quote is no escape", "1\tsay \\\"hi\\\"\n", 1, "unknown escape \\\""),
        ("backslash at the end", "# c\n1\tends in \\\n", 2, "backslash at the end"),
        ("raw tab in the text", "1\tone\ttwo\n", 1, "raw control character U+0009"),
        ("no tab", "1 text\n", 1, "expected an identifier, a TAB and the text"),
        ("space-only line", "1\tok\n   \n", 2, "expected an identifier, a TAB and the text"),
        ("identifier 0", "0\tzero\n", 1, "outside 1 to 65535"),
        ("identifier 65536", "65536\ttoo high\n", 1, "outside 1 to 65535"),
        ("identifier with a sign", "-5\tminus\n", 1, "is not a decimal number"),
        ("identifier with a space", " 5\tspace\n", 1, "is not a decimal number"),
        ("identifier in hex", "0x10\thex\n", 1, "is not a decimal number"),
        ("empty text", "1\tok\n\n7\t\n", 3, "empty text"),
        ("duplicate in one file", "1\ta\n2\tb\n1\tc\n", 3, "identifier 1 is already defined at"),
        ("CR LF line end", "1\tok\r\n", 1, "CR LF"),
        ("byte-order mark", "\ufeff1\tok\n", 1, "byte-order mark"),
        ("stray percent in a format", "1\t%d faylın 100%-i\n", 1, "percent sign at column 14"),
        ("percent at the end of a format", "1\t%s %\n", 1, "percent sign at column 4"),
        ("unknown conversion in a format", "1\t%s and %q\n", 1, "percent sign at column 8"),
    ]

    def test_each_fault_names_file_and_line_and_writes_nothing(self):
        for what, content, line, message in self.CASES:
            with self.subTest(what):
                done, folder, out_path = run({"rows.tsv": content.encode("utf-8")})
                path = os.path.join(folder, "rows.tsv")
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn(f"{path}:{line}: ", done.stderr)
                self.assertIn(message, done.stderr)
                self.assertFalse(os.path.exists(out_path), "no script may be written")

    def test_invalid_utf8_names_its_line(self):
        done, folder, _ = run({"rows.tsv": b"1\tok\n2\tbad \xff byte\n"})
        self.assertEqual(done.returncode, 1)
        self.assertIn(os.path.join(folder, "rows.tsv") + ":2: not valid UTF-8", done.stderr)

    def test_duplicate_across_files_names_both_places(self):
        done, folder, _ = run({"a.tsv": b"# a\n10\tone\n", "b.tsv": b"\n\n10\tother\n"})
        self.assertEqual(done.returncode, 1)
        self.assertIn(f"{os.path.join(folder, 'b.tsv')}:3: identifier 10 is already defined at "
                      f"{os.path.join(folder, 'a.tsv')}:2", done.stderr)

    def test_a_failed_run_removes_the_script_of_an_earlier_one(self):
        done, folder, out_path = run({"rows.tsv": b"1\tgood\n"})
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertTrue(os.path.exists(out_path))
        with open(os.path.join(folder, "rows.tsv"), "wb") as f:
            f.write(b"1\tnow \\q bad\n")
        again = subprocess.run([sys.executable, GENERATOR, "--out", out_path, os.path.join(folder, "rows.tsv")],
                               capture_output=True, text=True)
        self.assertEqual(again.returncode, 1)
        self.assertFalse(os.path.exists(out_path))

    def test_a_missing_file_is_reported(self):
        done = subprocess.run([sys.executable, GENERATOR, "--out", os.devnull, "/nonexistent/rows.tsv"],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("/nonexistent/rows.tsv", done.stderr)


class AllowedInput(unittest.TestCase):
    def test_allowed_forms_pass_and_the_script_is_complete(self):
        rows = ("# comment\n\n1\t \n2\ttrailing  \n3\t400%-dir, 100%\n4\t%d %% %s %-8ls %5.2f %I64d\n"
                "5\tə\\n\\r\\0\\t\\\\\n65535\tlast\n6\tno final line feed")
        done, _, out_path = run({"rows.tsv": rows.encode("utf-8")})
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(out_path, encoding="utf-8") as f:
            script = f.read()
        self.assertTrue(script.startswith("#pragma code_page(65001)\n"))
        self.assertIn("\nLANGUAGE LANG_AZERI, SUBLANG_AZERI_LATIN\n", script)
        for line in ('  1, " "', '  2, "trailing  "', '  5, "ə\\n\\r\\000\\t\\\\"', '  65535, "last"',
                     '  6, "no final line feed"'):
            self.assertIn(line + "\n", script)
        self.assertEqual(script.count("STRINGTABLE"), 2, "one block for 1 to 6 and one for 65535")

    def test_stats_count_line_feeds_and_placeholders(self):
        rows = "1\ta\\nb\n2\t%d\n3\tx\\r\\ny\n4\t100%\n5\t%s\\n\n"
        done, _, _ = run({"rows.tsv": rows.encode("utf-8")}, out=False)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("rows with a line feed 3\n", done.stdout)
        self.assertIn("rows with a CR LF pair 1\n", done.stdout)
        self.assertIn("rows with placeholders 2\n", done.stdout)


if __name__ == "__main__":
    GENERATOR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
