// The structures of both sides, the props, the debris of a collapse and the shells: each a small
// parametric description in world units, standing on y = 0 with its front toward +z (shells and
// the sky mine are centred on their body).
#include "tools/meshgen/Palette.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace meshgen {

namespace {

const Rgba kBrick = Hex(0x7A5A4A);
const Rgba kRedBrick = Hex(0x8E4A3A);
const Rgba kPlaster = Hex(0xE6DCC3);
const Rgba kStone = Hex(0xCFC6B0);
const Rgba kSlate = Hex(0x5A5F66);
const Rgba kTile = Hex(0x9C4A32);
const Rgba kBarnRed = Hex(0x8E2E24);
const Rgba kIron = Hex(0x3F4246);
const Rgba kLamp = Hex(0xF6E7A8);
const Rgba kSoot = Hex(0x2A2520);

// A horizontal rectangle at `c`, half sizes hx across and hz along: the foot of a pointed cap.
Ring Cap(Vec3 c, float hx, float hz) {
    return Ring{c + Vec3(hx, 0, -hz), c + Vec3(hx, 0, hz), c + Vec3(-hx, 0, hz),
                c + Vec3(-hx, 0, -hz)};
}

// A round body about a vertical axis: radius r, half height h, n points a ring, tipped at both
// poles (seven rings, so six bands to colour).
std::vector<Ring> Globe(Vec3 c, float r, float h, int n) {
    std::vector<Ring> rings = {Ring{c - Vec3(0, h, 0)}};
    for (float t : {-0.85f, -0.5f, 0.0f, 0.5f, 0.85f})
        rings.push_back(Ellipse(c + Vec3(0, h * t, 0), Vec3(1, 0, 0), Vec3(0, 0, 1),
                                r * std::sqrt(1 - t * t), r * std::sqrt(1 - t * t), n));
    rings.push_back(Ring{c + Vec3(0, h, 0)});
    return rings;
}

// Windows in a row along z at height y0 .. y1 on both side walls at ±hx.
void WindowRow(Builder& b, float hx, const std::vector<float>& zs, float w, float y0, float y1,
               Rgba color = kInk) {
    for (float z : zs)
        Openings(b, hx, z - w * 0.5f, z + w * 0.5f, y0, y1, color);
}

// A house front gable seen by the camera: a pentagon wall in the side plane from z0 to z1,
// eaves at y0, ridge at y1, from depth -hx to hx, and its roof as two slopes.
void GabledHouse(Builder& b, float z0, float z1, float hx, float y0, float y1, Rgba wall,
                 Rgba roof) {
    const float mid = 0.5f * (z0 + z1);
    b.Prism({{z0, 0}, {z1, 0}, {z1, y0}, {mid, y1}, {z0, y0}}, -hx, hx, wall, Shade(wall, 0.85f));
    // The roof: a slab on each slope, overhanging the walls.
    for (float s : {-1.0f, 1.0f}) {
        const float eave = (s < 0 ? z0 : z1) + s * 0.06f;
        b.Prism({{eave, y0 - 0.03f}, {mid, y1}, {mid, y1 + 0.07f}, {eave, y0 + 0.04f}}, -hx - 0.06f,
                hx + 0.06f, roof, Shade(roof, 0.8f));
    }
}

Model Wreck() {
    // A heap of burnt rubble one unit long, scaled to the structure it replaces.
    Builder b;
    b.Prism({{-0.5f, 0}, {0.5f, 0}, {0.38f, 0.16f}, {0.05f, 0.3f}, {-0.3f, 0.22f}, {-0.48f, 0.08f}},
            -0.45f, 0.45f, kSoot, Shade(kSoot, 0.7f));
    b.Beam(Vec3(0.2f, 0.1f, -0.35f), Vec3(-0.1f, 0.42f, 0.1f), 0.05f, kBlack); // a spar
    b.Block(Vec3(-0.15f, 0.1f, 0.15f), Vec3(0.2f, 0.34f, 0.3f), Shade(kSoot, 1.3f));
    return b.Take();
}

// Debris pieces, pale so that the collapse's colour fade tints them with the structure's hue.
Model DebrisSlab() {
    Builder b;
    b.Box(Vec3(0), Vec3(0.17f, 0.04f, 0.13f), Hex(0xE8E4DA));
    return b.Take();
}

Model DebrisBeam() {
    Builder b;
    b.Box(Vec3(0), Vec3(0.04f, 0.04f, 0.26f), Hex(0xD8D2C4));
    return b.Take();
}

Model DebrisBrick() {
    Builder b;
    b.Box(Vec3(0), Vec3(0.09f, 0.07f, 0.08f), Hex(0xF0ECE2));
    return b.Take();
}

// --- the Legion's structures ----------------------------------------------------------------

Model RadioTower() {
    Builder b;
    const float h = 4.4f;
    Lattice(b, h, 0.5f, 0.1f, 8, 0.05f, kLegionDark);
    b.Block(Vec3(-0.3f, 0, 0.55f), Vec3(0.3f, 0.5f, 1.05f), kConcrete); // the radio hut
    Openings(b, 0.3f, 0.7f, 0.9f, 0.22f, 0.4f, kInk);
    b.Cylinder(Vec3(0, h, 0), Vec3(0, h + 0.7f, 0), 0.025f, 6, kIron); // aerial
    for (float y : {h + 0.25f, h + 0.5f})
        b.Beam(Vec3(0, y, -0.3f), Vec3(0, y, 0.3f), 0.025f, kIron);
    // Two dish antennas, facing the front and the back.
    for (float s : {-1.0f, 1.0f})
        b.Frustum(Vec3(0, h * 0.72f, s * 0.22f), Vec3(0, h * 0.72f, s * 0.5f), 0.05f, 0.24f, 10,
                  kSilver);
    b.Block(Vec3(-0.06f, h + 0.7f, -0.06f), Vec3(0.06f, h + 0.82f, 0.06f), kAlarm); // lamp
    return b.Take();
}

Model Derrick() {
    Builder b;
    b.Block(Vec3(-0.48f, 0, -0.48f), Vec3(0.48f, 0.22f, 0.48f), kWood); // the rig floor
    Lattice(b, 2.4f, 0.45f, 0.08f, 5, 0.045f, kWood);
    b.Block(Vec3(-0.12f, 2.4f, -0.12f), Vec3(0.12f, 2.55f, 0.12f), kWood); // crown block
    // The engine house and the walking beam of its pump.
    b.Block(Vec3(-0.3f, 0, 0.55f), Vec3(0.3f, 0.45f, 0.95f), kRedBrick);
    GableZ(b, 0.5f, 1.0f, 0.35f, 0.45f, 0.65f, kIron);
    b.Beam(Vec3(0, 0.05f, 0.25f), Vec3(0, 0.7f, 0.25f), 0.06f, kIron);
    b.Beam(Vec3(0, 0.72f, -0.1f), Vec3(0, 0.68f, 0.75f), 0.07f, kIron);
    b.Block(Vec3(-0.05f, 0.45f, -0.22f), Vec3(0.05f, 0.85f, -0.08f), kIron); // horse head
    return b.Take();
}

Model PowerStation() {
    Builder b;
    b.Block(Vec3(-0.9f, 0, -1.6f), Vec3(0.9f, 1.4f, 1.2f), kBrick);
    b.Block(Vec3(-0.95f, 1.4f, -1.65f), Vec3(0.95f, 1.5f, 1.25f), kIron); // cornice
    WindowRow(b, 0.9f, {-1.2f, -0.6f, 0.0f, 0.6f}, 0.3f, 0.5f, 1.15f, Hex(0xC9B45A));
    for (float z : {-1.2f, -0.4f}) {
        b.Cylinder(Vec3(0, 1.4f, z), Vec3(0, 3.1f, z), 0.2f, 10, kBrick);
        b.Cylinder(Vec3(0, 3.0f, z), Vec3(0, 3.14f, z), 0.24f, 10, kInk);
    }
    // The transformer yard in front: two cabinets and their insulators.
    for (float z : {1.45f, 1.95f}) {
        b.Block(Vec3(-0.2f, 0, z - 0.16f), Vec3(0.2f, 0.5f, z + 0.16f), kSteel);
        for (float x : {-0.1f, 0.1f})
            b.Cylinder(Vec3(x, 0.5f, z), Vec3(x, 0.72f, z), 0.035f, 6, kCream);
    }
    b.Beam(Vec3(0, 0.95f, 1.2f), Vec3(0, 0.7f, 1.95f), 0.02f, kInk); // the line out
    return b.Take();
}

Model Searchlight() {
    Builder b;
    b.Cylinder(Vec3(0, 0, 0), Vec3(0, 0.25f, 0), 0.45f, 12, kConcrete, Shade(kConcrete, 1.1f));
    SandbagRing(b, 0.5f, 10, 1);
    // Yoke and lamp drum, looking up; the beam (SearchlightBeam) starts at its lens, 0.75 up.
    for (float x : {-0.24f, 0.24f})
        b.Beam(Vec3(x, 0.25f, 0), Vec3(x, 0.62f, 0), 0.05f, kIron);
    b.Cylinder(Vec3(0, 0.38f, 0), Vec3(0, 0.72f, 0), 0.2f, 12, kLegionDark, kIron);
    b.Cylinder(Vec3(0, 0.72f, 0), Vec3(0, 0.75f, 0), 0.19f, 12, kLamp);
    return b.Take();
}

// The pale swaying beam: a long translucent cone from the lens (the origin) up along +y.
Model SearchlightBeam() {
    Builder b;
    const Rgba glow = Hex(0xFFF4C8, 0.22f);
    b.Frustum(Vec3(0, 0, 0), Vec3(0, 9.0f, 0), 0.18f, 1.1f, 12, glow);
    return b.Take();
}

// The Thunder Gun: a 6-long barrel raised on a turntable behind a shield.
Model ThunderGun() {
    Builder b;
    b.Cylinder(Vec3(0, 0, 0), Vec3(0, 0.35f, 0), 1.4f, 16, kConcrete, Shade(kConcrete, 1.1f));
    b.Block(Vec3(-0.9f, 0.35f, -1.3f), Vec3(0.9f, 1.35f, 0.6f), kLegionDark); // carriage
    b.Loft({RectZ(Vec3(0, 1.0f, 0.6f), 0.95f, 0.7f, 0.2f),
            RectZ(Vec3(0, 1.2f, 0.85f), 0.8f, 0.55f, 0.2f)},
           {kLegion}, Shade(kLegion, 0.8f)); // shield
    const Vec3 trunnion(0, 1.25f, -0.2f);
    const Vec3 dir = glm::normalize(Vec3(0, std::sin(0.6f), std::cos(0.6f)));
    b.Cylinder(trunnion - dir * 1.0f, trunnion + dir * 5.0f, 0.2f, 12, kIron);
    b.Cylinder(trunnion + dir * 4.6f, trunnion + dir * 5.0f, 0.26f, 12, kInk);        // muzzle
    b.Cylinder(trunnion - dir * 1.1f, trunnion - dir * 0.6f, 0.32f, 12, kLegionDark); // breech
    // The Legion's ring on the carriage.
    b.Cylinder(Vec3(0.9f, 0.85f, -0.4f), Vec3(0.92f, 0.85f, -0.4f), 0.28f, 14, kAlarm);
    b.Cylinder(Vec3(0.92f, 0.85f, -0.4f), Vec3(0.93f, 0.85f, -0.4f), 0.17f, 14, kLegion);
    return b.Take();
}

// A gun pit: a sandbag ring round a field gun raised to lob its shells.
Model GunPit() {
    Builder b;
    SandbagRing(b, 0.75f, 12, 2);
    b.Block(Vec3(-0.2f, 0, -0.3f), Vec3(0.2f, 0.35f, 0.2f), kLegionDark);
    const Vec3 breech(0, 0.32f, -0.1f);
    const Vec3 dir = glm::normalize(Vec3(0, 1.0f, 1.2f));
    b.Cylinder(breech - dir * 0.2f, breech + dir * 1.0f, 0.05f, 8, kIron);
    return b.Take();
}

// --- the Valley's buildings -----------------------------------------------------------------

// The barn shows the camera its gambrel end: red boards under a slate roof of two pitches.
Model Barn() {
    Builder b;
    const std::vector<Vec2> end = {{-1.1f, 0}, {1.1f, 0},       {1.1f, 0.9f}, {0.72f, 1.32f},
                                   {0, 1.55f}, {-0.72f, 1.32f}, {-1.1f, 0.9f}};
    b.Prism(end, -0.6f, 0.6f, kBarnRed, Shade(kBarnRed, 0.85f));
    // The roof: a slab on each of the four pitches, overhanging the walls a little.
    for (size_t k = 2; k + 1 < end.size(); ++k) {
        const Vec2 a = end[k], c = end[(k + 1) % end.size()];
        b.Prism({{a.x, a.y - 0.04f}, {c.x, c.y - 0.04f}, {c.x, c.y + 0.05f}, {a.x, a.y + 0.05f}},
                -0.65f, 0.65f, kSlate, Shade(kSlate, 0.8f));
    }
    Openings(b, 0.6f, -0.35f, 0.35f, 0, 0.75f, kWood);
    b.Beam(Vec3(0.62f, 0.03f, -0.33f), Vec3(0.62f, 0.72f, 0.33f), 0.03f, kWhite); // the X brace
    b.Beam(Vec3(0.62f, 0.03f, 0.33f), Vec3(0.62f, 0.72f, -0.33f), 0.03f, kWhite);
    Openings(b, 0.6f, -0.14f, 0.14f, 0.95f, 1.2f, kInk); // hay door
    return b.Take();
}

Model Cottage() {
    Builder b;
    GabledHouse(b, -0.65f, 0.65f, 0.45f, 0.7f, 1.15f, kPlaster, kTile);
    b.Block(Vec3(-0.07f, 0.9f, -0.45f), Vec3(0.07f, 1.3f, -0.31f), kRedBrick); // chimney
    Openings(b, 0.45f, 0.1f, 0.32f, 0, 0.48f, kWood);
    WindowRow(b, 0.45f, {-0.35f}, 0.22f, 0.3f, 0.52f);
    WindowRow(b, 0.45f, {0}, 0.16f, 0.78f, 0.95f);
    return b.Take();
}

Model DockShed() {
    Builder b;
    const Rgba boards = Hex(0x5E7482);
    b.Block(Vec3(-0.7f, 0, -1.5f), Vec3(0.7f, 0.95f, 1.5f), boards);
    GableZ(b, -1.55f, 1.55f, 0.8f, 0.95f, 1.25f, kSteel);
    Openings(b, 0.7f, -0.9f, 0.1f, 0, 0.8f, kInk); // the big door
    WindowRow(b, 0.7f, {0.6f, 1.1f}, 0.25f, 0.5f, 0.72f);
    for (float z : {-1.2f, 0.35f}) // mooring bollards
        b.Cylinder(Vec3(0.9f, 0, z), Vec3(0.9f, 0.22f, z), 0.06f, 8, kIron);
    return b.Take();
}

Model TownHall() {
    Builder b;
    b.Block(Vec3(-0.7f, 0, -1.3f), Vec3(0.7f, 1.2f, 1.3f), kStone);
    b.Block(Vec3(-0.75f, 1.2f, -1.35f), Vec3(0.75f, 1.3f, 1.35f), Shade(kStone, 0.8f));
    WindowRow(b, 0.7f, {-0.9f, -0.45f, 0.45f, 0.9f}, 0.2f, 0.55f, 0.95f);
    // The clock tower in the middle, with its face and a copper cap.
    b.Block(Vec3(-0.35f, 1.3f, -0.35f), Vec3(0.35f, 2.3f, 0.35f), kStone);
    b.Cylinder(Vec3(0.36f, 1.9f, 0), Vec3(0.38f, 1.9f, 0), 0.2f, 14, kWhite, kWhite);
    b.Cylinder(Vec3(0.385f, 1.9f, 0), Vec3(0.395f, 1.9f, 0), 0.03f, 6, kInk);
    b.Loft({Cap(Vec3(0, 2.3f, 0), 0.4f, 0.4f), Ring{Vec3(0, 2.9f, 0)}}, Hex(0x5E8C78));
    Openings(b, 0.7f, -0.18f, 0.18f, 0, 0.6f, kWood);
    return b.Take();
}

// A tall narrow house of the old town: its stepped gable faces the camera.
Model HouseOldTown() {
    Builder b;
    const Rgba wall = Hex(0xD9C9A3);
    GabledHouse(b, -0.6f, 0.6f, 0.5f, 1.8f, 2.5f, wall, kTile);
    WindowRow(b, 0.5f, {-0.25f, 0.25f}, 0.2f, 1.3f, 1.6f);
    WindowRow(b, 0.5f, {-0.25f, 0.25f}, 0.2f, 0.75f, 1.05f);
    WindowRow(b, 0.5f, {0}, 0.16f, 1.95f, 2.15f);
    Openings(b, 0.5f, -0.14f, 0.14f, 0, 0.5f, kWood);
    return b.Take();
}

Model Refinery() {
    Builder b;
    const Rgba shell = Hex(0xA9A89A);
    b.Block(Vec3(-0.55f, 0, -1.45f), Vec3(0.55f, 0.25f, 1.4f), kConcrete); // the pad
    // Two distillation columns, a storage sphere-ish tank and a pipe rack joining them.
    b.Cylinder(Vec3(0, 0, -1.1f), Vec3(0, 2.6f, -1.1f), 0.26f, 12, shell);
    b.Cylinder(Vec3(0, 0, -0.45f), Vec3(0, 2.0f, -0.45f), 0.2f, 12, shell);
    for (float y : {0.8f, 1.6f})
        b.Cylinder(Vec3(0, y, -1.1f), Vec3(0, y + 0.06f, -1.1f), 0.3f, 12, kAlarm);
    b.Cylinder(Vec3(0, 2.6f, -1.1f), Vec3(0, 2.9f, -1.1f), 0.05f, 6, kIron); // flare stack
    b.Cylinder(Vec3(0, 0, 0.75f), Vec3(0, 0.9f, 0.75f), 0.6f, 14, shell);
    b.Cone(Vec3(0, 0.9f, 0.75f), Vec3(0, 1.15f, 0.75f), 0.6f, 14, Shade(shell, 0.85f));
    b.Beam(Vec3(0, 1.2f, -1.1f), Vec3(0, 1.2f, 0.75f), 0.07f, kIron);
    b.Beam(Vec3(0, 0.6f, -0.45f), Vec3(0, 0.6f, 0.2f), 0.06f, kIron);
    for (float z : {-0.8f, 0.15f})
        b.Beam(Vec3(0, 0, z), Vec3(0, 1.2f, z), 0.05f, kIron);
    return b.Take();
}

Model PumpHouse() {
    Builder b;
    b.Block(Vec3(-0.4f, 0, -0.55f), Vec3(0.4f, 0.75f, 0.55f), kRedBrick);
    GableZ(b, -0.6f, 0.6f, 0.48f, 0.75f, 1.05f, kSlate);
    Openings(b, 0.4f, -0.12f, 0.12f, 0, 0.5f, kWood);
    b.Cylinder(Vec3(0, 0.2f, 0.55f), Vec3(0, 0.2f, 0.95f), 0.08f, 8, kIron);            // the main
    b.Cylinder(Vec3(0.5f, 0.42f, 0.75f), Vec3(0.53f, 0.42f, 0.75f), 0.11f, 10, kAlarm); // valve
    b.Beam(Vec3(0, 0.2f, 0.75f), Vec3(0.5f, 0.42f, 0.75f), 0.04f, kIron);
    return b.Take();
}

Model Depot() {
    Builder b;
    const Rgba boards = Hex(0x8A7455);
    b.Block(Vec3(-0.75f, 0, -1.3f), Vec3(0.75f, 1.0f, 1.3f), boards);
    GableZ(b, -1.35f, 1.35f, 0.85f, 1.0f, 1.35f, kTeal);
    for (float z : {-0.7f, 0.0f, 0.7f})
        Openings(b, 0.75f, z - 0.22f, z + 0.22f, 0, 0.72f, kWood);
    b.Block(Vec3(-0.9f, 0, -1.3f), Vec3(0.9f, 0.18f, 1.3f), kConcrete); // loading dock
    return b.Take();
}

Model GrandTheatre() {
    Builder b;
    b.Block(Vec3(-0.9f, 0, -1.8f), Vec3(0.9f, 1.6f, 1.4f), kStone);
    b.Block(Vec3(-0.95f, 1.6f, -1.85f), Vec3(0.95f, 1.75f, 1.45f), Shade(kStone, 0.8f));
    // A portico on each long side, the one the camera sees and the one behind: a pediment on
    // six columns before the facade.
    for (float sx : {-1.0f, 1.0f}) {
        const float x0 = sx * 0.9f, x1 = sx * 1.3f;
        b.Block(Vec3(std::min(x0, x1), 0, -1.25f), Vec3(std::max(x0, x1), 0.12f, 0.85f),
                Shade(kStone, 0.9f));
        for (int i = 0; i < 6; ++i) {
            const float z = -1.05f + 0.35f * i;
            b.Cylinder(Vec3(sx * 1.15f, 0.12f, z), Vec3(sx * 1.15f, 1.3f, z), 0.07f, 8, kWhite);
        }
        b.Block(Vec3(std::min(x0, x1), 1.3f, -1.25f), Vec3(std::max(x0, x1), 1.42f, 0.85f),
                kStone); // entablature
        b.Prism({{-1.25f, 1.42f}, {0.85f, 1.42f}, {-0.2f, 1.85f}}, std::min(x0, x1),
                std::max(x0, x1), kStone, Shade(kStone, 0.85f));
    }
    // The gold dome on its drum.
    b.Cylinder(Vec3(0, 1.75f, -0.3f), Vec3(0, 2.05f, -0.3f), 0.7f, 16, kStone);
    std::vector<Ring> dome;
    for (int i = 0; i < 5; ++i) {
        const float a = 0.5f * kPi * i / 5;
        dome.push_back(Ellipse(Vec3(0, 2.05f + 0.7f * std::sin(a), -0.3f), Vec3(1, 0, 0),
                               Vec3(0, 0, 1), 0.7f * std::cos(a), 0.7f * std::cos(a), 16));
    }
    dome.push_back(Ring{Vec3(0, 2.75f, -0.3f)});
    b.Loft(dome, {kGold}, kGold);
    WindowRow(b, 0.9f, {-1.55f, 1.15f}, 0.2f, 0.6f, 1.25f, Hex(0xC9B45A));
    return b.Take();
}

Model Annex() {
    Builder b;
    b.Block(Vec3(-0.55f, 0, -0.8f), Vec3(0.55f, 1.0f, 0.8f), kStone);
    b.Block(Vec3(-0.6f, 1.0f, -0.85f), Vec3(0.6f, 1.1f, 0.85f), Shade(kStone, 0.8f));
    WindowRow(b, 0.55f, {-0.45f, 0.0f, 0.45f}, 0.2f, 0.5f, 0.85f, Hex(0xC9B45A));
    Openings(b, 0.55f, -0.12f, 0.12f, 0, 0.4f, kWood);
    return b.Take();
}

// --- props ----------------------------------------------------------------------------------

// The sky mine: a spiked ball (centred on the origin) under a small balloon.
Model SkyMine() {
    Builder b;
    b.Loft(Globe(Vec3(0), 0.19f, 0.19f, 10), kIron);
    // Spikes all round in the side plane, and two toward and away from the camera.
    std::vector<Vec3> spikes = {{1, 0, 0}, {-1, 0, 0}};
    for (int i = 0; i < 8; ++i)
        spikes.push_back(
            Vec3(0, std::cos(2 * kPi * (i + 0.5f) / 8), std::sin(2 * kPi * (i + 0.5f) / 8)));
    for (const Vec3& d : spikes)
        b.Cone(d * 0.16f, d * 0.32f, 0.04f, 6, kInk);
    b.Beam(Vec3(0, 0.19f, 0), Vec3(0, 0.6f, 0), 0.015f, kInk); // tether
    b.Loft(Globe(Vec3(0, 0.95f, 0), 0.26f, 0.33f, 10),
           {kAlarm, kAlarm, kLegion, kLegion, kAlarm, kAlarm}, kAlarm);
    return b.Take();
}

// The land mine: a dish half sunk in the ground.
Model LandMine() {
    Builder b;
    b.Frustum(Vec3(0, 0, 0), Vec3(0, 0.07f, 0), 0.26f, 0.2f, 12, Hex(0x5C5A3E));
    b.Cylinder(Vec3(0, 0.07f, 0), Vec3(0, 0.1f, 0), 0.06f, 8, kBrass);
    return b.Take();
}

// The cargo crate: a roped crate with a lifting loop.
Model CargoCrate() {
    Builder b;
    CrateBody(b, kWood, Shade(kWood, 0.75f));
    const Rgba rope = Hex(0xC9B27C);
    b.Block(Vec3(-0.27f, -0.005f, -0.03f), Vec3(0.27f, 0.515f, 0.03f), rope);
    b.Block(Vec3(-0.03f, 0.505f, -0.27f), Vec3(0.03f, 0.52f, 0.27f), rope);
    b.Beam(Vec3(0, 0.52f, -0.08f), Vec3(0, 0.68f, 0), 0.025f, rope);
    b.Beam(Vec3(0, 0.52f, 0.08f), Vec3(0, 0.68f, 0), 0.025f, rope);
    b.Cylinder(Vec3(0.262f, 0.3f, 0), Vec3(0.27f, 0.3f, 0), 0.08f, 10, kWhite); // a red cross
    b.Block(Vec3(0.27f, 0.27f, -0.06f), Vec3(0.275f, 0.33f, 0.06f), kAlarm);
    b.Block(Vec3(0.27f, 0.24f, -0.03f), Vec3(0.275f, 0.36f, 0.03f), kAlarm);
    return b.Take();
}

// A flag's pole, and its cloth in pale colours: the cloth's material gives its side's colour
// (teal, or grey once taken), so the taken look is a change of material.
Model FlagPole() {
    Builder b;
    b.Cylinder(Vec3(0, 0, 0), Vec3(0, 1.7f, 0), 0.03f, 6, kWood);
    b.Cylinder(Vec3(0, 1.7f, 0), Vec3(0, 1.76f, 0), 0.05f, 6, kBrass);
    return b.Take();
}

Model FlagCloth() {
    Builder b;
    b.Block(Vec3(-0.012f, 1.15f, 0.03f), Vec3(0.012f, 1.65f, 0.8f), kWhite);
    b.Cylinder(Vec3(0.012f, 1.4f, 0.42f), Vec3(0.02f, 1.4f, 0.42f), 0.14f, 12, Hex(0xB0B0B0));
    return b.Take();
}

// The home field's windsock and tent.
Model Windsock() {
    Builder b;
    b.Cylinder(Vec3(0, 0, 0), Vec3(0, 1.4f, 0), 0.025f, 6, kWhite);
    for (int i = 0; i < 4; ++i) {
        const float z0 = 0.05f + 0.15f * i, z1 = z0 + 0.15f;
        b.Frustum(Vec3(0, 1.35f - 0.03f * i, z0), Vec3(0, 1.32f - 0.03f * i, z1),
                  0.11f - 0.018f * i, 0.093f - 0.018f * i, 8, i % 2 ? kWhite : Hex(0xD9602A));
    }
    return b.Take();
}

Model Tent() {
    Builder b;
    GableZ(b, -0.7f, 0.7f, 0.55f, 0, 0.75f, kCanvas);
    b.Prism({{0.7f, 0}, {0.72f, 0}, {0.72f, 0.45f}, {0.7f, 0.45f}}, -0.15f, 0.15f, kInk); // door
    b.Beam(Vec3(0, 0, 0.85f), Vec3(0, 0.75f, 0.7f), 0.02f, kWood);
    return b.Take();
}

// The town gate a convoy drives into: two towers and an arch over the road.
Model TownGate() {
    Builder b;
    for (float z : {-0.85f, 0.85f}) {
        b.Block(Vec3(-0.45f, 0, z - 0.3f), Vec3(0.45f, 1.9f, z + 0.3f), kStone);
        b.Loft({Cap(Vec3(0, 1.9f, z), 0.5f, 0.35f), Ring{Vec3(0, 2.4f, z)}}, kTile);
    }
    b.Block(Vec3(-0.45f, 1.3f, -0.55f), Vec3(0.45f, 1.7f, 0.55f), kStone);
    b.Block(Vec3(0.46f, 1.4f, -0.3f), Vec3(0.47f, 1.6f, 0.3f), kTeal); // the Valley's banner
    return b.Take();
}

// The target balloon of the first lesson, striped, with a small basket.
Model Balloon() {
    Builder b;
    b.Loft(Globe(Vec3(0), 0.4f, 0.45f, 12), {kWhite, kAlarm, kWhite, kAlarm, kWhite, kAlarm},
           kWhite);
    b.Block(Vec3(-0.08f, -0.72f, -0.08f), Vec3(0.08f, -0.6f, 0.08f), kWood);
    for (float s : {-1.0f, 1.0f})
        b.Beam(Vec3(0, -0.4f, s * 0.1f), Vec3(0, -0.6f, s * 0.06f), 0.01f, kInk);
    return b.Take();
}

// The caption a demo plane tows: a cloth sheet facing the camera, 3 long, its tow line ahead.
Model Banner() {
    Builder b;
    b.SideQuad(0, -3.2f, -0.2f, -0.25f, 0.25f, kParchment);
    b.SideQuad(0.001f, -3.2f, -0.2f, 0.2f, 0.25f, kAlarm);
    b.SideQuad(0.001f, -3.2f, -0.2f, -0.25f, -0.2f, kAlarm);
    b.Beam(Vec3(0, 0, -0.2f), Vec3(0, 0.05f, 0.6f), 0.01f, kInk);
    return b.Take();
}

// --- shells ---------------------------------------------------------------------------------

Model ShellOf(float length, float radius, Rgba body) {
    Builder b;
    std::vector<Ring> rings = {Ring{Vec3(0, 0, -length * 0.5f)}};
    rings.push_back(
        Ellipse(Vec3(0, 0, -length * 0.45f), Vec3(1, 0, 0), Vec3(0, 1, 0), radius, radius, 8));
    rings.push_back(
        Ellipse(Vec3(0, 0, length * 0.15f), Vec3(1, 0, 0), Vec3(0, 1, 0), radius, radius, 8));
    rings.push_back(Ring{Vec3(0, 0, length * 0.5f)});
    b.Loft(rings, {body, kBrass, body}, body);
    return b.Take();
}

Model Shell() {
    return ShellOf(0.2f, 0.045f, kIron);
}

Model HowitzerShell() {
    return ShellOf(0.5f, 0.11f, kIron);
}

Model TracerEnemy() {
    Builder b;
    b.SideQuad(0, -0.2f, 0.2f, -0.025f, 0.025f, Hex(0xF08A4B));
    return b.Take();
}

} // namespace

