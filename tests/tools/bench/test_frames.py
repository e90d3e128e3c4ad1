"""The harness's verdict on allocations: a row of ours above zero fails naming the row and the
entry; the driver's own allocations and skipped rows never fail it."""

import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "bench", "frames.py"))
_found = importlib.util.spec_from_file_location("frames", SCRIPT)
frames = importlib.util.module_from_spec(_found)
_found.loader.exec_module(frames)


def rendered(ours, driver):
    return {"medianMs": 3.0, "p90Ms": 4.0, "allocsOurs": ours, "allocsDriverMain": driver,
            "allocsDriverThreads": driver}


class AllocationVerdictTest(unittest.TestCase):
    def test_zero_of_ours_passes_whatever_the_driver_allocates(self):
        results = {"entries": {
            "Dogfight": {"allocHeadless": {"ours": 0.0, "c": 3.0},
                         "rendered2": rendered(0.0, 33.0)},
            "Battlefield": {"skip": "no scene Battlefield in the data yet"},
            "Mission19": {"allocHeadless": {"ours": 0.0, "c": 0.0},
                          "rendered2": "skipped: no X display"},
        }}
        self.assertEqual(frames.allocation_failures(results), [])

    def test_each_row_above_zero_is_one_line_naming_it(self):
        results = {"entries": {
            "Dogfight": {"allocHeadless": {"ours": 0.0, "c": 0.0},
                         "rendered2": rendered(0.5, 0.0)},
            "Battlefield": {"allocHeadless": {"ours": 1.0 / 1200, "c": 0.0}},
        }}
        lines = frames.allocation_failures(results)
        self.assertEqual(len(lines), 2, lines)
        self.assertIn("allocations/frame rendered: ours, Dogfight: 0.5 per frame (600 in", lines[0])
        self.assertIn("allocations/frame headless: ours, Battlefield: 0.000833 per frame (1 in",
                      lines[1])
        self.assertTrue(all("FAIL" in line and "want 0" in line for line in lines))

    def test_a_row_counted_up_to_a_result_names_the_frames_it_counted(self):
        results = {"entries": {
            "Dogfight": {"allocHeadless": {"ours": 150 / 284, "c": 0.0, "frames": 284}},
        }}
        lines = frames.allocation_failures(results)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("(150 in frames 600-884)", lines[0])


if __name__ == "__main__":
    unittest.main()
