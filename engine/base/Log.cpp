#include "engine/base/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace eng {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    std::mutex mutex;
    // Lines written while no log file is open (before it opens, or when it cannot): the file
    // gets them once it opens. Bounded, so a run without a file does not grow without end.
    bool hasFile = false;
    std::deque<std::pair<LogLevel, std::string>> early;
};

constexpr size_t kEarlyLines = 2000;

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Init(const std::string& filePath, bool console) {
    auto& s = State();
    std::vector<spdlog::sink_ptr> sinks;
    if (console) {
        // stderr keeps stdout free for tools that print machine-readable lines.
        s.console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        sinks.push_back(s.console);
    } else {
        s.console.reset();
    }
    std::shared_ptr<spdlog::sinks::sink> file;
    if (!filePath.empty()) {
        try {
            file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(filePath, true);
            sinks.push_back(file);
        } catch (const spdlog::spdlog_ex& e) {
            fmt::print(stderr, "log file {} could not be opened: {}\n", filePath, e.what());
        }
    }
    if (file && !s.early.empty()) {
        // What came before the file opened goes into it first, marked as such.
        spdlog::logger replay("early", file);
        replay.set_pattern("[before the log opened] [%l] %v");
        for (const auto& [level, text] : s.early)
            replay.log(ToSpd(level), "{}", text);
        replay.flush();
    }
    s.hasFile = file != nullptr;
    s.early.clear();
    s.logger = std::make_shared<spdlog::logger>("game", sinks.begin(), sinks.end());
    s.logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    s.logger->set_level(spdlog::level::info);
    // Every line reaches the file as it is written: a killed run keeps its log.
    s.logger->flush_on(spdlog::level::info);
}

void Log::SetConsoleLevel(LogLevel level) {
    auto& s = State();
    if (s.console) s.console->set_level(ToSpd(level));
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (!s.logger) Init("", true);
    s.logger->log(ToSpd(level), "{}", text);
    if (!s.hasFile) {
        s.early.emplace_back(level, std::string(text));
        if (s.early.size() > kEarlyLines) s.early.pop_front();
    }
    std::map<int, Listener> copy;
    {
        std::lock_guard lock(s.mutex);
        copy = s.listeners;
    }
    for (auto& [id, l] : copy)
        l(level, text);
}

void Log::Flush() {
    auto& s = State();
    if (s.logger) s.logger->flush();
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

}  // namespace eng
