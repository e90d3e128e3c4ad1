"""The UI of a mission scene, built from the art kit (ui_kit.py): the HUD, the objective card,
the pause menu, the spawn screen, the tutorial's overlay, the loading reel, the dialogs, the
credits and the floating messages, under one states controller. The Campaign scene and the
Dogfight and Battlefield test scenes share it:

    import mission_ui
    ui = mission_ui.ui_root()          # the "UI" object: camera, manager, screens
    player_children += mission_ui.player_listeners()   # the HUD's plane feed, the marks

States of the screens' controller ("Screens"): None (nothing, the default), ObjectiveScreen,
HUD, PauseMenu, Spawn, LoadingScreen, NewPlaneDialog, Credits, Statistics.
"""
import ui_kit as kit
from ui_kit import (ALARM, BRASS, DIGITS, HIGHLIGHT, INK, PARCHMENT, TEAL, TEXT, TITLE,  # noqa
                    anchored, caption, dim, frame, layer, nine, obj, panel, plate_button, quad,
                    round_button, screen, text)

# The states of the screens' controller, in order; each lists the screens it shows.
SCREENS = ["Objective", "HUD", "PauseMenu", "Spawn", "Loading", "NewPlaneDialog", "Credits",
           "Statistics"]
STATES = [("None", []), ("ObjectiveScreen", ["Objective"]), ("HUD", ["HUD"]),
          ("PauseMenu", ["PauseMenu"]), ("Spawn", ["Spawn"]), ("LoadingScreen", ["Loading"]),
          ("NewPlaneDialog", ["NewPlaneDialog"]), ("Credits", ["Credits"]),
          ("Statistics", ["Statistics"])]

# How far each screen stands in front of the UI camera: a nearer one (smaller z) is drawn over
# and offered touches before the ones behind it.
Z = {"Loading": 4, "Achievement": 8, "InfoDialog": 12, "NewPlaneDialog": 16, "Credits": 20,
     "Objective": 24, "Statistics": 25, "PauseMenu": 26, "Spawn": 28, "Messenger": 32, "Tutorial": 34, "HUD": 40}

# The HUD's layout, UI units from the safe area's corners (CAMPAIGN §7a).
MENU = (52, 44)          # menu button centre from the top-left
BAR_LEFT = 108           # bars' left end from the left
HEALTH = (260, 22, 36)   # width, height, centre from the top
HEAT = (260, 10, 60)
SCORE = (40, 42)         # the digits' right end from the right, centre from the top
STICK = (80, 80, 208)    # up and down: centre from the left, down's and up's from the bottom
FIRE = (88, 88)          # fire: centre from the right and the bottom
BOMB = (224, 116)        # bomb: centre from the right and the bottom
BOMBS = (224, 40)        # "x 3" under it


