"""The marks that point at things in a mission: the arrows' templates and mesh, and the mark
children the unit templates carry.

    import marks
    marks.write_shared()                       # arrow templates, materials' mesh
    plane["children"].append(marks.target_mark("Enemy"))

An arrow is a chevron 36 px long (0.84 world units: the main camera shows 15 units in 640 px),
drawn as a quad in the play plane's y-z plane whose tip stands 0.64 ahead of its origin, so an
edge arrow placed 1.2 units inside the screen's edge has its tip 24 px inside it. The quad is
there twice, at x +2 and -2: an arrow turned to face back (the left edge) swaps its sides, and
one of the two is always the nearer the camera, in front of the ground and the planes.

Colours: red for enemy planes and airships, teal for the home field and the wingman, white for
bonuses and cargo.
"""
import ui_kit as kit

MESH = "meshes/ui/MarkArrow"
TAIL, TIP, HALF = -0.2, 0.64, 0.315  # along the arrow (z) and across it (y), world units
DEPTH = 2.0
CAPTION_SIZE = 0.5


def arrow_mesh():
    vertices, uv, triangles = [], [], []
    for x in (DEPTH, -DEPTH):
        base = len(vertices)
        vertices += [[x, -HALF, TAIL], [x, HALF, TAIL], [x, HALF, TIP], [x, -HALF, TIP]]
        uv += [[0, 0], [0, 1], [1, 1], [1, 0]]
        triangles += [base, base + 1, base + 2, base + 2, base + 3, base]
    return {"vertices": vertices, "uv": uv, "triangles": triangles}


def arrow(side, caption=None):
    """An arrow template: the chevron in the side's tint; with a caption, a TitleArrow whose
    words stay upright over the arrow whichever way it points."""
    picture = {"name": "Picture", "components": [
        {"type": "MeshFilter", "sharedMesh": MESH},
        {"type": "MeshRenderer", "sharedMaterial": kit.material_path("Mark" + side)}]}
    if caption is None:
        return {"name": "Mark" + side, "components": [{"type": "AObject"}],
                "children": [picture]}
    name = "Mark" + side + "_" + caption.replace(" ", "").replace(".", "")
    words = {"name": "Caption", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "UITextRenderer", "font": kit.DIGITS, "fontSize": CAPTION_SIZE,
         "lineSpace": CAPTION_SIZE, "spaceWidth": CAPTION_SIZE * 0.3, "anchor": "Middle",
         "alignment": "Center", "textSource": caption,
         "colorSource": kit.hexcolor(kit.PARCHMENT)},
        {"type": "UIText"}]}
    return {"name": name, "components": [
        # The camera looks along -x: turned (0, 270, 0) the words read left to right. Above a
        # sideways arrow; above a downward one (its local -z is up then). In the play plane
        # (local x 0), which a turned arrow keeps where it is.
        {"type": "TitleArrow", "title": "./Caption:UIText", "fixedRotation": [0, 270, 0],
         "horizontPosition": [0, 0.62, 0.2], "vecticalePosition": [0, 0, -0.6]}],
        "children": [picture, words]}


ARROWS = [("Enemy", None), ("Friend", None), ("Bonus", None),
          ("Enemy", "Capt. Ash"), ("Enemy", "Kessel")]


def template_path(side, caption=None):
    a = arrow(side, caption)
    return "templates/UI/" + a["name"]


def mark_node(kind, follow, side, enemy, caption=None, offset=(0, 1, 0), visible=None,
              invisible=None):
    """The mark child of a template: `kind` names the class, `follow` its followed field."""
    comp = {"type": kind, follow: "..", "arrowPrefab": "res:" + template_path(side, caption),
            "offset": list(offset)}
    if enemy:
        comp["enemy"] = True
    if kind.startswith("Title"):
        comp["visibleText"] = visible if visible is not None else caption
        comp["invisibleText"] = invisible if invisible is not None else caption
    return {"name": "Mark", "components": [comp]}


def target_mark(side, offset=(0, 1, 0), caption=None):
    """A target's mark: red for the Legion's planes and airships, teal for the wingman."""
    if caption:
        return mark_node("TitleTargetMark", "target", side, side == "Enemy", caption, offset)
    return mark_node("TargetMark", "target", side, side == "Enemy", offset=offset)


def bonus_mark():
    return mark_node("BonusMark", "bonus", "Bonus", False)


def support_mark():
    """The way home when the bombs are gone: teal over the home field."""
    return mark_node("SupportMark", "playerSupport", "Friend", False, offset=(0, 2, 0))


def cargo_mark():
    """A cargo crate's: white over the crate, then over its destination while carried."""
    return mark_node("SupportBoxMark", "supportBox", "Bonus", False)


def write_shared():
    kit.write_json(f"data/resources/{MESH}.mesh", arrow_mesh())
    for side, caption in ARROWS:
        a = arrow(side, caption)
        kit.write_json(f"data/resources/templates/UI/{a['name']}.json", a)