std::vector<ModelEntry> BuildingModels() {
    return {
        {"RadioTower", RadioTower},
        {"Derrick", Derrick},
        {"PowerStation", PowerStation},
        {"Searchlight", Searchlight},
        {"SearchlightBeam", SearchlightBeam},
        {"ThunderGun", ThunderGun},
        {"GunPit", GunPit},
        {"Barn", Barn},
        {"Cottage", Cottage},
        {"DockShed", DockShed},
        {"TownHall", TownHall},
        {"HouseOldTown", HouseOldTown},
        {"Refinery", Refinery},
        {"PumpHouse", PumpHouse},
        {"Depot", Depot},
        {"GrandTheatre", GrandTheatre},
        {"Annex", Annex},
        {"Wreck", Wreck},
        {"DebrisSlab", DebrisSlab},
        {"DebrisBeam", DebrisBeam},
        {"DebrisBrick", DebrisBrick},
        {"SkyMine", SkyMine},
        {"LandMine", LandMine},
        {"CargoCrate", CargoCrate},
        {"FlagPole", FlagPole},
        {"FlagCloth", FlagCloth},
        {"Windsock", Windsock},
        {"Tent", Tent},
        {"TownGate", TownGate},
        {"Balloon", Balloon},
        {"Banner", Banner},
        {"Shell", Shell},
        {"HowitzerShell", HowitzerShell},
        {"TracerEnemy", TracerEnemy},
    };
}

} // namespace meshgen