def hud():
    """The overlay of the flight: pause bars top-left with the health and overheat bars beside
    them, the score line top-right, climb and dive bottom-left, fire and bomb bottom-right."""
    bar_middle = BAR_LEFT + HEALTH[0] / 2
    children = [
        anchored(round_button("Menu", (0, 0, 0), 72, "Pause", keys=["P"], pad=["Start"],
                              key_text="Esc"), [("Left", MENU[0]), ("Top", MENU[1])]),
        anchored(frame("HealthFrame", (0, 0, 0.2), (HEALTH[0] + 12, HEALTH[1] + 12)),
                 [("Left", bar_middle), ("Top", HEALTH[2])]),
        anchored(obj("Health", (0, 0, 0), [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "sharedMaterial": kit.material_path("BarHealth")},
            {"type": "MutablePlaneEditor", "sizeSource": [HEALTH[0], HEALTH[1]]},
            {"type": "UILinearProgressBar"}]), [("Left", BAR_LEFT), ("Top", HEALTH[2])]),
        anchored(quad("HealthGlow", (0, 0, -0.2), (288, 44), "GlowHealth"),
                 [("Left", bar_middle), ("Top", HEALTH[2])]),
        anchored(frame("HeatFrame", (0, 0, 0.2), (HEAT[0] + 12, HEAT[1] + 10)),
                 [("Left", bar_middle), ("Top", HEAT[2])]),
        anchored(obj("Overheat", (0, 0, 0), [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "sharedMaterial": kit.material_path("BarOverheat")},
            {"type": "MutablePlaneEditor", "sizeSource": [HEAT[0], HEAT[1]]},
            {"type": "UILinearProgressBar", "progressValue": 0}]),
            [("Left", BAR_LEFT), ("Top", HEAT[2])]),
        anchored(quad("HeatGlow", (0, 0, -0.2), (288, 32), "GlowHeat"),
                 [("Left", bar_middle), ("Top", HEAT[2])]),
        obj("HealthAlarm", components=[{"type": "UIPulseAnimation", "view": "../HealthGlow",
                                        "period": 0.7, "maxAlpha": 1}]),
        obj("HeatAlarm", components=[{"type": "UIPulseAnimation", "view": "../HeatGlow",
                                      "period": 0.3, "maxAlpha": 1}]),
        anchored(obj("Score", (0, 0, 0), [
            {"type": "UIContainer"},
            {"type": "InfoBar", "textLabel": "./Digits:UIText", "iconView": "./Reel:UIView",
             "defaultColor": kit.hexcolor(PARCHMENT), "highlightColor": kit.hexcolor(HIGHLIGHT),
             "numbers": 5}], [
            quad("Reel", (-168, 0, 0), (46, 46), "Reel"),
            text("Digits", (0, 0, -0.1), "000000", DIGITS, 46, PARCHMENT, alignment="Right")]),
            [("Right", SCORE[0]), ("Top", SCORE[1])]),
        anchored(round_button("Up", (0, 0, 0), 112, "Up", keys=["Up", "W"], pad=["DPadUp"],
                              kind="UIRepeatButton"), [("Left", STICK[0]), ("Bottom", STICK[2])]),
        anchored(round_button("Down", (0, 0, 0), 112, "Down", keys=["Down", "S"],
                              pad=["DPadDown"], kind="UIRepeatButton"),
                 [("Left", STICK[0]), ("Bottom", STICK[1])]),
        anchored(round_button("Fire", (0, 0, 0), 128, "Fire", keys=["Space"], pad=["A"],
                              kind="UIRepeatButton"), [("Right", FIRE[0]), ("Bottom", FIRE[1])]),
        anchored(round_button("Bomb", (0, 0, 0), 112, "Bomb", keys=["B", "Ctrl"], pad=["X"]),
                 [("Right", BOMB[0]), ("Bottom", BOMB[1])]),
        anchored(obj("Bombs", (0, 0, 0), [
            {"type": "UIContainer"},
            {"type": "UICountIndicator", "label": "./Count:UIText", "param": "x {0}"}], [
            text("Count", (0, 0, 0), "x 0", DIGITS, 40, PARCHMENT)]),
            [("Right", BOMBS[0]), ("Bottom", BOMBS[1])]),
    ]
    return layer("HUD", (0, 0, Z["HUD"]), multitouch=True, components=[
        {"type": "ControlButtons"},
        {"type": "HUD", "view": ".:UILayer", "menuButton": "./Menu", "healthBar": "./Health",
         "overheatBar": "./Overheat", "upButton": "./Up", "downButton": "./Down",
         "fireButton": "./Fire", "bombButton": "./Bomb", "bombsIndicator": "./Bombs",
         "infoBar": "./Score", "lowHealthAnimation": "./HealthAlarm:UIPulseAnimation",
         "overheatAnimation": "./HeatAlarm:UIPulseAnimation", "controls": ".:ControlButtons"},
        # While keys or a pad fly, the four flight buttons fade to a ghost of themselves.
        {"type": "UIDeviceFade", "elements": ["./Up", "./Down", "./Fire", "./Bomb"],
         "fadedAlpha": 0.15}], children=children)


def objective_screen():
    """The card that opens every mission: its title, the sepia vignette with the description
    beside it, and the brass Start (Return, A or Start on a pad)."""
    return screen("Objective", {
        "type": "ObjectiveScreen", "objectiveInfo": "./Info", "titleLabel": "./Title:UIText",
        "startButton": "./Start"}, tag="ObjectiveScreen", z=Z["Objective"], children=[
        dim(),
        panel("Card", (0, 0, 1), (720, 420)),
        text("Title", (0, 158, 0), "", TITLE, 56, INK),
        obj("Info", (0, 0, 0), [{"type": "ObjectiveInfo", "imageView": "../Picture",
                                 "descriptionLabel": "../Description:UIText"}]),
        frame("PictureFrame", (-118, 4, 0.5), (428, 220)),
        quad("Picture", (-118, 4, 0), (416, 208), "Objectives/Patrol"),
        text("Description", (104, 102, 0), "", TEXT, 28, INK, alignment="Left", anchor="Top",
             wrap=236),
        plate_button("Start", (234, -158, 0), (196, 72), "Start", keys=["Return", "Enter"],
                     pad=["A", "Start"]),
        text("Leave", (-234, -158, 0), "Esc: missions", TEXT, 22, kit.hexcolor(INK, 0.6)),
    ])


