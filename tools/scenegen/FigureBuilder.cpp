#include "FigureBuilder.h"

#include <array>

namespace {

// Ordered from light to dark. Bride and Bridegroom build one head for each tone, while Cameraman
// and Dresser take the second and third directly.
const std::array<const char*, 3> kSkins = {"#F2C7A5", "#DDA37C", "#A06A48"};
// Bride indexes this with 0 to 3 without wrapping, so it needs at least four entries.
const std::array<const char*, 4> kHair = {"#5A3825", "#2B2220", "#E2BC72", "#9A4A2A"};

// One row of the gown table. Shapes 0 and 1 share the plain skirt in Gown, and 1 adds a bow at the
// back; for the mermaid, width applies to the flare alone.
struct GownLook {
    const char* cloth;
    const char* trim;
    double width;  // skirt diameter at the hem
    int shape;     // 0 A-line, 1 ball gown, 2 mermaid, 3 tiered, 4 train
};
// White dress flare first: every gown reads as a bride at the default zoom.
const std::array<GownLook, FigureBuilder::kOutfits> kGowns = {{
    {"#FFFFFF", "#E8B04A", 0.95, 0},
    {"#FFF8F0", "#F3E5C8", 1.2, 1},
    {"#FBE3E8", "#E0607E", 0.95, 0},
    {"#F6EBD6", "#E8B04A", 0.75, 2},
    {"#F3ECFA", "#8E6CF0", 1.2, 1},
    {"#FAD2DC", "#FFFFFF", 1.05, 3},
    {"#FFFDF8", "#F7C6D0", 1.0, 4},
    {"#FFFFFF", "#E8B04A", 1.1, 3},
    {"#F4F6FA", "#5B8DEF", 0.8, 2},
}};

// One row of the suit table. The tie colour serves both forms, and bow decides which of them Suit
// builds.
struct SuitLook {
    const char* jacket;
    const char* tie;
    bool bow;
};
// Sized by kOutfits like the gowns, so one outfit number is valid in both tables. If kOutfits grew
// without new rows, the code would still compile but the added rows would hold null colours.
const std::array<SuitLook, FigureBuilder::kOutfits> kSuits = {{
    {"#23252B", "#C0283C", false},
    {"#27365E", "#E8B04A", false},
    {"#4A4E57", "#F7C6D0", true},
    {"#F1EDE4", "#23252B", true},
    {"#7A2538", "#FFF8F0", false},
    {"#8D939C", "#E0607E", true},
    {"#B88E62", "#27365E", false},
    {"#1F5F4A", "#E8B04A", true},
    {"#3556A8", "#FFFFFF", false},
}};

}  // namespace

// Adds the parts of gown i to a node placed at the hips, so a negative y reaches down the legs. An
// index past the end wraps to the first gown, but i must not be negative: the remainder would stay
// negative and turn into a huge index.
void FigureBuilder::Gown(Node& body, int i) {
    const GownLook& g = kGowns[static_cast<size_t>(i % kOutfits)];
    body.Shape("Bodice", "roundedbox", {0, 0.3, 0}, {0.4, 0.5, 0.28}, g.cloth);
    body.Shape("Belt", "cylinder", {0, 0.06, 0}, {0.42, 0.07, 0.27}, g.trim);
    const double w = g.width;
    switch (g.shape) {
        case 2:  // mermaid: close to the knees, then a wide flare
            // Skirt and flare overlap so that no gap shows at the knees: the skirt ends at -0.28 -
            // 0.31 = -0.59, and the flare starts at -0.7 + 0.13 = -0.57.
            body.Shape("Skirt", "skirt", {0, -0.28, 0}, {0.5, 0.62, 0.45}, g.cloth);
            body.Shape("Flare", "skirt", {0, -0.7, 0}, {w, 0.26, w}, g.cloth);
            break;
        case 3:  // tiered: two skirts, the upper one trimmed
            body.Shape("Skirt", "skirt", {0, -0.42, 0}, {w, 0.84, w}, g.cloth);
            // The upper skirt is half as tall and narrower, so the cloth below stays visible. With
            // width 1.05 it is about 0.82 wide.
            body.Shape("Tier", "skirt", {0, -0.2, 0}, {w * 0.78, 0.42, w * 0.78}, g.trim);
            break;
        case 4:  // a train that trails behind
            body.Shape("Skirt", "skirt", {0, -0.42, 0}, {w, 0.84, w}, g.cloth);
            // Longer than wide and moved back. With width 1.0 it is 1.4 deep around z -0.32, so it
            // reaches about 1.02 behind the body.
            body.Shape("Train", "skirt", {0, -0.62, -0.32}, {w * 0.8, 0.42, w * 1.4}, g.cloth);
            break;
        default:
            body.Shape("Skirt", "skirt", {0, -0.42, 0}, {w, 0.84, w}, g.cloth);
            break;
    }
    if (g.shape == 1) body.Shape("Bow", "heart", {0, 0.06, -0.16}, {0.2, 0.16, 0.06}, g.trim);
    body.Shape("Neckline", "torus", {0, 0.5, 0}, {0.34, 0.3, 0.22}, g.trim);
}

