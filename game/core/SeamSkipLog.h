#pragma once
// What a null seam object writes when it skips a call: "<seam>: no implementation, <call>
// skipped", once per distinct call, so a per-frame call does not flood the log.
#include <functional>
#include <set>
#include <string>
#include <string_view>

class SeamSkipLog {
  public:
    explicit SeamSkipLog(std::string_view seam) : m_seam(seam) {}
    void Skipped(std::string_view call);

  private:
    std::string m_seam;
    std::set<std::string, std::less<>> m_logged;
};
