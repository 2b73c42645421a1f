#include "Icons.h"

#include <cmath>

using namespace shape;

namespace {

const Color kOutline = Hex(0x3B2A1E, 0.9f);
const Color kWhite = Hex(0xFFFFFF);

void Coin(Raster& r, float cx, float cy, float rad) {
    r.Fill(Circle(cx, cy + rad * 0.08f, rad), Hex(0xB8731A));
    r.Fill(Circle(cx, cy, rad), Raster::Vertical(Hex(0xFFE26A), Hex(0xF0A71E), cy - rad, cy + rad));
    r.Fill(Ring(cx, cy, rad * 0.72f, rad * 0.82f), Hex(0xD98C12));
    // A dollar sign: two half rings and a bar.
    const float s = rad * 0.34f, w = rad * 0.09f;
    r.Fill(Arc(cx, cy - s * 0.55f, s * 0.6f - w, s * 0.6f + w, 90, 360), Hex(0xB86A0C));
    r.Fill(Arc(cx, cy + s * 0.55f, s * 0.6f - w, s * 0.6f + w, 270, 540), Hex(0xB86A0C));
    r.Fill(Segment(cx, cy - s * 1.45f, cx, cy + s * 1.45f, w), Hex(0xB86A0C));
}

void Diamond(Raster& r, float cx, float cy, float s, unsigned base = 0x3FB8FF) {
    const P tl{cx - s, cy - s * 0.35f}, tr{cx + s, cy - s * 0.35f};
    const P t0{cx - s * 0.55f, cy - s * 0.8f}, t1{cx + s * 0.55f, cy - s * 0.8f};
    const P bottom{cx, cy + s};
    r.Fill(Polygon({t0, t1, tr, bottom, tl}), Hex(base));
    r.Fill(Polygon({t0, t1, {cx + s * 0.3f, cy - s * 0.35f}, {cx - s * 0.3f, cy - s * 0.35f}}),
           Mix(Hex(base), kWhite, 0.5f));
    r.Fill(Polygon({tl, {cx - s * 0.3f, cy - s * 0.35f}, bottom}), Mix(Hex(base), kWhite, 0.25f));
    r.Fill(Polygon({tr, {cx + s * 0.3f, cy - s * 0.35f}, bottom}),
           Mix(Hex(base), Hex(0x002060), 0.3f));
    r.Fill(Polygon({{cx - s * 0.42f, cy - s * 0.7f},
                    {cx - s * 0.25f, cy - s * 0.7f},
                    {cx - s * 0.5f, cy - s * 0.42f},
                    {cx - s * 0.68f, cy - s * 0.42f}}),
           Hex(0xFFFFFF, 0.8f));
}

void StarIcon(Raster& r, float cx, float cy, float s) {
    r.Fill(Star(cx, cy + s * 0.06f, s, s * 0.45f, 5), Hex(0xC77A00));
    r.Fill(Star(cx, cy, s, s * 0.45f, 5),
           Raster::Vertical(Hex(0xFFF07A), Hex(0xFFB300), cy - s, cy + s));
    r.Fill(Star(cx - s * 0.1f, cy - s * 0.12f, s * 0.35f, s * 0.16f, 5), Hex(0xFFFFFF, 0.6f));
}

void Bolt(Raster& r, float cx, float cy, float s, Color c) {
    r.Fill(Polygon({{cx + s * 0.15f, cy - s},
                    {cx - s * 0.55f, cy + s * 0.1f},
                    {cx - s * 0.02f, cy + s * 0.1f},
                    {cx - s * 0.2f, cy + s},
                    {cx + s * 0.55f, cy - s * 0.15f},
                    {cx + s * 0.05f, cy - s * 0.15f}}),
           c);
}

void Badge(Raster& r, unsigned color) {
    r.Fill(RoundRect(8, 8, 120, 120, 26),
           Raster::Vertical(Mix(Hex(color), kWhite, 0.25f), Hex(color), 8, 120));
    r.Fill(Minus(RoundRect(8, 8, 120, 120, 26), RoundRect(13, 13, 115, 115, 22)),
           Hex(0x000000, 0.15f));
}

void Face(Raster& r, int kind) {
    const bool angry = kind == 2 || kind == 8;
    const Color skin = kind == 8 ? Hex(0xFF6B4A) : Hex(0xFFD43B);
    r.Fill(Circle(64, 68, 54), Hex(0xC98A00));
    r.Fill(Circle(64, 64, 54), Raster::Vertical(Mix(skin, kWhite, 0.3f), skin, 10, 118));
    const Color ink = Hex(0x5A3A10);
    switch (kind) {
        case 5:  // heart eyes
            for (float ex : {42.0f, 86.0f}) {
                r.Fill(Or(Or(Circle(ex - 7, 50, 8), Circle(ex + 7, 50, 8)),
                          Polygon({{ex - 15, 53}, {ex + 15, 53}, {ex, 68}})),
                       Hex(0xE8344E));
            }
            break;
        case 6:  // wink
            r.Fill(Ellipse(44, 52, 7, 10), ink);
            r.Fill(Arc(86, 58, 7, 12, 200, 340), ink);
            break;
        case 7:  // star eyes
            r.Fill(Star(44, 52, 12, 5, 5), Hex(0xFF8A00));
            r.Fill(Star(84, 52, 12, 5, 5), Hex(0xFF8A00));
            break;
        default:
            r.Fill(Ellipse(44, 52, 7, 10), ink);
            r.Fill(Ellipse(84, 52, 7, 10), ink);
    }
    if (angry) {
        r.Fill(Segment(30, 32, 54, 42, 4), ink);
        r.Fill(Segment(98, 32, 74, 42, 4), ink);
    }
    switch (kind) {
        case 1:
        case 5:
        case 6:
            r.Fill(Arc(64, 72, 22, 29, 20, 160), ink);
            break;  // smile
        case 3:     // sad, a tear
            r.Fill(Arc(64, 104, 18, 24, 210, 330), ink);
            r.Fill(Or(Circle(86, 74, 6), Polygon({{80, 72}, {92, 72}, {86, 60}})), Hex(0x5AB4FF));
            break;
        case 4:
        case 7:  // open grin
            r.Fill(And(Circle(64, 74, 28), Rect(0, 74, 128, 128)), ink);
            r.Fill(And(Circle(64, 74, 28), Rect(0, 90, 128, 128)), Hex(0xE8344E));
            break;
        case 2:
            r.Fill(Segment(46, 92, 82, 92, 4), ink);
            break;
        case 8:
            r.Fill(Arc(64, 106, 16, 22, 200, 340), ink);
            break;
        default:
            break;
    }
}

void Level(Raster& r, int level) {
    for (int i = 0; i < level; ++i) {
        const float x = 64 + (i - (level - 1) / 2.0f) * 18;
        r.Fill(Star(x, 114, 8, 3.6f, 5), Hex(0xFFC21A));
    }
}

// The gown alone; the outfit icons add their level stars.
void Gown(Raster& r, int level) {
    const Color cloth[5] = {Hex(0xF4F4F4), Hex(0xFFF3DC), Hex(0xFFE4EC), Hex(0xEAF4FF),
                            Hex(0xFFF7D6)};
    const Color c = cloth[level - 1];
    if (level >= 3) r.Fill(Polygon({{64, 6}, {28, 92}, {100, 92}}), Hex(0xFFFFFF, 0.45f));  // veil
    r.Fill(Polygon({{50, 18}, {78, 18}, {74, 46}, {54, 46}}), c);
    r.Fill(Polygon({{54, 46}, {74, 46}, {108, 104}, {20, 104}}),
           Raster::Vertical(c, Mix(c, Hex(0xB0B0C0), 0.25f), 46, 104));
    r.Fill(Segment(54, 18, 48, 8, 2.5f), c);
    r.Fill(Segment(74, 18, 80, 8, 2.5f), c);
    if (level >= 2) r.Fill(Rect(53, 44, 75, 50), level == 5 ? Hex(0xE0A800) : Hex(0xF08CB0));
    if (level >= 4)
        for (int i = 0; i < 6; ++i)
            r.Fill(Star(34.0f + i * 12, 86.0f - (i % 2) * 14, 4, 1.6f, 4), Hex(0xFFD34D));
}

void Dress(Raster& r, int level) {
    Gown(r, level);
    Level(r, level);
}

void Suit(Raster& r, int level) {
    const Color cloth[5] = {Hex(0x8A8F99), Hex(0x22345E), Hex(0x1C1C22), Hex(0x7A1F33),
                            Hex(0xF2EEE6)};
    const Color c = cloth[level - 1];
    r.Fill(Polygon({{40, 14}, {88, 14}, {108, 30}, {104, 102}, {24, 102}, {20, 30}}), c);
    r.Fill(Polygon({{52, 14}, {76, 14}, {64, 60}}), kWhite);  // shirt
    r.Fill(Polygon({{60, 22}, {68, 22}, {70, 54}, {64, 62}, {58, 54}}),
           level == 5 ? Hex(0xD4A200) : Hex(0xC0283C));  // tie
    r.Fill(Polygon({{40, 14}, {52, 14}, {64, 60}, {48, 40}}), Mix(c, Hex(0x000000), 0.25f));
    r.Fill(Polygon({{88, 14}, {76, 14}, {64, 60}, {80, 40}}), Mix(c, Hex(0x000000), 0.25f));
    r.Fill(Circle(64, 74, 3), Hex(0x000000, 0.5f));
    r.Fill(Circle(64, 88, 3), Hex(0x000000, 0.5f));
    Level(r, level);
}

void Camera(Raster& r, float cx, float cy, float s, Color body) {
    r.Fill(RoundRect(cx - s, cy - s * 0.55f, cx + s, cy + s * 0.7f, s * 0.18f), body);
    r.Fill(RoundRect(cx - s * 0.4f, cy - s * 0.8f, cx + s * 0.2f, cy - s * 0.45f, s * 0.08f), body);
    r.Fill(Circle(cx, cy + s * 0.08f, s * 0.45f), Hex(0x20242C));
    r.Fill(Circle(cx, cy + s * 0.08f, s * 0.3f), Hex(0x4A86C8));
    r.Fill(Circle(cx - s * 0.1f, cy - s * 0.04f, s * 0.09f), Hex(0xFFFFFF, 0.8f));
    r.Fill(Circle(cx + s * 0.72f, cy - s * 0.3f, s * 0.1f), Hex(0xFFD34D));
}

void RoomBg(Raster& r, unsigned color) {
    r.Fill(Circle(64, 64, 60),
           Raster::Vertical(Mix(Hex(color), kWhite, 0.35f), Hex(color), 4, 124));
}

void Person(Raster& r, float cx, float cy, float s, Color c) {
    r.Fill(Circle(cx, cy - s * 0.45f, s * 0.32f), c);
    r.Fill(And(Ellipse(cx, cy + s * 0.55f, s * 0.62f, s * 0.62f),
               Rect(0, cy + s * 0.05f, 999, cy + s * 0.6f)),
           c);
}

void Jar(Raster& r, int gems) {
    r.Fill(RoundRect(26, 34, 102, 118, 18), Hex(0xBFE6FF, 0.55f));
    for (int i = 0; i < gems; ++i) {
        const float x = 42.0f + (i % 4) * 15.0f + ((i / 4) % 2) * 7.0f;
        const float y = 104.0f - (i / 4) * 13.0f;
        Diamond(r, x, y, 7.5f, i % 3 == 0 ? 0xFF5A8C : i % 3 == 1 ? 0x3FB8FF : 0x5CE07A);
    }
    r.Fill(Minus(RoundRect(26, 34, 102, 118, 18), RoundRect(31, 39, 97, 113, 14)), Hex(0x7FB8DC));
    r.Fill(RoundRect(32, 18, 96, 36, 6), Hex(0xC0783A));
    r.Fill(RoundRect(38, 44, 46, 96, 4), Hex(0xFFFFFF, 0.5f));
}

void Lock(Raster& r) {
    r.Fill(Arc(64, 54, 22, 32, 180, 360), Hex(0x9AA3AE));
    r.Fill(Rect(32, 52, 42, 62), Hex(0x9AA3AE));
    r.Fill(Rect(86, 52, 96, 62), Hex(0x9AA3AE));
    r.Fill(RoundRect(22, 58, 106, 118, 12),
           Raster::Vertical(Hex(0xFFCF4A), Hex(0xE29A12), 58, 118));
    r.Fill(Or(Circle(64, 82, 9), Polygon({{58, 84}, {70, 84}, {73, 104}, {55, 104}})),
           Hex(0x6B4305));
}

}  // namespace

