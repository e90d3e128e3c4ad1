/*
 * Builds every named model from code and writes it as a .mesh file. Each model function fills a
 * local Builder with convex solids and returns the result of Take; aircraft and airships go
 * through one shared function each, driven by a description struct. AllModels pairs names with
 * these functions, BuildModel looks a name up and runs its function, and WriteModel stores the
 * result. Throughout, +z is forward, +y is up and x runs across, and details that must show on a
 * surface are made to stand slightly proud of it.
 */
#include "tools/meshgen/Models.h"

#include "tools/meshgen/Palette.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace meshgen {

namespace {

// --- aircraft -------------------------------------------------------------------------------

struct Band {
    float z0, z1;
    Rgba color;
};

// The defaults describe a complete single-engined biplane apart from its colours, so each aircraft
// function sets its colours and only the sizes that differ. Plane derives every other position
// from these fields.
struct PlaneDesc {
    float length = 1.2f;
    float halfWidth = 0.085f; // fuselage section
    float halfHeight = 0.1f;
    float span = 1.1f; // wings, along x
    float chord = 0.3f;
    float gap = 0.32f;     // upper wing above the lower
    float stagger = 0.05f; // upper wing ahead of the lower
    float sweep = 0;       // upper wing tips set back by this
    int bays = 1;          // pairs of interplane struts each side
    bool twinEngine = false;
    Rgba body, wing, cowl, tail;
    Rgba wingTip; // the last strip of each wing; `wing` when not set
    // Wing looks at wingTip only when this is true. Left false, the default wingTip, opaque white,
    // never shows.
    bool tippedWings = false;
    std::vector<Band> bands;     // painted on the fuselage
    std::vector<float> chevrons; // apex positions along z of forward-pointing chevrons
    Rgba chevron = kBlack;
    bool reel = false; // a gold reel on the fuselage sides
};

// Fuselage section at z: half width, half height and centre height.
struct Station {
    float z, hx, hy, y;
};

// Fuselage lofted through the stations, split at the band edges so each band colours its own
// segments.
void Fuselage(Builder& b, std::vector<Station> st, const std::vector<Band>& bands, Rgba body) {
    // Interpolates the section at z, but only strictly inside a segment. A z on an existing
    // station or beyond the ends returns a negative hx, which the caller takes as nothing to add;
    // this avoids a zero-length segment at a station that is already there.
    auto at = [&](float z) {
        for (size_t i = 0; i + 1 < st.size(); ++i)
            if (z > st[i].z && z < st[i + 1].z) {
                const float t = (z - st[i].z) / (st[i + 1].z - st[i].z);
                auto mix = [t](float a, float c) { return a + (c - a) * t; };
                return Station{z, mix(st[i].hx, st[i + 1].hx), mix(st[i].hy, st[i + 1].hy),
                               mix(st[i].y, st[i + 1].y)};
            }
        return Station{z, -1, -1, 0};
    };
    // New stations are appended behind the original ones, so a z inside an original segment still
    // meets that segment's pair first and is mixed from the original profile. The order along z is
    // restored by the sort afterwards, which Loft needs.
    for (const Band& band : bands)
        for (float z : {band.z0, band.z1}) {
            const Station s = at(z);
            if (s.hx > 0) st.push_back(s);
        }
    std::sort(st.begin(), st.end(), [](const Station& a, const Station& c) { return a.z < c.z; });
    std::vector<Ring> rings;
    std::vector<Rgba> colors;
    for (size_t i = 0; i < st.size(); ++i) {
        // The chamfer is above zero for every station with positive half sizes, so all rings have
        // eight points and can be lofted together.
        rings.push_back(RectZ(Vec3(0, st[i].y, st[i].z), st[i].hx, st[i].hy,
                              0.35f * std::min(st[i].hx, st[i].hy)));
        if (i + 1 == st.size()) break;
        // Testing the middle of a segment avoids comparing equal edge values. Where bands overlap,
        // the later one in the list wins. For the Wingman's band from -0.52 to -0.3, the segment
        // between those edges has its middle at -0.41 and turns white.
        const float mid = 0.5f * (st[i].z + st[i + 1].z);
        Rgba c = body;
        for (const Band& band : bands)
            if (mid > band.z0 && mid < band.z1) c = band.color;
        colors.push_back(c);
    }
    b.Loft(rings, colors, body);
}

// Hexagonal aerofoil section in the side plane at depth x.
Ring Aerofoil(float x, float z, float y, float chord, float thick) {
    // z is the middle of the chord, with the leading edge at z + c. The upper surface rises to the
    // full t while the lower one drops to 0.8 t, which makes the section slightly fuller on top.
    const float c = chord * 0.5f, t = thick * 0.5f;
    return ProfileX({{z + c, y},
                     {z + c * 0.6f, y + t},
                     {z - c * 0.7f, y + t * 0.7f},
                     {z - c, y},
                     {z - c * 0.7f, y - t * 0.5f},
                     {z + c * 0.6f, y - t * 0.8f}},
                    x);
}

// One wing as two halves (each convex, so a swept wing stays a pair of convex solids).
void Wing(Builder& b, float z, float y, float span, float chord, float sweep, float dihedral,
          Rgba color, Rgba tip, bool tipped) {
    // Each half runs from the root at x = 0 out to the tip, whose chord is 0.88 of the root's. The
    // half toward -x is a mirror image, and its winding is put right by Loft.
    const float h = span * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Ring> rings = {Aerofoil(0, z, y, chord, 0.035f)};
        std::vector<Rgba> colors = {color};
        if (tipped) {
            // The extra ring sits 0.08 inboard of the tip, and t is its share of the half span.
            // Setback, rise and chord are all scaled by t, so the ring lies on the straight taper
            // and the wing keeps its shape. With span 1.2, t = 0.52 / 0.6 = 0.867. The half span
            // must be more than 0.08.
            const float t = (h - 0.08f) / h;
            rings.push_back(Aerofoil(side * (h - 0.08f), z - sweep * t, y + dihedral * t,
                                     chord * (1 - 0.12f * t), 0.035f));
            colors.push_back(tip);
        }
        rings.push_back(Aerofoil(side * h, z - sweep, y + dihedral, chord * 0.88f, 0.035f));
        b.Loft(rings, colors, tipped ? tip : color);
    }
}

// The tip points toward +z, so a spinner always faces forward from its base.
void Spinner(Builder& b, Vec3 base, float r, float length, Rgba color) {
    b.Cone(base, base + Vec3(0, 0, length), r, 8, color);
}

