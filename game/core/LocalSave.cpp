#include "core/LocalSave.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "core/SaveSchema.h"
#include "core/Util.h"
#include "engine/prefs/MemoryPrefs.h"

LocalSave::LocalSave() : m_store(std::make_unique<eng::MemoryPrefs>()) {}

void LocalSave::SetStore(std::unique_ptr<eng::PrefsStore> store) {
    if (!store) return;
    Instance().m_store = std::move(store);
    Instance().m_toldProblems = 0;
    Instance().m_toldFailing = false;
}

LocalSave::StoreState LocalSave::State() {
    StoreState state;
    if (const auto* sql = dynamic_cast<const eng::SqlitePrefs*>(&Store())) {
        state.problems = sql->Problems();
        state.writesFailing = sql->WritesFailing();
        state.keptUntil = sql->KeptUntil();
        state.importBackup = sql->ImportBackup().string();
        state.movedTo = sql->MovedTo().string();
    }
    return state;
}

bool LocalSave::TakeUntoldProblem() {
    LocalSave& self = Instance();
    const StoreState state = State();
    const bool untold =
        state.problems.size() > self.m_toldProblems || (state.writesFailing && !self.m_toldFailing);
    self.m_toldProblems = state.problems.size();
    self.m_toldFailing = state.writesFailing;
    return untold;
}

eng::PrefsStore& LocalSave::Store() {
    return *Instance().m_store;
}

int LocalSave::GetInt(const std::string& key, int def) {
    return Store().GetInt(key, def);
}
void LocalSave::SetInt(const std::string& key, int v) {
    Store().SetInt(key, v);
}
float LocalSave::GetFloat(const std::string& key, float def) {
    return Store().GetFloat(key, def);
}
void LocalSave::SetFloat(const std::string& key, float v) {
    Store().SetFloat(key, v);
}
std::string LocalSave::GetString(const std::string& key, const std::string& def) {
    return Store().GetString(key, def);
}
void LocalSave::SetString(const std::string& key, const std::string& v) {
    Store().SetString(key, v);
}
// Bools are kept as the ints 1 and 0; another stored int, such as 2, reads as false.
bool LocalSave::GetBool(const std::string& key, bool def) {
    return Store().GetInt(key, def ? 1 : 0) == 1;
}
void LocalSave::SetBool(const std::string& key, bool v) {
    Store().SetInt(key, v ? 1 : 0);
}
bool LocalSave::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void LocalSave::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void LocalSave::SaveAll() {
    Store().Flush();
}
void LocalSave::DeleteAll() {
    Store().DeleteAll();
}

int64_t LocalSave::GetLong(const std::string& key, int64_t def) {
    // The key check tells an absent key, which gives def, from text that is present but does not
    // parse, which gives 0.
    if (!HasKey(key)) return def;
    int64_t v = 0;
    if (!Util::ParseInt64(GetString(key, ""), v)) return 0;
    return v;
}

void LocalSave::SetLong(const std::string& key, int64_t v) {
    SetString(key, std::to_string(v));
}

std::string LocalSave::MoneyText(double value) {
    // NaN and the infinities would be formatted as words instead of digits, so they become 0.
    if (!std::isfinite(value)) value = 0;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives "2" and 3.5 gives
    // "4".
    std::string s = fmt::format("{:.0f}", std::nearbyint(value));
    // A small negative such as -0.4 rounds to negative zero, which is formatted with its sign.
    if (s == "-0") s = "0";
    return s;
}

double LocalSave::GetMoney(const std::string& key, const std::string& defaultText) {
    double v = 0;
    Util::TryDoubleParse(GetString(key, defaultText), v);
    // Money no play can reach (negative, or past every cap) is damage: read as none.
    if (v < 0.0 || v > SaveSchema::kMaxMoney) {
        eng::Log::Error("{} holds {}, money no play can reach; reading it as 0", key, v);
        v = 0;
    }
    return v;
}

void LocalSave::SetMoney(const std::string& key, double value) {
    SetString(key, MoneyText(value));
}

std::string LocalSave::DateText(const eng::LocalDateTime& d) {
    // Hour 0 becomes 12 (AM), 12 stays 12 (PM) and 18 becomes 6 (PM).
    const int h12 = d.hour % 12 == 0 ? 12 : d.hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", d.month, d.day, d.year, h12, d.minute,
                       d.second, d.hour < 12 ? "AM" : "PM");
}

bool LocalSave::ParseDateText(const std::string& text, eng::LocalDateTime& out) {
    int mo = 0, da = 0, ye = 0, h = 0, mi = 0, se = 0, used = 0;
    char ampm[3] = {0, 0, 0};
    // %2s fits ampm with its terminator. %n records how many characters were read and is not
    // counted in the 7.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &mo, &da, &ye, &h, &mi, &se, ampm,
                    &used) != 7)
        return false;
    // Text left over after the AM/PM mark, as in "PMx", makes the whole date invalid.
    if (static_cast<size_t>(used) != text.size()) return false;
    const std::string ap(ampm);
    if ((ap != "AM" && ap != "PM") || mo < 1 || mo > 12 || da < 1 || da > 31 || h < 1 || h > 12 ||
        mi < 0 || mi > 59 || se < 0 || se > 59 || ye < 1 || ye > 9999)
        return false;
    // Reject days past the end of the month by a round trip through the day count.
    int y2, m2, d2;
    eng::CivilFromDays(eng::DaysFromCivil(ye, mo, da), y2, m2, d2);
    if (y2 != ye || m2 != mo || d2 != da) return false;
    // out is first written here, so a failed parse leaves the caller's value as it was.
    out = {};
    out.year = ye;
    out.month = mo;
    out.day = da;
    // Taking the hour modulo 12 first makes 12 AM hour 0 and 12 PM hour 12; 6 PM gives 6 + 12 =
    // 18.
    out.hour = (h % 12) + (ap == "PM" ? 12 : 0);
    out.minute = mi;
    out.second = se;
    return true;
}

// An absent key and unreadable text both give false and leave out unchanged.
bool LocalSave::GetDate(const std::string& key, eng::LocalDateTime& out) {
    if (!HasKey(key)) return false;
    return ParseDateText(GetString(key, ""), out);
}

void LocalSave::SetDate(const std::string& key, const eng::LocalDateTime& v) {
    SetString(key, DateText(v));
}
