"""The layer checker over small trees made in a temporary folder: a clean tree passes, and each
kind of bad include fails naming the file and line."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools", "check_layers.py"))


class LayerCheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, rel, *includes):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("#pragma once\n")
            for inc in includes:
                f.write('#include "%s"\n' % inc)

    def run_check(self):
        p = subprocess.run([sys.executable, SCRIPT, self.root], capture_output=True, text=True)
        return p.returncode, p.stdout

    def plant_clean_tree(self):
        # One include down each step of the order, the engine beneath, a backend from app/.
        self.write("engine/core/Math.h", "vector")
        self.write("engine/render/Mesh.h", "engine/core/Math.h")
        self.write("engine/audio/Clip.h", "engine/core/Math.h", "engine/render/Mesh.h")
        self.write("engine/backends/sdl/Window.h", "engine/render/Mesh.h")
        self.write("core/AObject.h", "engine/core/Math.h")
        self.write("ui/UIElement.h", "core/AObject.h", "text/UIText.h")
        self.write("text/UIText.h", "ui/UIElement.h")  # one toolkit layer: no cycle
        self.write("combat/Target.h", "core/AObject.h", "engine/audio/Clip.h")
        self.write("screens/Hud.h", "combat/Target.h", "ui/UIElement.h")
        self.write("screens/Hud.cpp", "Hud.h")  # beside the file
        self.write("app/App.cpp", "screens/Hud.h", "engine/backends/sdl/Window.h")
        self.write("tests/combat/TargetTest.cpp", "app/App.h", "engine/backends/sdl/Window.h")

    def test_a_tree_that_keeps_the_order_passes(self):
        self.plant_clean_tree()
        code, out = self.run_check()
        self.assertEqual((code, out), (0, ""))

    def test_each_bad_include_fails_naming_file_and_line(self):
        cases = [
            # (file, includes, the line that must be reported, words of the reason)
            ("core/Game.cpp", ["core/AObject.h", "screens/Hud.h"], "core/Game.cpp:3:",
             "screens/ is above core/"),
            ("flight/Checker.h", ["combat/Target.h"], "flight/Checker.h:2:",
             "combat/ is above flight/"),
            ("engine/render/Sprite.h", ["combat/Target.h"], "engine/render/Sprite.h:2:",
             "the engine knows no game folder"),
            ("engine/core/Object.h", ["engine/render/Mesh.h"], "engine/core/Object.h:2:",
             "engine/render/ is above engine/core/"),
            ("combat/Gun.cpp", ["engine/backends/sdl/Window.h"], "combat/Gun.cpp:2:",
             "backends are reached from app/ only"),
            ("engine/audio/Mixer.cpp", ["engine/backends/sdl/Window.h"],
             "engine/audio/Mixer.cpp:2:", "backends are reached from app/ only"),
            ("radar/Radar.h", ["core/AObject.h"], "radar/Radar.h:1:", "no place in the layer"),
        ]
        for rel, includes, where, why in cases:
            with self.subTest(rel=rel):
                self.tmp.cleanup()
                self.tmp = tempfile.TemporaryDirectory()
                self.root = self.tmp.name
                self.plant_clean_tree()
                self.write(rel, *includes)
                code, out = self.run_check()
                self.assertEqual(code, 1, out)
                lines = out.splitlines()
                self.assertEqual(len(lines), 1, out)
                self.assertTrue(lines[0].startswith(where), out)
                self.assertIn(why, lines[0])

    def test_a_cycle_between_folders_of_one_layer_fails(self):
        self.plant_clean_tree()
        self.write("engine/render/Sound.h", "engine/core/Math.h", "engine/audio/Clip.h")
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn("folder cycle", out)
        self.assertIn("engine/audio -> engine/render", out)
        self.assertIn("engine/render/Sound.h:3", out)
        self.assertIn("engine/audio/Clip.h:3", out)


if __name__ == "__main__":
    unittest.main()
