// Fuzz target: any bytes as a stored value, read back through every decoding the game uses
// (numbers, money, dates, booleans), and as an imported save document.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/LocalSave.h"
#include "engine/base/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SaveTransfer.h"
#include "engine/time/WallClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        eng::Log::Init("", false);
        LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    LocalSave::SetString("k", text);
    (void)LocalSave::GetLong("k", 0);
    (void)LocalSave::GetMoney("k", "0");
    eng::LocalDateTime d;
    (void)LocalSave::GetDate("k", d);
    (void)LocalSave::GetInt("k", 0);
    (void)LocalSave::GetBool("k", false);
    eng::MemoryPrefs values;
    std::string why;
    (void)eng::SaveTransfer::FromJson(text, "SAVE_SCHEMA_VERSION", 1, values, why);
    return 0;
}