// Assembles one biplane around the origin, from z = -L/2 at the tail to L/2 at the nose. Parts
// overlap on purpose: struts, fin and gear start inside the solid they are attached to, so no gap
// shows at the joints.
Model Plane(const PlaneDesc& d) {
    Builder b;
    const float L = d.length;
    const float zTail = -L * 0.5f;
    const float zNose = L * 0.5f - 0.06f; // front of the cowl; the spinner runs on to L/2
    // A fixed position, not scaled with the length, so longer aircraft get a longer taper behind
    // it. It has to stay between the tail and the nose station.
    const float zMid = -0.15f;
    const float hw = d.halfWidth, hh = d.halfHeight;
    const float yTail = 0.035f;

    // Fuselage: full section from the cowl back to zMid, tapering to a small tail post. A twin
    // without a nose engine ends in a glazed nose instead of a cowl.
    std::vector<Station> st = {{zTail, 0.022f, 0.035f, yTail}, {zMid, hw, hh, 0}};
    std::vector<Band> bands = d.bands;
    if (d.twinEngine) {
        st.push_back({zNose - 0.16f, hw, hh, 0});
        st.push_back({L * 0.5f, hw * 0.45f, hh * 0.5f, -hh * 0.2f});
        // The band starts exactly on the station added above, so no extra station is made there,
        // and its far end L lies beyond the nose, where Fuselage ignores it. For L = 1.5 the nose
        // segment runs from 0.53 to 0.75 and its middle, 0.64, picks up the glass colour.
        bands.push_back({zNose - 0.16f, L, kGlass});
    } else {
        // The fuselage ends 0.02 behind the front of the cowl. The cowl is 1.08 times the larger
        // half size, so it wraps the fuselage end and hides its front cap.
        st.push_back({zNose - 0.02f, hw, hh, 0});
        const float rc = std::max(hw, hh) * 1.08f;
        b.Loft({RectZ(Vec3(0, 0, zNose - 0.15f), rc, rc, rc * 0.4f),
                RectZ(Vec3(0, 0, zNose), rc * 0.94f, rc * 0.94f, rc * 0.4f)},
               {d.cowl}, Shade(d.cowl, 0.75f));
        Spinner(b, Vec3(0, 0, zNose), 0.045f, L * 0.5f - zNose, Shade(d.cowl, 0.8f));
    }
    Fuselage(b, st, bands, d.body);

    // Wings.
    const float yLow = -hh * 0.7f, yUp = yLow + d.gap;
    // Half the stagger goes forward to the upper wing and half back to the lower one. With L = 1.2
    // and stagger 0.05, zWing is 0.12, the upper wing sits at 0.145 and the lower at 0.095.
    const float zWing = L * 0.1f;
    const float zLow = zWing - d.stagger * 0.5f, zUp = zWing + d.stagger * 0.5f;
    // Only the upper wing takes the sweep. The lower one is shorter and rises 0.02 toward its
    // tips, and the strut positions below repeat those numbers.
    Wing(b, zUp, yUp, d.span, d.chord, d.sweep, 0, d.wing, d.wingTip, d.tippedWings);
    Wing(b, zLow, yLow, d.span * 0.94f, d.chord * 0.95f, 0, 0.02f, d.wing, d.wingTip,
         d.tippedWings);

    // Interplane struts: a front and a rear one per bay and side, leaning with the stagger and
    // the sweep.
    const float half = d.span * 0.47f;
    // half is the lower wing's half span (0.94 / 2 of the full span), and the outermost pair
    // always stands 0.04 inside it. For span 1.3 and two bays, the pairs are at x = 0.346 and
    // 0.571.
    for (int k = 1; k <= d.bays; ++k) {
        const float x = 0.12f + (half - 0.16f) * k / d.bays;
        // The strut's upper end follows the swept wing: the setback grows linearly from the root
        // to the tip, just as in Wing.
        const float upperZ = zUp - d.sweep * (x / (d.span * 0.5f));
        // The lower end follows the 0.02 rise given to the lower wing. The added 0.015 lifts it
        // from the wing's centre line to near its upper surface, half the thickness being 0.0175.
        const float lowerY = yLow + 0.02f * x / half + 0.015f;
        for (float side : {-1.0f, 1.0f})
            for (float f : {-0.25f, 0.25f})
                b.Beam(Vec3(side * x, lowerY, zLow + f * d.chord),
                       Vec3(side * x, yUp - 0.015f, upperZ + f * d.chord), 0.016f, kInk);
    }
    // Cabane struts from the fuselage top to the upper wing.
    for (float side : {-1.0f, 1.0f})
        for (float f : {-0.2f, 0.2f})
            b.Beam(Vec3(side * hw * 0.5f, hh - 0.01f, zWing + f * d.chord),
                   Vec3(side * 0.1f, yUp - 0.015f, zUp + f * d.chord), 0.014f, kInk);

    // Tail: stabiliser through the tail post, fin on top.
    const float zStab = zTail + 0.09f;
    // One solid from tip to tip is enough here, since the stabiliser has no sweep and stays convex
    // across the middle.
    b.Loft(
        {Aerofoil(-0.26f, zStab, yTail, 0.16f, 0.02f), Aerofoil(0.26f, zStab, yTail, 0.16f, 0.02f)},
        d.tail);
    // The tail post's half height is 0.035, so a fin base 0.03 above its centre is sunk 0.005 into
    // it.
    const float yFin = yTail + 0.03f;
    b.Prism({{zTail, yFin},
             {zTail + 0.2f, yFin},
             {zTail + 0.07f, yFin + 0.19f},
             {zTail + 0.005f, yFin + 0.19f}},
            -0.012f, 0.012f, d.tail);

    // Landing gear: V struts to an axle, two wheels, a tail skid.
    const float yAxle = yLow - 0.2f, zAxle = zWing + 0.06f;
    for (float side : {-1.0f, 1.0f}) {
        for (float f : {-0.08f, 0.08f})
            b.Beam(Vec3(side * hw * 0.6f, -hh + 0.01f, zAxle + f), Vec3(side * 0.1f, yAxle, zAxle),
                   0.014f, kInk);
        b.Cylinder(Vec3(side * 0.11f, yAxle, zAxle), Vec3(side * 0.15f, yAxle, zAxle), 0.075f, 10,
                   kInk, Shade(kInk, 1.6f));
    }
    b.Beam(Vec3(-0.11f, yAxle, zAxle), Vec3(0.11f, yAxle, zAxle), 0.014f, kInk);
    b.Beam(Vec3(0, yTail - 0.02f, zTail + 0.06f), Vec3(0, yTail - 0.1f, zTail + 0.012f), 0.014f,
           kInk);

    // Twin engines on the lower wing.
    if (d.twinEngine)
        for (float side : {-1.0f, 1.0f}) {
            // The nacelle widens from back to front, and the cowl ring in front of it is wider
            // still at 0.08 against 0.075, so the joint shows a step.
            const Vec3 back(side * 0.32f, yLow + 0.02f, zLow - 0.15f);
            const Vec3 front(side * 0.32f, yLow + 0.02f, zLow + 0.22f);
            b.Frustum(back, front, 0.045f, 0.075f, 8, d.body);
            b.Cylinder(front, front + Vec3(0, 0, 0.05f), 0.08f, 8, d.cowl);
            Spinner(b, front + Vec3(0, 0, 0.05f), 0.035f, 0.05f, Shade(d.cowl, 0.8f));
        }

    // Chevrons: two arms per chevron, pointing forward, standing just proud of both sides.
    for (float apex : d.chevrons)
        for (float s : {-1.0f, 1.0f}) {
            // Each arm is its own solid because a whole chevron is concave, which Loft does not
            // allow. The arm for s = -1 lists its points the other way round; Loft corrects that.
            // One prism runs through the whole fuselage and shows on both sides.
            const float h = hh * 0.75f;
            b.Prism({{apex, 0}, {apex - 0.035f, 0}, {apex - 0.095f, s * h}, {apex - 0.06f, s * h}},
                    -hw - 0.004f, hw + 0.004f, d.chevron);
        }
    // The disc stands 0.006 out from each side and the hub 0.012, so the hub stays visible on top
    // of the disc.
    if (d.reel) {
        b.Cylinder(Vec3(-hw - 0.006f, 0, -0.05f), Vec3(hw + 0.006f, 0, -0.05f), 0.065f, 12, kGold,
                   kGold);
        b.Cylinder(Vec3(-hw - 0.012f, 0, -0.05f), Vec3(hw + 0.012f, 0, -0.05f), 0.02f, 8, kInk,
                   kInk);
    }
    return b.Take();
}

