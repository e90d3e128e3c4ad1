#!/usr/bin/env python3
"""Writes data/scenes/UIGallery.json, the UI toolkit's test scene.

The scene is long and regular (dozens of quads and labels), so it is generated; edit this
script and run it again rather than editing the JSON by hand:

    python3 tools/scenes/make_ui_gallery.py

Coordinates are UI units on the 1136 x 640 reference screen, origin at its centre. Pictures
are solid-colour quads; labels are baked-font texts. Nearer is a smaller z: labels sit at
z -0.5 in front of their quads, panel backgrounds at z +1 behind them.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sound import button_clicks, sound_manager  # noqa: E402

UI_LAYER = 8


def obj(name, pos=(0, 0, 0), components=(), children=(), active=True):
    o = {"name": name, "layer": UI_LAYER, "position": list(pos), "components": list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def quad(name, pos, size, material, extra=()):
    return obj(name, pos, [
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "sharedMaterial": "materials/ui/" + material},
        {"type": "PlaneEditor", "sizeSource": list(size)},
        {"type": "UIView"},
    ] + list(extra))


def text(name, pos, string, size=20, anchor="Middle", alignment="Center", font="fonts/Body",
         wrap=None, color=(1, 1, 1, 1), extra=()):
    r = {"type": "UITextRenderer", "font": font, "fontSize": size, "lineSpace": size * 1.15,
         "spaceWidth": size * 0.28, "anchor": anchor, "alignment": alignment,
         "textSource": string, "colorSource": list(color)}
    if wrap:
        r["wrapWords"] = True
        r["rect"] = list(wrap)
    return obj(name, pos, [{"type": "MeshFilter"}, {"type": "MeshRenderer"}, r,
                           {"type": "UIText"}] + list(extra))


def states(size, normal="Blue", pressed="BluePressed", disabled="Grey"):
    return [quad("Normal", (0, 0, 0), size, normal), quad("Pressed", (0, 0, 0), size, pressed),
            quad("Disabled", (0, 0, 0), size, disabled)]


def text_button(name, pos, size, label, keys=(), kind="UIButton", label_size=20):
    comps = [{"type": kind, "size": list(size), "view": ".:UITextButtonView"},
             {"type": "UITextButtonView", "states": ["./Normal", "./Pressed", "./Disabled"],
              "label": "./Label"}]
    if keys:
        comps.append({"type": "UIKeyBinding", "keys": list(keys)})
    return obj(name, pos, comps, states(size) + [text("Label", (0, 0, -0.5), label, label_size)])


def default_button(name, pos, size, keys=()):
    comps = [{"type": "UIButton", "size": list(size), "view": ".:UIDefaultButtonView"},
             {"type": "UIDefaultButtonView", "states": ["./Normal", "./Pressed", "./Disabled"]}]
    if keys:
        comps.append({"type": "UIKeyBinding", "keys": list(keys)})
    return obj(name, pos, comps, states(size, "Orange", "Red"))


def icon_button(name, pos, size):
    comps = [{"type": "UIButton", "size": list(size), "view": ".:UIIconButtonView"},
             {"type": "UIIconButtonView", "states": ["./Normal", "./Pressed", "./Disabled"],
              "icon": "./Icon"}]
    icon = obj("Icon", (0, 0, -0.5), [
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "sharedMaterial": "materials/ui/Yellow"},
        {"type": "PlaneEditor", "sizeSource": [28, 28]},
        {"type": "UIView"}])
    return obj(name, pos, comps, states(size, "Green", "BluePressed") + [icon])


def caption(name, pos, string, size=16, alignment="Left"):
    return text(name, pos, string, size, "Middle", alignment, color=(0.75, 0.8, 0.9, 1))


L = -440  # the left column's x

left_column = [
    caption("DefaultCaption", (L - 95, 250, 0), "Default view (Space)"),
    default_button("DefaultButton", (L, 215, 0), (190, 48), ["Space"]),
    caption("IconCaption", (L - 95, 180, 0), "Icon view"),
    icon_button("IconButton", (L, 145, 0), (190, 48)),
    caption("TextCaption", (L - 95, 110, 0), "Text view (Return)"),
    text_button("SwitchButton", (L, 75, 0), (190, 48), "Switch panel", ["Return"]),
    caption("RepeatCaption", (L - 95, 40, 0), "Repeat button (Up)"),
    text_button("RepeatButton", (L, 5, 0), (120, 48), "Hold", ["Up"], kind="UIRepeatButton"),
    obj("RepeatCount", (L + 75, 5, -0.5), [{"type": "UICountIndicator", "label": "./Label"}],
        [text("Label", (0, 0, 0), "x 0", 20, alignment="Left")]),
    caption("ToggleCaption", (L - 95, -30, 0), "Toggle"),
    text_button("ToggleButton", (L, -65, 0), (120, 48), "Toggle"),
    obj("Toggle", (L + 100, -65, 0), [{"type": "UIToggle", "normalState": "./Off",
                                        "selectedState": "./On"}],
        [quad("Off", (0, 0, 0), (40, 40), "Red"), quad("On", (0, 0, 0), (40, 40), "Green")]),
]

# Dynamic joystick: the base jumps to where the finger lands; the stick is the base's child.
joystick = obj("Joystick", (L + 20, -215, 0), [
    {"type": "UIJoystick", "size": [230, 130], "dynamic": True, "view": "./View"}], [
    quad("Area", (0, 0, 1), (230, 130), "Dark"),
    caption("Caption", (-110, 52, 0), "Dynamic joystick", 14),
    obj("View", (0, 0, 0), [{"type": "UIJoystickViewMove", "background": "./Base",
                             "stick": "./Base/Stick", "radius": 40, "smooth": 12}],
        [obj("Base", (0, 0, 0), [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "sharedMaterial": "materials/ui/Grey"},
            {"type": "PlaneEditor", "sizeSource": [80, 80]}, {"type": "UIView"}],
            [quad("Stick", (0, 0, -0.2), (36, 36), "Yellow")])]),
])

touch_pad = obj("TouchPad", (-60, -215, 0), [{"type": "UITouchPad", "size": [260, 130]}], [
    quad("Area", (0, 0, 1), (260, 130), "Frame"),
    text("Caption", (0, 0, -0.5), "Touch pad: tap me", 18),
    obj("TapZone", (0, 0, 0), [{"type": "UITapZone", "touchPad": "..:UITouchPad",
                               "size": [260, 130], "delta": 12}]),
])

PX, PY = -60, 110  # the middle panels' centre

page_buttons = []
for i in range(6):
    col, row = i % 3, i // 3
    page_buttons.append(text_button(f"Entry{i}", (PX - 120 + col * 120, PY + 65 - row * 62, 0),
                                    (110, 52), f"Entry {i + 1}", label_size=17))
pages = obj("Pages", (PX, PY, 0), [
    {"type": "UILayer", "size": [380, 250], "clear": True},
    {"type": "PageController", "id": "Pages", "view": ".",
     "buttons": [f"./Entry{i}" for i in range(6)], "leftButton": "./Left",
     "rightButton": "./Right", "dataProvider": "/UI/Gallery:UIGallery"}],
    [quad("Background", (0, 0, 1), (380, 250), "Panel"),
     text("Caption", (0, 108, -0.5), "Page controller: 13 entries on 6 buttons", 16)] +
    [dict(b, position=[b["position"][0] - PX, b["position"][1] - PY, 0]) for b in page_buttons] +
    [text_button("Left", (-70, -85, 0), (90, 44), "<"),
     text_button("Right", (70, -85, 0), (90, 44), ">")])

param_bar = obj("ParamBar", (-110, 10, 0), [
    {"type": "UIParamBar", "elements": [f"./Segment{i}" for i in range(5)], "value": 3}],
    [obj(f"Segment{i}", (i * 44, 0, 0), [{"type": "UIToggle", "normalState": "./Off",
                                          "selectedState": "./On"}],
         [quad("Off", (0, 0, 0), (36, 24), "Grey"), quad("On", (0, 0, 0), (36, 24), "Yellow")])
     for i in range(5)])

bars = obj("Bars", (PX, PY, 0), [
    {"type": "UILayer", "size": [380, 250], "clear": True},
    {"type": "UIController", "view": "."}], [
    quad("Background", (0, 0, 1), (380, 250), "Panel"),
    text("Caption", (0, 108, -0.5), "Bars and fields", 16),
    caption("LinearCaption", (-160, 75, 0), "Linear bar"),
    quad("LinearBack", (0, 50, 0.5), (300, 26), "Dark"),
    obj("LinearBar", (-148, 50, 0), [
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "sharedMaterial": "materials/ui/Green"},
        {"type": "MutablePlaneEditor", "sizeSource": [296, 22]},
        {"type": "UILinearProgressBar"}]),
    caption("ParamCaption", (-160, 30, 0), "Parameter bar"),
    param_bar,
    text("Pulse", (0, -50, -0.5), "Pulsing text", 22,
         extra=[{"type": "UIAlphaBlinkAnimation", "text": ".", "speed": 0.8,
                 "alpha": {"min": 0.25, "max": 0.75}}]),
])

# Texts in every anchor and alignment: each cell marks the text's origin with a dot.
text_cells = []
for r, anchor in enumerate(["Top", "Middle", "Bottom"]):
    for c, alignment in enumerate(["Left", "Center", "Right"]):
        cx, cy = 225 + c * 132, 205 - r * 96
        ox = {"Left": -60, "Center": 0, "Right": 60}[alignment]
        oy = {"Top": 30, "Middle": 0, "Bottom": -30}[anchor]
        text_cells += [
            quad(f"Cell{r}{c}", (cx, cy, 1), (126, 90), "Panel"),
            quad(f"Origin{r}{c}", (cx + ox, cy + oy, 0.5), (4, 4), "Red"),
            text(f"Text{r}{c}", (cx + ox, cy + oy, -0.5), f"{anchor} {alignment}: wraps in its box",
                 15, anchor, alignment, wrap=(118, 84)),
        ]

round_text = text("RoundText", (360, -120, -0.5), "ROUND TEXT ON AN ARC", 18, "Bottom", "Left",
                  font="fonts/Title", color=(1, 0.85, 0.35, 1))
round_text["components"].append({"type": "RoundText", "meshFilter": ".", "radius": 70})

animations = [
    caption("BlinkCaption", (-230, -95, 0), "Blink"),
    obj("Blink", (-170, -95, 0), [{"type": "UIBlinkAnimation", "element": "..:UILayer",
                                   "highlight": "./Light", "blinkDelay": 0.5}],
        [quad("Light", (0, 0, 0), (26, 26), "Yellow")]),
    caption("SlidesCaption", (-110, -95, 0), "Slides"),
    obj("Slides", (-40, -95, 0), [
        {"type": "UIIndicator", "states": [f"./Dot{i}" for i in range(4)]},
        {"type": "UISlidesAnimation", "indicator": ".", "playAtStart": True}],
        [quad(f"Dot{i}", (i * 22, 0, 0), (16, 16), "Orange") for i in range(4)]),
]

top_bar = [
    text("Title", (0, 292, -0.5), "UI Gallery", 34, font="fonts/Title"),
    obj("SoundButton", (-520, 292, 0), [
        {"type": "UIButton", "size": [56, 36], "view": ".:UISoundButtonView"},
        {"type": "UISoundButtonView", "onStateView": "./On", "offStateView": "./Off"}],
        [quad("On", (0, 0, 0), (56, 36), "Green"), quad("Off", (0, 0, 0), (56, 36), "Red"),
         text("Label", (0, 0, -0.5), "Snd", 16)]),
    obj("Medals", (-470, 292, 0), [{"type": "MedalsInfo", "label": "./Label",
                                    "format": "Medals {0}/{1}"}],
        [text("Label", (0, 0, -0.5), "Medals", 18, alignment="Left")]),
    obj("Profile", (0, 0, 0), [{"type": "PlayerProfileEditor", "soundButton": "../SoundButton",
                                "medalsInfo": "../Medals"}]),
]

gallery = obj("Gallery", (0, 0, 10), [
    {"type": "UILayer", "size": [1136, 640], "clear": True, "multitouch": False},
    {"type": "UIGallery", "status": "./Status",
     "buttons": ["./DefaultButton", "./IconButton"],
     "states": "/UI/States", "switchButton": "./SwitchButton",
     "repeatButton": "./RepeatButton", "repeatCount": "./RepeatCount",
     "toggleButton": "./ToggleButton", "toggle": "./Toggle", "joystick": "./Joystick",
     "touchPad": "./TouchPad", "tapZone": "./TouchPad/TapZone",
     "pageController": "./Pages:PageController", "linearBar": "./Bars/LinearBar",
     "paramBar": "./Bars/ParamBar", "roundText": "./RoundText"},
    button_clicks(["./SoundButton", "./DefaultButton", "./IconButton", "./SwitchButton",
                   "./ToggleButton", "./Pages/Left", "./Pages/Right"] +
                  [f"./Pages/Entry{i}" for i in range(6)])],
    top_bar + left_column + [joystick, touch_pad, pages, bars] + text_cells + [round_text] +
    animations + [text("Status", (0, -300, -0.5), "", 20, color=(0.9, 0.95, 1, 1))])

scene = {"objects": [
    {"name": "SceneResources", "components": [{"type": "SceneResources"}]},
    sound_manager(),
    {"name": "UI", "components": [
        {"type": "Camera", "orthographic": True, "orthographicSize": 320, "nearClipPlane": 0,
         "farClipPlane": 100, "cullingMask": 1 << UI_LAYER, "clearFlags": "Color",
         "backgroundColor": [0.11, 0.13, 0.18, 1]},
        {"type": "UIManager", "uiCamera": ".:Camera"}],
     "children": [
        gallery,
        obj("States", (0, 0, 0), [{"type": "UIStatesController",
                                   "controllers": ["../Gallery/Pages:PageController",
                                                   "../Gallery/Bars:UIController"],
                                   "states": [{"name": "Pages", "indexes": [0]},
                                              {"name": "Bars", "indexes": [1]}]}]),
     ]},
]}

if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.join(root, "data", "scenes", "UIGallery.json")
    with open(out, "w") as f:
        f.write("// Generated by tools/scenes/make_ui_gallery.py: edit the script, not this file.\n")
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", os.path.normpath(out))
