#pragma once
// Analytics kept on the device: every event is appended as one JSON line to
// "analytics.jsonl" in a folder beside the save store.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/Analytics.h"

class JsonLinesAnalytics : public Analytics {
  public:
    inline static const char* kFileName = "analytics.jsonl";

    // An empty folder means the folder of the default save file, looked up at the first event.
    explicit JsonLinesAnalytics(std::filesystem::path dir = {}) : m_dir(std::move(dir)) {}

    void TrackCustomEvent(const std::string& eventName,
                          const std::vector<EventValue>& values) override;
    void TrackCustomEvent(const std::string& eventName,
                          const std::map<std::string, EventValue>& properties) override;
    void TrackDesignEvent(const std::string& eventId) override;

    std::filesystem::path FilePath();
    int LinesWritten() const { return m_written; }

  private:
    void Append(nlohmann::json& line);

    std::filesystem::path m_dir;
    int m_written = 0;
    bool m_reportedFailure = false;
};