// Also the base of Wingman, so a change here alters that aircraft as well.
PlaneDesc Kestrel() {
    PlaneDesc d;
    d.body = Hex(0x6B7A3A);
    d.wing = Shade(d.body, 1.1f);
    d.cowl = kCream;
    d.tail = d.body;
    d.length = 1.15f;
    d.halfHeight = 0.105f;
    return d;
}

// Slimmer, shorter-winged and with closer wings than the defaults; the length stays at 1.2.
PlaneDesc Magpie() {
    PlaneDesc d;
    d.body = kBlack;
    d.wing = kWhite;
    d.cowl = Hex(0x3A3A3A);
    d.tail = kBlack;
    d.halfWidth = 0.065f;
    d.halfHeight = 0.08f;
    d.span = 1.0f;
    d.chord = 0.26f;
    d.gap = 0.28f;
    return d;
}

PlaneDesc Bulldog() {
    PlaneDesc d;
    d.body = Hex(0x8E3B2A);
    d.wing = Shade(d.body, 1.08f);
    d.cowl = Shade(d.body, 0.7f);
    d.tail = d.body;
    d.halfWidth = 0.11f;
    d.halfHeight = 0.125f;
    d.span = 1.3f;
    d.chord = 0.34f;
    d.gap = 0.36f;
    d.bays = 2;
    // Riveted panel seams.
    const Rgba seam = Shade(d.body, 0.7f);
    // Each seam is a band 0.015 long whose edges both become new stations. Three seams turn the
    // three stations of a single-engined fuselage into nine, and so two segments into eight.
    d.bands = {{-0.1f, -0.085f, seam}, {0.12f, 0.135f, seam}, {-0.34f, -0.325f, seam}};
    return d;
}

PlaneDesc Hornet() {
    PlaneDesc d;
    d.body = Hex(0xE0B531);
    d.wing = d.body;
    d.cowl = kBlack;
    d.tail = d.body;
    d.length = 1.1f;
    d.span = 1.0f;
    d.chord = 0.28f;
    // Puts the upper wing 0.065 ahead of the wing position and the lower one 0.065 behind it.
    d.stagger = 0.13f;
    d.chevrons = {0.05f, 0.2f};
    return d;
}

PlaneDesc Osprey() {
    PlaneDesc d;
    d.body = Hex(0x3F6E8C);
    d.wing = Shade(d.body, 1.12f);
    d.cowl = Shade(d.body, 0.7f);
    d.tail = d.body;
    d.length = 1.3f;
    d.halfWidth = 0.095f;
    d.halfHeight = 0.11f;
    d.span = 1.5f;
    // Three bays make twelve interplane struts, at x = 0.302, 0.483 and 0.665 on each side for
    // this span.
    d.bays = 3;
    d.gap = 0.34f;
    return d;
}

PlaneDesc Sovereign() {
    PlaneDesc d;
    d.body = kSilver;
    d.wing = kSilver;
    d.cowl = Hex(0x5B3A7A);
    d.tail = kSilver;
    d.wingTip = Hex(0x5B3A7A);
    // Needed for wingTip to show; Wing then adds the ring at which the colour changes.
    d.tippedWings = true;
    d.length = 1.2f;
    d.span = 1.2f;
    d.sweep = 0.12f;
    d.stagger = 0.08f;
    d.bands = {{-0.5f, -0.44f, Hex(0x5B3A7A)}};
    d.reel = true;
    return d;
}

PlaneDesc Wasp() {
    PlaneDesc d;
    d.body = Hex(0x8A8D90);
    d.wing = Shade(d.body, 1.08f);
    d.cowl = Hex(0xE0B531);
    d.tail = d.body;
    return d;
}

PlaneDesc Hawk() {
    PlaneDesc d;
    d.body = Hex(0x4A4C4F);
    d.wing = Shade(d.body, 1.1f);
    d.cowl = Shade(d.body, 0.75f);
    d.tail = kAlarm;
    d.stagger = 0.08f;
    return d;
}

// Wing and cowl share one colour against a black body and tail; the fuselage section, chord and
// gap stay at their defaults.
PlaneDesc Marshal() {
    PlaneDesc d;
    d.body = kBlack;
    d.wing = Hex(0x9E1B32);
    d.cowl = Hex(0x9E1B32);
    d.tail = kBlack;
    d.length = 1.2f;
    d.span = 1.15f;
    d.stagger = 0.08f;
    return d;
}

PlaneDesc Goose() {
    PlaneDesc d;
    d.body = Hex(0x6F7B6A);
    d.wing = Shade(d.body, 1.08f);
    d.cowl = Shade(d.body, 0.7f);
    d.tail = d.body;
    d.length = 1.5f;
    d.halfWidth = 0.11f;
    d.halfHeight = 0.13f;
    d.span = 1.8f;
    d.chord = 0.36f;
    d.gap = 0.38f;
    d.bays = 2;
    // Without stagger the wings stand directly above each other and the interplane struts are
    // upright seen from the side.
    d.stagger = 0;
    // Moves the cowl colour from the nose to the two wing engines, and gives the fuselage a glazed
    // nose.
    d.twinEngine = true;
    return d;
}

PlaneDesc Wingman() {
    // Starts from a finished Kestrel, so the two differ only in the white band around the rear
    // fuselage.
    PlaneDesc d = Kestrel();
    d.bands = {{-0.52f, -0.3f, kWhite}}; // wide enough to tell at a glance from a Kestrel
    return d;
}

// --- airships -------------------------------------------------------------------------------

struct AirshipDesc {
    // The hull segments are numbered from the tail, starting at 0, and there are eleven of them.
    // Pod centres are in model coordinates and must not lie on the hull's axis.
    float length, radius;
    Rgba hull;
    std::vector<int> stripes; // hull segments painted red
    std::vector<Vec3> pods;   // engine pod centres
};

