// What the model files share: the film's palette and the liveries' colours, and the small
// building blocks more than one family of models uses (wheels, gabled roofs, openings, crates,
// crouching crews, lattice towers). Internal to the generator.
#pragma once

#include "tools/meshgen/Models.h"

#include <vector>

namespace meshgen {

inline constexpr float kPi = 3.14159265358979f;

inline const Rgba kInk = Hex(0x3B2A1A);
inline const Rgba kBrass = Hex(0xC8963E);
inline const Rgba kAlarm = Hex(0xB8322A);
inline const Rgba kTeal = Hex(0x2E7F7A);
inline const Rgba kParchment = Hex(0xEFE3C2);
inline const Rgba kLegion = Hex(0x6C6F73);
inline const Rgba kLegionDark = Hex(0x4A4C4F);
inline const Rgba kCream = Hex(0xE8DDB5);
inline const Rgba kWhite = Hex(0xF2F0EA);
inline const Rgba kBlack = Hex(0x1E1C1A);
inline const Rgba kSilver = Hex(0xC9CCD1);
inline const Rgba kGold = Hex(0xD4AF37);
inline const Rgba kGlass = Hex(0xA9C8D0);
inline const Rgba kWood = Hex(0x6B5A45);
inline const Rgba kSkin = Hex(0xD9B38C);
inline const Rgba kCanvas = Hex(0xA89A6E);
inline const Rgba kConcrete = Hex(0x8C8A80);
inline const Rgba kSteel = Hex(0x5E6166);
inline const Rgba kSandbag = Hex(0xB8A67A);

// A wheel turning about x, its outer face at x.
void Wheel(Builder& b, float x, float z, float r, float w, Rgba tyre);
// Gabled roof with its ridge along z over a box of half depth hx, eaves at y0, ridge at y1.
void GableZ(Builder& b, float z0, float z1, float hx, float y0, float y1, Rgba color);
// A dark panel (door, window) standing just proud of both side walls at ±hx.
void Openings(Builder& b, float hx, float z0, float z1, float y0, float y1, Rgba color);
// A 0.5 crate standing on y = 0 with slats along its top and bottom edges.
void CrateBody(Builder& b, Rgba wood, Rgba trim);
// A crouching gunner facing +z at z.
void Crouched(Builder& b, float z);
// A four-legged lattice tower on a footing: half widths wBase at the foot and wTop at height h,
// `rungs` bays of rails and diagonals.
void Lattice(Builder& b, float h, float wBase, float wTop, int rungs, float leg, Rgba color);
// A ring of sandbags of radius r, `courses` high, round the origin.
void SandbagRing(Builder& b, float r, int bags, int courses);

// The structures and props (Buildings.cpp), in a fixed order.
std::vector<ModelEntry> BuildingModels();

} // namespace meshgen
