"""The achievements screen of the main menu, for the menu's scene script: two columns of five
achievement cards a page (badge, title, description, a progress bar or a tick), the page dots,
arrows either side of them, the back button and the header counting the medals won of all.
It is the state "AchievementPages" of the menu's states controller (its page controller's id).

    import achievement_pages
    achievement_pages.write_materials()
    ui_children.append(achievement_pages.screen())

The badges are the SVGs of tools/art/make_badge_art.py (textures/Achievements/Badge<icon>).
"""
import ui_kit as kit
from ui_kit import BRASS, INK, TEXT, TITLE, obj, quad, nine, text

STATE = "AchievementPages"
BADGES = 21  # state 0 = not yet earned, then one per icon number 1..20
COLUMNS, ROWS = 2, 5
CARD = (510, 82)      # a card's picture; its touch rectangle is 88 high
COLUMN_X = 262        # the columns' centres either side of the middle
ROW_Y = [176, 88, 0, -88, -176]
PAGES = 2             # 20 achievements, 10 a page: the dots drawn
Z = 17                # in front of the menu, behind the information dialog (at 12 to 14)


def material(name):
    return "materials/ui/achievements/" + name


def write_materials():
    """One transparent material per badge and page dot."""
    def write(name):
        kit.write_json(f"data/resources/{material(name)}.material", {
            "shader": "Unlit", "blend": "Transparent", "cull": "Off", "color": [1, 1, 1, 1],
            "mainTexture": "textures/Achievements/" + name})
    for i in range(BADGES):
        write(f"Badge{i}")
    write("PageOn")
    write("PageOff")


def picture(name, pos, size, mat):
    return obj(name, pos, [
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "sharedMaterial": material(mat)},
        {"type": "PlaneEditor", "sizeSource": list(size)},
        {"type": "UIView"}])


def entry(i):
    """Card i of a page: column i // ROWS, row i % ROWS. The keys 1 to 9 and 0 press the cards
    down the left column, then down the right one, as a touch would (the information dialog);
    the key's hint sits small in the card's upper right corner."""
    x = (-COLUMN_X if i < ROWS else COLUMN_X)
    y = ROW_Y[i % ROWS]
    w, h = CARD
    badge_x = -w / 2 + 48
    middle = badge_x + 44 + 150   # the texts' centre, between the badge and the right column
    right = w / 2 - 62            # the progress or the tick
    badges = [picture(f"B{k}", (0, 0, 0), (72, 72), f"Badge{k}") for k in range(BADGES)]
    return obj(f"Entry{i}", (x, y, 0), [
        {"type": "UIButton", "size": [w, 88], "view": ".:UIAchievementButtonView"},
        {"type": "UIAchievementButtonView", "icons": "./Badge:UIIndicator",
         "textProgress": "./Progress:UIText", "textTitle": "./Title:UIText",
         "roundText": "./Title:RoundText", "textDescription": "./Description:UIText",
         "progressBar": "./Bar:UILinearProgressBar", "tick": "./Tick",
         "normal": "./Normal", "pressed": "./Pressed"},
        {"type": "UIKeyBinding", "keys": [str((i + 1) % 10)], "gamepadButtons": []}], [
        kit.panel("Normal", (0, 0, 0.5), CARD),
        nine("Pressed", (0, 0, 0.5), CARD, "Plate", 16),
        kit.indicator("Badge", (badge_x, 0, 0), [f"./B{k}" for k in range(BADGES)],
                      children=badges),
        text("Title", (middle, 20, 0), "", TITLE, 28, INK,
             extra=[{"type": "RoundText", "meshFilter": ".:MeshFilter", "radius": 900}]),
        text("Description", (middle, -12, 0), "", TEXT, 19, kit.hexcolor(INK, 0.85),
             wrap=290),
        text("Progress", (right, 12, 0), "", kit.DIGITS, 24, kit.PARCHMENT),
        obj("Bar", (right - 50, -16, 0), [
            {"type": "MeshFilter"},
            {"type": "MeshRenderer", "sharedMaterial": kit.material_path("BarOverheat")},
            {"type": "MutablePlaneEditor", "sizeSource": [100, 10]},
            {"type": "UILinearProgressBar", "progressValue": 0}],
            [kit.frame("Frame", (50, 0, 0.2), (112, 20))]),
        quad("Tick", (right, 0, 0), (52, 52), "IconCheck"),
        kit.key_hint(88, pos=(w / 2 - 14, h / 2 - 14, -0.3), color=INK),
    ])