Model Airship(const AirshipDesc& d) {
    Builder b;
    // s scales the fittings with the length: it is 1 for a hull 6 long and about 1.42 for one of
    // 8.5.
    const float L = d.length, R = d.radius, s = L / 6.0f;
    // Hull stations as fractions of the half length, packed closely near the ends where the
    // outline curves fastest. The ends must be exactly -1 and 1, because the loop compares against
    // 1 to place the tips.
    const float ts[] = {-1, -0.97f, -0.9f, -0.75f, -0.5f, -0.2f, 0.2f, 0.5f, 0.75f, 0.9f, 0.97f, 1};
    std::vector<Ring> rings;
    std::vector<Rgba> colors;
    int segment = 0;
    for (float t : ts) {
        const Vec3 c(0, 0, t * L * 0.5f);
        if (std::abs(t) == 1)
            rings.push_back(Ring{c});
        else {
            // The exponent gives a blunt, full hull: at t = 0.5 the radius is still about 0.89 R.
            // The widest rings, at t = -0.2 and 0.2, reach 0.98 R.
            const float r = R * std::pow(1 - t * t, 0.42f);
            rings.push_back(Ellipse(c, Vec3(1, 0, 0), Vec3(0, 1, 0), r, r, 14));
        }
        // Segment i runs from station i to the next one, so stripes 3 and 7 cover t from -0.75 to
        // -0.5 and from 0.5 to 0.75, which mirror each other. The colour pushed for the last
        // station has no segment and goes unused.
        const bool red = std::find(d.stripes.begin(), d.stripes.end(), segment) != d.stripes.end();
        colors.push_back(red ? kAlarm : d.hull);
        ++segment;
    }
    b.Loft(rings, colors, d.hull);

    // Gondola under the middle.
    const float yG = -R - 0.1f * s;
    // The middle sections reach up to 0.04 s above -R, which sinks the gondola into the hull. The
    // three colours run from back to front, ending in the glazed front.
    b.Loft({RectZ(Vec3(0, yG + 0.03f, -0.7f * s), 0.12f * s, 0.08f * s, 0.03f),
            RectZ(Vec3(0, yG, -0.5f * s), 0.18f * s, 0.14f * s, 0.04f),
            RectZ(Vec3(0, yG, 0.7f * s), 0.18f * s, 0.14f * s, 0.04f),
            RectZ(Vec3(0, yG + 0.03f, 1.0f * s), 0.12f * s, 0.09f * s, 0.03f)},
           {kInk, Shade(kInk, 1.3f), kGlass}, kInk);

    // Engine pods with their propeller spinners, each on a strut to the hull.
    for (const Vec3& p : d.pods) {
        b.Cylinder(p - Vec3(0, 0, 0.3f * s), p + Vec3(0, 0, 0.2f * s), 0.12f * s, 8, kLegionDark,
                   kLegion);
        Spinner(b, p + Vec3(0, 0, 0.2f * s), 0.06f * s, 0.1f * s, kBrass);
        // Points from the pod straight at the hull's axis, so the strut leans the right way on
        // either side. A pod at x = y = 0 would have no such direction.
        const Vec3 toAxis = glm::normalize(Vec3(-p.x, -p.y, 0));
        b.Beam(p + toAxis * (0.1f * s), p + toAxis * (0.45f * s), 0.05f * s, kInk);
    }

    // Tail fins: top and bottom in the side plane, two across.
    const float z0 = -L * 0.5f + 0.25f * s, z1 = z0 + 0.9f * s;
    for (float sy : {-1.0f, 1.0f})
        b.Prism({{z0, sy * 0.2f * R},
                 {z1, sy * 0.2f * R},
                 {z0 + 0.3f * s, sy * R},
                 {z0 + 0.02f, sy * R}},
                -0.03f * s, 0.03f * s, Shade(d.hull, 0.8f));
    // These two fins have the same outline as the upright ones, laid flat. Prism only extrudes
    // along x, so the outline is built as rings in the xz plane and lofted along y instead.
    for (float sx : {-1.0f, 1.0f}) {
        auto ring = [&](float y) {
            return Ring{Vec3(sx * 0.2f * R, y, z0), Vec3(sx * 0.2f * R, y, z1),
                        Vec3(sx * R, y, z0 + 0.3f * s), Vec3(sx * R, y, z0 + 0.02f)};
        };
        b.Loft({ring(-0.03f * s), ring(0.03f * s)}, Shade(d.hull, 0.8f));
    }
    return b.Take();
}

// An engine pod hung from the hull: its nacelle along z about the origin, the propeller hub
// in front and a strut up to the hull.
Model AirshipPod() {
    Builder b;
    // The rear end is a tip and the front end a flat cap, which the spinner's base sits on. Three
    // segments lie between the four rings, hence the three side colours.
    b.Loft({Ring{Vec3(0, 0, -0.42f)},
            Ellipse(Vec3(0, 0, -0.28f), Vec3(1, 0, 0), Vec3(0, 1, 0), 0.13f, 0.13f, 10),
            Ellipse(Vec3(0, 0, 0.12f), Vec3(1, 0, 0), Vec3(0, 1, 0), 0.16f, 0.16f, 10),
            Ellipse(Vec3(0, 0, 0.22f), Vec3(1, 0, 0), Vec3(0, 1, 0), 0.12f, 0.12f, 10)},
           {kLegionDark, kLegion, kLegion}, kLegion);
    Spinner(b, Vec3(0, 0, 0.22f), 0.06f, 0.12f, kBrass);
    // Starts at y = 0.12, inside the nacelle, and leans back as it rises.
    b.Beam(Vec3(0, 0.12f, -0.05f), Vec3(0, 0.45f, -0.15f), 0.05f, kInk);
    return b.Take();
}

// --- ground units ---------------------------------------------------------------------------

Model Tank() {
    Builder b;
    // Lozenge track frames either side of a boxy body.
    const std::vector<Vec2> lozenge = {{-0.45f, 0},   {0.38f, 0},      {0.66f, 0.42f},
                                       {0.56f, 0.5f}, {-0.55f, 0.42f}, {-0.63f, 0.14f}};
    // For s = -1 the prism runs from x = -0.2 to -0.34, so the pair is mirrored. The inner faces
    // at 0.2 touch the sides of the body block.
    for (float s : {-1.0f, 1.0f})
        b.Prism(lozenge, s * 0.2f, s * 0.34f, kLegion, kInk);
    b.Block(Vec3(-0.2f, 0.08f, -0.45f), Vec3(0.2f, 0.46f, 0.45f), kLegionDark);
    // Turret and gun.
    b.Loft({RectZ(Vec3(0, 0.56f, -0.22f), 0.16f, 0.1f, 0.04f),
            RectZ(Vec3(0, 0.56f, 0.18f), 0.14f, 0.09f, 0.04f)},
           kLegion);
    b.Cylinder(Vec3(0, 0.57f, 0.18f), Vec3(0, 0.57f, 0.62f), 0.035f, 8, kLegionDark);
    // Legion ring on the frames.
    for (float s : {-1.0f, 1.0f})
        b.Cylinder(Vec3(s * 0.34f, 0.24f, 0.0f), Vec3(s * 0.35f, 0.24f, 0.0f), 0.09f, 12, kAlarm);
    return b.Take();
}

