#pragma once
// The child paths a window or view class binds in its template, declared once in the class so
// a tool (uicheck) can hold every template against them:
//   class ShopWindow : public BaseWindow {
//     public:
//       static constexpr std::string_view kBoundPathList[] = {"Frame/btnClose", "Frame/txtTitle"};
//       static constexpr eng::BoundPaths kBoundPaths{"ui/Win_ShopWindow", kBoundPathList};
//   };
// The class binds them with FindBound(root, kBoundPathList[i]) (or the same literals), and the
// game adds the class in DeclareBoundPaths (game/boot): registry.Add<ShopWindow>("ShopWindow").
#include <span>
#include <string_view>

namespace eng {

class GameObject;

struct BoundPaths {
    // The template's asset name without ".json", relative to assets/ ("ui/Win_ShopWindow").
    std::string_view templateName;
    // Paths below the template's root object, "/" separated ("Frame/btnClose").
    std::span<const std::string_view> paths;
};

// root->Find(path), with a warning naming root and path when the child is missing.
GameObject* FindBound(const GameObject& root, std::string_view path);

}  // namespace eng