// The front pieces are layered by small steps in z, and the order shows only while these steps are
// kept. The jacket's front is at 0.15, the shirt's at 0.156, the lapels' at 0.162 and the tie's at
// 0.172, so each piece stands just in front of the one before. The index follows the same rule as
// in Gown.
void FigureBuilder::Suit(Node& body, int i) {
    const SuitLook& s = kSuits[static_cast<size_t>(i % kOutfits)];
    body.Shape("Jacket", "roundedbox", {0, 0.28, 0}, {0.5, 0.66, 0.3}, s.jacket);
    body.Shape("Shirt", "box", {0, 0.42, 0.146}, {0.15, 0.3, 0.02}, "#FFFFFF", {0, 0, 0});
    if (s.bow) {
        // Two small boxes tilted in opposite directions make the bow; left and right have to stay
        // mirrored in both x and angle.
        body.Shape("BowL", "box", {-0.045, 0.53, 0.162}, {0.07, 0.05, 0.02}, s.tie, {0, 0, 15});
        body.Shape("BowR", "box", {0.045, 0.53, 0.162}, {0.07, 0.05, 0.02}, s.tie, {0, 0, -15});
    } else {
        body.Shape("Tie", "box", {0, 0.4, 0.162}, {0.05, 0.26, 0.02}, s.tie);
    }
    body.Shape("LapelL", "box", {-0.09, 0.45, 0.152}, {0.05, 0.22, 0.02}, s.jacket, {0, 0, -20});
    body.Shape("LapelR", "box", {0.09, 0.45, 0.152}, {0.05, 0.22, 0.02}, s.jacket, {0, 0, 20});
    body.Shape("Flower", "sphere", {0.17, 0.5, 0.16}, {0.06, 0.06, 0.04}, "#E0607E");
    body.Shape("Hem", "roundedbox", {0, -0.02, 0}, {0.46, 0.14, 0.28}, s.jacket);
}

// Called by Rig for every figure, so a change here alters all of them. The positions fit a head
// ball 0.38 wide centred at y 0.2, the size used both by Rig and by the head variants.
void FigureBuilder::Face(Node& head) {
    // The eyes have a node and Animator of their own, so they can be animated apart from the
    // body's controller.
    Node& eyes = head.Add("eyes").At({0, 0.22, 0.15});
    eyes.Comp({{"type", "Animator"}, {"controller", "eyes"}});
    eyes.Shape("EyeL", "sphere", {-0.07, 0, 0.025}, {0.055, 0.075, 0.04}, "#3A2030");
    eyes.Shape("EyeR", "sphere", {0.07, 0, 0.025}, {0.055, 0.075, 0.04}, "#3A2030");
    // The arch is turned by 180 degrees to curve up into a smile; Bubble uses the same turn for
    // its happy mouth.
    head.Shape("Mouth", "arch", {0, 0.12, 0.178}, {0.07, 0.035, 0.02}, "#C0485E", {0, 0, 180});
    head.Shape("CheekL", "sphere", {-0.11, 0.15, 0.15}, {0.06, 0.035, 0.02}, "#F2A0A8");
    head.Shape("CheekR", "sphere", {0.11, 0.15, 0.15}, {0.06, 0.035, 0.02}, "#F2A0A8");
}