// Shared by both trucks; it leaves the space behind the cab, from z = -0.62 to 0.2, for each of
// them to fill.
void Chassis(Builder& b, Rgba cab) {
    b.Block(Vec3(-0.26f, 0.16f, -0.62f), Vec3(0.26f, 0.24f, 0.62f), kInk);
    // Cab with a dark window on each side and a bonnet in front.
    b.Block(Vec3(-0.27f, 0.24f, 0.22f), Vec3(0.27f, 0.62f, 0.48f), cab);
    // A single dark block goes right through the cab and is 0.01 wider on each side, which makes a
    // window on both sides at once.
    b.Block(Vec3(-0.28f, 0.44f, 0.28f), Vec3(0.28f, 0.56f, 0.42f), kInk);
    b.Loft({RectZ(Vec3(0, 0.36f, 0.48f), 0.2f, 0.12f), RectZ(Vec3(0, 0.34f, 0.66f), 0.18f, 0.1f)},
           {cab}, Shade(cab, 0.7f));
    for (float x : {-0.24f, 0.24f})
        for (float z : {-0.4f, 0.42f})
            Wheel(b, x, z, 0.13f, 0.08f, kInk);
}

Model FlakTruck() {
    Builder b;
    Chassis(b, kLegion);
    // Open bed with low boards, a pedestal and the gun raised forward.
    b.Block(Vec3(-0.27f, 0.24f, -0.62f), Vec3(0.27f, 0.3f, 0.2f), kWood);
    b.Block(Vec3(-0.27f, 0.3f, -0.62f), Vec3(-0.23f, 0.4f, 0.2f), kWood);
    b.Block(Vec3(0.23f, 0.3f, -0.62f), Vec3(0.27f, 0.4f, 0.2f), kWood);
    b.Cylinder(Vec3(0, 0.3f, -0.2f), Vec3(0, 0.5f, -0.2f), 0.08f, 8, kLegionDark);
    b.Block(Vec3(-0.08f, 0.5f, -0.3f), Vec3(0.08f, 0.62f, -0.1f), kLegion);
    const Vec3 breech(0, 0.58f, -0.2f);
    // Forward and up at 45 degrees. The barrel passes z = 0.22, where the cab begins, at a height
    // of about 1.0, well above the cab's roof at 0.62.
    const Vec3 dir = glm::normalize(Vec3(0, 1, 1));
    b.Cylinder(breech, breech + dir * 0.7f, 0.03f, 8, kLegionDark);
    return b.Take();
}

Model Truck() {
    Builder b;
    Chassis(b, kLegion);
    // Canvas tilt over the bed.
    b.Block(Vec3(-0.27f, 0.24f, -0.62f), Vec3(0.27f, 0.3f, 0.2f), kWood);
    // The section lies across the truck and narrows to 0.18 at the top, a shape RectZ cannot give.
    // Both rings use the same six points in the same order, as Loft requires.
    auto arch = [](float z) {
        return Ring{Vec3(0.28f, 0.3f, z),   Vec3(0.28f, 0.62f, z),  Vec3(0.18f, 0.74f, z),
                    Vec3(-0.18f, 0.74f, z), Vec3(-0.28f, 0.62f, z), Vec3(-0.28f, 0.3f, z)};
    };
    b.Loft({arch(-0.64f), arch(0.18f)}, {kCanvas}, Shade(kCanvas, 0.85f));
    return b.Take();
}

// Rifleman parts in the figure's frame: standing on y = 0, hips at y 0.18.
constexpr float kHip = 0.18f;

void RiflemanLeg(Builder& b, Vec3 hip) {
    b.Block(hip + Vec3(-0.022f, -0.16f, -0.025f), hip + Vec3(0.022f, 0, 0.025f), kLegionDark);
    b.Block(hip + Vec3(-0.025f, -kHip, -0.03f), hip + Vec3(0.025f, -0.16f, 0.045f), kInk);
}

void RiflemanBody(Builder& b) {
    b.Block(Vec3(-0.06f, kHip, -0.045f), Vec3(0.06f, 0.35f, 0.045f), kLegion);
    // Wider than the torso by 0.005 all round, so the belt shows in front of it.
    b.Block(Vec3(-0.065f, kHip, -0.05f), Vec3(0.065f, kHip + 0.025f, 0.05f), kInk); // belt
    b.Cylinder(Vec3(0, 0.35f, 0), Vec3(0, 0.41f, 0), 0.04f, 8, kSkin);
    b.Frustum(Vec3(0, 0.4f, 0), Vec3(0, 0.45f, 0), 0.06f, 0.03f, 8, kLegionDark); // helmet
    // Arms forward to the rifle held at the hip.
    for (float x : {-0.07f, 0.07f})
        b.Beam(Vec3(x, 0.33f, 0), Vec3(x, 0.27f, 0.08f), 0.03f, kLegion);
    b.Beam(Vec3(0.08f, 0.25f, -0.1f), Vec3(0.08f, 0.29f, 0.22f), 0.022f, kWood);
}

// Uses the same body and leg functions as the separate models, so the assembled figure and its
// parts cannot drift apart.
Model Rifleman() {
    Builder b;
    RiflemanBody(b);
    for (float x : {-0.03f, 0.03f})
        RiflemanLeg(b, Vec3(x, kHip, 0));
    return b.Take();
}

Model RiflemanBodyModel() {
    Builder b;
    RiflemanBody(b);
    return b.Take();
}

// One leg with its pivot, the hip, at the origin, hanging down.
Model RiflemanLegModel() {
    Builder b;
    RiflemanLeg(b, Vec3(0));
    return b.Take();
}

Model Mortar() {
    Builder b;
    b.Block(Vec3(-0.1f, 0, -0.1f), Vec3(0.1f, 0.03f, 0.1f), kLegionDark); // base plate
    const Vec3 foot(0, 0.03f, 0);
    // The tube is 0.38 long and rises at about 50 degrees, which puts the muzzle near y = 0.32, z
    // = 0.24. The bipod meets it at 0.6 of its length, so it follows when the angle or length
    // changes.
    const Vec3 muzzle = foot + glm::normalize(Vec3(0, 1.2f, 1)) * 0.38f;
    b.Cylinder(foot, muzzle, 0.03f, 8, kLegionDark);
    for (float x : {-0.07f, 0.07f})
        b.Beam(Vec3(x, 0.012f, 0.22f), foot + (muzzle - foot) * 0.6f, 0.015f, kInk); // bipod
    Crouched(b, -0.3f);
    Crouched(b, 0.42f);
    return b.Take();
}

// --- turrets --------------------------------------------------------------------------------

Model MGNest() {
    Builder b;
    // Two staggered courses of sandbags round a ring.
    SandbagRing(b, 0.42f, 9, 2);
    // Machine gun on a tripod.
    for (float a : {0.0f, 2.1f, 4.2f})
        b.Beam(Vec3(0.18f * std::sin(a), 0.015f, 0.18f * std::cos(a) - 0.05f),
               Vec3(0, 0.3f, -0.05f), 0.02f, kInk);
    b.Block(Vec3(-0.04f, 0.28f, -0.15f), Vec3(0.04f, 0.36f, 0.05f), kLegionDark);
    b.Cylinder(Vec3(0, 0.32f, 0.05f), Vec3(0, 0.34f, 0.4f), 0.015f, 6, kInk);
    return b.Take();
}

