/*
 * Builds the scene tree of a whole photo studio: Build chooses the colours, adds the lights and
 * then has one method per room or zone hang its subtree under the root. Most rooms begin with
 * Area, which creates the Root, FX_up2, LockUI and ClickArea nodes; the room methods then fetch
 * these by name to fill, move or replace them, so Area has to run first and its names have to stay
 * in step with the lookups. The small functions at the top produce the JSON components that nodes
 * carry, while Wall, Hedge, Plant and Sofa are shared pieces of furniture and shell. Rooms are
 * placed in world coordinates, and what stands inside them is placed relative to the room's
 * centre.
 */
#include "ShopBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "FigureBuilder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Studio ground (the camera's reachable view): x -22..46, z -31..24. Inside: x -22..20;
// the garden: x 22..46. Rows inside: reception and dining z -31..-14, corridor -14..-12,
// dress and make-up rooms -12..1, corridor 1..3, indoor floors 3..16, corridor 16..18,
// lounge and office 18..24.
constexpr double kMinX = -22, kMaxX = 46, kMinZ = -31, kMaxZ = 24;

// Channels run from 0 to 1 and are rounded to the nearest byte, so 0.5 becomes 128, written 80.
// The clamp is what keeps the text at seven characters plus the terminator: 1.1 would give 281,
// three hex digits, and the last channel would be cut off by the eight-byte buffer.
std::string Hex(double r, double g, double b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X",
                  static_cast<int>(std::lround(std::clamp(r, 0.0, 1.0) * 255)),
                  static_cast<int>(std::lround(std::clamp(g, 0.0, 1.0) * 255)),
                  static_cast<int>(std::lround(std::clamp(b, 0.0, 1.0) * 255)));
    return buf;
}

// The colour at the given fraction of its saturation, a little lighter: the locked look.
std::string Greyed(const std::string& hex, double saturation = 0.4) {
    // Reading starts after the '#' and stops at six digits, so an alpha pair at the end is ignored
    // and the result is opaque. If nothing can be parsed, v stays 0 and the colour is treated as
    // black.
    unsigned v = 0;
    std::sscanf(hex.c_str() + 1, "%6x", &v);
    const double r = ((v >> 16) & 255) / 255.0, g = ((v >> 8) & 255) / 255.0, b = (v & 255) / 255.0;
    // l is the brightness of the colour as a weighted grey. Each channel moves towards it, then is
    // blended with 15 percent of a light grey. For #FF0000, l is 0.3, red becomes 0.85 * 0.58 +
    // 0.135 = 0.628 and the others 0.288, giving #A04949. With a saturation from 0 to 1 the result
    // lies between 0.135 and 0.985, so Hex has nothing to clip.
    const double l = 0.3 * r + 0.59 * g + 0.11 * b;
    const auto mix = [&](double c) { return 0.85 * (l + (c - l) * saturation) + 0.15 * 0.9; };
    return Hex(mix(r), mix(g), mix(b));
}

// The centre is given relative to the node that carries the component. With the default the box is
// centred on the node's origin and half of it lies below the floor, which is why callers pass half
// the height as y.
nlohmann::json Obstacle(V3 size, V3 centre = {}) {
    return {{"type", "NavObstacle"}, {"size", Vec(size)}, {"center", Vec(centre)}};
}

nlohmann::json Marker(const std::string& shape, const std::string& color, double y, double size,
                      double bob = 0.15) {
    return {{"type", "WorldMarker"},    {"shape", shape}, {"color", color},
            {"offset", Vec({0, y, 0})}, {"size", size},   {"bob", bob}};
}

nlohmann::json Label(const std::string& text, const std::string& color, double y, double height) {
    return {{"type", "WorldLabel"},
            {"text", text},
            {"color", color},
            {"offset", Vec({0, y, 0})},
            {"height", height}};
}

// The thickness follows from the width at 14 percent, so a bar 1.1 wide is 0.154 thick. The size
// pair is written as it stands, without the rounding that Vec applies to the offset.
nlohmann::json Bar(double y, double w, const std::string& fill) {
    return {{"type", "WorldBar"}, {"offset", Vec({0, y, 0})}, {"size", {w, w * 0.14}},
            {"fillColor", fill},  {"backColor", "#4A2040C0"}, {"borderColor", "#FFFFFF"}};
}

// The pieces of one marker share its anchor and are laid out across the screen (lift, in
// world units at the marker's distance), so the camera's pitch cannot push a text under the
// disc; order keeps the disc under what sits on it.
nlohmann::json Lift(nlohmann::json c, double x, double y, int order = 0) {
    // Takes the component by value and returns it, so calls can be nested:
    // Lift(Caption(Label(...))) builds a text, styles it and then shifts it. An order of 0 is left
    // out of the JSON.
    c["lift"] = {x, y};
    if (order != 0) c["order"] = order;
    return c;
}

// A label next to a marker: hangs below ("top") or stands above ("bottom") its point, on a pill
// when a background is given.
nlohmann::json Caption(nlohmann::json c, const std::string& anchor, const std::string& background,
                       double minPoints = 15, double maxPoints = 30) {
    // The outline depends on the background: text on a pill gets a fully transparent one, because
    // the pill already separates it from the scene, while bare text gets a cream outline to stay
    // readable over whatever is behind it.
    c["anchor"] = anchor;
    if (!background.empty()) c["background"] = background;
    c["outline"] = background.empty() ? "#FFF8F0" : "#00000000";
    c["minPoints"] = minPoints;
    c["maxPoints"] = maxPoints;
    return c;
}

// Uses the same WorldBar type as Bar, but with the ring shape the two size numbers mean diameter
// and thickness instead of width and height.
nlohmann::json Ring(double y, double diameter, double thickness, const std::string& fill) {
    return {{"type", "WorldBar"},       {"shape", "ring"},
            {"offset", Vec({0, y, 0})}, {"size", {diameter, thickness}},
            {"fillColor", fill},        {"backColor", "#4A204060"},
            {"borderColor", "#FFFFFF"}};
}

// Used for the numbered parts of node names. A minus sign is kept, so a path at z = -24 is called
// GardenPath-24; callers that pass a fractional coordinate scale or shift it first so that two
// positions do not share a name.
std::string Num(int i) {
    return std::to_string(i);
}

}  // namespace

// Only the parity of the index matters: 1, 3 and 5 get the ivory palette and even numbers the
// lilac one. The lists fill ShopLook by position and consist of colour strings throughout, so
// swapping two entries or inserting a field in the middle still compiles but recolours the wrong
// parts.
ShopLook ShopBuilder::Look(int factoryIndex) {
    ShopLook a;
    if (factoryIndex % 2 == 1) {
        // Ivory walls on warm wood, blush and rose soft furnishings.
        a = {"#FFF8F0", "#E8B04A", "#D9B38C", "#C49A72", "#F0A8BA", "#E0607E", "#E0607E",
             "#A8734A", "#F2A7B8", "#FFF8F0", "#8CC774", "#E6DCCB", "#5E9E4E"};
    } else {
        // Lilac walls on pale oak, champagne and rose.
        a = {"#EDE3F6", "#B9822A", "#E8D3B0", "#D2B98F", "#E8CFA0", "#B07CC6", "#B07CC6",
             "#C9A77C", "#C9B3E6", "#FFFDF8", "#97CC7E", "#EFE6D8", "#4F8F48"};
    }
    return a;
}

// The root gets a name but no placement, so the coordinates given to its direct children are world
// coordinates. The references held while building stay valid because children live in a list, and
// the finished tree is returned by value.
Node ShopBuilder::Build(const std::string& name, int factoryIndex) {
    const ShopLook look = Look(factoryIndex);
    ShopBuilder b(look);
    Node root(name);
    // Lights first: the renderer takes the first four it meets.
    Node& lights = root.Add("Lighting");
    // The sun comes over the viewer's left shoulder, so the faces the camera sees are lit.
    lights.Add("Sun")
        .Rot({52, 38, 0})
        .Comp({{"type", "Light"},
               {"kind", "directional"},
               {"color", "#FFF1DC"},
               {"intensity", 0.62}});
    // Shines from a yaw 182 degrees away from the sun's, at about a quarter of its intensity, so
    // that faces turned away from the sun still get some light without losing their shading.
    lights.Add("Fill")
        .Rot({35, 220, 0})
        .Comp({{"type", "Light"},
               {"kind", "directional"},
               {"color", "#E6E0FF"},
               {"intensity", 0.15}});
    // The order of these calls sets the order of the children in the JSON. The rooms do not look
    // each other up, so they depend on one another only through their coordinates, which have to
    // agree with the walls and corridors laid in Ground.
    b.Ground(root);
    b.PhotoFloors(root);
    b.MakeupRoom(root);
    b.RestRoom(root);
    b.Office(root);
    b.Dining(root);
    // The two dress rooms share this parent, which has no placement of its own. Both are 13 m
    // square, so their centres put them at x -22..-9 and -7..6, with a 2 m passage between them,
    // and both at z -12..1.
    Node& clothing = root.Add("ClothingArea");
    b.DressRoom(clothing, "WeddingArea", {-15.5, 0, -5.5}, true);
    b.DressRoom(clothing, "SuitArea", {-0.5, 0, -5.5}, false);
    b.Reception(root);
    b.Decor(root);
    return root;
}

// ---------------------------------------------------------------------------------------------
// Shell

void ShopBuilder::Wall(Node& parent, const std::string& name, double x0, double z0, double x1,
                       double z1, double height, const std::string& color) {
    // A wall runs along one axis, so its extent on the other is zero and max replaces it with the
    // thickness. The back wall from (-22, 24) to (22, 24) becomes 44 by 0.2, centred on (0, 24).
    // Ends that differ on both axes would give a filled rectangle, not a diagonal wall. The cap is
    // 0.06 thick and centred 0.03 above the top, so it rests on the panel and overhangs it by 2 cm
    // on each side.
    const double t = 0.2;
    const double w = std::max(std::abs(x1 - x0), t), d = std::max(std::abs(z1 - z0), t);
    Node& wall = parent.Add(name).At({(x0 + x1) / 2, 0, (z0 + z1) / 2});
    wall.Comp(Obstacle({w, height, d}, {0, height / 2, 0}));
    wall.Shape("Panel", "box", {0, height / 2, 0}, {w, height, d}, color);
    wall.Shape("Cap", "box", {0, height + 0.03, 0}, {w + 0.04, 0.06, d + 0.04}, L.wallTrim);
}

void ShopBuilder::Hedge(Node& parent, const std::string& name, double x0, double z0, double x1,
                        double z1, double height) {
    // Works like Wall, with a minimum thickness of 0.7 and no cap. The hedge is centred on its
    // line, so half the thickness falls on each side: the right edge at x = 46 covers 45.65 to
    // 46.35.
    const double t = 0.7;
    const double w = std::max(std::abs(x1 - x0), t), d = std::max(std::abs(z1 - z0), t);
    Node& h = parent.Add(name).At({(x0 + x1) / 2, 0, (z0 + z1) / 2});
    h.Comp(Obstacle({w, height, d}, {0, height / 2, 0}));
    h.Shape("Leaves", "roundedbox", {0, height / 2, 0}, {w, height, d}, L.hedge);
}