// Each Add returns the new child, so the chain nests Root, FillBG, BG and fill, and the WorldBar
// sits on the innermost node. The whole branch starts hidden; height is the bar's offset upwards,
// chosen by each figure to clear its head.
void FigureBuilder::Bar(Node& root, double height) {
    Node& ui = root.Add("progressUI").Active(false);
    ui.Add("Root").Add("FillBG").Add("BG").Add("fill").Comp({{"type", "WorldBar"},
                                                             {"offset", Vec({0, height, 0})},
                                                             {"size", {1.1, 0.17}},
                                                             {"fillColor", "#4CC38A"},
                                                             {"backColor", "#4A2040C0"},
                                                             {"borderColor", "#FFFFFF"}});
}

void FigureBuilder::Bubble(Node& root) {
    // Turned to the camera by the view; the faces look out along local -z.
    Node& face = root.Add("FaceUI").At({0, 2.5, 0}).Active(false);
    Node& bg = face.Add("Canvas").Add("bg");
    // The bubble lies at a positive z and the mood parts at a negative one, because this face
    // looks along -z, opposite to the body. Swapping the signs would hide the moods behind the
    // bubble.
    bg.Shape("Bubble", "sphere", {0, 0, 0.02}, {0.62, 0.56, 0.06}, "#FFFFFF");
    bg.Shape("Tail", "cone", {0, -0.3, 0.02}, {0.16, 0.16, 0.04}, "#FFFFFF", {0, 0, 180});
    // "icon" is where an emoji sprite would go; the moods are drawn as 3D faces beside it.
    bg.Add("icon");
    struct Mood {
        const char* name;
        const char* color;
        bool smile;
        bool brows;
    };
    // One row for each mood. The flag smile picks the mouth and also which face is visible at the
    // start, and brows adds the angry look.
    const Mood moods[] = {{"Face_Happy", "#FFD84A", true, false},
                          {"Face_Sad", "#9CC3F5", false, false},
                          {"Face_Angry", "#F06A5A", false, true}};
    for (const Mood& m : moods) {
        // Just one mood smiles, so just one face starts visible. A second smiling row would show
        // two faces on top of each other.
        Node& f = bg.Add(m.name).Active(m.smile);
        f.Shape("Disc", "cylinder", {0, 0, -0.02}, {0.44, 0.02, 0.44}, m.color, {90, 0, 0});
        f.Shape("EyeL", "sphere", {-0.08, 0.05, -0.04}, {0.06, 0.08, 0.02}, "#4A2040");
        f.Shape("EyeR", "sphere", {0.08, 0.05, -0.04}, {0.06, 0.08, 0.02}, "#4A2040");
        // Unturned, the arch reads as a frown, and it sits slightly lower, at -0.1 instead of
        // -0.08.
        f.Shape("Mouth", "arch", {0, m.smile ? -0.08 : -0.1, -0.04}, {0.16, 0.08, 0.02}, "#4A2040",
                {0, 0, m.smile ? 180.0 : 0.0});
        if (m.brows) {
            f.Shape("BrowL", "box", {-0.08, 0.13, -0.04}, {0.1, 0.025, 0.02}, "#4A2040",
                    {0, 0, -25});
            f.Shape("BrowR", "box", {0.08, 0.13, -0.04}, {0.1, 0.025, 0.02}, "#4A2040", {0, 0, 25});
        }
    }
}

