#pragma once
// The primitive figures: couples, receptionist, photographer and make-up artist, all on the one
// rig the procedural clips pose (Body, Head, ArmL, ArmR, LegL, LegR, EyeL, EyeR), plus the
// outfits that the dress stands show on their mannequins.
#include "Node.h"

class FigureBuilder {
  public:
    static constexpr int kOutfits = 9;  // wedding outfits: one per dress stand

    static Node Bride();
    static Node Bridegroom();
    static Node Waiter();
    static Node Cameraman();
    static Node Dresser();

    // Wedding gown / suit number i (0-based), as worn on a body joint (hip height origin).
    static void Gown(Node& body, int i);
    static void Suit(Node& body, int i);

  private:
    struct Build {
        std::string skin = "#F2C7A5";
        std::string arms = "#F2C7A5";
        std::string legs = "#3D4A6B";
        std::string shoes = "#4A2040";
        double hip = 0.82;
        double width = 1.0;         // shoulders and torso
        bool headVariants = false;  // the head sphere comes from the Heads list
    };
    // The rig under `root` (named animRoot, carrying the animator of controller).
    static Node& Rig(Node& root, const std::string& animRoot, const std::string& controller,
                     const Build& b, bool relay);
    static void Face(Node& head);
    static void Bubble(Node& root);
    static void Bar(Node& root, double height);

    // What sets bride and groom apart; the rest of a partner is built once, in Partner().
    struct PartnerLook {
        const char* name = "";
        Build build;
        double barHeight = 2.3;
        void (*hair)(Node& style, size_t i) = nullptr;     // Hairs_1..4
        void (*everyday)(Node& outfit, int i) = nullptr;   // Normal_1..4
        void (*wedding)(Node& outfit, int i) = nullptr;    // Wedding_1..kOutfits
        void (*extras)(Node& body, Node& head) = nullptr;  // after the outfits, if any
    };
    static Node Partner(const PartnerLook& look);
};
