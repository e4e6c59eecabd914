/*
 * Builds the meshes of the compound's buildings from boxes, cylinders and wedges: the sign with
 * its emblem, the roof, the structures around the walls, and the plot before anything stands on
 * it. Each mesh function gathers coloured parts in a local list and merges them into one mesh, so
 * no state is kept between calls. Roofs, outbuildings and plots share one space: the footprint is
 * centred on the origin, the ground is at y 0 and the front looks to -Z. HeightOf ties the pieces
 * together, since roofs and most outbuildings are placed from the wall height it gives for a tier.
 */
#include "scene/BuildingArt.h"

#include <cmath>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "scene/Art.h"

namespace scene::buildingart {

namespace {

using engine::MeshBuilder;
using engine::Vector3;
using Parts = std::vector<MeshBuilder::Part>;

engine::Color Hex(unsigned rgb) { return engine::ColorFromHex(rgb); }

using art::Box;
// A disc facing -Z (its axis along Z).
void Disc(Parts& parts, float radius, float thickness, unsigned rgb, Vector3 at, int segments = 18) {
    // The cylinder's axis runs along Y, as Post relies on, so a quarter turn about X lays it along
    // Z.
    parts.push_back(art::At(MeshBuilder::Cylinder(radius, thickness, segments, Hex(rgb)), at, Vector3(90, 0, 0)));
}
using art::Post;

constexpr unsigned kInk = 0x23272E, kWhite = 0xF4F4F0, kSteel = 0x9AA1AB, kGold = 0xF2C230, kGlass = 0x8FD3F4;

// --- Emblems: drawn on the board's face (z < 0), the board centred on the origin. ---

void TyreAndSpanner(Parts& p, float w, float h) {
    // Sizes are shares of the board, so the emblem scales with it. The discs are layered towards
    // the viewer: the tyre's front lies at z -1.0, the rim's at -1.3 and the hub's at -1.6, which
    // keeps their faces from coinciding and flickering.
    const float r = h * 0.36f;
    const Vector3 tyre(-w * 0.17f, 0.0f, -0.6f);
    Disc(p, r, 0.8f, 0x1C1C20, tyre, 20);
    // Tread blocks round the tyre make it read as a tyre, not a dot.
    for (int i = 0; i < 12; ++i) {
        // Twelve blocks, 30 degrees apart. Each is turned by its own angle so that its long side
        // points outwards, and reaches from 0.91 to 1.13 of the radius, so it sticks out past the
        // disc.
        const float a = glm::radians(static_cast<float>(i) * 30.0f);
        Box(p, Vector3(r * 0.22f, r * 0.16f, 0.8f), 0x1C1C20,
            tyre + Vector3(std::cos(a) * r * 1.02f, std::sin(a) * r * 1.02f, 0.0f),
            Vector3(0, 0, glm::degrees(a)));
    }
    Disc(p, r * 0.58f, 1.0f, 0xC9CED6, tyre + Vector3(0, 0, -0.2f));
    Disc(p, r * 0.2f, 1.2f, 0xD63A2F, tyre + Vector3(0, 0, -0.4f));
    // The spanner: a shaft and an open jaw, leaning over the tyre's right side.
    const Vector3 shaft(w * 0.2f, 0.0f, -0.7f);
    Box(p, Vector3(h * 0.11f, h * 0.72f, 0.6f), 0xE8EBEF, shaft, Vector3(0, 0, -35));
    // A shaft turned by -35 degrees points along (sin 35, cos 35), about (0.57, 0.82). Going half
    // its length of 0.72 h that way finds its upper end. The jaw's prongs sit 0.09 h to either
    // side of that point, across the shaft, and being 0.1 h wide leave an opening of 0.08 h. A
    // change of the lean has to be made in the angles of all three boxes as well as here.
    const float s = std::sin(glm::radians(35.0f)), c = std::cos(glm::radians(35.0f));
    const Vector3 top = shaft + Vector3(s, c, 0) * (h * 0.36f);
    Box(p, Vector3(h * 0.1f, h * 0.16f, 0.6f), 0xE8EBEF, top + Vector3(-c, s, 0) * (h * 0.09f), Vector3(0, 0, -35));
    Box(p, Vector3(h * 0.1f, h * 0.16f, 0.6f), 0xE8EBEF, top + Vector3(c, -s, 0) * (h * 0.09f), Vector3(0, 0, -35));
}

void SprayCan(Parts& p, float w, float h) {
    // The body is 0.52 h tall and ends 0.26 h above its centre, exactly where the dark cap begins
    // (0.31 h less half of 0.1 h). The white band is thicker and set forward, so it stands out
    // from the body instead of sharing its face.
    const Vector3 can(-w * 0.26f, -h * 0.08f, -0.6f);
    Box(p, Vector3(w * 0.14f, h * 0.52f, 0.7f), 0xD7263D, can);
    Box(p, Vector3(w * 0.14f, h * 0.06f, 0.8f), kWhite, can + Vector3(0, h * 0.12f, -0.05f));
    Box(p, Vector3(w * 0.08f, h * 0.1f, 0.7f), kInk, can + Vector3(0, h * 0.31f, 0));
    Box(p, Vector3(w * 0.05f, h * 0.04f, 0.7f), kInk, can + Vector3(w * 0.05f, h * 0.35f, 0));
    // The spray fans out from the nozzle in three colours.
    const unsigned stripes[] = {0x1B64D1, 0xF2C12E, 0x1E9E50};
    for (int i = 0; i < 3; ++i) {
        // The tilts are 18, 0 and -18 degrees. Each stripe is centred half its length plus 0.04 w
        // from the nozzle, so the stripes turn about the nozzle and start a small gap away from
        // it.
        const float tilt = 18.0f - static_cast<float>(i) * 18.0f;
        const Vector3 from = can + Vector3(w * 0.1f, h * 0.35f, -0.1f);
        const float a = glm::radians(tilt), len = w * 0.46f;
        Box(p, Vector3(len, h * 0.11f, 0.6f), stripes[i],
            from + Vector3(std::cos(a), std::sin(a), 0) * (len * 0.5f + w * 0.04f), Vector3(0, 0, tilt));
    }
}

void Gauge(Parts& p, float /*w*/, float h) {
    const float r = h * 0.4f;
    const Vector3 centre(0.0f, -h * 0.04f, -0.6f);
    Disc(p, r * 1.08f, 0.7f, 0xC9CED6, centre, 24);
    Disc(p, r, 0.9f, kWhite, centre + Vector3(0, 0, -0.1f), 24);
    // Ticks from the left round the top to the right; the last ones are the red zone.
    for (int i = 0; i <= 8; ++i) {
        // The angles fall from 210 degrees at the lower left to -30 at the lower right. Ticks 7
        // and 8, at 0 and -30 degrees, are the red ones.
        const float deg = 210.0f - static_cast<float>(i) * 30.0f, a = glm::radians(deg);
        Box(p, Vector3(r * 0.2f, r * 0.07f, 0.6f), i >= 7 ? 0xD63A2F : kInk,
            centre + Vector3(std::cos(a), std::sin(a), 0) * (r * 0.78f) + Vector3(0, 0, -0.35f), Vector3(0, 0, deg));
    }
    // 40 degrees lies between tick 5 (60) and tick 6 (30), just short of the red zone. The
    // needle's box is centred 0.34 r out and is 0.72 r long, so it starts slightly behind the
    // middle, where the hub disc covers its end.
    const float needle = 40.0f, a = glm::radians(needle);
    Box(p, Vector3(r * 0.72f, r * 0.09f, 0.6f), 0xD63A2F,
        centre + Vector3(std::cos(a), std::sin(a), 0) * (r * 0.34f) + Vector3(0, 0, -0.5f), Vector3(0, 0, needle));
    Disc(p, r * 0.13f, 1.2f, kInk, centre + Vector3(0, 0, -0.6f));
}

void Fan(Parts& p, float w, float h) {
    const float r = h * 0.4f;
    const Vector3 centre(-w * 0.16f, 0.0f, -0.6f);
    Disc(p, r, 0.8f, 0xC9CED6, centre, 24);
    Disc(p, r * 0.86f, 0.9f, 0x2B3440, centre + Vector3(0, 0, -0.1f), 24);
    for (int i = 0; i < 4; ++i) {
        // The four blades are a quarter turn apart. Each is turned 12 degrees further than the
        // direction it lies in, which gives the wheel a sense of spin, and the hub disc added
        // after them covers their inner ends.
        const float deg = 20.0f + static_cast<float>(i) * 90.0f, a = glm::radians(deg);
        Box(p, Vector3(r * 0.68f, r * 0.3f, 0.5f), kWhite,
            centre + Vector3(std::cos(a), std::sin(a), 0) * (r * 0.42f) + Vector3(0, 0, -0.5f), Vector3(0, 0, deg + 12));
    }
    Disc(p, r * 0.16f, 1.2f, 0x1FA39A, centre + Vector3(0, 0, -0.7f));
    // Air streaming away from the fan.
    for (int i = 0; i < 3; ++i)
        Box(p, Vector3(w * 0.3f - static_cast<float>(i % 2) * w * 0.06f, h * 0.06f, 0.5f), kWhite,
            Vector3(w * 0.24f, (static_cast<float>(i) - 1.0f) * h * 0.24f, -0.6f));
}

void Trophy(Parts& p, float /*w*/, float h) {
    // The pieces below the cup overlap by 0.01 h each so that no gap shows: the cup ends 0.15 h
    // below its centre and the bowl begins at 0.14 h, and the stem and the foot follow in the same
    // way. The foot ends 0.36 h below the board's middle, well inside its lower edge at 0.5 h.
    const Vector3 cup(0.0f, h * 0.1f, -0.6f);
    Box(p, Vector3(h * 0.46f, h * 0.3f, 0.7f), kGold, cup);
    Box(p, Vector3(h * 0.3f, h * 0.12f, 0.7f), kGold, cup + Vector3(0, -h * 0.2f, 0));
    // Each handle is an upright bar clear of the cup's side, which is at 0.23 h, and a short bar
    // from 0.21 h to 0.31 h that joins the two.
    for (const float side : {-1.0f, 1.0f}) {
        Box(p, Vector3(h * 0.07f, h * 0.22f, 0.6f), kGold, cup + Vector3(side * h * 0.3f, h * 0.02f, 0));
        Box(p, Vector3(h * 0.1f, h * 0.06f, 0.6f), kGold, cup + Vector3(side * h * 0.26f, h * 0.12f, 0));
    }
    Box(p, Vector3(h * 0.08f, h * 0.14f, 0.6f), 0xD9A520, cup + Vector3(0, -h * 0.32f, 0));
    Box(p, Vector3(h * 0.36f, h * 0.08f, 0.8f), 0xB8862B, cup + Vector3(0, -h * 0.42f, 0));
    Box(p, Vector3(h * 0.2f, h * 0.05f, 0.8f), kWhite, cup + Vector3(0, h * 0.05f, -0.1f));
}

// 1.6 is the thickness of the roof slab that Gable and the paint, dyno and office roofs lay on the
// walls, centred at h + 0.8. What stands on a roof starts from this height, so the slab and this
// number must change together.
float RoofTop(const Look& look, int tier) { return HeightOf(look, tier) + 1.6f; }

// The gable of the first models: a flat eave with two low slopes.
void Gable(Parts& p, const Look& look, float h, float ridgeShare) {
    // The slab reaches 2 units past the walls on each side, and the ridge's height is a share of
    // that wider depth: a depth of 50 with a share of 0.12 gives 54 * 0.12 = 6.48.
    const float w = look.size.x + 4.0f, d = look.size.z + 4.0f, ridge = d * ridgeShare;
    Box(p, Vector3(w, 1.6f, d), look.roof, Vector3(0, h + 0.8f, 0));
    // A wedge is tall at its -Z edge. The back half is used as it comes and the front half is
    // turned by 180 degrees, so the tall edges meet at z 0 and form the ridge.
    p.push_back(art::At(MeshBuilder::Wedge(Vector3(w - 2.0f, ridge, d / 2 - 1.0f), Hex(look.roof)),
                        Vector3(0.0f, h + 1.6f + ridge / 2, -(d / 2 - 1.0f) / 2), Vector3(0, 180, 0)));
    p.push_back(art::At(MeshBuilder::Wedge(Vector3(w - 2.0f, ridge, d / 2 - 1.0f), Hex(look.roof)),
                        Vector3(0.0f, h + 1.6f + ridge / 2, (d / 2 - 1.0f) / 2)));
}

}  // namespace

// Each tier above the first adds 8 percent of the base height, not of the tier before: a base of
// 20 gives 20 at tier 1 and 28 at tier 6.
float HeightOf(const Look& look, int tier) { return look.size.y * (1.0f + 0.08f * static_cast<float>(tier - 1)); }

// The mesh's origin is the middle of the board, not its foot. The legs run behind the board down
// to 1.1 h below that point, where h is 0.55 of the width, so a width of 20 needs 12.1 units under
// the origin. The board grows by a rim of 0.6 on each side.
std::shared_ptr<engine::Mesh> Emblem(Kind kind, float width) {
    const float h = width * 0.55f;
    Parts p;
    const bool light = kind == Kind::Paint;
    Box(p, Vector3(width + 1.2f, h + 1.2f, 0.6f), kWhite, Vector3(0, 0, 0.2f));
    // The face lies at z -0.4, in front of the rim at -0.1. Emblem parts are centred at about -0.6
    // and sink their backs into the board, so they never float before it. Paint gets a white
    // board, on which its dark cap and coloured stripes show.
    Box(p, Vector3(width, h, 0.8f), light ? 0xFFFFFF : kInk, Vector3(0.0f));
    const float w = width;
    switch (kind) {
        case Kind::Garage: TyreAndSpanner(p, w, h); break;
        case Kind::Paint: SprayCan(p, w, h); break;
        case Kind::Dyno: Gauge(p, w, h); break;
        case Kind::Aero: Fan(p, w, h); break;
        case Kind::Office: Trophy(p, w, h); break;
    }
    // Two legs hold the board over the roof.
    for (const float side : {-0.35f, 0.35f}) Box(p, Vector3(1.0f, h * 0.8f, 1.0f), kSteel, Vector3(side * w, -h * 0.7f, 1.2f));
    return MeshBuilder::Merge(p);
}

std::shared_ptr<engine::Mesh> Roof(const Look& look, int tier) {
    Parts p;
    const float h = HeightOf(look, tier), w = look.size.x, d = look.size.z, top = RoofTop(look, tier);
    switch (look.kind) {
        case Kind::Garage: {
            // The ventilators added next number none at tier 1 and one more per tier up to three
            // from tier 4. Their feet are sunk into the back slope: at a depth of 50 the slope
            // there is about 5.5 above the slab and the feet are at 5.
            Gable(p, look, h, 0.12f);
            // Ventilators along the ridge, then a gold edge on the team's best hall.
            for (int i = 0; i < std::min(tier, 4) - 1; ++i)
                Post(p, 2.0f, 3.0f, kSteel, Vector3((static_cast<float>(i) - 1.0f) * w * 0.28f, top + d * 0.1f, d * 0.08f));
            // Centred on the slab's front edge at -d / 2 - 2 and slightly longer than the slab, so
            // the strip wraps the edge instead of vanishing in it.
            if (tier >= 6) Box(p, Vector3(w + 4.4f, 0.6f, 0.8f), kGold, Vector3(0, h + 1.7f, -d / 2 - 2.0f));
            break;
        }
        case Kind::Paint: {
            // A saw-tooth roof: each bay's glazed face looks to the front.
            Box(p, Vector3(w + 4.0f, 1.6f, d + 4.0f), look.roof, Vector3(0, h + 0.8f, 0));
            // The bays share the same total depth, so the fourth makes each one shallower: a depth
            // of 40 gives three bays of 14 or four of 10.5, all with the same rise.
            const int bays = tier >= 4 ? 4 : 3;
            const float bay = (d + 2.0f) / static_cast<float>(bays), rise = 7.0f;
            for (int i = 0; i < bays; ++i) {
                const float z = -(d + 2.0f) / 2 + bay * (static_cast<float>(i) + 0.5f);
                p.push_back(art::At(MeshBuilder::Wedge(Vector3(w + 2.0f, rise, bay), Hex(look.roof)),
                                    Vector3(0, top + rise / 2, z)));
                // The glass is 0.3 thick and centred 0.2 before the wedge's tall face, which
                // leaves 0.05 between them so the two surfaces don't flicker. It is 1.4 lower than
                // the rise, leaving a rim of 0.7 above and below.
                Box(p, Vector3(w, rise - 1.4f, 0.3f), kGlass, Vector3(0, top + rise / 2, z - bay / 2 - 0.2f));
            }
            // No chimney below tier 3, one at tiers 3 and 4, two from tier 5; the second stands at
            // the mirrored x, -0.34 w.
            for (int i = 0; i < (tier >= 5 ? 2 : tier >= 3 ? 1 : 0); ++i) {
                const Vector3 foot(w * 0.34f - static_cast<float>(i) * w * 0.68f, top, d * 0.3f);
                Post(p, 1.6f, 10.0f, 0xDADDE2, foot);
                Post(p, 2.0f, 1.0f, 0xD7263D, foot + Vector3(0, 10.0f, 0));
            }
            break;
        }
        case Kind::Dyno: {
            Box(p, Vector3(w + 2.0f, 1.6f, d + 2.0f), look.roof, Vector3(0, h + 0.8f, 0));
            // The four trim walls form a parapet. They run the slab's full length and overlap at
            // the corners, and their outer faces end flush with the slab, 1 unit past the walls.
            for (const float side : {-1.0f, 1.0f}) {
                Box(p, Vector3(w + 2.0f, 2.0f, 1.0f), look.trim, Vector3(0, top + 1.0f, side * (d / 2 + 0.5f)));
                Box(p, Vector3(1.0f, 2.0f, d + 2.0f), look.trim, Vector3(side * (w / 2 + 0.5f), top + 1.0f, 0));
            }
            // The exhaust stacks the engines on test breathe through.
            const int stacks = 1 + (tier >= 3 ? 1 : 0) + (tier >= 5 ? 1 : 0);
            // One stack at tiers 1 and 2, two from tier 3, three from tier 5, set 7 units apart
            // towards -X and each 2 taller than the one before. The yellow collar starts 1 unit
            // below the stack's top and ends 0.2 above it, closing over the rim.
            for (int i = 0; i < stacks; ++i) {
                const Vector3 foot(w * 0.32f - static_cast<float>(i) * 7.0f, top, d * 0.22f);
                Post(p, 2.2f, 14.0f + static_cast<float>(i) * 2.0f, 0x3B3F46, foot);
                Post(p, 2.6f, 1.2f, 0xF2C12E, foot + Vector3(0, 13.0f + static_cast<float>(i) * 2.0f, 0));
            }
            if (tier >= 4) Box(p, Vector3(14.0f, 5.0f, 10.0f), 0xC9CED6, Vector3(-w * 0.25f, top + 2.5f, d * 0.15f));
            break;
        }
        case Kind::Aero: {
            // The tunnel itself: a long tube lying along X, with rings round it.
            const float r = d * 0.5f;
            // A quarter turn about Z lays the cylinder along X. Its axis is 0.45 r below the top
            // of the walls, so 0.55 r of it rises above them as a rounded roof. This kind has no
            // flat slab.
            p.push_back(art::At(MeshBuilder::Cylinder(r, w + 2.0f, 22, Hex(look.roof)), Vector3(0, h - r * 0.45f, 0),
                                Vector3(0, 0, 90)));
            // Two rings at first, three from tier 3 and five from tier 5. They are spread evenly
            // from -w / 2 to w / 2, so five rings stand a quarter of the width apart.
            const int rings = 2 + (tier >= 3 ? 1 : 0) + (tier >= 5 ? 2 : 0);
            for (int i = 0; i < rings; ++i) {
                const float x = rings == 1 ? 0.0f : (static_cast<float>(i) / static_cast<float>(rings - 1) - 0.5f) * w;
                p.push_back(art::At(MeshBuilder::Cylinder(r + 0.8f, 2.4f, 22, Hex(look.trim)),
                                    Vector3(x, h - r * 0.45f, 0), Vector3(0, 0, 90)));
            }
            break;
        }
        case Kind::Office: {
            Box(p, Vector3(w + 2.0f, 1.6f, d + 2.0f), look.roof, Vector3(0, h + 0.8f, 0));
            for (const float side : {-1.0f, 1.0f})
                Box(p, Vector3(w + 2.0f, 1.6f, 1.0f), look.trim, Vector3(0, top + 0.8f, side * (d / 2 + 0.5f)));
            // The mast grows with the tier on top of the walls' own growth: 20 units at tier 2, 28
            // at tier 6. Being thin, it makes do with six sides.
            if (tier >= 2) Post(p, 0.5f, 16.0f + 2.0f * static_cast<float>(tier), kSteel, Vector3(w * 0.3f, top, d * 0.3f), 6);
            if (tier >= 4) Box(p, Vector3(w * 0.4f, 7.0f, d * 0.35f), kGlass, Vector3(-w * 0.15f, top + 3.5f, d * 0.2f));
            // A landing pad: a flat disc 0.6 high, with two strokes and a crossbar forming an H.
            // The marks span 0.6 to 0.8 above the roof, so they rest on the disc.
            if (tier >= 6) {
                Post(p, 9.0f, 0.6f, 0x3B3F46, Vector3(w * 0.18f, top, -d * 0.08f), 16);
                Box(p, Vector3(1.2f, 0.2f, 6.0f), kWhite, Vector3(w * 0.18f - 2.0f, top + 0.7f, -d * 0.08f));
                Box(p, Vector3(1.2f, 0.2f, 6.0f), kWhite, Vector3(w * 0.18f + 2.0f, top + 0.7f, -d * 0.08f));
                Box(p, Vector3(4.0f, 0.2f, 1.2f), kWhite, Vector3(w * 0.18f, top + 0.7f, -d * 0.08f));
            }
            break;
        }
    }
    return MeshBuilder::Merge(p);
}

// Lets a caller ask without building a mesh. The table is indexed by the kind's numeric value, so
// its order must follow the enum's, and each number must equal the lowest tier at which the switch
// in Outbuildings adds a part.
bool HasOutbuildings(const Look& look, int tier) {
    // The first tier with anything round the building, by kind: garage, paint, dyno, aero, office.
    constexpr int kFirstTier[] = {3, 5, 3, 4, 3};
    return tier >= kFirstTier[static_cast<int>(look.kind)];
}

// Gives null while the tier has nothing to show. The tier checks are not exclusive, so parts add
// up: a garage at tier 6 has the tower, the floodlights and the flags.
std::shared_ptr<engine::Mesh> Outbuildings(const Look& look, int tier) {
    if (!HasOutbuildings(look, tier)) return nullptr;
    Parts p;
    const float w = look.size.x, d = look.size.z, h = HeightOf(look, tier);
    switch (look.kind) {
        case Kind::Garage:
            if (tier >= 3) {  // the race control tower at the back corner
                // The tower is stacked from the ground: the shaft ends at h + 14, the glass cabin
                // fills h + 14 to h + 19 and the roof begins at h + 19. Each piece is wider than
                // the one below.
                Box(p, Vector3(10.0f, h + 14.0f, 10.0f), kWhite, Vector3(w / 2 - 4.0f, (h + 14.0f) / 2, d / 2 + 4.0f));
                Box(p, Vector3(11.0f, 5.0f, 11.0f), kGlass, Vector3(w / 2 - 4.0f, h + 16.5f, d / 2 + 4.0f));
                Box(p, Vector3(12.0f, 1.2f, 12.0f), look.roof, Vector3(w / 2 - 4.0f, h + 19.6f, d / 2 + 4.0f));
            }
            if (tier >= 5)
                for (const float side : {-1.0f, 1.0f}) {
                    // The two masts stand 24 units before the front wall. Each lamp head is tipped
                    // by -20 degrees about X, which turns its front face downwards.
                    Box(p, Vector3(1.2f, h + 12.0f, 1.2f), kSteel, Vector3(side * (w / 2 + 6.0f), (h + 12.0f) / 2, -d / 2 - 24.0f));
                    Box(p, Vector3(6.0f, 2.4f, 1.6f), 0xFFF3B0, Vector3(side * (w / 2 + 6.0f), h + 12.0f, -d / 2 - 24.5f),
                        Vector3(-20, 0, 0));
                }
            if (tier >= 6)
                for (int i = 0; i < 3; ++i) {
                    const float x = (static_cast<float>(i) - 1.0f) * 10.0f;
                    Box(p, Vector3(0.6f, 16.0f, 0.6f), kSteel, Vector3(x, h + 10.0f, -d / 2 - 1.0f));
                    // The flag's top meets the pole's at h + 18, and its near edge starts at 0.3,
                    // the pole's own half width, so it hangs from the pole's side.
                    Box(p, Vector3(5.0f, 3.0f, 0.3f), i == 1 ? kWhite : look.roof, Vector3(x + 2.8f, h + 16.5f, -d / 2 - 1.0f));
                }
            break;
        case Kind::Paint:
            // Four drums along the left wall, in alternating colours. They are 4.4 across and 5
            // apart, which leaves 0.6 between neighbours.
            if (tier >= 5)
                for (int i = 0; i < 4; ++i)
                    Post(p, 2.2f, 5.0f, i % 2 == 0 ? 0x1B64D1 : 0xD7263D,
                         Vector3(-w / 2 - 5.0f, 0.0f, -d / 4 + static_cast<float>(i) * 5.0f));
            break;
        case Kind::Dyno:
            if (tier >= 3) {
                // The tank's centre is 8 from the wall and its radius 6, which leaves a gap of 2.
                // Its lid stands on the tank's top at 0.8 h and is wider by 0.6, so both heights
                // must change together.
                Post(p, 6.0f, h * 0.8f, 0xC9CED6, Vector3(w / 2 + 8.0f, 0.0f, d * 0.2f), 14);
                Post(p, 6.6f, 1.2f, 0x2F6FD6, Vector3(w / 2 + 8.0f, h * 0.8f, d * 0.2f), 14);
            }
            break;
        case Kind::Aero:
            if (tier >= 4) {  // the intake bell at the end the air comes in
                p.push_back(art::At(MeshBuilder::Cylinder(d * 0.56f, 6.0f, 22, Hex(look.trim)),
                                    Vector3(w / 2 + 3.0f, h - d * 0.22f, 0.0f), Vector3(0, 0, 90)));
                // The dark cylinder is narrower but reaches 0.4 further out than the bell, so its
                // end shows as the opening. Both lie almost on the tunnel's axis, which is at h -
                // 0.225 d.
                p.push_back(art::At(MeshBuilder::Cylinder(d * 0.4f, 6.4f, 22, Hex(0x2B3440)),
                                    Vector3(w / 2 + 3.2f, h - d * 0.22f, 0.0f), Vector3(0, 0, 90)));
            }
            break;
        case Kind::Office:
            if (tier >= 3)
                for (int i = 0; i < 3; ++i) {
                    const float x = (static_cast<float>(i) - 1.0f) * 8.0f;
                    // These poles stand on the ground, so their height is fixed at 18 and does not
                    // follow the tier.
                    Box(p, Vector3(0.5f, 18.0f, 0.5f), kSteel, Vector3(x, 9.0f, -d / 2 - 10.0f));
                    Box(p, Vector3(4.0f, 2.6f, 0.3f), i == 1 ? 0xD63A2F : look.roof, Vector3(x + 2.3f, 16.5f, -d / 2 - 10.0f));
                }
            break;
    }
    // A list left empty gives null too, so a caller has a single case to handle instead of an
    // empty mesh.
    return p.empty() ? nullptr : MeshBuilder::Merge(p);
}

// Takes only the footprint from the look; no colour of the building and no tier plays a part.
std::shared_ptr<engine::Mesh> Plot(const Look& look) {
    Parts p;
    const float w = look.size.x, d = look.size.z;
    Box(p, Vector3(w, 0.4f, d), 0xC8B48A, Vector3(0, 0.2f, 0));  // levelled sand
    // Red and white barriers round the plot.
    for (int i = 0; i < 9; ++i) {
        // Runs from -0.5 to 0.5 in eighths, so the first and last pieces are centred on the
        // corners. A width of 72 gives pieces 7.4 long, placed 9 apart.
        const float t = static_cast<float>(i) / 8.0f - 0.5f;
        for (const float side : {-1.0f, 1.0f}) {
            Box(p, Vector3(w / 9.0f - 0.6f, 1.4f, 0.6f), i % 2 == 0 ? 0xD63A2F : kWhite, Vector3(t * w, 2.0f, side * d / 2));
            // The colours are swapped against the other run, so the two pieces that cross at a
            // corner differ.
            Box(p, Vector3(0.6f, 1.4f, d / 9.0f - 0.6f), i % 2 == 0 ? kWhite : 0xD63A2F, Vector3(side * w / 2, 2.0f, t * d));
        }
    }
    // A crane waiting to build, and a pile of bricks.
    Box(p, Vector3(2.0f, 40.0f, 2.0f), 0xF2C12E, Vector3(w * 0.3f, 20.0f, d * 0.25f));
    // The jib reaches 7 units past the mast on one side and 31 on the other. The counterweight
    // hangs under the short arm, and the cable runs from the jib's underside at 39 to the top of
    // the load at 25.
    Box(p, Vector3(38.0f, 2.0f, 2.0f), 0xF2C12E, Vector3(w * 0.3f - 12.0f, 40.0f, d * 0.25f));
    Box(p, Vector3(4.0f, 3.0f, 3.0f), 0x3B3F46, Vector3(w * 0.3f + 6.0f, 38.5f, d * 0.25f));
    Box(p, Vector3(0.3f, 14.0f, 0.3f), kInk, Vector3(w * 0.3f - 26.0f, 32.0f, d * 0.25f));
    Box(p, Vector3(4.0f, 2.0f, 4.0f), 0xB0553A, Vector3(w * 0.3f - 26.0f, 24.0f, d * 0.25f));
    // Two rows of three: i % 3 picks the column and i / 3 the row. The lower row's bottom is at
    // 0.4, the top of the sand, and columns 4.2 apart leave 0.2 between bricks 4 wide.
    for (int i = 0; i < 6; ++i)
        Box(p, Vector3(4.0f, 2.0f, 3.0f), 0xB0553A,
            Vector3(-w * 0.25f + static_cast<float>(i % 3) * 4.2f, 1.4f + static_cast<float>(i / 3) * 2.0f, -d * 0.1f));
    return MeshBuilder::Merge(p);
}

}  // namespace scene::buildingart
