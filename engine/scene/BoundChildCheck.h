#pragma once
// Holds object trees against the children their classes bind (Component::BoundChildren).
#include <span>
#include <string>
#include <vector>

#include "engine/scene/BoundChild.h"

namespace eng {

class Component;
class GameObject;

class BoundChildCheck {
  public:
    struct Problem {
        std::string path;  // "Win_Shop/Frame/btnClose", from the tree's root
        std::string message;
    };

    // The declared children that the tree below `object` lacks, or that lack their component.
    // `owner` names the declaring class in the messages.
    static std::vector<Problem> Missing(const GameObject& object,
                                        std::span<const BoundChild> declared,
                                        const std::string& owner);
    // Every component of the tree, each against its own object.
    static std::vector<Problem> Tree(const GameObject& root);
    // The registered name of a component's type ("" when it has none).
    static std::string TypeName(const Component& c);
};

}  // namespace eng