void AppIcon(Raster& r) {
    // The studio's sign: a veiled gown on the rose badge, with the photographer's camera.
    Badge(r, 0xE8628F);
    r.SetPlacement(0.8f, 10.0f, 14.0f);  // the gown inside the badge's border
    Gown(r, 3);
    r.SetPlacement(1.0f, 0.0f, 0.0f);
    r.Fill(Circle(94, 94, 24), Hex(0xFFFFFF, 0.9f));
    Camera(r, 94, 96, 15, Hex(0x3B4252));
}

std::vector<IconDef> AllIcons() {
    std::vector<IconDef> v;
    auto add = [&](std::string p, std::function<void(Raster&)> f) {
        v.push_back({std::move(p), std::move(f)});
    };

    // Currencies and rewards.
    add("UI/money17", [](Raster& r) { Coin(r, 64, 64, 56); });
    add("UI/coin_34", [](Raster& r) {  // a stack of bills with coins
        for (int i = 3; i >= 0; --i) {
            const float y = 50.0f + i * 12.0f;
            r.Fill(RoundRect(10, y, 104, y + 40, 6), Hex(0x2E8B45));
            r.Fill(RoundRect(14, y + 4, 100, y + 36, 4), Hex(0x5CC46E));
            r.Fill(Circle(57, y + 20, 11), Hex(0x2E8B45));
        }
        Coin(r, 96, 40, 26);
        Coin(r, 74, 26, 20);
    });
    add("UI/diamond_33", [](Raster& r) { Diamond(r, 64, 66, 54); });
    add("UI/diamonds", [](Raster& r) {
        Diamond(r, 38, 78, 30, 0x3FB8FF);
        Diamond(r, 90, 78, 30, 0x6C8CFF);
        Diamond(r, 64, 50, 36, 0x3FD0FF);
    });
    for (int i = 0; i < 6; ++i)
        add("UI/diamond_" + std::to_string(13 + i), [i](Raster& r) {
            const int n = i + 1;  // the bigger packs show more stones
            for (int k = 0; k < n; ++k) {
                const float a = 6.2831853f * k / n - 1.57f;
                const float rad = n == 1 ? 0.0f : 20.0f + n * 2.0f;
                Diamond(r, 64 + std::cos(a) * rad, 70 + std::sin(a) * rad * 0.7f, 44.0f - n * 4.0f);
            }
        });
    add("UI/star01", [](Raster& r) { StarIcon(r, 64, 66, 58); });
    add("UI/energy", [](Raster& r) {
        r.Fill(Circle(64, 64, 58), Raster::Vertical(Hex(0xFFB347), Hex(0xFF6A00), 6, 122));
        Bolt(r, 64, 64, 44, Hex(0xFFF4A0));
    });
    add("UI/gemJar", [](Raster& r) { Jar(r, 20); });
    add("UI/gemJar2", [](Raster& r) { Jar(r, 5); });

    // Advertisements.
    add("UI/ads_video", [](Raster& r) {
        Badge(r, 0x7A4DFF);
        r.Fill(Polygon({{50, 38}, {50, 90}, {92, 64}}), kWhite);
    });
    add("UI/ads06", [](Raster& r) {  // no advertisements
        Badge(r, 0x7A4DFF);
        r.Fill(Polygon({{50, 38}, {50, 90}, {92, 64}}), kWhite);
        r.Fill(Ring(64, 64, 40, 50), Hex(0xFF3B3B));
        r.Fill(Segment(36, 36, 92, 92, 5), Hex(0xFF3B3B));
    });

    // Pointers and marks.
    add("UI/lock", Lock);
    add("UI/arrow", [](Raster& r) {
        r.Fill(Polygon({{12, 48}, {70, 48}, {70, 22}, {118, 64}, {70, 106}, {70, 80}, {12, 80}}),
               Raster::Vertical(Hex(0x8CF05A), Hex(0x2EAF2E), 22, 106));
    });
    add("UI/arrow_down", [](Raster& r) {
        r.Fill(Polygon({{48, 12}, {80, 12}, {80, 70}, {106, 70}, {64, 118}, {22, 70}, {48, 70}}),
               Raster::Vertical(Hex(0x8CF05A), Hex(0x2EAF2E), 12, 118));
    });
    add("UI/finger", [](Raster& r) {
        const Color skin = Hex(0xFFD9B8), edge = Hex(0xD9A47C);
        r.Fill(Segment(54, 14, 54, 70, 11), edge);
        r.Fill(Segment(54, 14, 54, 70, 9), skin);
        r.Fill(RoundRect(40, 54, 100, 110, 18), edge);
        r.Fill(RoundRect(43, 57, 97, 107, 15), skin);
        for (float x : {66.0f, 78.0f, 90.0f})
            r.Fill(Segment(x, 58, x, 70, 1.2f), edge);
        r.Fill(RoundRect(44, 108, 98, 124, 4), Hex(0x3E7BFA));
    });
    add("UI/check", [](Raster& r) {
        r.Fill(Circle(64, 64, 56), Hex(0x3CC45A));
        r.Fill(Or(Segment(36, 66, 56, 86, 8), Segment(56, 86, 94, 44, 8)), kWhite);
    });
    add("UI/close", [](Raster& r) {
        r.Fill(Circle(64, 64, 52), Hex(0xE8493E));
        r.Fill(Or(Segment(44, 44, 84, 84, 8), Segment(84, 44, 44, 84, 8)), kWhite);
    });
    add("UI/gear", [](Raster& r) {  // the settings: white so a template tints it
        Shape teeth = Circle(64, 64, 38);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
            const float c = std::cos(a), s = std::sin(a);
            teeth = Or(teeth, Segment(64 + c * 30, 64 + s * 30, 64 + c * 50, 64 + s * 50, 10));
        }
        r.Fill(Minus(teeth, Circle(64, 64, 16)), kWhite);
    });
    add("UI/plus", [](Raster& r) {
        r.Fill(Circle(64, 64, 52), Hex(0x3CC45A));
        r.Fill(Or(Segment(64, 38, 64, 90, 9), Segment(38, 64, 90, 64, 9)), kWhite);
    });
    add("UI/dot", [](Raster& r) { r.Fill(Circle(64, 64, 50), kWhite); });
    add("UI/dot_empty", [](Raster& r) { r.Fill(Ring(64, 64, 38, 50), kWhite); });
    add("UI/bubble", [](Raster& r) {  // the mood bubble behind an emoji
        r.Fill(Or(RoundRect(8, 8, 120, 100, 30), Polygon({{48, 96}, {80, 96}, {64, 122}})), kWhite);
    });

    // Buttons: white-topped gradients that read well tinted or as they are.
    const std::pair<const char*, unsigned> buttons[] = {
        {"btn_green", 0x35B84A}, {"btn_blue", 0x2F8CFF}, {"btn_orange", 0xFF9A1F},
        {"btn_red", 0xE8493E},   {"btn_grey", 0x9AA3AE}, {"btn_purple", 0x7A4DFF}};
    for (auto& [name, col] : buttons)
        add(std::string("UI/") + name, [col = col](Raster& r) {
            r.Fill(RoundRect(4, 14, 124, 118, 22), Mix(Hex(col), Hex(0x000000), 0.3f));
            r.Fill(RoundRect(4, 10, 124, 110, 22),
                   Raster::Vertical(Mix(Hex(col), kWhite, 0.3f), Hex(col), 10, 110));
            r.Fill(RoundRect(16, 16, 112, 44, 12), Hex(0xFFFFFF, 0.25f));
        });

    // Research and building.
    add("UI/Research/icon_research", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0x6C5CE7));
        r.Fill(Polygon({{54, 22}, {74, 22}, {74, 52}, {98, 100}, {30, 100}, {54, 52}}),
               Hex(0xEAF4FF));
        r.Fill(Polygon({{44, 76}, {84, 76}, {98, 100}, {30, 100}}), Hex(0x5CE07A));
        r.Fill(Rect(50, 18, 78, 26), Hex(0xBFD4E8));
        r.Fill(Circle(58, 88, 5), Hex(0xFFFFFF, 0.8f));
        r.Fill(Circle(72, 82, 3.5f), Hex(0xFFFFFF, 0.8f));
    });
    add("UI/Research/icon_build", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0xFF9A1F));
        r.Fill(Segment(44, 96, 78, 52, 8), Hex(0x8B5A2B));
        r.Fill(Polygon({{60, 30}, {96, 58}, {86, 70}, {50, 42}}), Hex(0x5F6B78));
        r.Fill(Polygon({{60, 30}, {70, 24}, {104, 52}, {96, 58}}), Hex(0x8D98A5));
    });

    // Research kinds (the research table's IconStr): rank, profit, discount, new build.
    add("UI/research_uprank", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0x8E6CF0));
        r.Fill(Star(64, 70, 34, 15, 5), Hex(0xFFD34D));
        r.Fill(Polygon({{64, 10}, {86, 34}, {42, 34}}), kWhite);
    });
    add("UI/research_profit", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0x35B84A));
        Coin(r, 54, 72, 30);
        r.Fill(Polygon({{94, 20}, {116, 48}, {102, 48}, {102, 84}, {86, 84}, {86, 48}, {72, 48}}),
               kWhite);
    });
    add("UI/research_discount", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0xF06A5A));
        r.Fill(
            Minus(Polygon({{30, 56}, {60, 26}, {100, 26}, {100, 66}, {70, 96}}), Circle(86, 40, 7)),
            kWhite);
        r.Fill(Segment(54, 72, 76, 50, 4), Hex(0xF06A5A));
        r.Fill(Circle(54, 52, 6), Hex(0xF06A5A));
        r.Fill(Circle(76, 72, 6), Hex(0xF06A5A));
    });
    add("UI/research_newbuild", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0x2F8CFF));
        r.Fill(Polygon({{22, 62}, {58, 30}, {94, 62}}), kWhite);
        r.Fill(Rect(32, 60, 84, 98), kWhite);
        r.Fill(RoundRect(50, 74, 66, 98, 3), Hex(0x2F8CFF));
        r.Fill(Circle(94, 90, 20), Hex(0x35B84A));
        r.Fill(Or(Segment(94, 80, 94, 100, 4), Segment(84, 90, 104, 90, 4)), kWhite);
    });

    // Moods: happy 1, 4, 5, 6, 7; sad 3; angry 2, 8.
    for (int i = 1; i <= 8; ++i)
        add("UI/Emoji/emoji_" + std::to_string(i), [i](Raster& r) { Face(r, i); });

    // Outfits by level.
    for (int l = 1; l <= 5; ++l) {
        add("UI/Dress/wedding_" + std::to_string(l), [l](Raster& r) { Dress(r, l); });
        add("UI/Dress/suit_" + std::to_string(l), [l](Raster& r) { Suit(r, l); });
    }

    // Upgrade lines, boosts and shops.
    add("UI/icon_profit", [](Raster& r) {
        Coin(r, 54, 70, 44);
        r.Fill(Polygon({{96, 14}, {122, 44}, {106, 44}, {106, 70}, {86, 70}, {86, 44}, {70, 44}}),
               Hex(0x35B84A));
    });
    add("UI/icon_speed", [](Raster& r) {
        r.Fill(Circle(64, 68, 52), Hex(0xFFFFFF));
        r.Fill(Ring(64, 68, 46, 54), Hex(0x2F8CFF));
        r.Fill(Segment(64, 68, 64, 34, 5), Hex(0x333A44));
        r.Fill(Segment(64, 68, 88, 80, 5), Hex(0x333A44));
        r.Fill(RoundRect(54, 4, 74, 16, 4), Hex(0x2F8CFF));
    });
    add("UI/icon_equipment", [](Raster& r) { Camera(r, 64, 66, 54, Hex(0x4A5568)); });
    add("UI/icon_staff", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0x2F8CFF));
        Person(r, 64, 62, 52, kWhite);
    });
    add("UI/icon_seat", [](Raster& r) {
        r.Fill(RoundRect(14, 40, 114, 86, 14), Hex(0xE86A92));
        r.Fill(RoundRect(6, 62, 122, 100, 12), Hex(0xF48FB1));
        r.Fill(Rect(16, 100, 26, 116), Hex(0x8B5A2B));
        r.Fill(Rect(102, 100, 112, 116), Hex(0x8B5A2B));
    });
    add("UI/icon_advert", [](Raster& r) {  // a megaphone
        r.Fill(Polygon({{20, 50}, {40, 50}, {96, 18}, {96, 110}, {40, 78}, {20, 78}}),
               Hex(0xFF9A1F));
        r.Fill(RoundRect(30, 76, 46, 112, 5), Hex(0xC77A00));
        r.Fill(Arc(96, 64, 14, 20, 300, 420), Hex(0xFF9A1F));
    });
    add("UI/icon_capacity", [](Raster& r) {  // a safe's worth: stacked coins
        for (int i = 0; i < 4; ++i) {
            r.Fill(Ellipse(64, 100.0f - i * 16, 42, 14), Hex(0xC77A00));
            r.Fill(Ellipse(64, 94.0f - i * 16, 42, 14), Hex(0xFFD34D));
        }
    });
    add("UI/icon_time", [](Raster& r) {
        r.Fill(Polygon({{28, 12}, {100, 12}, {64, 64}}), Hex(0xBFE6FF));
        r.Fill(Polygon({{28, 116}, {100, 116}, {64, 64}}), Hex(0xBFE6FF));
        r.Fill(Polygon({{44, 116}, {84, 116}, {64, 86}}), Hex(0xFFC21A));
        r.Fill(Rect(22, 6, 106, 14), Hex(0x8B5A2B));
        r.Fill(Rect(22, 114, 106, 122), Hex(0x8B5A2B));
    });
    add("UI/boost_income", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0x35B84A));
        Coin(r, 50, 70, 30);
        r.Fill(Polygon({{92, 22}, {118, 54}, {102, 54}, {102, 96}, {82, 96}, {82, 54}, {66, 54}}),
               kWhite);
    });
    add("UI/boost_speed", [](Raster& r) {
        r.Fill(Circle(64, 64, 60), Hex(0x2F8CFF));
        Bolt(r, 64, 64, 44, Hex(0xFFF4A0));
    });
    const unsigned shopColors[5] = {0xFF8FB1, 0x8FC8FF, 0xB18CFF, 0xFFC86B, 0x7FE0B0};
    for (int i = 0; i < 5; ++i)
        add("UI/factory_" + std::to_string(i + 1), [c = shopColors[i], i](Raster& r) {
            r.Fill(Rect(16, 40, 112, 116), Hex(c));
            r.Fill(Polygon({{8, 44}, {64, 8}, {120, 44}}), Mix(Hex(c), Hex(0x000000), 0.25f));
            r.Fill(RoundRect(50, 76, 78, 116, 4), Hex(0x5A3A2A));
            for (int w = 0; w <= i; ++w)
                r.Fill(Star(28.0f + w * 18, 58, 7, 3, 5), Hex(0xFFFFFF));
        });

    // Rooms (atlas "UI/room").
    add("UI/room/reception", [](Raster& r) {
        RoomBg(r, 0x2F8CFF);
        r.Fill(RoundRect(22, 62, 106, 100, 6), Hex(0xFFFFFF));
        r.Fill(Rect(22, 60, 106, 68), Hex(0xC77A00));
        r.Fill(And(Circle(64, 54, 14), Rect(0, 0, 128, 54)), Hex(0xFFC21A));
        r.Fill(Rect(48, 53, 80, 57), Hex(0xC77A00));
    });
    auto dressRoom = [](Raster& r) {
        RoomBg(r, 0xFF8FB1);
        r.Fill(Arc(64, 34, 6, 10, 180, 450), Hex(0x8B5A2B));
        r.Fill(Polygon({{64, 40}, {22, 62}, {106, 62}}), Hex(0x8B5A2B));
        r.Fill(Polygon({{54, 58}, {74, 58}, {96, 110}, {32, 110}}), Hex(0xFFFFFF));
    };
    add("UI/room/dress", dressRoom);
    add("UI/room/wedding", dressRoom);
    add("UI/room/suit", [](Raster& r) {
        RoomBg(r, 0x4A6CB3);
        r.Fill(Polygon({{40, 30}, {88, 30}, {104, 44}, {100, 106}, {28, 106}, {24, 44}}),
               Hex(0x22345E));
        r.Fill(Polygon({{52, 30}, {76, 30}, {64, 70}}), kWhite);
        r.Fill(Polygon({{60, 36}, {68, 36}, {69, 62}, {64, 70}, {59, 62}}), Hex(0xC0283C));
    });
    for (int i = 0; i <= 9; ++i)
        add("UI/room/photostudio_" + std::to_string(i), [i](Raster& r) {
            const bool outdoor = i >= 4;
            RoomBg(r, outdoor ? 0x35B84A : 0x6C5CE7);
            if (outdoor) r.Fill(Circle(96, 32, 14), Hex(0xFFE26A));
            Camera(r, 64, 70, 38, Hex(0x3A4250));
            for (int k = 0; k < (outdoor ? i - 3 : i + 1); ++k)  // the floor number as dots
                r.Fill(Circle(64 + (k - ((outdoor ? i - 3 : i + 1) - 1) / 2.0f) * 12, 112, 4),
                       kWhite);
        });
    add("UI/room/outdoor", [](Raster& r) {
        RoomBg(r, 0x35B84A);
        r.Fill(Circle(92, 34, 14), Hex(0xFFE26A));
        r.Fill(Rect(58, 70, 70, 108), Hex(0x8B5A2B));
        r.Fill(Circle(64, 58, 26), Hex(0x1E7A32));
        r.Fill(Circle(50, 68, 16), Hex(0x27963F));
        r.Fill(Circle(78, 68, 16), Hex(0x27963F));
    });
    auto makeup = [](Raster& r) {
        RoomBg(r, 0xE86A92);
        r.Fill(Ellipse(52, 56, 28, 36), Hex(0xC77A00));
        r.Fill(Ellipse(52, 56, 22, 30), Hex(0xCFEFFF));
        r.Fill(Rect(48, 90, 56, 110), Hex(0xC77A00));
        r.Fill(RoundRect(84, 58, 100, 104, 3), Hex(0x3A3A44));
        r.Fill(Polygon({{86, 58}, {98, 58}, {98, 40}, {86, 48}}), Hex(0xE8344E));
    };
    add("UI/room/powderRoom", makeup);
    add("UI/room/makeup", makeup);
    auto lounge = [](Raster& r) {
        RoomBg(r, 0xFFB347);
        r.Fill(RoundRect(26, 44, 102, 100, 12), kWhite);
        r.Fill(Arc(102, 68, 10, 18, 270, 450), kWhite);
        r.Fill(Rect(30, 52, 98, 62), Hex(0x8B5A2B));
        for (float x : {46.0f, 64.0f, 82.0f})
            r.Fill(Segment(x, 38, x + 4, 22, 3), Hex(0xFFFFFF, 0.7f));
    };
    add("UI/room/restRoom", lounge);
    add("UI/room/lounge", lounge);
    auto dining = [](Raster& r) {
        RoomBg(r, 0xFF6B4A);
        r.Fill(Circle(64, 66, 34), kWhite);
        r.Fill(Circle(64, 66, 24), Hex(0xEDEDED));
        r.Fill(Segment(20, 34, 20, 100, 4), kWhite);
        r.Fill(Rect(14, 30, 26, 52), kWhite);
        r.Fill(Segment(108, 34, 108, 100, 4), kWhite);
        r.Fill(Ellipse(108, 46, 7, 14), kWhite);
    };
    add("UI/room/diningRoom", dining);
    add("UI/room/dining", dining);
    auto vault = [](Raster& r) {
        RoomBg(r, 0x5F6B78);
        r.Fill(RoundRect(24, 24, 104, 104, 10), Hex(0xC9D1DA));
        r.Fill(Circle(64, 64, 26), Hex(0x8D98A5));
        r.Fill(Ring(64, 64, 18, 22), Hex(0x5F6B78));
        for (int k = 0; k < 4; ++k) {
            const float a = k * 1.5708f + 0.785f;
            r.Fill(Segment(64, 64, 64 + std::cos(a) * 18, 64 + std::sin(a) * 18, 3), Hex(0x5F6B78));
        }
        r.Fill(Rect(96, 48, 104, 80), Hex(0x5F6B78));
    };
    add("UI/room/officeRoom", vault);
    add("UI/room/vault", vault);
    return v;
}
