#pragma once
// A fresh world with the local services pointed at a scratch folder and a headless host to
// run frames (routines, the services tick) without the game.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"
#include "services/JsonLinesAnalytics.h"
#include "services/Services.h"

class ServicesFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("bs_services_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" +
               info->name());
        std::filesystem::remove_all(dir);
        settings.analyticsDir = dir.string();
        settings.ads.loadSeconds = 1.0f;
        settings.ads.playSeconds = 2.0f;
        tipSeam = std::make_unique<RecordingTipSeam>(tips, &RecordingTipSeam::KeyOnly);
    }
    bool HasTip(const std::string& key) const {
        return std::find(tips.begin(), tips.end(), key) != tips.end();
    }
    std::vector<std::string> tips;
    std::unique_ptr<RecordingTipSeam> tipSeam;
    void TearDown() override {
        GameFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    // Applies settings (call after changing them, before any manager's Init).
    void Configure() { Services::Instance().Configure(settings); }

    // Every analytics line written so far.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / JsonLinesAnalytics::kFileName);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // How many "ad_aa_Total_Event" lines carry this value.
    int TotalEvents(const std::string& value) const {
        int n = 0;
        for (auto& e : Events())
            n += e.value("event", "") == "ad_aa_Total_Event" && e["values"].size() == 1 &&
                 e["values"][0] == value;
        return n;
    }
    int NamedEvents(const std::string& name) const {
        int n = 0;
        for (auto& e : Events())
            n += e.value("event", "") == name;
        return n;
    }
    void RunSeconds(double s) { host.RunSeconds(s); }

    std::filesystem::path dir;
    ServiceSettings settings;
    eng::HeadlessHost host{0.05};
};
