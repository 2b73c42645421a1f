#pragma once
// One child a window or view binds: its path below the object the class sits on and the
// registered component it needs there ("" = the object alone). A class lists every child it
// binds in one table and returns it from Component::BoundChildren, so uicheck can hold each
// template against the class without running the class:
//   static constexpr eng::BoundChild kChildren[] = {{"Frame/btnClose", "Button"},
//                                                   {"Frame/txtTitle", "Text"}};
//   std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }
#include <string_view>

namespace eng {

struct BoundChild {
    std::string_view path;
    std::string_view component;
};

}  // namespace eng
