#pragma once
// One child a window (or row view) binds, by path below its object and the component it
// needs there ("" = the object alone). Each class lists its children in one table, so a
// template checker can test every template against the class without running it.
#include <span>

struct UiChildPath {
    const char* path;
    const char* component;  // "Button", "Text", "Image", "RectTransform" or ""
};

using UiChildPaths = std::span<const UiChildPath>;