// Builds what the figures share: the animated node, a shadow, torso, limbs, head and face. The
// returned body lives inside root, so it is valid only as long as root is. Names such as "Head",
// "ArmL" and "ArmR" must stay as they are, since the character builders find their parts by them.
Node& FigureBuilder::Rig(Node& root, const std::string& animRoot, const std::string& controller,
                         const Build& b, bool relay) {
    Node& anim = root.Add(animRoot);
    anim.Comp({{"type", "Animator"}, {"controller", controller}});
    if (relay) anim.Comp({{"type", "AnimEventRelay"}});
    // A soft shadow under the feet keeps figures readable on busy floors.
    anim.Shape("Shadow", "cylinder", {0, 0.01, 0}, {0.6, 0.01, 0.6}, "#00000030");
    // Everything below hangs on the hip height, so a larger hip lifts torso, arms and head
    // together.
    Node& body = anim.Add("Body").At({0, b.hip, 0});
    const double w = b.width;
    body.Shape("Torso", "roundedbox", {0, 0.3, 0}, {0.4 * w, 0.6, 0.25}, b.arms);
    // A side of -1 is the left, at negative x. Each limb node sits at its joint with the shapes
    // hanging below it, so turning the node swings the limb from hip or shoulder. With width 1.1
    // the arms sit at x -0.275 and 0.275.
    for (int side : {-1, 1}) {
        Node& leg = body.Add(side < 0 ? "LegL" : "LegR").At({0.1 * side * w, 0.02, 0});
        leg.Shape("Leg", "capsule", {0, -0.4, 0}, {0.36, 0.84, 0.36}, b.legs);
        // Subtracting the hip height keeps the shoes on the ground for every build: with hip 0.86
        // the centre is at 0.86 + 0.02 - 0.81 = 0.07, and the hip cancels out for other values
        // too.
        leg.Shape("Shoe", "roundedbox", {0, -b.hip + 0.05, 0.04}, {0.14, 0.09, 0.25}, b.shoes);
        Node& arm = body.Add(side < 0 ? "ArmL" : "ArmR").At({0.25 * side * w, 0.56, 0});
        arm.Shape("Arm", "capsule", {0, -0.27, 0}, {0.24, 0.58, 0.24}, b.arms);
        arm.Shape("Hand", "sphere", {0, -0.56, 0}, {0.11, 0.11, 0.11}, b.skin);
    }
    // Heads a little large: faces and hair read from the camera's height.
    Node& head = body.Add("Head").At({0, 0.62, 0}).Scale({1.12, 1.12, 1.12});
    head.Shape("Neck", "cylinder", {0, 0.02, 0}, {0.1, 0.1, 0.1}, b.skin);
    // With headVariants set, the caller has to add the head balls itself, or the face would float
    // without a head.
    if (!b.headVariants) head.Shape("Face", "sphere", {0, 0.2, 0}, {0.38, 0.38, 0.38}, b.skin);
    Face(head);
    return body;
}

Node FigureBuilder::Partner(const PartnerLook& look) {
    Node root(look.name);
    root.Comp({{"type", "NavAgent"},
               {"speed", 2.6},
               {"acceleration", 10},
               {"radius", 0.3},
               {"height", 1.8},
               {"angularSpeed", 720}});
    Node& body = Rig(root, "Char", "character", look.build, true);
    Node& head = *body.Find("Head");
    // The head variants carry the skin tone; the shared face sits in front of them.
    Node& heads = head.Add("Heads");
    for (size_t i = 0; i < kSkins.size(); ++i)
        heads
            .Shape("Head_" + std::to_string(i + 1), "sphere", {0, 0.2, 0}, {0.38, 0.38, 0.38},
                   kSkins[i])
            .Active(i == 0);
    Node& hair = head.Add("Hair");
    for (size_t i = 0; i < 4; ++i)
        look.hair(hair.Add("Hairs_" + std::to_string(i + 1)).Active(i == 0), i);
    Node& normal = body.Add("Normal");
    for (int i = 0; i < 4; ++i)
        look.everyday(normal.Add("Normal_" + std::to_string(i + 1)).Active(i == 0), i);
    Node& wedding = body.Add("Wedding");
    for (int i = 0; i < kOutfits; ++i)
        look.wedding(wedding.Add("Wedding_" + std::to_string(i + 1)).Active(false), i);
    if (look.extras) look.extras(body, head);
    root.Shape("VipCircle", "ring", {0, 0.02, 0}, {1.3, 1, 1.3}, "#E8B04A").Active(false);
    root.Add("FX_Smoke").At({0, 0.9, 0}).Comp({{"type", "ParticleSystem"}, {"preset", "smoke"}});
    Bar(root, look.barHeight);
    Bubble(root);
    return root;
}