// The flak mount without its barrel: the barrel (FlakGunBarrel) turns on the cradle's
// trunnion, 0.5 up, to follow its target.
Model FlakGun() {
    Builder b;
    // Cruciform base on four legs, pedestal and cradle.
    for (float a : {0.25f * kPi, 0.75f * kPi, 1.25f * kPi, 1.75f * kPi})
        b.Beam(Vec3(0, 0.12f, 0), Vec3(0.6f * std::sin(a), 0.04f, 0.6f * std::cos(a)), 0.07f,
               kLegionDark);
    b.Cylinder(Vec3(0, 0, 0), Vec3(0, 0.4f, 0), 0.13f, 10, kLegion);
    // The cradle spans y from 0.4 to 0.58 so that it encloses the trunnion height of 0.5; moving
    // it means moving the barrel's pivot too.
    b.Block(Vec3(-0.14f, 0.4f, -0.2f), Vec3(0.14f, 0.58f, 0.12f), kLegion);
    return b.Take();
}

// The flak barrel about its trunnion at the origin, pointing along +z.
Model FlakGunBarrel() {
    Builder b;
    b.Cylinder(Vec3(0, 0, -0.2f), Vec3(0, 0, 1.0f), 0.045f, 8, kLegionDark);
    b.Cylinder(Vec3(0, 0, 0.85f), Vec3(0, 0, 1.0f), 0.06f, 8, kInk);            // muzzle brake
    // Half as wide as 0.2, so it fits between the cradle's sides at x = -0.14 and 0.14.
    b.Block(Vec3(-0.1f, -0.06f, -0.18f), Vec3(0.1f, 0.06f, 0.1f), kLegionDark); // breech
    return b.Take();
}

Model FieldGun() {
    Builder b;
    for (float x : {-0.3f, 0.3f})
        Wheel(b, x, 0, 0.24f, 0.06f, kWood);
    b.Beam(Vec3(-0.3f, 0.24f, 0), Vec3(0.3f, 0.24f, 0), 0.05f, kInk); // axle
    // Trail back to the ground, shield in front, barrel forward.
    b.Beam(Vec3(0, 0.24f, -0.05f), Vec3(0, 0.05f, -0.85f), 0.07f, kLegion);
    // Two equal rings 0.03 apart make a thin upright plate, from y = 0.22 to 0.78.
    b.Loft({RectZ(Vec3(0, 0.5f, 0.12f), 0.26f, 0.28f), RectZ(Vec3(0, 0.5f, 0.15f), 0.26f, 0.28f)},
           kLegion);
    b.Block(Vec3(-0.07f, 0.24f, -0.25f), Vec3(0.07f, 0.38f, 0.1f), kLegionDark);
    b.Cylinder(Vec3(0, 0.32f, -0.2f), Vec3(0, 0.36f, 0.75f), 0.04f, 8, kLegionDark);
    return b.Take();
}

// --- structures -----------------------------------------------------------------------------

Model Barracks() {
    Builder b;
    const Rgba wall = Hex(0x7A6E5E);
    b.Block(Vec3(-0.6f, 0, -1.1f), Vec3(0.6f, 0.8f, 1.1f), wall);
    // The 0.8 is the top of the wall block, and the 0.7 and the z values are each 0.1 beyond its
    // sides and ends. Resizing the walls means changing these as well.
    GableZ(b, -1.2f, 1.2f, 0.7f, 0.8f, 1.25f, kLegionDark);
    Openings(b, 0.6f, -0.15f, 0.15f, 0, 0.55f, kInk);
    for (float z : {-0.75f, -0.45f, 0.45f, 0.75f})
        Openings(b, 0.6f, z - 0.1f, z + 0.1f, 0.4f, 0.6f, kInk);
    return b.Take();
}

Model Bunker() {
    Builder b;
    // A low concrete dome.
    std::vector<Ring> rings;
    const int steps = 5;
    for (int i = 0; i < steps; ++i) {
        // Rings at 0, 18, 36, 54 and 72 degrees up the dome. The top is added as a tip, because a
        // ring at 90 degrees would have no radius.
        const float a = 0.5f * kPi * i / steps;
        rings.push_back(Ellipse(Vec3(0, 0.7f * std::sin(a), 0), Vec3(0, 0, 1), Vec3(1, 0, 0),
                                0.9f * std::cos(a), 0.75f * std::cos(a), 14));
    }
    rings.push_back(Ring{Vec3(0, 0.7f, 0)});
    b.Loft(rings, {kConcrete}, Shade(kConcrete, 0.7f));
    // Firing slit, a dark band through the dome.
    b.Block(Vec3(-0.68f, 0.28f, -0.35f), Vec3(0.68f, 0.36f, 0.35f), kInk);
    return b.Take();
}

Model Hangar() {
    Builder b;
    std::vector<Vec2> arch, door;
    const int n = 10;
    // Eleven points trace a half circle from front to back. The prism closes the outline from the
    // last point to the first, which forms the floor.
    for (int i = 0; i <= n; ++i) {
        const float a = kPi * i / n;
        arch.push_back({1.5f * std::cos(a), 1.4f * std::sin(a)});
        door.push_back({1.0f * std::cos(a), 1.0f * std::sin(a)});
    }
    b.Prism(arch, -1.0f, 1.0f, Hex(0x7E8084), Shade(Hex(0x7E8084), 0.85f));
    // The door is a thin dark prism through the whole hangar, standing 0.015 out at each side.
    b.Prism(door, -1.015f, 1.015f, Hex(0x2E2A26));
    return b.Take();
}

Model FuelTank() {
    Builder b;
    const Rgba shell = Hex(0x9A9C8E);
    // The three drums share radius and side count, so their facets line up, and each starts where
    // the one below ends. Raising one means shifting those above it.
    b.Cylinder(Vec3(0, 0, 0), Vec3(0, 0.5f, 0), 0.6f, 14, shell);
    b.Cylinder(Vec3(0, 0.5f, 0), Vec3(0, 0.62f, 0), 0.6f, 14, kAlarm);
    b.Cylinder(Vec3(0, 0.62f, 0), Vec3(0, 1.0f, 0), 0.6f, 14, shell);
    b.Cone(Vec3(0, 1.0f, 0), Vec3(0, 1.25f, 0), 0.6f, 14, Shade(shell, 0.8f));
    return b.Take();
}

Model RadioMast() {
    Builder b;
    // The lamp starts at this same height, so it stays on top when the mast changes.
    const float h = 3.0f;
    Lattice(b, h, 0.32f, 0.07f, 6, 0.04f, kLegionDark);
    b.Block(Vec3(-0.06f, h, -0.06f), Vec3(0.06f, h + 0.12f, 0.06f), kAlarm); // lamp
    return b.Take();
}