void ShopBuilder::Ground(Node& root) {
    Node& g = root.Add("Ground");
    // One floor covers the whole ground, 68 by 55 m centred on (12, -3.5). Walls, hedges and
    // furniture then put their own NavObstacle boxes on it, so a change of the k limits has to be
    // matched by the fixed sizes of the slabs below.
    g.Comp({{"type", "NavFloor"},
            {"size", {kMaxX - kMinX, kMaxZ - kMinZ}},
            {"center", Vec({(kMinX + kMaxX) / 2, 0, (kMinZ + kMaxZ) / 2})}});
    // Floors: studio wood inside, lawn in the garden, a stone forecourt under both.
    g.Shape("Forecourt", "box", {12, -0.08, -3.5}, {76, 0.1, 63}, L.path);
    // The slabs differ in height so that no two top faces coincide and flicker: the forecourt ends
    // at -0.03, the floor and lawn at 0, and the runners at 0.015. The floor ends at x = 20 and
    // the lawn starts at 22; RunnerSide covers the strip between them. The forecourt reaches 4 m
    // beyond the ground on every side.
    g.Shape("Floor", "box", {-1, -0.03, -3.5}, {42, 0.06, 55}, L.floor);
    g.Shape("Lawn", "box", {34, -0.03, -3.5}, {24, 0.06, 55}, L.lawn);
    // Corridors as runners, so the routes between rooms read.
    g.Shape("RunnerFront", "box", {-1, 0.005, -13}, {42, 0.02, 2}, L.floorDark);
    // The runners share one height, so they are laid edge to edge and do not overlap. The passages
    // cover z -12..1, filling exactly the space between the front runner, which ends at -12, and
    // this one, which starts at 1.
    g.Shape("RunnerMid", "box", {-1, 0.005, 2}, {42, 0.02, 2}, L.floorDark);
    g.Shape("RunnerBack", "box", {-1, 0.005, 17}, {42, 0.02, 2}, L.floorDark);
    g.Shape("RunnerSide", "box", {21, 0.005, -3.5}, {2, 0.02, 55}, L.floorDark);
    g.Shape("PassageA", "box", {-8, 0.005, -5.5}, {2, 0.02, 13}, L.floorDark);
    g.Shape("PassageB", "box", {7, 0.005, -5.5}, {2, 0.02, 13}, L.floorDark);
    // Garden paths between the outdoor floors.
    for (double z : {-24.0, -8.0, 8.0})
        g.Shape("GardenPath" + Num(static_cast<int>(z)), "box", {34, 0.005, z}, {24, 0.02, 3},
                L.path);
    g.Shape("GardenSpine", "box", {34, 0.005, -3.5}, {1.5, 0.02, 55}, L.path);

    Node& walls = g.Add("Walls");
    // Outer walls: full height at the back, cut down on the camera's sides.
    Wall(walls, "Back", kMinX, kMaxZ, 22, kMaxZ, 3.0, L.wall);
    Wall(walls, "Left", kMinX, kMinZ, kMinX, kMaxZ, 1.0, L.wall);
    // The front wall stops at x = -3 and resumes at 15, which leaves an 18 m entrance. The spawn
    // points in Reception, at x -1, 5 and 11, lie within that opening and have to be moved along
    // with it.
    Wall(walls, "FrontL", kMinX, kMinZ, -3, kMinZ, 0.6, L.wall);
    Wall(walls, "FrontR", 15, kMinZ, 22, kMinZ, 0.6, L.wall);
    // Dining room | reception.
    Wall(walls, "DiningSide", -8, kMinZ, -8, -14.6, 1.2, L.wall);
    // Dress and make-up rooms: side walls leave 2 m passages at x -9..-7 and 6..8.
    Wall(walls, "WeddingRight", -9, -12, -9, 1, 1.5, L.wall);
    Wall(walls, "SuitLeft", -7, -12, -7, 1, 1.5, L.wall);
    Wall(walls, "SuitRight", 6, -12, 6, 1, 1.5, L.wall);
    Wall(walls, "MakeupLeft", 8, -12, 8, 1, 1.5, L.wall);
    Wall(walls, "MakeupRight", 20, -12, 20, 1, 1.5, L.wall);
    // The walls behind the rooms are twice as high as their side walls, since stages, mirrors and
    // counters stand against them. They end at the passages, so the routes from the front corridor
    // to the middle one stay open.
    Wall(walls, "WeddingBack", kMinX, 1, -9, 1, 3.0, L.wall);
    Wall(walls, "SuitBack", -7, 1, 6, 1, 3.0, L.wall);
    Wall(walls, "MakeupBack", 8, 1, 20, 1, 3.0, L.wall);
    // Indoor floors: short dividers at the back, open fronts.
    for (double x : {-11.5, -1.0, 9.5})
        Wall(walls, "Divider" + Num(static_cast<int>(x * 10)), x, 9, x, 15.6, 1.2, L.wall);
    // Lounge and office.
    Wall(walls, "LoungeRight", -6, 18.4, -6, kMaxZ, 1.5, L.wall);
    Wall(walls, "OfficeLeft", -4, 18.4, -4, kMaxZ, 1.5, L.wall);
    Wall(walls, "OfficeRight", 8, 18.4, 8, kMaxZ, 1.5, L.wall);
    Wall(walls, "OfficeFront", -4, 18.4, 8, 18.4, 0.8, L.wall);

    // Garden hedges, with gaps where the corridors meet the garden.
    Node& hedges = g.Add("Hedges");
    Hedge(hedges, "EdgeRight", kMaxX, kMinZ, kMaxX, kMaxZ, 1.0);
    Hedge(hedges, "EdgeBack", 22, kMaxZ, kMaxX, kMaxZ, 1.2);
    Hedge(hedges, "EdgeFront", 22, kMinZ, kMaxX, kMinZ, 0.8);
    // The five pieces leave gaps at z -28..-25, -14..-10, 0.5..4 and 16..19.5. The last three line
    // up with the corridors at -14..-12, 1..3 and 16..18 and are wider than them. Hedge does not
    // lengthen a piece at its ends, so the gaps are as wide as the numbers say.
    Hedge(hedges, "Inner1", 22.4, kMinZ, 22.4, -28, 0.9);
    Hedge(hedges, "Inner2", 22.4, -25, 22.4, -14, 0.9);
    Hedge(hedges, "Inner3", 22.4, -10, 22.4, 0.5, 0.9);
    Hedge(hedges, "Inner4", 22.4, 4, 22.4, 16, 0.9);
    Hedge(hedges, "Inner5", 22.4, 19.5, 22.4, kMaxZ, 0.9);
}

// ---------------------------------------------------------------------------------------------
// Areas and markers

void ShopBuilder::Clickable(Node& area, V3 centre, V3 size) {
    // Centre and size are relative to the area, not to the world. The node's name matters:
    // Reception finds it again to replace the box.
    area.Add("ClickArea")
        .Layer("WorldUI")
        .Comp({{"type", "BoxCollider"}, {"center", Vec(centre)}, {"size", Vec(size)}});
}

// Hangs the marker under BuildUI/Canvas/bg/btnBuild. The ring, both texts and the scaffold are
// descendants of waitFill, which starts inactive, so a single switch covers everything that
// belongs to a running build. The width and depth serve only the scaffold, as the marker itself
// has a fixed size.
void ShopBuilder::BuildMarker(Node& lockUi, double w, double d) {
    Node& ui = lockUi.Add("BuildUI");
    Node& canvas = ui.Add("Canvas");
    // One anchor 3.7 m over the area: the lock stands on the disc, the build arrow sits in it,
    // the countdown rings it and its texts hang below it.
    constexpr double y = 3.7;
    canvas.Add("lock").Comp(Lift(Marker("pin", "#B9822A", y, 0.7, 0.2), 0, 0.62));
    Node& bg = canvas.Add("bg").Comp(Marker("circle", "#FFF8F0", y, 1.2, 0.0));
    Node& btn = bg.Add("btnBuild");
    btn.Add("build").Comp(Lift(Marker("arrow", "#4CC38A", y, 0.7, 0.0), 0, -0.46, 1));
    Node& fill =
        btn.Add("waitFill").Active(false).Comp(Lift(Ring(y, 1.5, 0.18, "#E8B04A"), 0, 0, 1));
    fill.Add("waiting").Comp(
        Lift(Caption(Label("Building...", "#4A2040", y, 0.46), "top", "#FFF8F0E0"), 0, -0.85, 2));
    fill.Add("timeTxt").Comp(
        Lift(Caption(Label("00:00:00", "#FFFFFF", y, 0.52), "top", "#4A2040E0"), 0, -1.45, 2));
    // Building: scaffold poles and boards over the area while the countdown runs.
    Node& sc = fill.Add("Scaffold");
    // The poles stand 0.6 m inside the area's edges: for a 12 by 13 room at x = +-5.4 and z =
    // +-5.9. They are 3.2 tall and centred at 1.6, so they stand on the floor.
    const double hw = w / 2 - 0.6, hd = d / 2 - 0.6;
    int n = 0;
    for (double sx : {-1.0, 1.0})
        for (double sz : {-1.0, 1.0})
            sc.Shape("Pole" + Num(++n), "cylinder", {sx * hw, 1.6, sz * hd}, {0.14, 3.2, 0.14},
                     "#F5A040");
    // This y hides the marker height declared above. A board is w - 1.2 long, which is twice hw,
    // so it reaches from pole to pole. Multiplying by ten keeps the names whole numbers: BoardF11
    // and BoardF24.
    for (double y : {1.1, 2.4}) {
        sc.Shape("BoardF" + Num(static_cast<int>(y * 10)), "box", {0, y, -hd}, {w - 1.2, 0.1, 0.4},
                 "#C98B4A");
        sc.Shape("BoardB" + Num(static_cast<int>(y * 10)), "box", {0, y, hd}, {w - 1.2, 0.1, 0.4},
                 "#C98B4A");
    }
    sc.Shape("Tarp", "box", {hw, 1.6, 0}, {0.05, 2.6, d - 1.4}, "#5B8DEF");
    sc.Shape("Cone1", "cone", {-hw + 0.6, 0.3, -hd - 0.2}, {0.4, 0.6, 0.4}, "#F5A040");
    sc.Shape("Cone2", "cone", {hw - 0.6, 0.3, -hd - 0.2}, {0.4, 0.6, 0.4}, "#F5A040");
}