Node FigureBuilder::Bride() {
    PartnerLook look{.name = "Char_bride",
                     .build = {.legs = "#F2C7A5",
                               .shoes = "#FFFFFF",
                               .hip = 0.8,
                               .width = 0.9,
                               .headVariants = true},
                     .barHeight = 2.3};
    look.hair = [](Node& h, size_t i) {
        const char* c = kHair[i];
        h.Shape("Cap", "sphere", {0, 0.27, -0.04}, {0.41, 0.3, 0.4}, c);
        switch (i) {
            case 0:
                h.Shape("Bun", "sphere", {0, 0.39, -0.14}, {0.17, 0.17, 0.17}, c);
                break;
            case 1:
                h.Shape("Long", "roundedbox", {0, 0.05, -0.13}, {0.4, 0.52, 0.16}, c);
                break;
            case 2:
                h.Shape("Bob", "sphere", {0, 0.17, -0.07}, {0.44, 0.34, 0.38}, c);
                break;
            default:
                h.Shape("Tail", "capsule", {0, 0.12, -0.25}, {0.3, 0.45, 0.3}, c, {-30, 0, 0});
                break;
        }
    };
    look.everyday = [](Node& o, int i) {
        const char* tops[] = {"#F06A5A", "#4CC38A", "#F5C542", "#5B8DEF"};
        o.Shape("Top", "roundedbox", {0, 0.3, 0}, {0.4, 0.54, 0.28}, tops[i]);
        // Everyday skirts and jeans: short, so the white gown is the one big flare.
        if (i % 2 == 0)
            o.Shape("Skirt", "skirt", {0, -0.12, 0}, {0.5, 0.36, 0.42},
                    i == 0 ? "#4A2040" : "#3D4A6B");
        else
            o.Shape("Jeans", "roundedbox", {0, -0.15, 0}, {0.36, 0.36, 0.24}, "#3D4A6B");
    };
    look.wedding = Gown;
    look.extras = [](Node& body, Node& head) {
        Node& arm = body.Find("ArmR")->Add("Arm").Active(false);
        arm.Shape("Glove", "capsule", {0, -0.42, 0}, {0.26, 0.3, 0.26}, "#FFFFFF");
        arm.Shape("Bouquet", "sphere", {0, -0.62, 0.1}, {0.2, 0.18, 0.2}, "#F7C6D0");
        arm.Shape("Rose", "sphere", {0.04, -0.57, 0.16}, {0.09, 0.09, 0.09}, "#E0607E");
        arm.Shape("Leaves", "cone", {0, -0.76, 0.1}, {0.12, 0.16, 0.12}, "#4E9A52", {180, 0, 0});
        Node& veil = head.Add("Voile").Active(false);
        veil.Shape("Tiara", "torus", {0, 0.4, 0}, {0.26, 0.3, 0.26}, "#E8B04A");
        veil.Shape("Veil", "skirt", {0, 0.0, -0.16}, {0.46, 0.85, 0.26}, "#FFFFFFB8");
    };
    return Partner(look);
}

