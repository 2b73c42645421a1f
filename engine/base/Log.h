#pragma once
// The program's log: three levels, console and file, UTF-8 throughout.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    // Console always; a file too when filePath is not empty. Safe to call again.
    static void Init(const std::string& filePath, bool console = true);
    static void SetConsoleLevel(LogLevel level);
    static void Write(LogLevel level, std::string_view text);
    static void Flush();

    // Tests and tools watch the log through listeners; the id removes it again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
};

}  // namespace eng
