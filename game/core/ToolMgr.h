#pragma once
// Number and time texts, colours, random picks, interpolation and small geometry helpers.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameRandom.h"
#include "core/NumberNotation.h"
#include "core/Singleton.h"
#include "engine/base/Log.h"

class ToolMgr : public Singleton<ToolMgr> {
  public:
    // Amount display: whole number below 1000, else scaled by 1000s, cut after two decimals,
    // with the unit of the units table; in the player's scientific notation (SettingsMgr)
    // from 1000 up the mantissa cut after two decimals and the power of ten: 1.23e15.
    static std::string ACNum(double num, bool getFloat = false, int unitCount = 3);
    // The same in a given notation, whatever the player chose.
    static std::string ACNumIn(NumberNotation notation, double num, bool getFloat = false,
                               int unitCount = 3);
    static std::string ACNumToRound(double num, int unitCount = 3);
    static std::string GetNumToUnit(double num);
    static std::string GetUnit(int Units);
    static std::string IntToRoman(int num);

    static std::string GetTimeDesc(float _second, bool containZero);
    // "hh\:mm\:ss" and "mm\:ss" countdown texts (days are not shown; hours wrap at 24).
    static std::string FormatHHMMSS(int64_t seconds);
    static std::string FormatMMSS(int64_t seconds);

    // HTML colour text ("#RRGGBB", "#RRGGBBAA" or a colour name) to RGBA 0..1.
    static glm::vec4 HexToColor(const std::string& hex);
    static std::string ColorToHex(const glm::vec4& c);

    // Random picks, on the state stream unless told otherwise.
    static int Range(int min, int max, RandomStream s = RandomStream::State);
    static float Range(float min, float max, RandomStream s = RandomStream::State);
    static int RangeWithMax(int min, int max, RandomStream s = RandomStream::State);
    static bool RangeTrueOrFalse(RandomStream s = RandomStream::State);
    static int RandomRange(const std::vector<int>& list, RandomStream s = RandomStream::State);
    template <typename T>
    static T RandomAndRemove(std::vector<T>& list, bool needRemove,
                             RandomStream s = RandomStream::State) {
        if (list.empty()) {
            eng::Log::Info("getrandom list is null");
            return T{};
        }
        const int i = Range(0, static_cast<int>(list.size()), s);
        T v = list[static_cast<size_t>(i)];
        if (needRemove) list.erase(list.begin() + i);
        return v;
    }
    template <typename T>
    static T RandomWithWeight(const std::vector<T>& list, const std::vector<int>& weightList,
                              RandomStream s = RandomStream::State) {
        if (list.empty()) {
            eng::Log::Info("getrandom list is null");
            return T{};
        }
        if (list.size() == 1) return list[0];
        if (list.size() != weightList.size()) {
            eng::Log::Info("list and weight count is unique");
            return list[0];
        }
        int64_t sum = 0;
        for (int w : weightList)
            sum += w > 0 ? w : 0;
        if (sum <= 0) return T{};
        const auto r =
            static_cast<int64_t>(GameRandom::Instance().Below(s, static_cast<uint64_t>(sum)));
        int64_t run = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            run += weightList[i] > 0 ? weightList[i] : 0;
            if (run > r) return list[i];
        }
        return T{};
    }

    static int64_t Lerp(int64_t a, int64_t b, float t);
    static int Lerp(int a, int b, float t);

    // Geometry used by views.
    static std::vector<glm::vec3> Bezier(const glm::vec3& start, const glm::vec3& mid,
                                         const glm::vec3& end, int vertexCount);
    static std::vector<glm::vec3> GetCirclePoint(const glm::vec3& center, float r, int count);
    // Rotates pos about center by angle degrees, around y (yAxis) or z.
    static glm::vec3 GetRotPos(const glm::vec3& pos, const glm::vec3& center, float angle,
                               bool yAxis = true);
    static float SignedAngleBetween(const glm::vec3& a, const glm::vec3& b, const glm::vec3& n);

    // Runs callBack after delayTime seconds of scaled time; cannot be cancelled.
    static void DelayCallBack(std::function<void()> callBack, float delayTime);
};