// The common skeleton of a room, centred on the given point with w along x and d along z. Callers
// use the result of Find("Root") without a null check, which holds because that node is added
// here. Root carries the Animator and takes the furniture; the lock marker, the click box and the
// effect are its siblings, so whatever is done to Root leaves them alone.
Node& ShopBuilder::Area(Node& parent, const std::string& name, V3 centre, double w, double d,
                        bool lockable, const std::string& ghostColor) {
    Node& area = parent.Add(name).At(centre);
    Node& root = area.Add("Root").Comp({{"type", "Animator"}, {"controller", "room"}});
    root.Add("Center").At({0, 0, 0});
    root.Add("WaitPlace");
    // The burst scales with the shorter side so that it stays within the area: a 12 by 13 room
    // gets a radius of 3.6. Several rooms later move this node to the spot that should be
    // highlighted.
    area.Add("FX_up2")
        .At({0, 1.0, 0})
        .Comp({{"type", "ParticleSystem"}, {"preset", "burst"}, {"radius", std::min(w, d) * 0.3}});
    // The node is added even when the area cannot be locked and then stays empty, so the child
    // exists in both cases while LockUI/Ghost does not.
    Node& lock = area.Add("LockUI");
    if (lockable) {
        // Locked look: the area's floor greyed, a dashed outline, then the marker over it.
        Node& ghost = lock.Add("Ghost");
        // The slab ends 0.15 m inside the area on each side, so the slabs of adjoining areas do
        // not touch.
        ghost.Shape("Slab", "box", {0, 0.03, 0}, {w - 0.3, 0.04, d - 0.3}, Greyed(ghostColor));
        const double dash = 0.7, gap = 0.5;
        int k = 0;
        // Sides 0 and 1 run along x at the front and back edge, sides 2 and 3 along z at the left
        // and right. fixed is the coordinate that stays constant along a side, 0.3 m in from the
        // edge. For 12 by 13 the long coordinates are +-6.2 and +-5.7. k runs on across the sides,
        // which keeps the names unique.
        for (int side = 0; side < 4; ++side) {
            const bool alongX = side < 2;
            const double len = alongX ? w - 0.6 : d - 0.6;
            const double fixed = (side % 2 == 0 ? -1 : 1) * ((alongX ? d : w) / 2 - 0.3);
            // s is the middle of a dash, so it starts and ends half a dash inside the line. With a
            // length of 11.4 it begins at -5.35 and advances by 1.2, which gives nine dashes, the
            // last at 4.25; what is left over widens the space at that end. The tiny tolerance
            // keeps a dash that fits exactly from being lost to accumulated rounding.
            for (double s = -len / 2 + dash / 2; s <= len / 2 - dash / 2 + 1e-6; s += dash + gap) {
                const V3 p = alongX ? V3{s, 0.07, fixed} : V3{fixed, 0.07, s};
                const V3 sz = alongX ? V3{dash, 0.04, 0.14} : V3{0.14, 0.04, dash};
                ghost.Shape("Dash" + Num(++k), "box", p, sz, "#FFFFFF");
            }
        }
        BuildMarker(lock, w, d);
    }
    // A flat box from the floor to 0.3 m, drawn in by 0.2 m on each side so that the click boxes
    // of neighbouring areas do not overlap.
    Clickable(area, {0, 0.15, 0}, {w - 0.4, 0.3, d - 0.4});
    return area;
}

void ShopBuilder::Ghost(Node& area, const std::string& name, const std::string& mesh, V3 pos,
                        V3 scale, const std::string& color, V3 rot) {
    // Areas made with lockable false have no Ghost node; the call then does nothing.
    if (Node* ghost = area.Find("LockUI/Ghost"))
        ghost->Shape(name, mesh, pos, scale, Greyed(color), rot);
}

// All measures are multiples of size and the origin is on the floor, so a plant can be scaled
// without sinking in: the pot is 0.6 * size high and centred at half that. The sizes passed here
// start at 1.0, which keeps the bloom at 0.25 or more, above the 0.22 at which Shape would switch
// it to the coarser bead. A plant has no obstacle and does not block walking.
void ShopBuilder::Plant(Node& parent, const std::string& name, V3 at, double size) {
    Node& p = parent.Add(name).At(at);
    p.Shape("Pot", "vase", {0, 0.3 * size, 0}, {0.5 * size, 0.6 * size, 0.5 * size}, "#E9D8C4");
    p.Shape("Leaves", "sphere", {0, 0.95 * size, 0}, {0.8 * size, 0.85 * size, 0.8 * size},
            "#5E9E4E");
    p.Shape("Bloom", "sphere", {0.15 * size, 1.25 * size, 0.1 * size},
            {0.25 * size, 0.25 * size, 0.25 * size}, "#F7C6D0");
}

// A sofa whose origin is the middle of its seat: the couple sits at local x +-0.4 facing its
// forward. Only the back rest blocks walking, so the seat stays reachable.
void ShopBuilder::Sofa(Node& parent, const std::string& name, V3 at, double yaw) {
    // The yaw is set on the parent, so the obstacle and the parts turn together and can be laid
    // out as if the sofa faced +z. The obstacle covers z -0.75..-0.45, around the back rest, while
    // the seat surface lies at a height of 0.38.
    Node& s = parent.Add(name).At(at).Rot({0, yaw, 0});
    s.Comp(Obstacle({2.0, 1.0, 0.3}, {0, 0.5, -0.6}));
    s.Shape("Seat", "roundedbox", {0, 0.19, -0.08}, {1.9, 0.38, 0.8}, L.sofa);
    s.Shape("Back", "roundedbox", {0, 0.6, -0.58}, {1.9, 0.8, 0.26}, L.sofa);
    s.Shape("ArmL", "roundedbox", {-0.95, 0.42, -0.15}, {0.22, 0.5, 0.82}, L.sofa);
    s.Shape("ArmR", "roundedbox", {0.95, 0.42, -0.15}, {0.22, 0.5, 0.82}, L.sofa);
    s.Shape("Cushion", "roundedbox", {0.55, 0.62, -0.42}, {0.42, 0.36, 0.14}, L.cushion,
            {-12, 0, 0});
}

// ---------------------------------------------------------------------------------------------
// Reception, queue, sofas and the tip jar

void ShopBuilder::Reception(Node& root) {
    // Covers x -8..20 and z -31..-14. The numbers passed to the at helper below are world
    // coordinates, so they can be compared directly with the walls and corridors: (10.75, -16.6)
    // turns into the local (4.75, 5.9). Parts of the desk, sign and display are instead relative
    // to their own parent.
    const V3 c{6, 0, -22.5};
    Node& area = Area(root, "ReceptionArea", c, 28, 17, false, L.floor);
    Node& r = *area.Find("Root");
    // Local = world - c.
    const auto at = [&](double x, double z, double y = 0) { return V3{x - c.x, y, z - c.z}; };
    // Area has already added this node, so it is moved, not created again. A second node of that
    // name would be ignored by Find, which returns the first.
    r.Find("Center")->At(at(9, -19));
    r.Shape("Rug", "roundedbox", at(10.5, -18.5, 0.01), {11, 0.02, 5}, L.rugEdge);
    r.Shape("QueueRug", "roundedbox", at(2.2, -19.3, 0.01), {6.6, 0.02, 2.2}, L.rugEdge);
    r.Shape("LoungeRug", "roundedbox", at(-4.8, -20, 0.01), {4.2, 0.02, 9}, L.rug);
    r.Shape("EntranceMat", "roundedbox", at(5, -29.8, 0.01), {6, 0.02, 2.2}, L.rugEdge);

    // The desk the receptionists stand behind, with the studio's sign behind them.
    Node& desk = r.Add("Desk").At(at(10.75, -16.6));
    // The desk blocks its full length and depth, x 6..15.5 and z -17..-16.2. The sign's obstacle
    // begins at -14.55, which leaves a strip about 1.6 m deep between them for the receptionists.
    desk.Comp(Obstacle({9.5, 1.1, 0.8}, {0, 0.55, 0}));
    desk.Shape("Front", "roundedbox", {0, 0.5, 0}, {9.5, 1.0, 0.8}, L.wood);
    desk.Shape("Top", "box", {0, 1.03, 0}, {9.7, 0.06, 0.9}, L.wall);
    desk.Shape("Trim", "box", {0, 0.55, -0.41}, {9.5, 0.08, 0.02}, L.wallTrim);
    for (int i = 0; i < 3; ++i)
        desk.Shape("Heart" + Num(i + 1), "heart", {-3 + 3.0 * i, 0.6, -0.42}, {0.5, 0.45, 0.04},
                   L.accent);
    desk.Shape("Bell", "sphere", {-4.2, 1.1, 0}, {0.16, 0.12, 0.16}, L.wallTrim);
    desk.Shape("Flowers", "vase", {4.2, 1.25, 0.1}, {0.22, 0.4, 0.22}, "#FFFFFF");
    desk.Shape("FlowerTop", "sphere", {4.2, 1.55, 0.1}, {0.35, 0.3, 0.35}, L.rug);
    Node& sign = r.Add("SignWall").At(at(10.75, -14.4));
    sign.Comp(Obstacle({10.5, 3.0, 0.3}, {0, 1.5, 0}));
    sign.Shape("Panel", "box", {0, 1.5, 0}, {10.5, 3.0, 0.3}, L.rugEdge);
    sign.Shape("Frame", "box", {0, 3.02, 0}, {10.6, 0.08, 0.34}, L.wallTrim);
    sign.Shape("Logo", "heart", {0, 2.1, -0.17}, {1.4, 1.2, 0.06}, "#FFFFFF");
    sign.Shape("RingL", "torus", {-0.55, 2.1, -0.2}, {0.6, 0.6, 0.6}, L.wallTrim, {90, 0, 0});
    sign.Shape("RingR", "torus", {0.55, 2.1, -0.2}, {0.6, 0.6, 0.6}, L.wallTrim, {90, 0, 0});

    // The places start at x = 7 and are 2.5 m apart, in the strip between desk and sign, turned by
    // 180 degrees to look over the desk towards -z. The desk ends at 15.5, so a fourth place at
    // 14.5 would still be behind it and a fifth would not.
    Node& spots = r.Add("ReceptionistPoint");
    for (int i = 0; i < kReceptionists; ++i)
        spots.Add("Point_" + Num(i + 1)).At(at(7 + 2.5 * i, -15.6)).Rot({0, 180, 0});
    Node& spawn = r.Add("SpawnPoint");
    // The array takes its length from kSpawnPoints: fewer than three would not compile, and a
    // larger count would leave the additional entries at x = 0.
    const double spawnX[kSpawnPoints] = {-1, 5, 11};
    for (int i = 0; i < kSpawnPoints; ++i)
        spawn.Add("Spawn_" + Num(i + 1)).At(at(spawnX[i], -29.5)).Rot({0, 90, 0});
    // Queue places run 1.2 m apart along -x from here; the posts and rope stay clear of them.
    r.Add("QueueTr").At(at(4.5, -19.3));
    Node& posts = r.Add("QueueRope");
    // Six pairs of posts at x 5.2, 4.0, 2.8, 1.6, 0.4 and -0.8, with the queue's line at z -19.3
    // midway between the rows. The step equals the 1.2 m between queue places, which start at 4.5,
    // so a place keeps the same distance from the posts along the whole queue.
    for (int i = 0; i < 6; ++i)
        for (double z : {-18.1, -20.5}) {
            // p is already local, so the post uses p.x and p.z directly with its own height.
            // Comparing the world z with -19 tells the rows apart and gives names such as Post0a
            // and Post0b.
            const V3 p = at(5.2 - 1.2 * i, z);
            posts.Shape("Post" + Num(i) + (z > -19 ? "a" : "b"), "cylinder", {p.x, 0.45, p.z},
                        {0.1, 0.9, 0.1}, L.wallTrim);
        }
    // The cylinder is turned 90 degrees about z so that it lies along x. At 6 m long and centred
    // on x = 2.2 it reaches from -0.8 to 5.2, exactly from the last post to the first; changing
    // the number of posts or their spacing means changing both numbers.
    for (double z : {-18.1, -20.5})
        posts.Shape(z > -19 ? "RopeA" : "RopeB", "cylinder", at(2.2, z, 0.8), {0.05, 6.0, 0.05},
                    L.accent, {0, 0, 90});

    // Two columns of three sofas, 2.2 m to either side of x = -4.8 and turned by opposite yaws so
    // that they face each other. n runs on, so Sofa_1 to Sofa_3 are on the left and Sofa_4 to
    // Sofa_6 on the right.
    Node& sofas = r.Add("Sofa");
    int n = 0;
    for (double z : {-16.5, -20.0, -23.5})
        Sofa(sofas, "Sofa_" + Num(++n), at(-7, z), 90);
    for (double z : {-16.5, -20.0, -23.5})
        Sofa(sofas, "Sofa_" + Num(++n), at(-2.6, z), -90);
    // The tables stand on the line between the columns, halfway between two rows: -18.25 lies
    // between -16.5 and -20. The names take the whole part of -z, giving CoffeeTable18 and
    // CoffeeTable21.
    for (double z : {-18.25, -21.75}) {
        const V3 p = at(-4.8, z);
        r.Shape("CoffeeTable" + Num(static_cast<int>(-z)), "cylinder", {p.x, 0.22, p.z},
                {0.8, 0.44, 0.8}, L.wall);
        r.Shape("Tea" + Num(static_cast<int>(-z)), "vase", {p.x, 0.55, p.z}, {0.18, 0.24, 0.18},
                L.accent);
    }
    Plant(r, "PlantA", at(-7, -27.5), 1.3);
    Plant(r, "PlantB", at(19, -15), 1.3);
    Plant(r, "PlantC", at(19, -29.5), 1.1);
    Plant(r, "PlantD", at(-7, -14.8), 1.0);

    // A window display by the entrance: the studio's best gown and suit on a round stage.
    Node& show = r.Add("Display").At(at(14.5, -22.5));
    // The stage is round but its obstacle is a square of the same width, so the corners beside it
    // are blocked as well. Gown and suit stand at 0.2, the height of the stage's top.
    show.Comp(Obstacle({3.2, 1.0, 3.2}, {0, 0.5, 0}));
    show.Shape("Stage", "cylinder", {0, 0.1, 0}, {3.2, 0.2, 3.2}, L.wall);
    show.Shape("Rim", "torus", {0, 0.2, 0}, {3.25, 0.6, 3.25}, L.wallTrim);
    // The body node stands for the hip joint that Gown and Suit expect as their origin, hence the
    // heights of 0.7 and 0.76. The suit gets trousers added by hand; centred at -0.4 and 0.7 long,
    // they end 1 cm above the stage. The outfit numbers count from 0, so the gown shown is the
    // seventh.
    for (int k = 0; k < 2; ++k) {
        Node& form =
            show.Add(k == 0 ? "Gown" : "Suit").At({k == 0 ? -0.6 : 0.6, 0.2, 0}).Rot({0, 230, 0});
        form.Shape("Pole", "cylinder", {0, 0.45, 0}, {0.05, 0.9, 0.05}, "#9E9E9E");
        Node& body = form.Add("Body").At({0, k == 0 ? 0.7 : 0.76, 0});
        if (k == 0) {
            FigureBuilder::Gown(body, 6);
        } else {
            FigureBuilder::Suit(body, 0);
            body.Shape("Trousers", "roundedbox", {0, -0.4, 0}, {0.4, 0.7, 0.24}, "#2B2F38");
        }
        body.Shape("HeadForm", "sphere", {0, 0.8, 0}, {0.26, 0.3, 0.26}, "#E9D8C4");
    }
    show.Shape("RingArch", "arch", {0, 1.9, 1.2}, {3.0, 3.2, 0.2}, L.wallTrim, {0, 230, 0});
    for (int k = 0; k < 3; ++k)
        show.Shape("Balloon" + Num(k + 1), "heart", {-1.3 + 0.3 * k, 2.6 + 0.25 * k, -1.2},
                   {0.5, 0.5, 0.18}, k == 1 ? L.rug : L.accent, {0, 230, 0});
    r.Shape("Bench", "roundedbox", at(19.2, -21.5, 0.25), {0.7, 0.5, 2.6}, L.sofa);
    Plant(r, "PlantE", at(19.2, -24.8), 1.2);
    Plant(r, "PlantF", at(19.2, -18.2), 1.2);

    // The welcome arch over the entrance.
    Node& arch = r.Add("WelcomeArch").At(at(5, -30.6));
    arch.Shape("Arch", "arch", {0, 2.0, 0}, {5.2, 4.0, 0.3}, L.wallTrim);
    // Dividing by 6 for seven roses puts one at each end of the half circle, in steps of 30
    // degrees. Rose1 is at x 2.45 and height 2, Rose4 at the top at height 4, and Rose7 at x
    // -2.45. The same pattern of count minus one places the blooms and mirror bulbs further down.
    for (int i = 0; i < 7; ++i) {
        const double a = kPi * i / 6.0;
        arch.Shape("Rose" + Num(i + 1), "sphere", {2.45 * std::cos(a), 2.0 + 2.0 * std::sin(a), 0},
                   {0.45, 0.45, 0.45}, i % 2 ? L.rug : L.accent);
    }

    Node& arrow = area.Add("Arrow").At(at(10.75, -16.6));
    arrow.Add("UpUI").Active(false).Comp(Marker("arrow", "#4CC38A", 3.8, 0.9, 0.25));
    // The area's own collider is the desk: the lobby floor stays free for the tip jar's.
    if (Node* click = area.Find("ClickArea")) *click = Node("ClickArea");
    // The assignment above replaced the node with an empty one but kept its place among the
    // children. It lost its layer along with its box, so both are set again; calling Comp on the
    // old node would have left it with two colliders. The new box covers z -17.8..-14.2, which
    // takes in the desk and the receptionists behind it.
    area.Find("ClickArea")
        ->Layer("WorldUI")
        .Comp({{"type", "BoxCollider"},
               {"center", Vec(at(10.75, -16, 1.2))},
               {"size", Vec({10.5, 2.4, 3.6})}});
    // The jar is added to the area and not to Root, so it does not move with the room's Animator.
    // Its own click box is 1.4 m wide and stands well clear of the desk's.
    MoneyTip(area, at(16.5, -27.5));
    area.Find("FX_up2")->At(at(10.75, -16.6, 1.5));
}