def pause_menu():
    """The frozen flight behind a card: the mission's title and what it asks, and missions,
    restart and resume (the largest, the default for Return and a pad's A or Start)."""
    return screen("PauseMenu", {
        "type": "PauseMenu", "missionsButton": "./Missions", "restartButton": "./Restart",
        "resumeButton": "./Resume", "title": "./Title:UIText",
        "descriptionLabel": "./Description:UIText", "objectivesLabel": "./Objectives",
        "ghostButton": "./Ghost", "ghostLabel": "./Ghost/Label:UIText"},
        tag="PauseMenu", z=Z["PauseMenu"], children=[
        dim(),
        panel("Card", (0, 0, 1), (640, 400)),
        text("Caption", (0, 160, 0), "Paused", TEXT, 24, kit.hexcolor(INK, 0.65)),
        text("Title", (0, 118, 0), "", TITLE, 56, INK),
        text("Objectives", (0, 72, 0), "Objectives", TITLE, 28, kit.hexcolor("#8A5E22")),
        text("Description", (0, 16, 0), "", TEXT, 28, INK, anchor="Top", wrap=560),
        round_button("Missions", (-190, -100, 0), 96, "Missions", keys=["M"]),
        caption("MissionsCaption", (-190, -166, 0), "Missions"),
        round_button("Restart", (-40, -100, 0), 96, "Restart", keys=["R"]),
        caption("RestartCaption", (-40, -166, 0), "Restart"),
        round_button("Resume", (150, -96, 0), 128, "Play", keys=["Return", "Enter"],
                     pad=["A", "Start"]),
        caption("ResumeCaption", (150, -176, 0), "Resume", 28),
        plate_button("Ghost", (214, 160, 0), (168, 48), "Ghost: on", keys=["G"], label_size=24),
    ])


def spawn_screen():
    """Between a lost plane and the next, in missions that give another: take off again."""
    return screen("Spawn", {"type": "SpawnScreen", "spawnButton": "./TakeOff"}, tag="SpawnScreen",
                  z=Z["Spawn"], children=[
        dim(),
        panel("Card", (0, 0, 1), (520, 240)),
        text("Title", (0, 60, 0), "Shot down!", TITLE, 52, INK),
        text("Text", (0, 6, 0), "A fresh plane waits on the field.", TEXT, 28, INK),
        plate_button("TakeOff", (0, -68, 0), (230, 72), "Take off", keys=["Return", "Enter"],
                     pad=["A"]),
    ])


TUTORIAL_SLIDES = [
    "Hold climb or dive (Up / Down, W / S) to steer. Fly to the balloon.",
    "Fire (Space) and shoot the balloon down.",
    "Fly through the crate with the wrench: it mends your plane.",
    "Bomb (B) the practice hut below. Out of bombs? A crate brings more.",
]


def tutorial_screen():
    """The tutorial's slides on a parchment strip at the top, and the rings that pulse over the
    HUD button to press. A clear layer: touches go on to the HUD under it."""
    slides = []
    for k, words in enumerate(TUTORIAL_SLIDES):
        slides.append(obj(f"Slide{k}", (0, 0, 0), [{"type": "UIContainer"}], [
            panel("Strip", (0, 0, 0.5), (680, 96)),
            text("Text", (0, 0, 0), words, TEXT, 28, INK, wrap=620)]))
    rings = []
    for name, rules, size in (
            ("UpHint", [("Left", STICK[0]), ("Bottom", STICK[2])], 170),
            ("DownHint", [("Left", STICK[0]), ("Bottom", STICK[1])], 170),
            ("FireHint", [("Right", FIRE[0]), ("Bottom", FIRE[1])], 190),
            ("BombHint", [("Right", BOMB[0]), ("Bottom", BOMB[1])], 170)):
        rings.append(anchored(quad(name, (0, 0, -0.5), (size, size), "HintRing"), rules))
        rings.append(obj(name + "Pulse", components=[
            {"type": "UIPulseAnimation", "view": f"../{name}", "period": 0.9}]))
    strip = anchored(obj("Slides", (0, 0, 0), [
        {"type": "UIIndicator", "states": [f"./Slide{k}" for k in range(len(slides))]}],
        slides), [("Top", 150)])
    return kit.hidden(obj("Tutorial", (0, 0, Z["Tutorial"]), [
        {"type": "UILayer", "size": list(kit.SCREEN), "clear": True},
        {"type": "TutorialScreen", "view": ".:UILayer", "slides": "./Slides",
         "buttonUpAnimation": "./UpHintPulse:UIPulseAnimation",
         "buttonDownAnimation": "./DownHintPulse:UIPulseAnimation",
         "buttonFireAnimation": "./FireHintPulse:UIPulseAnimation",
         "buttonBombAnimation": "./BombHintPulse:UIPulseAnimation"}],
        [strip] + rings, tag="TutorialScreen"))


