/*
 * Writes analytics events to a local file, one JSON object per line. Each Track method builds its
 * object and hands it to Append, which adds the time and writes it. The file is opened anew for
 * each event.
 */
#include "services/JsonLinesAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/prefs/SavePath.h"
#include "engine/time/WallClock.h"

namespace {
nlohmann::json ToJson(const EventValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v.storage());
}
}  // namespace

std::filesystem::path JsonLinesAnalytics::FilePath() {
    // The looked-up folder is kept in m_dir, so later events reuse it.
    if (m_dir.empty()) m_dir = eng::SavePath().parent_path();
    return m_dir / kFileName;
}

void JsonLinesAnalytics::Append(nlohmann::json& line) {
    line["time"] = eng::Engine::Get().Clock().NowSeconds();
    const auto path = FilePath();
    // The error code keeps a failed folder creation from throwing; the failure then shows when the
    // file cannot be opened.
    std::error_code ec;
    if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a value is replaced rather than throwing out of a frame.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
        // Logged once per object, so a full or read-only disk does not flood the log with every
        // event.
        if (!m_reportedFailure) eng::Log::Error("Analytics: cannot write {}", path.string());
        m_reportedFailure = true;
        return;
    }
    ++m_written;
}

void JsonLinesAnalytics::TrackCustomEvent(const std::string& eventName,
                                          const std::vector<EventValue>& values) {
    nlohmann::json line;
    line["event"] = eventName;
    // Set explicitly so that an event without values is written as [] rather than null.
    line["values"] = nlohmann::json::array();
    for (auto& v : values)
        line["values"].push_back(ToJson(v));
    Append(line);
}

void JsonLinesAnalytics::TrackCustomEvent(const std::string& eventName,
                                          const std::map<std::string, EventValue>& properties) {
    nlohmann::json line;
    line["event"] = eventName;
    line["properties"] = nlohmann::json::object();
    for (auto& [k, v] : properties)
        line["properties"][k] = ToJson(v);
    Append(line);
}

void JsonLinesAnalytics::TrackDesignEvent(const std::string& eventId) {
    nlohmann::json line;
    line["design"] = eventId;
    Append(line);
}