// The position is local to the reception area. The parts are stacked: the pedestal ends at 0.9,
// its trim at 0.93, and gemJar starts exactly there, so the glass and the gems are measured from
// the jar's bottom.
void ShopBuilder::MoneyTip(Node& reception, V3 at) {
    Node& tip = reception.Add("MoneyTip").At(at);
    Node& jar = tip.Add("Jar");
    jar.Shape("Pedestal", "cylinder", {0, 0.45, 0}, {0.8, 0.9, 0.8}, L.wall);
    jar.Shape("PedestalTrim", "cylinder", {0, 0.91, 0}, {0.86, 0.04, 0.86}, L.wallTrim);
    Node& gemJar = jar.Add("gemJar").At({0, 0.93, 0});
    gemJar.Shape("Glass", "cylinder", {0, 0.4, 0}, {0.7, 0.8, 0.7}, "#DDEEFF70");
    gemJar.Shape("Lid", "torus", {0, 0.82, 0}, {0.72, 0.6, 0.72}, L.wallTrim);
    gemJar.Shape("Knob", "sphere", {0, 0.86, 0}, {0.14, 0.1, 0.14}, L.wallTrim);
    Node& gems = gemJar.Add("gem");
    // The gems start inactive, which makes the jar empty at first. Their height grows by 0.022
    // with i, so switching them on in the order of their numbers fills the jar from below.
    for (int i = 0; i < kTipGems; ++i) {
        // A loose spiral filling the jar from the bottom.
        const double a = i * 2.4;
        // Since 7 leaves a remainder of 1 when divided by 3, the radius cycles through 0.08, 0.16
        // and 0.24. The outermost gems, 0.12 wide, then reach 0.30, inside the glass with its
        // radius of 0.35. A turn of 2.4 radians between neighbours keeps them from piling up in
        // columns. The factor 57.3 below turns radians into the degrees that rotations use.
        const double rad = 0.08 + 0.16 * ((i * 7) % 3) / 2.0;
        gems.Shape("Gem_" + Num(i + 1), "gem",
                   {rad * std::cos(a), 0.07 + 0.022 * i, rad * std::sin(a)}, {0.12, 0.12, 0.12},
                   i % 3 == 0 ? "#8E6CF0" : "#5B8DEF", {0, a * 57.3, 0})
            .Active(false);
    }
    Node& sign = tip.Add("Sign").At({0, 0, 0.45});
    sign.Shape("Card", "box", {0, 0.55, 0}, {0.6, 0.35, 0.03}, L.wallTrim, {-15, 0, 0});
    sign.Shape("Heart", "heart", {0, 0.56, -0.03}, {0.22, 0.2, 0.02}, L.accent, {-15, 0, 0});
    Node& ui = tip.Add("progressUI");
    Node& btn = ui.Add("Root").Add("btnTake");
    // One anchor: the count stands on the disc, the gem sits in it, the fill hangs below it.
    btn.Comp(Marker("circle", "#FFF8F0", 2.6, 0.9, 0.0));
    btn.Add("Image").Comp(Lift(Marker("pin", "#5B8DEF", 2.6, 0.45, 0.0), 0, -0.3, 1));
    btn.Add("fill").Comp(Lift(Bar(2.6, 1.0, "#5B8DEF"), 0, -0.62, 1));
    btn.Add("Text").Comp(Lift(Caption(Label("0", "#4A2040", 2.6, 0.46), "bottom", ""), 0, 0.5, 1));
    tip.Add("ClickArea")
        .Layer("WorldUI")
        .Comp({{"type", "BoxCollider"},
               {"center", Vec({0, 1.2, 0})},
               {"size", Vec({1.4, 2.4, 1.4})}});
}

// ---------------------------------------------------------------------------------------------
// Dress rooms