def loading_screen():
    """Parchment over everything, the reel turning at the bottom right and "Loading" beside it."""
    frames = [quad(f"Frame{k}", (0, 0, 0), (150, 150), f"Loading{k}") for k in range(4)]
    return screen("Loading", {"type": "LoadingScreen", "indicator": "./Reel:UIIndicator"},
                  tag="LoadingScreen", z=Z["Loading"], children=[
        quad("Paper", (0, 0, 1), (kit.SCREEN[0] + 40, kit.SCREEN[1] + 40), "Parchment"),
        anchored(obj("Reel", (0, 0, 0), [{"type": "UIIndicator", "states": [
            f"./Frame{k}" for k in range(4)]}], frames), [("Right", 110), ("Bottom", 100)]),
        anchored(text("Label", (0, 0, 0), "Loading", TITLE, 52, INK, alignment="Right"),
                 [("Right", 200), ("Bottom", 96)]),
    ])


def score_field(name, pos, title, bold=False):
    """A score line: its name on the left, its zero-padded value on the right (UIParamField)."""
    return obj(name, pos, [
        {"type": "UIContainer"},
        {"type": "UIParamField", "titleLabel": "./Title:UIText", "valueLabel": "./Value:UIText"}],
        [text("Title", (-120, 0, 0), title, TITLE if bold else TEXT, 32 if bold else 28, INK,
              alignment="Left"),
         text("Value", (120, 0, 0), "00000", TITLE, 32 if bold else 30, INK, alignment="Right")])


def statistics():
    """The end of a mission: the laurel of a victory (or the broken propeller of a defeat)
    behind VICTORY or DEFEAT, the three medals stamped in one by one, the score lines with the
    best score and the time beside them, the hint to the next medal, and missions, restart and
    next (the default for Return and a pad's A)."""
    medal_x = (-84, 0, 84)
    groups = []
    for n, name in enumerate(("None", "One", "Two", "Three")):
        groups.append(obj(name, (0, 0, 0), [{"type": "UIContainer"}], [
            quad(f"M{k}", (medal_x[k], 0, -0.1), (72, 72), "MedalOn") for k in range(n)]))
    slots = [quad(f"Slot{k}", (medal_x[k], 0, 0), (72, 72), "MedalOff") for k in range(3)]
    return screen("Statistics", {
        "type": "MissionStatistics", "title": "./Title:UIText", "typeIndicator": "./Emblem",
        "medals": "./Medals", "missionsButton": "./Missions", "replayButton": "./Replay",
        "nextButton": "./Next", "scoresView": "./Best:ScoresView", "timeLabel": "./Time/Value:UIText",
        "ghostLabel": "./Ghost:UIText",
        "medalsStamp": "./Stamp:MedalsStamp",
        "scores": {"numbers": 4, "playersScore": "./Points", "allysLosses": "./Losses",
                   "totalScore": "./Total", "infoLabel": "./Hint:UIText"}},
        tag="Statistics", z=Z["Statistics"], children=[
        dim(),
        panel("Card", (0, -14, 1), (760, 560)),
        # A victory: the laurel under the word and the medal slots; a defeat: the broken
        # propeller where the medals would be.
        kit.indicator("Emblem", (0, 196, 0.5), ["./Defeat", "./Victory"], children=[
            quad("Defeat", (0, -100, 0), (300, 138), "Propeller"),
            obj("Victory", (0, 0, 0), [{"type": "UIContainer"}], [
                quad("Laurel", (0, 0, 0), (400, 170), "Laurel"),
                obj("Slots", (0, -98, -0.3), [{"type": "UIContainer"}], slots)])]),
        text("Title", (0, 206, 0), "", TITLE, 56, INK),
        kit.indicator("Medals", (0, 98, 0), [f"./{g['name']}" for g in groups],
                      children=groups),
        obj("Stamp", components=[{"type": "MedalsStamp", "indicator": "../Medals",
                                  "stamps": ["../Medals/One/M0", "../Medals/Two/M1",
                                             "../Medals/Three/M2"], "delay": 0.25}]),
        score_field("Points", (-150, 26, 0), "Points"),
        score_field("Losses", (-150, -10, 0), "Allies lost"),
        score_field("Total", (-150, -50, 0), "Total", bold=True),
        obj("Best", (190, 26, 0), [{"type": "UIContainer"},
                                   {"type": "ScoresView", "bestScoreLabel": "./Value:UIText"}], [
            text("Title", (-90, 0, 0), "Best", TEXT, 28, INK, alignment="Left"),
            text("Value", (90, 0, 0), "0", TITLE, 30, INK, alignment="Right")]),
        obj("Time", (190, -10, 0), [{"type": "UIContainer"}], [
            text("Title", (-90, 0, 0), "Time", TEXT, 28, INK, alignment="Left"),
            text("Value", (90, 0, 0), "", TITLE, 30, INK, alignment="Right")]),
        text("Ghost", (190, -50, 0), "", TEXT, 26, kit.hexcolor(TEAL)),
        text("Hint", (0, -96, 0), "", TEXT, 28, "#8A5E22"),
        round_button("Missions", (-210, -176, 0), 96, "Missions", keys=["M"], pad=["B"]),
        caption("MissionsCaption", (-210, -242, 0), "Missions"),
        round_button("Replay", (-60, -176, 0), 96, "Restart", keys=["R"], pad=["Y"]),
        caption("ReplayCaption", (-60, -242, 0), "Restart"),
        round_button("Next", (170, -170, 0), 128, "Next", keys=["Return", "Enter"], pad=["A"]),
        caption("NextCaption", (170, -250, 0), "Next mission", 28),
    ])


