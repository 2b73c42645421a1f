#pragma once
// The rating prompt's memory: "later" asks again at the next prompt point, "never" and a
// given rating end the prompts for good.
#include <string>

enum class RateChoice { None = 0, Later = 1, Never = 2, Rated = 3 };

class RateWindowRules {
  public:
    inline static const std::string RATE_CHOICE_KEY = "RateChoice";
    inline static const char* kThanksTip = "Thank you for your rating!";

    static RateChoice Stored();
    static void Store(RateChoice choice);
    // Whether the prompt may show now.
    static bool ShouldAsk() {
        const RateChoice c = Stored();
        return c == RateChoice::None || c == RateChoice::Later;
    }
};