Node FigureBuilder::Bridegroom() {
    PartnerLook look{.name = "Char_bridegroom",
                     .build = {.arms = "#3A3F4B",
                               .legs = "#2B2F38",
                               .shoes = "#1E1A1C",
                               .hip = 0.86,
                               .width = 1.1,
                               .headVariants = true},
                     .barHeight = 2.35};
    look.hair = [](Node& h, size_t i) {
        const char* c = kHair[(i + 1) % kHair.size()];
        h.Shape("Cap", "sphere", {0, 0.28, -0.03}, {0.4, 0.24, 0.4}, c);
        if (i == 1) h.Shape("Quiff", "sphere", {0, 0.38, 0.1}, {0.22, 0.12, 0.16}, c);
        if (i == 2) h.Shape("Part", "roundedbox", {0.08, 0.36, 0}, {0.22, 0.08, 0.34}, c);
        if (i == 3) h.Shape("Beard", "sphere", {0, 0.08, 0.1}, {0.3, 0.16, 0.2}, c);
    };
    look.everyday = [](Node& o, int i) {
        const char* shirts[] = {"#5B8DEF", "#4CC38A", "#F5A040", "#B07CC6"};
        o.Shape("Shirt", "roundedbox", {0, 0.28, 0}, {0.46, 0.6, 0.27}, shirts[i]);
        if (i == 1) o.Shape("Hood", "torus", {0, 0.56, -0.04}, {0.3, 0.4, 0.26}, shirts[i]);
    };
    look.wedding = Suit;
    return Partner(look);
}

// A single fixed look without alternatives. No NavAgent and no mood bubble are added, and Build
// fields that are not set here keep their defaults.
Node FigureBuilder::Waiter() {
    Node root("Char_waiter");
    Build b;
    b.legs = "#27365E";
    b.arms = "#E0607E";
    b.shoes = "#27365E";
    b.width = 0.95;
    Node& body = Rig(root, "waiter", "waiter", b, false);
    // Clothes have to be slightly larger than the torso they cover. That torso is 0.4 * 0.95 =
    // 0.38 wide and 0.25 deep, and the blazer is 0.42 by 0.27.
    body.Shape("Blazer", "roundedbox", {0, 0.3, 0}, {0.42, 0.6, 0.27}, "#E0607E");
    body.Shape("Blouse", "box", {0, 0.44, 0.13}, {0.14, 0.22, 0.02}, "#FFF8F0");
    body.Shape("NameTag", "box", {0.12, 0.4, 0.14}, {0.08, 0.04, 0.02}, "#E8B04A");
    body.Shape("Skirt", "skirt", {0, -0.14, 0}, {0.48, 0.34, 0.4}, "#27365E");
    Node& head = *body.Find("Head");
    head.Shape("Hair", "sphere", {0, 0.27, -0.04}, {0.41, 0.3, 0.4}, kHair[0]);
    head.Shape("Bun", "sphere", {0, 0.36, -0.16}, {0.17, 0.17, 0.17}, kHair[0]);
    // Turned by 90 degrees so that the ring stands upright around the head; unturned it would lie
    // flat like the bride's tiara.
    head.Shape("Headset", "torus", {0, 0.22, 0}, {0.42, 0.5, 0.42}, "#4A2040", {0, 0, 90});
    root.Add("FX_waiter")
        .At({0, 1.2, 0})
        .Comp({{"type", "ParticleSystem"}, {"preset", "sparkles"}});
    Bar(root, 2.35);
    return root;
}