# --- dialogs ---------------------------------------------------------------------------------

PLANE_NAMES = ["Kestrel", "Magpie", "Bulldog", "Hornet", "Osprey", "Sovereign"]


def new_plane_dialog():
    """The offer of a plane the medals now buy: its picture and name, "Fly it" or "Later"."""
    return screen("NewPlaneDialog", {
        "type": "NewPlaneDialog", "title": "./Title:UIText", "selectButton": "./Select",
        "cancelButton": "./Cancel", "picture": "./Picture:UIView",
        "paths": [f"Hangar/Plane{k}" for k in range(len(PLANE_NAMES))],
        "names": PLANE_NAMES}, tag="NewPlaneDialog", z=Z["NewPlaneDialog"], children=[
        dim(),
        panel("Card", (0, 0, 1), (560, 300)),
        text("Caption", (0, 118, 0), "A new plane!", TEXT, 24, kit.hexcolor(INK, 0.7)),
        text("Title", (0, 80, 0), "", TITLE, 48, INK),
        frame("PictureFrame", (-116, -14, 0.5), (262, 134)),
        quad("Picture", (-116, -14, 0), (252, 126), "Hangar/Plane0"),
        text("Text", (136, 22, 0), "Your medals have earned it.", TEXT, 26, INK, wrap=220),
        plate_button("Select", (136, -50, 0), (200, 64), "Fly it", keys=["Return", "Enter"],
                     pad=["A"], label_size=30),
        plate_button("Cancel", (136, -114, 0), (200, 56), "Later", label_size=28),
    ])


def info_dialog():
    """A title, a text and a close button, over whatever is on screen."""
    return kit.hidden(screen("InfoDialog", {
        "type": "InfoDialog", "titleText": "./Title:UIText", "dialogText": "./Text:UIText",
        "closeButton": "./Close"}, tag="InfoDialog", z=Z["InfoDialog"], children=[
        dim(),
        panel("Card", (0, 0, 1), (560, 300)),
        text("Title", (0, 92, 0), "", TITLE, 48, INK),
        text("Text", (0, 36, 0), "", TEXT, 28, INK, anchor="Top", wrap=480),
        plate_button("Close", (0, -100, 0), (180, 64), "Close", keys=["Return", "Enter"],
                     pad=["A"], label_size=30),
    ]))


