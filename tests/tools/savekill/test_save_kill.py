"""The kill script's judge on small fixtures: a value reported saved must read back, a write
cut short may end either way, half a line counts for nothing, and odd bytes decode exactly."""

import os
import sqlite3
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools")))
import save_kill  # noqa: E402


def log_of(text):
    log = save_kill.WriteLog()
    log.feed_text(text)
    return log


class WriteLogTest(unittest.TestCase):
    def test_outcomes_sort_the_writes_and_an_unanswered_one_stays_open(self):
        log = log_of("write 1 int Mission 3\nsaved 1\n"
                     "write 2 float GameTime 41480000\nfailed 2\n"
                     "write 3 string Name a%20b%25\nmemory 3\n"
                     "write 4 delete Old\n")
        self.assertEqual(log.saved, [(b"Mission", (1, 3))])
        self.assertEqual(log.failed, [(b"GameTime", (2, 0x41480000))])
        self.assertEqual(log.memory, [(b"Name", (3, b"a b%"))])
        self.assertEqual(list(log.pending.values()), [(b"Old", save_kill.DELETED)])

    def test_a_line_cut_short_by_the_kill_counts_for_nothing(self):
        log = log_of("write 1 int Mission 3\nsaved 1\nwrite 2 int Mission 4\nsav")
        self.assertEqual(log.saved, [(b"Mission", (1, 3))])
        self.assertEqual(len(log.pending), 1)
        self.assertEqual(len(log_of("write 1 int Miss").pending), 0)

    def test_empty_strings_and_raw_bytes_decode_exactly(self):
        log = log_of("write 1 string %FF%00k %\nsaved 1\n")
        self.assertEqual(log.saved, [(b"\xff\x00k", (3, b""))])


class ExpectationsTest(unittest.TestCase):
    def expect(self, text):
        e = save_kill.Expectations()
        e.absorb(log_of(text))
        return e

    def test_table_of_what_the_file_may_hold(self):
        saved = "write 1 int Mission 3\nsaved 1\n"
        cases = [
            # (log, what the file holds, keys lost)
            (saved, {b"Mission": (1, 3)}, []),
            (saved, {}, [b"Mission"]),
            (saved, {b"Mission": (1, 2)}, [b"Mission"]),
            (saved, {b"Mission": (2, 3)}, [b"Mission"]),  # same number, other type
            (saved + "write 2 int Mission 4\n", {b"Mission": (1, 3)}, []),
            (saved + "write 2 int Mission 4\n", {b"Mission": (1, 4)}, []),
            (saved + "write 2 int Mission 4\n", {b"Mission": (1, 5)}, [b"Mission"]),
            (saved + "write 2 delete Mission\nsaved 2\n", {}, []),
            (saved + "write 2 delete Mission\nsaved 2\n", {b"Mission": (1, 3)}, [b"Mission"]),
            (saved + "write 2 int Mission 4\nfailed 2\n", {b"Mission": (1, 3)}, []),
        ]
        for text, found, lost in cases:
            with self.subTest(log=text, found=found):
                self.assertEqual([k for k, _, _ in self.expect(text).lost(found)], lost)

    def test_a_write_cut_short_is_settled_by_what_the_file_says(self):
        e = self.expect("write 1 int Mission 3\nsaved 1\nwrite 2 int Mission 4\n")
        e.settle({b"Mission": (1, 4)})
        self.assertEqual(e.lost({b"Mission": (1, 3)})[0][0], b"Mission")
        self.assertEqual(e.lost({b"Mission": (1, 4)}), [])


class ReadSaveTest(unittest.TestCase):
    def test_reads_the_stores_rows_and_calls_a_damaged_file_so(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "save.db")
            db = sqlite3.connect(path)
            db.execute("CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                       " value) WITHOUT ROWID")
            db.execute("INSERT INTO kv VALUES ('Mission', 1, 3), ('Name', 3, 'x')")
            db.commit()
            db.close()
            self.assertEqual(save_kill.read_save(path),
                             ("ok", {b"Mission": (1, 3), b"Name": (3, b"x")}))
            with open(path, "r+b") as f:
                f.seek(0)
                f.write(b"this is no database file at all")
            verdict, found = save_kill.read_save(path)
            self.assertNotEqual(verdict, "ok")
            self.assertEqual(found, {})


if __name__ == "__main__":
    unittest.main()