Model Factory() {
    Builder b;
    const Rgba brick = Hex(0x7A5A4A);
    b.Block(Vec3(-0.8f, 0, -1.5f), Vec3(0.8f, 1.2f, 1.5f), brick);
    // Sawtooth roof: three teeth with their glazed faces to the front.
    for (int i = 0; i < 3; ++i) {
        const float z0 = -1.5f + i * 1.0f, z1 = z0 + 1.0f;
        // Each tooth is a right triangle one unit long with its upright face at z1. They cover
        // -1.5 to -0.5, -0.5 to 0.5 and 0.5 to 1.5, matching the block below.
        b.Prism({{z0, 1.2f}, {z1, 1.2f}, {z1, 1.7f}}, -0.8f, 0.8f, kLegionDark, kLegionDark);
        // The pane reaches from 0.02 behind the upright face to 0.01 in front of it, so it is
        // anchored in the tooth and still visible.
        b.Prism(
            {{z1 - 0.02f, 1.25f}, {z1 + 0.01f, 1.25f}, {z1 + 0.01f, 1.64f}, {z1 - 0.02f, 1.64f}},
            -0.75f, 0.75f, kGlass);
    }
    // Starts at y = 1.0, below the block's top at 1.2, so the chimney comes out through the roof
    // without a gap. The dark rim is wider and ends 0.02 higher, which covers the brick top.
    b.Cylinder(Vec3(0, 1.0f, -1.2f), Vec3(0, 2.6f, -1.2f), 0.16f, 10, brick);
    b.Cylinder(Vec3(0, 2.5f, -1.2f), Vec3(0, 2.62f, -1.2f), 0.19f, 10, kInk);
    for (float z : {-1.0f, -0.3f, 0.4f, 1.1f})
        Openings(b, 0.8f, z - 0.15f, z + 0.15f, 0.5f, 0.9f, kInk);
    return b.Take();
}

// One truss span, 4 long along z, the deck's top at y = 0.15.
Model Bridge() {
    Builder b;
    const float half = 2.0f, top = 1.0f, deck = 0.15f;
    b.Block(Vec3(-0.7f, 0, -half), Vec3(0.7f, deck, half), kWood);
    for (float x : {-0.65f, 0.65f}) {
        b.Beam(Vec3(x, deck + 0.03f, -half), Vec3(x, deck + 0.03f, half), 0.06f, kSteel);
        // The top chord is 0.5 shorter at each end, and the slanted end posts join its ends to the
        // deck.
        b.Beam(Vec3(x, top, -half + 0.5f), Vec3(x, top, half - 0.5f), 0.06f, kSteel);
        b.Beam(Vec3(x, deck, -half), Vec3(x, top, -half + 0.5f), 0.05f, kSteel);
        b.Beam(Vec3(x, deck, half), Vec3(x, top, half - 0.5f), 0.05f, kSteel);
        // Uprights stand at z = -1.5, -0.5, 0.5 and 1.5. Four uprights leave three gaps, so the
        // last one gets no diagonal.
        for (int i = 0; i < 4; ++i) {
            const float z = -half + 0.5f + i * 1.0f;
            b.Beam(Vec3(x, deck, z), Vec3(x, top, z), 0.04f, kSteel);
            if (i < 3) b.Beam(Vec3(x, deck, z), Vec3(x, top, z + 1.0f), 0.035f, kSteel);
        }
    }
    return b.Take();
}

Model Farmhouse() {
    Builder b;
    // Half width 0.5 is repeated in the Openings calls below and has to change with them.
    b.Block(Vec3(-0.5f, 0, -0.8f), Vec3(0.5f, 0.8f, 0.8f), Hex(0xE6DCC3));
    GableZ(b, -0.9f, 0.9f, 0.6f, 0.8f, 1.3f, Hex(0x9C4A32));
    b.Block(Vec3(-0.08f, 0.9f, 0.4f), Vec3(0.08f, 1.45f, 0.56f), Hex(0x8A5A44)); // chimney
    Openings(b, 0.5f, -0.1f, 0.15f, 0, 0.5f, kWood);
    for (float z : {-0.5f, 0.5f})
        Openings(b, 0.5f, z - 0.12f, z + 0.12f, 0.35f, 0.6f, kInk);
    return b.Take();
}

Model Church() {
    Builder b;
    const Rgba stone = Hex(0xCFC6B0), slate = Hex(0x5A5F66);
    b.Block(Vec3(-0.5f, 0, -1.4f), Vec3(0.5f, 1.0f, 0.6f), stone);
    GableZ(b, -1.5f, 0.6f, 0.6f, 1.0f, 1.55f, slate);
    // Tower in front with a spire.
    b.Block(Vec3(-0.35f, 0, 0.6f), Vec3(0.35f, 2.0f, 1.3f), stone);
    // The spire's base overhangs the tower by 0.03 on every side, and its tip stands over the
    // tower's centre at z = 0.95. The ring lies flat, since this loft runs upward.
    b.Loft({Ring{Vec3(0.38f, 2.0f, 0.57f), Vec3(0.38f, 2.0f, 1.33f), Vec3(-0.38f, 2.0f, 1.33f),
                 Vec3(-0.38f, 2.0f, 0.57f)},
            Ring{Vec3(0, 3.3f, 0.95f)}},
           slate);
    // The tower's half width is 0.35 and the nave's 0.5; each Openings call gets the value of the
    // block it belongs to.
    Openings(b, 0.35f, 0.8f, 1.1f, 0, 0.7f, kWood);
    Openings(b, 0.35f, 0.85f, 1.05f, 1.4f, 1.75f, kInk);
    for (float z : {-1.0f, -0.4f, 0.2f})
        Openings(b, 0.5f, z - 0.1f, z + 0.1f, 0.45f, 0.85f, kInk);
    return b.Take();
}

// --- props and small things -----------------------------------------------------------------

Model Crate() {
    Builder b;
    CrateBody(b, Hex(0x3E6B3A), Shade(Hex(0x3E6B3A), 0.75f));
    // White wrench on both sides: a slanted handle and a head.
    const float x = 0.262f;
    // Handle and head are separate solids, since together they would not be convex. Each runs
    // through the crate from -x to x, so one solid marks both sides.
    b.Loft({ProfileX({{-0.14f, 0.13f}, {-0.1f, 0.17f}, {0.1f, 0.37f}, {0.14f, 0.33f}}, -x),
            ProfileX({{-0.14f, 0.13f}, {-0.1f, 0.17f}, {0.1f, 0.37f}, {0.14f, 0.33f}}, x)},
           kWhite);
    b.Loft({ProfileX({{0.08f, 0.36f}, {0.12f, 0.3f}, {0.17f, 0.33f}, {0.16f, 0.4f}, {0.11f, 0.42f}},
                     -x),
            ProfileX({{0.08f, 0.36f}, {0.12f, 0.3f}, {0.17f, 0.33f}, {0.16f, 0.4f}, {0.11f, 0.42f}},
                     x)},
           kWhite);
    return b.Take();
}