def achievement_dialog():
    """The pop-up of a completed achievement: a parchment strip with the medal that slides down
    from the top edge, holds, and goes; a queue shows those that come together one by one."""
    return kit.hidden(obj("Achievement", (0, 0, Z["Achievement"]), [
        {"type": "UIContainer"},
        {"type": "AchievementDialog", "view": ".:UIContainer", "label": "./Strip/Title:UIText",
         "animationClip": "./Strip:UIMoveAnimationClip", "autoRemoveTime": 2.5},
        {"type": "AchievementDialogController", "achievementDialog": ".:AchievementDialog"}],
        [anchored(obj("Strip", (0, 0, 0), [
            {"type": "UIContainer"},
            {"type": "UIMoveAnimationClip", "delta": [0, -112, 0], "smooth": 0.2, "delay": 2.0}],
            [panel("Back", (0, 0, 0.5), (460, 88)),
             quad("Medal", (-186, 0, 0), (64, 64), "IconMedal"),
             text("Caption", (26, 20, 0), "Achievement", TEXT, 22, kit.hexcolor(INK, 0.7)),
             text("Title", (26, -10, 0), "", TITLE, 34, INK)]), [("Top", -56)])],
        tag="AchievementDialog"))


CREDITS = [
    ("Skyreel", TITLE, 56),
    ("A newsreel of the Valley Flying Corps in four reels", TEXT, 26),
    ("", TEXT, 12),
    ("Flying, fighting and the flow", TITLE, 30),
    ("the Skyreel team", TEXT, 26),
    ("Pictures, sounds and type", TITLE, 30),
    ("drawn and synthesised by the team; Old Standard TT and DejaVu Sans", TEXT, 24),
    ("", TEXT, 12),
    ("Thank you for flying.", TEXT, 28),
]


def credits():
    lines, y = [], 170
    for k, (words, font, size) in enumerate(CREDITS):
        lines.append(text(f"Line{k}", (0, y, 0), words, font, size, INK))
        y -= size * 1.4
    return screen("Credits", {"type": "Credits", "exitButton": "./Exit"}, z=Z["Credits"], children=[
        dim(),
        panel("Card", (0, 0, 1), (760, 480))] + lines + [
        plate_button("Exit", (0, -190, 0), (200, 68), "Missions", keys=["Return", "Enter"],
                     pad=["A"], label_size=30),
    ])


def messenger():
    """The floating HUD messages' messenger, in front of the HUD."""
    return {"name": "Messenger", "position": [0, 0, Z["Messenger"]], "components": [
        {"type": "GameMessenger", "hudMessage": "res:templates/UI/HudMessage"}]}


def hud_message():
    """A message over the middle of the HUD that drifts up and fades out in 2.5 s."""
    return obj("HudMessage", components=[
        {"type": "GameMessage", "textView": "./Text:UIText", "time": 2.5, "force": [0, 16, 0]}],
        children=[text("Text", (0, 0, 0), "", TITLE, 64, PARCHMENT)])


def states():
    index = {name: i for i, name in enumerate(SCREENS)}
    return {"name": "Screens", "components": [
        {"type": "UIStatesController",
         "controllers": [f"/UI/{name}" for name in SCREENS],
         "states": [{"name": n, "indexes": [index[s] for s in shown]} for n, shown in STATES],
         "defaultStateIndex": 0}]}


def ui_root():
    """The UI object of a mission scene: the UI camera and manager, every screen, the states
    controller over them and the messenger."""
    return {"name": "UI", "components": [
        {"type": "Camera", "orthographic": True, "orthographicSize": 320, "nearClipPlane": 0,
         "farClipPlane": 100, "cullingMask": 1 << kit.UI, "clearFlags": "Depth", "depth": 1},
        {"type": "UIManager", "uiCamera": ".:Camera", "multitouch": True}],
        "children": [hud(), objective_screen(), pause_menu(), spawn_screen(), loading_screen(),
                     new_plane_dialog(), credits(), statistics(), tutorial_screen(), info_dialog(),
                     achievement_dialog(), messenger(), states()]}


def player_listeners():
    """What follows the player's plane from under the player's object: the HUD's feed (its
    alarms at 30 %: health below it, the gun's heat above 70 %) and the marks' controller,
    whose edge arrows stand 1.2 units inside the screen's edges."""
    return [{"name": "PlaneInfo", "components": [{"type": "PlaneInfo", "alarmRate": 0.3}]},
            {"name": "Marks", "components": [{"type": "MarkController", "offset": 1.2,
                                              "enemyArrows": 3}]}]


def write_shared():
    kit.write_materials()
    kit.write_json("data/resources/templates/UI/HudMessage.json", hud_message(),
                   header="// Generated by tools/scenes/mission_ui.py: edit the script.\n")