// Walks a little faster than the couple, 3.0 against 2.6, and has neither progress bar nor mood
// bubble.
Node FigureBuilder::Cameraman() {
    Node root("Char_cameraman");
    root.Comp({{"type", "NavAgent"},
               {"speed", 3.0},
               {"acceleration", 10},
               {"radius", 0.3},
               {"height", 1.8},
               {"angularSpeed", 720}});
    Build b;
    b.skin = kSkins[1];
    b.arms = "#2B2F38";
    b.legs = "#6B5B45";
    b.shoes = "#1E1A1C";
    b.hip = 0.86;
    b.width = 1.05;
    Node& body = Rig(root, "cameraman", "cameraman", b, false);
    body.Shape("Tee", "roundedbox", {0, 0.3, 0}, {0.46, 0.6, 0.27}, "#2B2F38");
    body.Shape("Vest", "roundedbox", {0, 0.32, 0.01}, {0.48, 0.48, 0.28}, "#9A8458");
    // The vest's front is at 0.01 + 0.14 = 0.15, so pockets centred there stick out by half their
    // depth, 0.01.
    body.Shape("PocketL", "box", {-0.12, 0.22, 0.15}, {0.1, 0.1, 0.02}, "#7E6B45");
    body.Shape("PocketR", "box", {0.12, 0.22, 0.15}, {0.1, 0.1, 0.02}, "#7E6B45");
    Node& head = *body.Find("Head");
    head.Shape("Cap", "sphere", {0, 0.3, -0.02}, {0.41, 0.24, 0.41}, "#E0607E");
    // The peak is at a negative z, behind the head: the cap is worn backwards and leaves the face
    // free.
    head.Shape("Peak", "cylinder", {0, 0.3, -0.22}, {0.24, 0.03, 0.2}, "#E0607E");
    // The camera in the hands: the silhouette that says "photographer".
    Node& cam = body.Find("ArmR")->Add("Camera").At({-0.12, -0.6, 0.12});
    cam.Shape("Housing", "roundedbox", {0, 0, 0}, {0.26, 0.17, 0.14}, "#1C1C1C");
    // A cylinder stands along y by default, so it is tipped by 90 degrees to point forward; its y
    // size of 0.14 becomes the length of the lens.
    cam.Shape("Lens", "cylinder", {0, 0, 0.12}, {0.12, 0.14, 0.12}, "#3A3A3A", {90, 0, 0});
    cam.Shape("Flash", "box", {0.06, 0.12, 0}, {0.08, 0.06, 0.06}, "#D8D8D8");
    return root;
}

// Passes true for the relay as the couple does, unlike Waiter and Cameraman, and gets no NavAgent.
Node FigureBuilder::Dresser() {
    Node root("Char_dresser");
    Build b;
    b.skin = kSkins[2];
    b.arms = "#4CC38A";
    b.legs = "#4A2040";
    b.shoes = "#4A2040";
    Node& body = Rig(root, "Dresser", "dresser", b, true);
    body.Shape("Top", "roundedbox", {0, 0.3, 0}, {0.43, 0.6, 0.28}, "#4CC38A");
    // Moved forward by 0.03, so its front at 0.15 shows just before the top's at 0.14, while its
    // back stays inside the body.
    body.Shape("Apron", "roundedbox", {0, 0.12, 0.03}, {0.38, 0.62, 0.24}, "#8E3B6E");
    body.Shape("Pocket", "box", {0, 0.02, 0.16}, {0.2, 0.1, 0.02}, "#B25A8E");
    Node& head = *body.Find("Head");
    head.Shape("Hair", "sphere", {0, 0.27, -0.04}, {0.42, 0.3, 0.41}, "#F28DB2");
    head.Shape("Bun", "sphere", {0, 0.42, -0.06}, {0.2, 0.2, 0.2}, "#F28DB2");
    // Hung on the right arm at the height of the hand, so handle and tip follow the arm's
    // animation together.
    Node& brush = body.Find("ArmR")->Add("Brush").At({0, -0.62, 0.06});
    brush.Shape("Handle", "cylinder", {0, 0, 0}, {0.03, 0.22, 0.03}, "#E8B04A", {-60, 0, 0});
    brush.Shape("Tip", "sphere", {0, 0.08, 0.06}, {0.07, 0.07, 0.07}, "#F7C6D0");
    return root;
}