void ShopBuilder::DressRoom(Node& clothing, const std::string& name, V3 centre, bool wedding) {
    // The area is not lockable, so it gets neither ghost nor build marker; what is still to be
    // unlocked is shown by the UnlockUI over the stands. Gowns and suits use the same layout, and
    // the flag changes just the carpet and what the mannequins wear.
    Node& area = Area(clothing, name, centre, 13, 13, false, L.floor);
    Node& r = *area.Find("Root");
    r.Find("Center")->At({0, 0, 0});
    Node& floor = r.Add("Floor");
    floor.Shape("Carpet", "roundedbox", {0, 0.01, -0.5}, {12.4, 0.02, 12},
                wedding ? "#F2B8C6" : "#C3CFE6");
    // The border ends at a height of 0.01 and the carpet at 0.02. As the carpet is also 0.2 m
    // narrower on each side, the border shows as a trim around it without the two surfaces
    // coinciding.
    floor.Shape("Border", "roundedbox", {0, 0.005, -0.5}, {12.8, 0.01, 12.4}, L.wallTrim);
    // The stage along the back wall: stands on it, couples in front of it.
    Node& stage = floor.Add("Stage").At({0, 0, 5.6});
    // The obstacle covers the stage from z 4.7 to the back wall at 6.5. A figure one metre in
    // front of a stand is at 4.1, so it stays clear of the edge.
    stage.Comp(Obstacle({12.6, 0.5, 1.8}, {0, 0.25, 0}));
    stage.Shape("Top", "roundedbox", {0, 0.06, 0}, {12.6, 0.12, 1.8}, L.wall);
    stage.Shape("Edge", "box", {0, 0.06, -0.91}, {12.6, 0.1, 0.02}, L.wallTrim);
    Node& rail = stage.Add("Rail");
    rail.Shape("Bar", "cylinder", {0, 2.3, 0.5}, {0.05, 12.2, 0.05}, L.wallTrim, {0, 0, 90});
    for (double x : {-6.1, 0.0, 6.1})
        rail.Shape("Post" + Num(static_cast<int>(x * 10)), "cylinder", {x, 1.2, 0.5},
                   {0.07, 2.3, 0.07}, L.wallTrim);
    Node& clothes = floor.Add("Clothes");
    const char* bases[] = {"#C49A72", "#FFF8F0", "#F7C6D0", "#E8B04A", "#F4F6FA"};
    // The stands are 1.35 m apart from x = -5.4; nine of them end at 5.4 and are thus centred. The
    // height of 0.12 is the top of the stage. i is also the outfit number given to Gown or Suit,
    // and FigureBuilder counts nine of those, so the number of stands and kOutfits belong
    // together.
    for (int i = 0; i < kStands; ++i) {
        // Facing -z: the figure stands one metre in front of the stand, clear of the stage.
        Node& stand =
            clothes.Add("Clothes_" + Num(i + 1)).At({-5.4 + 1.35 * i, 0.12, 5.1}).Rot({0, 180, 0});
        Node& step = stand.Add("step");
        // Five complete bases lie on the same spot and only the first starts active, so they are
        // meant to be shown one at a time. They grow richer: Step_3 and above have a rim, and
        // Step_5 also has a glow. The colour list has one entry per base and has to grow with the
        // loop.
        for (int k = 0; k < 5; ++k) {
            Node& base = step.Add("Step_" + Num(k + 1)).Active(k == 0);
            base.Shape("Disc", "cylinder", {0, 0.05, 0}, {0.9, 0.1, 0.9}, bases[k]);
            if (k >= 2) base.Shape("Rim", "torus", {0, 0.1, 0}, {0.92, 0.5, 0.92}, L.wallTrim);
            if (k >= 4) base.Shape("Glow", "ring", {0, 0.11, 0}, {1.2, 1, 1.2}, "#FFF1B8");
        }
        Node& form = stand.Add("Mannequin").At({0, 0.1, 0});
        form.Shape("Pole", "cylinder", {0, 0.45, 0}, {0.05, 0.9, 0.05}, "#9E9E9E");
        Node& body = form.Add("Body").At({0, wedding ? 0.7 : 0.76, 0});
        if (wedding)
            FigureBuilder::Gown(body, i);
        else {
            FigureBuilder::Suit(body, i);
            body.Shape("Trousers", "roundedbox", {0, -0.4, 0}, {0.4, 0.7, 0.24}, "#2B2F38");
        }
        body.Shape("Neck", "cylinder", {0, 0.62, 0}, {0.1, 0.14, 0.1}, "#E9D8C4");
        body.Shape("HeadForm", "sphere", {0, 0.8, 0}, {0.26, 0.3, 0.26}, "#E9D8C4");
    }
    // The room has a single unlock marker. It starts at the position of Clothes_1, so the numbers
    // here repeat those of the first stand, and to serve another stand it has to be moved by
    // multiples of 1.35 along x.
    Node& unlock = floor.Add("UnlockUI").At({-5.4, 0.12, 5.1});
    Node& canvas = unlock.Add("Canvas");
    // One anchor 2.5 m over the stand: the description stands on the disc, the pin sits in it,
    // the price hangs below it on the button's pill.
    constexpr double y = 2.5;
    Node& bg = canvas.Add("bg").Comp(Marker("circle", "#FFF8F0", y, 1.4, 0.0));
    Node& btn = bg.Add("btnUnlock").Layer("WorldUI");
    btn.Comp(Lift(Marker("pin", "#4CC38A", y, 0.8, 0.1), 0, -0.55, 1));
    // The same node carries the marker and its click box, which covers heights 1.5 to 3.1 around
    // the drawn disc.
    btn.Comp(
        {{"type", "BoxCollider"}, {"center", Vec({0, 2.3, 0})}, {"size", Vec({1.2, 1.6, 1.2})}});
    // The grey pin has the same lift and size as the green one but a higher order, so when active
    // it covers the green one. The price has order 3 and stays on top of both.
    btn.Add("unactive")
        .Active(false)
        .Comp(Lift(Marker("pin", "#B8B0B8", y, 0.8, 0.0), 0, -0.55, 2));
    btn.Add("Text").Comp(
        Lift(Caption(Label("Free", "#FFFFFF", y, 0.46), "top", "#4CC38A"), 0, -0.85, 3));
    bg.Add("txt").Comp(
        Lift(Caption(Label("Unlock", "#4A2040", y, 0.44), "bottom", ""), 0, 0.82, 1));
    // Its click box is identical to that of btnUnlock. It starts inactive because two active
    // buttons would put two boxes in the same place.
    Node& room = bg.Add("btnRoom").Layer("WorldUI").Active(false);
    room.Comp(Lift(Marker("arrow", "#E0607E", y, 0.8, 0.2), 0, -0.5, 1));
    room.Comp(
        {{"type", "BoxCollider"}, {"center", Vec({0, 2.3, 0})}, {"size", Vec({1.2, 1.6, 1.2})}});

    // Area created WaitPlace empty; here it gets places 3 m apart starting at x = -3, turned to
    // look towards -z. The discs are thin marks on the carpet without obstacles, so the places can
    // be walked on.
    Node& wait = *r.Find("WaitPlace");
    for (int i = 0; i < kWaitPlaces; ++i) {
        Node& w = wait.Add("Wait_" + Num(i + 1)).At({-3.0 + 3.0 * i, 0, 0.2}).Rot({0, 180, 0});
        w.Shape("Disc", "ring", {0, 0.03, 0}, {0.9, 1, 0.9}, L.accent);
        w.Shape("Dot", "cylinder", {0, 0.025, 0}, {0.35, 0.02, 0.35}, L.wallTrim);
    }
    // Mirrors and a pouf for the partner who waits.
    Node& mirror = r.Add("Mirror").At({-6.2, 0, -2.5}).Rot({0, 90, 0});
    mirror.Shape("Glass", "box", {0, 1.2, 0}, {1.2, 2.0, 0.06}, "#CFE6F2");
    mirror.Shape("Frame", "arch", {0, 1.2, 0}, {1.4, 2.3, 0.1}, L.wallTrim);
    r.Shape("Pouf", "roundedbox", {1.5, 0.22, -3.5}, {0.9, 0.44, 0.9}, L.sofa);
    Plant(r, "Plant", {5.6, 0, -5.6}, 1.0);
}

// ---------------------------------------------------------------------------------------------
// Make-up room

void ShopBuilder::MakeupRoom(Node& root) {
    Node& makeup = root.Add("MakeupArea");
    const V3 c{14, 0, -5.5};
    Node& area = Area(makeup, "PowderRoom_1", c, 12, 13, true, L.rug);
    // The ghosts repeat the furniture built below: the vanity at z 5.9, the mirrors at 4.4 + 1.52
    // = 5.92 and the chairs at 4.4, in the same steps of 2.8 m. A changed table spacing has to be
    // entered in both loops.
    Ghost(area, "Vanity", "roundedbox", {0, 0.4, 5.9}, {11.4, 0.8, 0.8}, L.wall);
    for (int i = 0; i < kDressingTables; ++i) {
        Ghost(area, "Mirror" + Num(i + 1), "arch", {-4.2 + 2.8 * i, 1.75, 5.92}, {1.5, 1.5, 0.06},
              L.wallTrim);
        Ghost(area, "Chair" + Num(i + 1), "roundedbox", {-4.2 + 2.8 * i, 0.35, 4.4},
              {0.55, 0.7, 0.5}, L.sofa);
    }
    Node& r = *area.Find("Root");
    r.Shape("Carpet", "roundedbox", {0, 0.01, -0.5}, {11.4, 0.02, 12}, "#F4C2D2");
    // One long vanity along the back wall blocks walking; the tables only draw.
    Node& vanity = r.Add("Vanity").At({0, 0, 5.9});
    vanity.Comp(Obstacle({11.4, 0.8, 0.8}, {0, 0.4, 0}));
    vanity.Shape("Counter", "roundedbox", {0, 0.4, 0}, {11.4, 0.8, 0.8}, L.wall);
    vanity.Shape("Top", "box", {0, 0.82, 0}, {11.5, 0.04, 0.85}, L.wallTrim);
    Node& tables = r.Add("DressingTable");
    for (int i = 0; i < kDressingTables; ++i) {
        // The origin of a table is its chair, not its top. Mirror, bottle and powder are therefore
        // 1.4 to 1.52 m further back, which puts them on and behind the long counter at z
        // 5.5..6.3.
        Node& t = tables.Add("Table_" + Num(i + 1)).At({-4.2 + 2.8 * i, 0, 4.4});
        t.Shape("Mirror", "box", {0, 1.7, 1.5}, {1.3, 1.3, 0.05}, "#CFE6F2");
        t.Shape("Frame", "arch", {0, 1.75, 1.52}, {1.5, 1.5, 0.06}, L.wallTrim);
        // Five bulbs in steps of 45 degrees form a half circle with radius 0.78 over the middle of
        // the mirror frame. They are built with Add and Mesh because Shape has no unlit flag; this
        // also keeps the full sphere, as the switch to beads happens in Shape.
        for (int k = 0; k < 5; ++k) {
            const double a = kPi * k / 4.0;
            t.Add("Bulb" + Num(k + 1))
                .At({0.78 * std::cos(a), 1.75 + 0.78 * std::sin(a), 1.45})
                .Scale({0.1, 0.1, 0.1})
                .Mesh("sphere", "#FFF6D8", true);
        }
        t.Shape("Bottle", "vase", {-0.4, 0.95, 1.4}, {0.12, 0.22, 0.12}, L.accent);
        t.Shape("Powder", "cylinder", {0.35, 0.86, 1.4}, {0.2, 0.06, 0.2}, "#F7C6D0");
        // The bride sits at the chair's origin facing the mirror; the groom 3 m behind.
        Node& chair = t.Add("chair");
        chair.Shape("Foot", "cylinder", {0, 0.05, 0}, {0.5, 0.1, 0.5}, "#9E9E9E");
        chair.Shape("Stem", "cylinder", {0, 0.22, 0}, {0.08, 0.3, 0.08}, "#9E9E9E");
        chair.Shape("Seat", "roundedbox", {0, 0.32, -0.02}, {0.55, 0.12, 0.5}, L.sofa);
        chair.Shape("Back", "roundedbox", {0, 0.68, -0.3}, {0.55, 0.6, 0.1}, L.sofa);
        // Assigning the finished figure overwrites the whole node, name and placement included.
        // That is why At and Rot come after the assignment; set before it they would be lost. The
        // figure stands 0.75 m beside the chair and is turned towards it.
        Node& a = t.Add("Char_dresser");
        a = FigureBuilder::Dresser();
        a.At({0.75, 0, -0.1}).Rot({0, -90, 0});
    }
    // Five extras that start inactive, so they can be revealed one by one. They are numbered from
    // 1 and are independent of each other, with their own place in the room.
    Node& steps = r.Add("Step");
    Node& s1 = steps.Add("Step_1").At({-4.8, 0, -1}).Active(false);
    s1.Shape("Shelf", "roundedbox", {0, 0.8, 0}, {0.6, 1.6, 1.6}, L.wood);
    for (int k = 0; k < 4; ++k)
        s1.Shape("Jar" + Num(k + 1), "vase", {0, 1.7, -0.6 + 0.4 * k}, {0.2, 0.25, 0.2},
                 k % 2 ? L.accent : L.wallTrim);
    Node& s2 = steps.Add("Step_2").At({3.5, 0, -2}).Active(false);
    s2.Shape("Sofa", "roundedbox", {0, 0.3, 0}, {1.8, 0.5, 0.8}, L.sofa);
    s2.Shape("Back", "roundedbox", {0, 0.65, 0.35}, {1.8, 0.6, 0.2}, L.sofa);
    // Plant returns nothing, so the new node has to be looked up by name before it can be switched
    // off.
    Plant(steps, "Step_3", {-5.2, 0, -5.5}, 1.2);
    steps.Find("Step_3")->Active(false);
    Node& s4 = steps.Add("Step_4").At({5.0, 0, 2.0}).Active(false);
    s4.Shape("Stand", "cylinder", {0, 0.8, 0}, {0.06, 1.6, 0.06}, "#9E9E9E");
    s4.Shape("Shade", "lampshade", {0, 1.75, 0}, {0.6, 0.45, 0.6}, "#FFF1B8");
    Node& s5 = steps.Add("Step_5").At({0, 0, -4.5}).Active(false);
    s5.Shape("Rug", "roundedbox", {0, 0.02, 0}, {4.0, 0.02, 2.0}, L.accent);
    s5.Shape("Table", "cylinder", {0, 0.3, 0}, {0.7, 0.6, 0.7}, L.wall);
    s5.Shape("Vase", "vase", {0, 0.75, 0}, {0.25, 0.35, 0.25}, L.rugEdge);
    s5.Shape("Roses", "sphere", {0, 1.0, 0}, {0.4, 0.3, 0.4}, L.rug);
    area.Find("LockUI")->At({0, 0, 0});
}

