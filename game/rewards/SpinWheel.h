#pragma once
// The spin window's rules: segment layout, one spin per completed Spin ad, the turn that puts
// the drawn segment under the pointer, and the payout when the turn ends. The window turns its
// wheel when told and calls FinishTurn; without a window the turn ends after its 3 s.
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SpinSegment {
    int index = 0;
    float angle = 0.0f;  // degrees about the wheel's axis
    std::string icon;    // sprite in the "UI" atlas
    std::string valueText;
};

class SpinWheel {
  public:
    static constexpr float kTurnSeconds = 3.0f;

    SpinWheel() = default;
    SpinWheel(const SpinWheel&) = delete;
    SpinWheel& operator=(const SpinWheel&) = delete;

    std::vector<SpinSegment> Layout() const;
    bool IsTurning() const { return m_turning; }
    // Spin button: ignored while turning; spins once the Spin placement completes.
    void PressSpin();
    // Close button: false while the wheel turns.
    bool CanClose() const { return !m_turning; }
    // The wheel has stopped: pays the drawn segment from position.
    void FinishTurn(const glm::vec3& wheelPos);

    // Called when a turn starts with the degrees to add over kTurnSeconds.
    std::function<void(float addDegrees)> onTurn;
    float rotation = 0.0f;  // the wheel's rotation, 0..360
    int drawnIndex = 0;

  private:
    void OnAdDone();
    float AngleOf(int index) const;
    bool m_turning = false;
    int m_turn = 0;  // tells a stale fallback timer apart from the current turn
    // Late ad results and timers check it, so a wheel may go before they arrive.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
