/*
 * Keeps one process-wide list of named destroy callbacks, filled by Add and drained newest first
 * by DestroyAll.
 */
#include "engine/base/SingletonRegistry.h"

namespace eng {
namespace {
struct Entry {
    std::string name;
    std::function<void()> destroy;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void SingletonRegistry::Add(std::string name, std::function<void()> destroy) {
    Entries().push_back({std::move(name), std::move(destroy)});
}

void SingletonRegistry::DestroyAll() {
    auto& e = Entries();
    while (!e.empty()) {
        // Moved out first because a callback may call Add; the outer loop then runs those new
        // entries too.
        auto all = std::move(e);
        e.clear();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            it->destroy();
    }
}

size_t SingletonRegistry::Count() {
    return Entries().size();
}

}  // namespace eng