// ---------------------------------------------------------------------------------------------
// Photo floors

void ShopBuilder::Camera(Node& lv, int rank) {
    // rank counts from 1 and picks the colour with rank - 1, so it has to stay within 1 to 5. The
    // models share one place at a height of 1.45 and start inactive, so that one of them can be
    // shown at a time.
    Node& m = lv.Add("Lv_" + Num(rank)).At({0, 1.45, 0}).Active(false);
    const char* body[] = {"#9E9E9E", "#2B2B2B", "#1C1C1C", "#1C1C1C", "#141414"};
    const double scale = 0.8 + 0.1 * rank;
    m.Shape("Housing", "roundedbox", {0, 0, 0}, {0.45 * scale, 0.3 * scale, 0.26 * scale},
            body[rank - 1]);
    // Turned 90 degrees about x, the cylinder points along z, so its second scale is the length of
    // the lens. It grows with the rank: rank 1 is 0.19 long and rank 5 is 0.47.
    m.Shape("Lens", "cylinder", {0, 0, 0.16 + 0.05 * rank}, {0.18, 0.12 + 0.07 * rank, 0.18},
            "#3A3A3A", {90, 0, 0});
    if (rank >= 3) m.Shape("Flash", "box", {0, 0.22 * scale, 0}, {0.16, 0.1, 0.1}, "#D8D8D8");
    // The offset follows the front end of the lens. For rank 4 the lens is centred at 0.36 and
    // 0.40 long, so it ends at 0.56, which is where the ring sits.
    if (rank >= 4)
        m.Shape("GoldRing", "torus", {0, 0, 0.2 + 0.09 * rank}, {0.2, 0.6, 0.2}, L.wallTrim,
                {90, 0, 0});
    if (rank >= 5) {
        m.Shape("Hood", "lampshade", {0, 0, 0.75}, {0.3, 0.2, 0.3}, "#1C1C1C", {-90, 0, 0});
        m.Shape("Monitor", "box", {0.32, 0.12, -0.05}, {0.05, 0.2, 0.28}, "#3A6EA5");
    }
}