// The booby trap: the repair crate's shape, darker, a faint skull instead of the wrench.
Model CrateTrap() {
    Builder b;
    CrateBody(b, Hex(0x2C4A2A), Shade(Hex(0x2C4A2A), 0.75f));
    const float x = 0.262f;
    const Rgba pale = Hex(0x55705A);
    b.Cylinder(Vec3(-x, 0.27f, 0), Vec3(x, 0.27f, 0), 0.11f, 10, pale);
    b.Block(Vec3(-x, 0.12f, -0.06f), Vec3(x, 0.19f, 0.06f), pale);
    // The eyes reach 0.004 further out than the pale disc, so they are not hidden by it. They
    // repeat the crate's own colour and look like holes; change both together.
    for (float z : {-0.045f, 0.045f})
        b.Cylinder(Vec3(-x - 0.004f, 0.28f, z), Vec3(x + 0.004f, 0.28f, z), 0.03f, 6,
                   Hex(0x2C4A2A));
    return b.Take();
}

Model Drum() {
    Builder b;
    b.Cylinder(Vec3(0, 0, 0), Vec3(0, 0.6f, 0), 0.22f, 12, kAlarm, Shade(kAlarm, 0.8f));
    // The hoops are 0.01 wider than the drum, so they show as raised bands.
    for (float y : {0.18f, 0.4f})
        b.Cylinder(Vec3(0, y, 0), Vec3(0, y + 0.025f, 0), 0.23f, 12, Shade(kAlarm, 0.7f));
    return b.Take();
}

// The spinning propeller's blur: a thin translucent disc facing ±z, centred on the hub.
Model Propeller() {
    Builder b;
    // An alpha of 0.35 on sides and caps alike. The disc is a closed solid 0.008 thick, so it has
    // a face toward both +z and -z.
    b.Cylinder(Vec3(0, 0, -0.004f), Vec3(0, 0, 0.004f), 0.22f, 16,
               Rgba{kInk.r, kInk.g, kInk.b, 0.35f}, Rgba{kInk.r, kInk.g, kInk.b, 0.35f});
    return b.Take();
}

Model Bomb() {
    Builder b;
    const Rgba body = Hex(0x4A4F3A);
    std::vector<Ring> rings = {Ring{Vec3(0, 0, -0.15f)}};
    // Pairs of z and radius, from tail to nose. With a tip at each end that makes five rings and
    // four segments, so the four colours below fit exactly: two of body, two of brass.
    for (auto [z, r] : {std::pair{-0.1f, 0.05f}, {0.04f, 0.06f}, {0.11f, 0.045f}})
        rings.push_back(Ellipse(Vec3(0, 0, z), Vec3(1, 0, 0), Vec3(0, 1, 0), r, r, 8));
    rings.push_back(Ring{Vec3(0, 0, 0.16f)});
    b.Loft(rings, {body, body, kBrass, kBrass}, body);
    // Cross fins at the tail.
    b.Prism({{-0.17f, -0.07f}, {-0.08f, -0.03f}, {-0.08f, 0.03f}, {-0.17f, 0.07f}}, -0.006f, 0.006f,
            body);
    auto fin = [](float y) {
        return Ring{Vec3(-0.07f, y, -0.17f), Vec3(-0.03f, y, -0.08f), Vec3(0.03f, y, -0.08f),
                    Vec3(0.07f, y, -0.17f)};
    };
    b.Loft({fin(-0.006f), fin(0.006f)}, body);
    return b.Take();
}

// A bullet's streak: a flat quad facing the side camera, along z.
Model Tracer() {
    Builder b;
    // The one model here made as an open part: two triangles with no thickness.
    b.SideQuad(0, -0.2f, 0.2f, -0.025f, 0.025f, Hex(0xFFE9A0));
    return b.Take();
}

} // namespace

const std::vector<ModelEntry>& AllModels() {
    // Entries hold functions, not models, so listing the names builds nothing.
    static const std::vector<ModelEntry> models = {
        {"Kestrel", [] { return Plane(Kestrel()); }},
        {"Magpie", [] { return Plane(Magpie()); }},
        {"Bulldog", [] { return Plane(Bulldog()); }},
        {"Hornet", [] { return Plane(Hornet()); }},
        {"Osprey", [] { return Plane(Osprey()); }},
        {"Sovereign", [] { return Plane(Sovereign()); }},
        {"Wasp", [] { return Plane(Wasp()); }},
        {"Hawk", [] { return Plane(Hawk()); }},
        {"Marshal", [] { return Plane(Marshal()); }},
        {"Goose", [] { return Plane(Goose()); }},
        {"Wingman", [] { return Plane(Wingman()); }},
        // The hulls carry no engines: each engine is a target of its own with its pod.
        {"Airship",
         [] {
             return Airship({6.0f, 0.75f, Hex(0xC0C4C8), {}, {}});
         }},
        {"Dreadnought",
         [] {
             // Stripes 3 and 7 paint one red ring on each half of the hull.
             return Airship({8.5f, 1.0f, Hex(0xC0C4C8), {3, 7}, {}});
         }},
        {"AirshipPod", AirshipPod},
        {"Tank", Tank},
        {"FlakTruck", FlakTruck},
        {"Truck", Truck},
        {"Rifleman", Rifleman},
        {"RiflemanBody", RiflemanBodyModel},
        {"RiflemanLeg", RiflemanLegModel},
        {"Mortar", Mortar},
        {"MGNest", MGNest},
        {"FlakGun", FlakGun},
        {"FlakGunBarrel", FlakGunBarrel},
        {"FieldGun", FieldGun},
        {"Barracks", Barracks},
        {"Bunker", Bunker},
        {"Hangar", Hangar},
        {"FuelTank", FuelTank},
        {"RadioMast", RadioMast},
        {"Factory", Factory},
        {"Bridge", Bridge},
        {"Farmhouse", Farmhouse},
        {"Church", Church},
        {"Crate", Crate},
        {"CrateTrap", CrateTrap},
        {"Drum", Drum},
        {"Propeller", Propeller},
        {"Bomb", Bomb},
        {"Tracer", Tracer},
    };
    // Built once, on the first call, after the list above it is ready. The returned reference
    // stays valid for the rest of the program, and the added entries follow the ones listed here.
    static const std::vector<ModelEntry> all = [] {
        std::vector<ModelEntry> v = models;
        for (ModelEntry& e : BuildingModels())
            v.push_back(std::move(e));
        return v;
    }();
    return all;
}

Model BuildModel(const std::string& name) {
    // Compares names exactly and takes the first match, so a repeated name would hide the later
    // entry. Each call builds a new model.
    for (const ModelEntry& e : AllModels())
        if (e.name == name) return e.build();
    throw std::invalid_argument("no model called " + name);
}

void WriteModel(const Model& model, const std::filesystem::path& dir, const std::string& name) {
    // An error from creating the directory is not reported here. If the directory is unusable the
    // file fails to open, the stream stays in its failed state through the writes, and the check
    // at the end throws.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / (name + ".mesh");
    std::ofstream out(file);
    out << model.ToJson().dump() << '\n';
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace meshgen
