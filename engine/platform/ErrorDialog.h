#pragma once
// A message box for errors that stop the program before its window exists (no assets, ...).
#include <string>

namespace eng {

class ErrorDialog {
  public:
    // False when no dialog could be shown (no display): the caller has printed it anyway.
    static bool Show(const std::string& title, const std::string& message);
};

}  // namespace eng
