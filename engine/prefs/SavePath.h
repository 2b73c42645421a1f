#pragma once
// Where the save file lives: the caller's path when given (the app's --save), otherwise
// save.db in the user's data directory. The folder is created when missing.
#include <filesystem>
#include <string_view>

namespace eng {

std::filesystem::path SavePath(std::string_view overridePath = {});

}  // namespace eng