// index counts through all floors, indoor ones first, and sets the name and the style of the
// backdrop. Indoor and garden floors differ in size, ghosts, backdrop and equipment, but share the
// couple's place, the camera and the markers, so a change to those affects both kinds.
void ShopBuilder::PhotoFloor(Node& photo, int index, V3 centre, bool outdoor) {
    const double w = outdoor ? 11 : 10.5, d = outdoor ? 12.5 : 12.6;
    const std::string name = "PhotoStudio_" + Num(index + 1);
    Node& area = Area(photo, name, centre, w, d, true, outdoor ? L.lawn : L.floor);
    if (outdoor)
        Ghost(area, "Arch", "arch", {0, 1.6, 5.5}, {3.6, 3.2, 0.4}, "#FFFFFF");
    else
        Ghost(area, "Backdrop", "box", {0, 1.5, 5.9}, {6.4, 3.0, 0.15}, "#FBE3E8");
    Ghost(area, "Tripod", "cone", {0, 0.7, -2.4}, {0.5, 1.4, 0.5}, "#4A4A4A");
    Ghost(area, "Camera", "roundedbox", {0, 1.5, -2.4}, {0.45, 0.3, 0.26}, "#4A4A4A");
    Node& r = *area.Find("Root");
    const char* backdrops[] = {"#FBE3E8", "#F6EBD6", "#EDE3F6", "#DCEBFA"};
    // The four paper colours repeat after four floors. k also picks the indoor decoration and, for
    // garden floors too, the colour of the photo preview at the end.
    const int k = index % 4;
    if (!outdoor) {
        r.Shape("Floor", "roundedbox", {0, 0.01, -0.3}, {w - 0.5, 0.02, d - 0.8}, "#E9DCCB");
        r.Shape("Spot", "ring", {0, 0.03, 2.8}, {2.6, 1, 2.6}, L.accent);
        // The paper backdrop and its sweep, the couple in front of it facing the camera.
        Node& bd = r.Add("Backdrop").At({0, 0, 5.8});
        bd.Comp(Obstacle({6.6, 3.4, 0.6}, {0, 1.7, 0}));
        bd.Shape("Paper", "box", {0, 1.7, 0.1}, {6.4, 3.4, 0.15}, backdrops[k]);
        bd.Shape("Sweep", "box", {0, 0.02, -1.2}, {6.4, 0.04, 2.4}, backdrops[k]);
        bd.Shape("Bar", "cylinder", {0, 3.45, 0.1}, {0.1, 6.8, 0.1}, "#4A4A4A", {0, 0, 90});
        bd.Shape("StandL", "cylinder", {-3.3, 1.75, 0.1}, {0.07, 3.5, 0.07}, "#4A4A4A");
        bd.Shape("StandR", "cylinder", {3.3, 1.75, 0.1}, {0.07, 3.5, 0.07}, "#4A4A4A");
        // k selects one decoration: hearts, a frame, curtains or stars. Their centres lie at z
        // -0.02 or -0.05, just in front of the paper, whose face is at 0.025. Curtains and paper
        // share no plane, so they do not flicker.
        if (k == 0)
            for (int i = 0; i < 5; ++i)
                bd.Shape("Heart" + Num(i + 1), "heart",
                         {-2.4 + 1.2 * i, 2.7 - 0.25 * (i % 2), -0.02}, {0.5, 0.45, 0.05},
                         L.accent);
        if (k == 1) bd.Shape("Frame", "arch", {0, 1.8, -0.02}, {3.4, 3.2, 0.1}, L.wallTrim);
        if (k == 2) {
            bd.Shape("CurtainL", "roundedbox", {-2.6, 1.7, -0.05}, {1.1, 3.3, 0.15}, "#B07CC6");
            bd.Shape("CurtainR", "roundedbox", {2.6, 1.7, -0.05}, {1.1, 3.3, 0.15}, "#B07CC6");
        }
        if (k == 3)
            for (int i = 0; i < 6; ++i)
                bd.Shape("Star" + Num(i + 1), "gem", {-2.5 + i, 2.2 + 0.6 * (i % 2), -0.05},
                         {0.3, 0.3, 0.3}, L.wallTrim, {90, 0, 0});
    } else {
        r.Shape("Lawn", "roundedbox", {0, 0.01, -0.3}, {w - 0.5, 0.02, d - 0.8}, "#A6D98C");
        r.Shape("Aisle", "box", {0, 0.025, -0.5}, {1.6, 0.02, d - 2.0}, "#FFFFFF");
        r.Shape("Spot", "ring", {0, 0.04, 2.8}, {2.6, 1, 2.6}, "#FFFFFF");
        Node& bd = r.Add("Backdrop").At({0, 0, 5.5});
        // The garden floors continue the indoor numbering, so the first of them starts with the
        // flower arch only if kIndoorFloors is a multiple of 3. The obstacle is chosen per style
        // because the three differ in footprint, and two of them are set 0.6 m back.
        switch (index % 3) {
            case 0: {  // flower arch
                bd.Comp(Obstacle({5.0, 3.6, 0.8}, {0, 1.8, 0}));
                bd.Shape("Arch", "arch", {0, 2.0, 0}, {4.6, 4.0, 0.5}, "#FFFFFF");
                for (int i = 0; i < 9; ++i) {
                    const double a = kPi * i / 8.0;
                    bd.Shape("Bloom" + Num(i + 1), "sphere",
                             {2.1 * std::cos(a), 2.0 + 2.0 * std::sin(a), -0.2}, {0.5, 0.5, 0.5},
                             i % 2 ? L.rug : L.accent);
                }
                break;
            }
            case 1: {  // gazebo
                bd.Comp(Obstacle({4.4, 3.6, 1.6}, {0, 1.8, 0.6}));
                // The names are built from both coordinates, shifted to be positive before the
                // fraction is dropped: x gives 1 or 5 and z gives 4 or 18, so the columns are
                // called Column14, Column118, Column54 and Column518.
                for (double x : {-2.0, 2.0})
                    for (double z : {-0.1, 1.3})
                        bd.Shape("Column" + Num(static_cast<int>(x + 3)) +
                                     Num(static_cast<int>(z * 10 + 5)),
                                 "cylinder", {x, 1.4, z}, {0.25, 2.8, 0.25}, "#FFFFFF");
                bd.Shape("Roof", "roundedbox", {0, 2.9, 0.6}, {4.8, 0.25, 2.2}, "#FFFFFF");
                bd.Shape("Dome", "cone", {0, 3.45, 0.6}, {2.2, 0.9, 1.8}, L.accent);
                bd.Shape("Heart", "heart", {0, 2.3, -0.15}, {0.9, 0.8, 0.1}, L.rug);
                break;
            }
            default: {  // fountain with a heart
                bd.Comp(Obstacle({3.6, 1.6, 3.0}, {0, 0.8, 0.6}));
                bd.Shape("Basin", "cylinder", {0, 0.3, 0.6}, {3.4, 0.6, 2.8}, "#E6DCCB");
                bd.Shape("Water", "cylinder", {0, 0.58, 0.6}, {3.0, 0.04, 2.4}, "#8FD0F0");
                bd.Shape("Urn", "vase", {0, 1.2, 0.6}, {0.9, 1.3, 0.9}, "#FFFFFF");
                bd.Shape("Heart", "heart", {0, 2.4, 0.6}, {0.9, 0.8, 0.15}, L.accent);
                break;
            }
        }
        Plant(r, "TreeL", {-4.4, 0, 4.6}, 1.6);
        Plant(r, "TreeR", {4.4, 0, 4.6}, 1.6);
    }
    // The couple poses here, facing the camera (-z).
    r.Add("StandPlace").At({0, 0, 2.8}).Rot({0, 180, 0});
    r.Find("Center")->At({0, 0, 0});
    // Equipment shown one by one as the line is levelled.
    Node& items = r.Add("Item");
    // Item nodes start inactive and their number is the order in which they are meant to appear.
    // The default branch takes every index from 4 up, so raising kEquipment without a new case
    // would put copies of the last item on the same spot. Some cases move the item itself, others
    // leave it at the origin and place their parts in the area's coordinates.
    for (int i = 0; i < kEquipment; ++i) {
        Node& it = items.Add("Item_" + Num(i + 1)).Active(false);
        if (!outdoor) {
            switch (i) {
                case 0:
                case 1: {  // soft boxes either side of the couple
                    // The two lamps mirror each other: position and yaw both change sign, so each
                    // is turned 30 degrees inwards, towards the couple at z 2.8. The panel is
                    // unlit and keeps its brightness whatever the scene's lights do.
                    const double x = i == 0 ? -2.9 : 2.9;
                    it.At({x, 0, 1.2}).Rot({0, i == 0 ? 30.0 : -30.0, 0});
                    it.Shape("Stand", "cylinder", {0, 0.9, 0}, {0.06, 1.8, 0.06}, "#4A4A4A");
                    it.Shape("Box", "lampshade", {0, 2.0, 0.1}, {0.9, 0.6, 0.9}, "#2B2B2B",
                             {-90, 0, 0});
                    it.Add("Panel")
                        .At({0, 2.0, -0.22})
                        .Scale({0.8, 0.8, 1})
                        .Mesh("quad", "#FFFBEA", true);
                    break;
                }
                case 2:  // gold reflector
                    it.At({-1.6, 0, 0.2}).Rot({0, 20, 0});
                    it.Shape("Stand", "cylinder", {0, 0.5, 0}, {0.05, 1.0, 0.05}, "#4A4A4A");
                    it.Shape("Disc", "cylinder", {0, 1.1, 0}, {0.9, 0.03, 0.9}, L.wallTrim,
                             {80, 0, 0});
                    break;
                case 3:  // flowers on columns
                    // Adding 3 before dropping the fraction turns -2.2 and 2.2 into 0 and 5, which
                    // gives the parts of the two columns different names without a minus sign.
                    for (double x : {-2.2, 2.2}) {
                        it.Shape("Column" + Num(static_cast<int>(x + 3)), "cylinder", {x, 0.5, 4.3},
                                 {0.45, 1.0, 0.45}, "#FFFFFF");
                        it.Shape("Vase" + Num(static_cast<int>(x + 3)), "vase", {x, 1.25, 4.3},
                                 {0.4, 0.5, 0.4}, L.wallTrim);
                        it.Shape("Roses" + Num(static_cast<int>(x + 3)), "sphere", {x, 1.65, 4.3},
                                 {0.6, 0.45, 0.6}, L.rug);
                    }
                    break;
                default:  // spot light on a boom
                    it.At({2.0, 0, -0.6});
                    it.Shape("Stand", "cylinder", {0, 1.2, 0}, {0.06, 2.4, 0.06}, "#4A4A4A");
                    it.Shape("Boom", "cylinder", {-0.6, 2.4, 0.5}, {0.04, 1.6, 0.04}, "#4A4A4A",
                             {55, 30, 0});
                    it.Shape("Lamp", "lampshade", {-1.0, 2.9, 1.1}, {0.45, 0.4, 0.45}, "#2B2B2B",
                             {150, 0, 0});
                    break;
            }
        } else {
            switch (i) {
                case 0:
                case 1: {  // flower urns
                    const double x = i == 0 ? -2.6 : 2.6;
                    it.At({x, 0, 2.8});
                    it.Shape("Urn", "vase", {0, 0.45, 0}, {0.6, 0.9, 0.6}, "#FFFFFF");
                    it.Shape("Flowers", "sphere", {0, 1.05, 0}, {0.8, 0.6, 0.8}, L.rug);
                    break;
                }
                case 2:  // lanterns along the aisle
                    // l % 2 chooses the side and the whole-number division l / 2 the row, so
                    // lanterns 1 and 2 stand at z -3.5 and lanterns 3 and 4 at -0.5. The aisle is
                    // 1.6 m wide, so posts at +-1.2 stand beside it.
                    for (int l = 0; l < 4; ++l) {
                        const double x = l % 2 ? 1.2 : -1.2, z = -3.5 + 3.0 * (l / 2);
                        it.Shape("Post" + Num(l + 1), "cylinder", {x, 0.6, z}, {0.06, 1.2, 0.06},
                                 "#4A4A4A");
                        it.Add("Lantern" + Num(l + 1))
                            .At({x, 1.3, z})
                            .Scale({0.25, 0.3, 0.25})
                            .Mesh("lampshade", "#FFE08A", true);
                    }
                    break;
                case 3:  // petals on the aisle
                    // The top of the petals is at 0.05 and that of the aisle at 0.035, so they lie
                    // visibly on it.
                    it.Shape("Petals", "roundedbox", {0, 0.04, 0}, {1.2, 0.02, 6.0}, L.rug);
                    break;
                default:  // heart balloons
                    for (int bl = 0; bl < 3; ++bl) {
                        const double x = -3.8 + 0.35 * bl;
                        it.Shape("String" + Num(bl + 1), "cylinder", {x, 1.0, -1.0},
                                 {0.015, 2.0, 0.015}, "#FFFFFF");
                        it.Shape("Balloon" + Num(bl + 1), "heart", {x, 2.25 + 0.15 * bl, -1.0},
                                 {0.6, 0.6, 0.2}, bl == 1 ? L.rug : L.accent);
                    }
                    break;
            }
        }
    }
    // The camera on its tripod, looking at the stand place.
    Node& cam = r.Add("Camera").At({0, 0, -2.4});
    cam.Comp({{"type", "Animator"}, {"controller", "photo_camera"}});
    cam.Comp({{"type", "AnimEventRelay"}});
    // Three legs 120 degrees apart, the first pointing at the couple. The tilt uses the same angle
    // as the position, so each leg leans 12 degrees towards the middle: the first, at z 0.22, is
    // turned by -12 about x. This draws the tops together under the head.
    for (int l = 0; l < 3; ++l) {
        const double a = 2 * kPi * l / 3 + kPi / 2;
        cam.Shape("Leg" + Num(l + 1), "cylinder", {0.22 * std::cos(a), 0.65, 0.22 * std::sin(a)},
                  {0.05, 1.4, 0.05}, "#2A2A2A", {-12 * std::sin(a), 0, 12 * std::cos(a)});
    }
    cam.Shape("Head", "cylinder", {0, 1.3, 0}, {0.18, 0.1, 0.18}, "#2A2A2A");
    Node& lv = cam.Add("CameraLv");
    // Starts at 1 because Camera uses the rank for the name Lv_1 and subtracts one for its colour
    // list, which ends at five models.
    for (int rank = 1; rank <= kCameraModels; ++rank)
        Camera(lv, rank);
    cam.Add("TakePlace").At({0, 0, -0.9});
    cam.Add("FX_light").At({0, 1.55, 0.35}).Comp({{"type", "ParticleSystem"}, {"preset", "flash"}});
    // A second view from the tripod, inactive at first so that it does not compete with the main
    // camera. It looks slightly down towards the couple, 4.9 m away: their place is at z 2.8 and
    // this node at -2.4 + 0.3. The background follows the setting, sky outdoors and cream indoors.
    cam.Add("FPV")
        .At({0, 1.5, 0.3})
        .Rot({4, 0, 0})
        .Active(false)
        .Comp({{"type", "Camera"},
               {"fieldOfView", 40},
               {"near", 0.3},
               {"far", 60},
               {"background", outdoor ? "#CFE9F7" : "#FFF8F0"}});
    // The preview is hidden twice, by being inactive and by a scale of zero. Switching it on is
    // therefore not enough; it also has to be scaled up before anything can be seen.
    Node& preview = cam.Add("Canvas").Add("Root").At({0, 3.2, 0}).Scale({0, 0, 0}).Active(false);
    preview.Shape("Frame", "box", {0, 0, 0}, {1.6, 1.2, 0.06}, "#FFFFFF");
    preview.Add("Photo").At({0, 0.05, -0.04}).Scale({1.4, 0.9, 1}).Mesh("quad", backdrops[k], true);
    cam.Add("progressUI")
        .Add("Root")
        .Add("btnTake")
        .Active(false)
        .Comp(Marker("circle", "#4CC38A", 3.3, 1.0, 0.2));
    area.Find("FX_up2")->At({0, 1.5, 2.8});
}

// The indoor centres are 10.5 m apart, which is also the width of a floor, so the floors adjoin at
// x -11.5, -1 and 9.5, where Ground puts the dividers. Spacing, width and dividers have to change
// together.
void ShopBuilder::PhotoFloors(Node& root) {
    Node& photo = root.Add("PhotographArea");
    // Indoor studios in a row at the back of the building, then the garden on the right.
    for (int i = 0; i < kIndoorFloors; ++i)
        PhotoFloor(photo, i, {-16.75 + 10.5 * i, 0, 9.5}, false);
    // Two columns and three rows, listed from front to back. A floor is 12.5 m deep, so the front
    // row ends at z -9.75, just short of the garden path that begins at -9.5. The list has six
    // entries, and a larger kOutdoorFloors would place the rest at the origin.
    const V3 outdoor[kOutdoorFloors] = {{28.25, 0, -16}, {40, 0, -16},   {28.25, 0, 0},
                                        {40, 0, 0},      {28.25, 0, 16}, {40, 0, 16}};
    for (int i = 0; i < kOutdoorFloors; ++i)
        PhotoFloor(photo, kIndoorFloors + i, outdoor[i], true);
}

// ---------------------------------------------------------------------------------------------
// Staff lounge, office (vault), dining room

void ShopBuilder::RestRoom(Node& root) {
    // Covers x -22..-6 and z 18.4..24, up to the lounge wall. The area is shallow, so its unlock
    // burst is sized by the depth: 5.6 * 0.3 = 1.68.
    Node& area = Area(root, "RestRoom", {-14, 0, 21.2}, 16, 5.6, true, L.floor);
    for (int i = 0; i < 2; ++i)
        Ghost(area, "Chair" + Num(i + 1), "roundedbox", {-5.4 + 3.0 * i, 0.4, 0.6}, {0.9, 0.8, 0.8},
              "#7FB89A");
    Ghost(area, "CoffeeBar", "roundedbox", {6.5, 0.5, 1.8}, {2.2, 1.0, 0.8}, L.wood);
    Node& r = *area.Find("Root");
    r.Shape("Carpet", "roundedbox", {0, 0.01, 0}, {15.4, 0.02, 5.2}, "#BFDCC8");
    Node& chairs = r.Add("Chair");
    // The chairs start inactive and are 3 m apart. A fifth would be at x 6.6, directly in front of
    // the coffee bar at 6.5, so a larger kLoungeChairs needs a new layout.
    for (int i = 0; i < kLoungeChairs; ++i) {
        // Photographers sit here facing the room's front (-z), towards the floors.
        Node& c = chairs.Add("Chair_" + Num(i + 1)).At({-5.4 + 3.0 * i, 0, 0.8}).Rot({0, 180, 0});
        c.Active(false);
        c.Shape("Seat", "roundedbox", {0, 0.21, -0.1}, {0.9, 0.4, 0.72}, "#7FB89A");
        c.Shape("Back", "roundedbox", {0, 0.62, -0.48}, {0.9, 0.75, 0.2}, "#7FB89A");
        c.Shape("ArmL", "roundedbox", {-0.45, 0.42, -0.12}, {0.16, 0.45, 0.7}, "#6AA386");
        c.Shape("ArmR", "roundedbox", {0.45, 0.42, -0.12}, {0.16, 0.45, 0.7}, "#6AA386");
    }
    r.Add("aiParent");
    Node& coffee = r.Add("CoffeeBar").At({6.5, 0, 1.8});
    coffee.Comp(Obstacle({2.2, 1.0, 0.8}, {0, 0.5, 0}));
    coffee.Shape("Counter", "roundedbox", {0, 0.5, 0}, {2.2, 1.0, 0.8}, L.wood);
    coffee.Shape("Machine", "roundedbox", {-0.5, 1.25, 0}, {0.5, 0.5, 0.4}, "#3A3A3A");
    coffee.Shape("Cup", "cylinder", {0.3, 1.07, 0}, {0.12, 0.14, 0.12}, "#FFFFFF");
    r.Shape("Table", "cylinder", {-1.0, 0.25, -0.6}, {1.2, 0.5, 1.2}, L.wall);
    Plant(r, "Plant", {-7.3, 0, 2.0}, 1.1);
    r.Shape("Poster", "box", {-1.5, 1.9, 2.65}, {2.4, 1.4, 0.05}, "#FBE3E8");
    r.Shape("PosterHeart", "heart", {-1.5, 1.9, 2.6}, {0.7, 0.6, 0.04}, L.accent);
    area.Find("FX_up2")->At({0, 1.2, 0});
}

