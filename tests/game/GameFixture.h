/*
 * Runs each test between two clearings of the global state, so nothing left in a singleton or the
 * engine reaches the next test. The log capture is a plain member: it listens before SetUp starts
 * and until the fixture is destroyed. Tests reach the engine's clock through the pointer kept
 * here.
 */
#pragma once
// A fresh game world per test: every singleton rebuilt, a manual wall clock, memory store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/time/WallClock.h"

class LogCapture {
  public:
    LogCapture() {
        // The listener holds this object's address, so the destructor has to remove it by the id
        // kept here.
        m_id = eng::Log::AddListener([this](eng::LogLevel l, std::string_view t) {
            lines.push_back({l, std::string(t)});
        });
    }
    ~LogCapture() { eng::Log::RemoveListener(m_id); }
    bool Has(const std::string& text) const {
        for (auto& l : lines)
            if (l.second == text) return true;
        return false;
    }
    bool Contains(const std::string& part) const {
        for (auto& l : lines)
            if (l.second.find(part) != std::string::npos) return true;
        return false;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (auto& l : lines)
            n += l.second == text;
        return n;
    }
    std::vector<std::pair<eng::LogLevel, std::string>> lines;

  private:
    int m_id = 0;
};

class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::SingletonRegistry::DestroyAll();
        eng::Engine::Reset();
        auto c = std::make_unique<eng::ManualClock>(kStartMs, 0);
        // Taken before the move, which leaves c empty; the engine owns the clock from then on.
        clock = c.get();
        eng::Engine::Get().SetClock(std::move(c));
    }
    void TearDown() override {
        eng::SingletonRegistry::DestroyAll();
        eng::Engine::Reset();
    }
    // 2026-03-10 12:00:00 UTC
    static constexpr int64_t kStartMs = 1773144000000;
    eng::ManualClock* clock = nullptr;
    LogCapture log;
};