def pad_cursor():
    """The game controller's cursor over the cards and the arrows: a teal ring, nine-sliced so
    it keeps its line on a wide card (the kit's cursor, with a ring of this screen's shape)."""
    buttons = [f"Entry{i}" for i in range(COLUMNS * ROWS)] + ["Left", "Right", "Back"]
    ring = kit.hidden(nine("Ring", (0, 0, -0.4), (CARD[0] + 24, CARD[1] + 22), "Focus", 24))
    return obj("PadCursor", components=[
        {"type": "UIPadCursor", "view": "..", "buttons": ["../" + b for b in buttons],
         "ring": "./Ring"}], children=[ring])


def page_dots():
    dots = []
    for p in range(PAGES):
        dots.append(obj(f"Dot{p}", ((p - (PAGES - 1) / 2) * 40, 0, 0),
                        [{"type": "UIToggle", "normalState": "./Off", "selectedState": "./On"}],
                        [picture("Off", (0, 0, 0), (28, 28), "PageOff"),
                         picture("On", (0, 0, 0), (28, 28), "PageOn")]))
    return obj("Dots", (0, -272, 0), [
        {"type": "UIContainer"},
        {"type": "PageIndicator", "indicators": [f"./Dot{p}:UIToggle" for p in range(PAGES)]}],
        dots)


def screen():
    """The screen's full-screen layer: its page controller, the data provider and the cards."""
    entries = [entry(i) for i in range(COLUMNS * ROWS)]
    header = obj("Medals", (470, 272, 0), [
        {"type": "UIContainer"},
        {"type": "MedalsInfo", "label": "./Count:UIText", "icon": "./Icon", "format": "{0}/{1}"}],
        [quad("Icon", (-62, 0, 0), (44, 44), "IconMedal"),
         text("Count", (8, 0, 0), "", kit.DIGITS, 30, kit.PARCHMENT)])
    layer = kit.screen(STATE, {
        "type": "PageController", "id": STATE,
        "buttons": [f"./Entry{i}:UIButton" for i in range(COLUMNS * ROWS)],
        "leftButton": "./Left:UIButton", "rightButton": "./Right:UIButton",
        "backButton": "./Back:UIButton", "dataProvider": ".:AchievementsScreen",
        "pageIndicator": "./Dots:PageIndicator"}, z=Z, children=[
        kit.dim("Dim", 3),
        nine("Sheet", (0, 0, 2), (1100, 620), "Panel", 12),
        text("Heading", (0, 270, 0), "Achievements", TITLE, 52, INK),
        kit.round_button("Back", (-500, 262, 0), 88, "Back", keys=["Backspace"], pad=["B"],
                         key_text="Esc"),
        # The shoulders turn the page; the d-pad walks the cards (the pad's cursor).
        kit.round_button("Left", (-120, -272, 0), 88, "Left", keys=["Left"],
                         pad=["LeftShoulder"], key_text="<"),
        kit.round_button("Right", (120, -272, 0), 88, "Right", keys=["Right"],
                         pad=["RightShoulder"], key_text=">"),
        pad_cursor(),
        page_dots(),
        header,
    ] + entries)
    layer["components"].append({"type": "AchievementsScreen", "pageController": ".:PageController",
                                "medalsInfo": "./Medals:MedalsInfo"})
    return layer