void ShopBuilder::Office(Node& root) {
    // Covers x -4..8, matching the office walls in Ground. The ghosts of safe and desk have the
    // same boxes as the obstacles of the real pieces, so the locked look shows the space they will
    // take.
    Node& area = Area(root, "OfficeRoom", {2, 0, 21.2}, 12, 5.6, true, L.floor);
    Ghost(area, "Safe", "roundedbox", {3.5, 0.9, 1.6}, {1.6, 1.8, 1.2}, "#6B7280");
    Ghost(area, "Desk", "roundedbox", {-2.0, 0.4, 0.8}, {2.6, 0.8, 1.0}, L.wood);
    Node& r = *area.Find("Root");
    r.Shape("Carpet", "roundedbox", {0, 0.01, 0}, {11.4, 0.02, 5.2}, "#D3C6E8");
    Node& safe = r.Add("Safe").At({3.5, 0, 1.6});
    safe.Comp(Obstacle({1.6, 1.8, 1.2}, {0, 0.9, 0}));
    safe.Shape("Box", "roundedbox", {0, 0.9, 0}, {1.6, 1.8, 1.2}, "#6B7280");
    safe.Shape("Door", "box", {0, 0.9, -0.61}, {1.3, 1.5, 0.03}, "#8A919C");
    safe.Shape("Dial", "cylinder", {0.2, 1.0, -0.65}, {0.35, 0.05, 0.35}, L.wallTrim, {90, 0, 0});
    safe.Shape("Handle", "box", {-0.35, 0.9, -0.66}, {0.06, 0.4, 0.05}, L.wallTrim);
    // Two stacks of two coins: i % 2 picks the stack and i / 2 the layer. The layers are 0.1
    // apart, the thickness of a coin, so the upper one rests on the lower.
    for (int i = 0; i < 4; ++i)
        r.Shape("Coins" + Num(i + 1), "cylinder",
                {1.8 + 0.35 * (i % 2), 0.08 + 0.1 * (i / 2), -0.2}, {0.4, 0.1, 0.4}, L.wallTrim);
    Node& desk = r.Add("Desk").At({-2.0, 0, 0.8});
    desk.Comp(Obstacle({2.6, 0.8, 1.0}, {0, 0.4, 0}));
    desk.Shape("Top", "roundedbox", {0, 0.76, 0}, {2.6, 0.08, 1.0}, L.wood);
    desk.Shape("Side", "box", {-1.15, 0.38, 0}, {0.12, 0.76, 0.9}, L.wood);
    desk.Shape("Side2", "box", {1.15, 0.38, 0}, {0.12, 0.76, 0.9}, L.wood);
    desk.Shape("Lamp", "lampshade", {0.9, 1.05, 0.2}, {0.35, 0.3, 0.35}, "#FFF1B8");
    desk.Shape("Ledger", "box", {-0.3, 0.83, 0}, {0.6, 0.05, 0.4}, "#E0607E");
    r.Shape("Chair", "roundedbox", {-2.0, 0.45, 1.9}, {0.6, 0.9, 0.6}, L.sofa);
    r.Shape("Shelf", "roundedbox", {-5.2, 1.0, 1.8}, {1.2, 2.0, 0.6}, L.wood);
    area.Find("FX_up2")->At({3.5, 1.5, 1.0});
}

void ShopBuilder::Dining(Node& root) {
    // Covers x -22..-8 and z -31..-14 and shares its right edge with the reception. The ghost
    // tables stand at x -5.1 and -1.9 and z 5, which is where the first group below ends up, so
    // the locked look previews that group.
    const V3 c{-15, 0, -22.5};
    Node& area = Area(root, "DiningRoom", c, 14, 17, true, L.rug);
    for (int t = 0; t < 2; ++t)
        Ghost(area, "Table" + Num(t + 1), "cylinder", {-5.1 + 3.2 * t, 0.38, 5.0}, {1.1, 0.76, 1.1},
              "#FFFFFF");
    Node& r = *area.Find("Root");
    r.Shape("Carpet", "roundedbox", {0, 0.01, 0}, {13.4, 0.02, 16.4}, "#F3D6BE");
    Node& groups = r.Add("Table");
    // World coordinates of the table groups, turned into local ones by subtracting c: (-18.5,
    // -17.5) becomes (-3.5, 5). The groups start inactive and are numbered in this order, from the
    // back of the room to the front.
    const V3 centres[kTableGroups] = {
        {-18.5, 0, -17.5}, {-12, 0, -17.5}, {-18.5, 0, -22.5}, {-12, 0, -22.5}, {-18.5, 0, -27.5}};
    const char* cloths[] = {"#FFFFFF", "#FBE3E8"};
    for (int g = 0; g < kTableGroups; ++g) {
        Node& group = groups.Add("Group_" + Num(g + 1))
                          .At({centres[g].x - c.x, 0, centres[g].z - c.z})
                          .Active(false);
        Node& tables = group.Add("Tables");
        for (int t = 0; t < 2; ++t) {
            Node& table = tables.Add("Table_" + Num(t + 1)).At({t == 0 ? -1.6 : 1.6, 0, 0});
            // The obstacle is 0.9 m wide and ends at 0.45, while the stools stand 1 m from the
            // middle. Guests can therefore reach their seats, and a wider obstacle could cut them
            // off.
            table.Comp(Obstacle({0.9, 0.8, 0.9}, {0, 0.4, 0}));
            table.Shape("Leg", "cylinder", {0, 0.35, 0}, {0.12, 0.7, 0.12}, "#9E9E9E");
            // Adding group and table number alternates the cloths within a pair and swaps them
            // from one group to the next. Top and cloth use the same expression so that they
            // match.
            table.Shape("Top", "cylinder", {0, 0.74, 0}, {1.1, 0.05, 1.1}, cloths[(g + t) % 2]);
            table.Shape("Cloth", "skirt", {0, 0.55, 0}, {1.15, 0.4, 1.15}, cloths[(g + t) % 2]);
            table.Shape("Vase", "vase", {0, 0.88, 0}, {0.16, 0.24, 0.16}, L.wallTrim);
            table.Shape("Rose", "sphere", {0, 1.05, 0}, {0.18, 0.16, 0.18}, L.accent);
            table.Shape("Cake", "cylinder", {0.25, 0.82, 0.2}, {0.22, 0.12, 0.22}, "#FFF8F0");
            // Stools where the bride (+z) and the groom (-z) sit, facing the table.
            for (double z : {1.0, -1.0}) {
                // The sign of z decides name and side. The back rest is moved a further 0.28
                // outwards, to 1.28 or -1.28, so both guests have it behind them when they face
                // the table.
                table.Shape(z > 0 ? "StoolF" : "StoolM", "cylinder", {0, 0.2, z}, {0.5, 0.4, 0.5},
                            L.sofa);
                table.Shape(z > 0 ? "StoolBackF" : "StoolBackM", "roundedbox",
                            {0, 0.6, z + (z > 0 ? 0.28 : -0.28)}, {0.5, 0.5, 0.08}, L.sofa);
            }
            // The nodes in between carry nothing; they just give the bar the path
            // progressUI/Root/FillBG/BG/fill. The inactive flag is on the topmost one, so one
            // switch covers the whole chain.
            Node& bar = table.Add("progressUI").Active(false);
            bar.Add("Root").Add("FillBG").Add("BG").Add("fill").Comp(Bar(1.8, 1.1, "#4CC38A"));
        }
    }
    Node& buffet = r.Add("Buffet").At({-5.5, 0, 7.5});
    buffet.Comp(Obstacle({2.6, 1.0, 0.9}, {0, 0.5, 0}));
    buffet.Shape("Counter", "roundedbox", {0, 0.45, 0}, {2.6, 0.9, 0.9}, L.wall);
    // The tiers are 0.2 high and 0.2 apart, so they stack without gaps from the counter's top at
    // 0.9 up to 1.5.
    buffet.Shape("Tier1", "cylinder", {0, 1.0, 0}, {0.7, 0.2, 0.7}, "#FFFFFF");
    buffet.Shape("Tier2", "cylinder", {0, 1.2, 0}, {0.5, 0.2, 0.5}, "#FFFFFF");
    buffet.Shape("Tier3", "cylinder", {0, 1.4, 0}, {0.3, 0.2, 0.3}, "#FBE3E8");
    buffet.Shape("Topper", "heart", {0, 1.62, 0}, {0.2, 0.2, 0.05}, L.accent);
    area.Find("FX_up2")->At({0, 1.2, 0});
}

// ---------------------------------------------------------------------------------------------
// Garden front and the back strip

void ShopBuilder::Decor(Node& root) {
    Node& d = root.Add("Decor");
    Node& fountain = d.Add("Fountain").At({34, 0, -27.5});
    fountain.Comp(Obstacle({3.4, 1.0, 3.4}, {0, 0.5, 0}));
    fountain.Shape("Basin", "cylinder", {0, 0.3, 0}, {3.4, 0.6, 3.4}, "#E6DCCB");
    fountain.Shape("Water", "cylinder", {0, 0.58, 0}, {3.0, 0.04, 3.0}, "#8FD0F0");
    fountain.Shape("Urn", "vase", {0, 1.3, 0}, {0.9, 1.4, 0.9}, "#FFFFFF");
    // Unlike the bursts in the rooms, this effect is told to start by itself and to loop, since
    // nothing has to set it off.
    fountain.Add("Spray")
        .At({0, 2.0, 0})
        .Comp({{"type", "ParticleSystem"},
               {"preset", "sparkles"},
               {"playOnAwake", true},
               {"loop", true},
               {"colorStart", "#CFEFFF"}});
    // Six plants from x 10 to 20, in the strip between the office wall at x = 8 and the end of the
    // indoor floor. The remainder of i makes every second one 15 percent larger so that the row
    // looks less uniform.
    for (int i = 0; i < 6; ++i)
        Plant(d, "Bed" + Num(i + 1), {10.0 + 2.0 * i, 0, 22.5}, 1.0 + 0.15 * (i % 2));
    Plant(d, "GardenA", {24, 0, -29.5}, 1.3);
    Plant(d, "GardenB", {44.5, 0, -29.5}, 1.3);
    Plant(d, "GardenC", {44.5, 0, 22.5}, 1.3);
}
