// The headless player: a recorded run replays to the same cash at every action, a record
// that does not match is caught, and bad command lines and scripts are refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ActionLog.h"
#include "PlayerOptions.h"
#include "PlayerRun.h"
#include "ScriptedStrategy.h"

namespace fs = std::filesystem;

namespace {
// The process id keeps test processes that run side by side out of each other's files, and
// remove_all clears what an earlier process with the same id left behind. The tests delete the
// directory as their last step, so an ASSERT that returns early leaves it on disk.
fs::path TempDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("bs-player-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

PlayerOptions Options(std::vector<std::string> args) {
    // The first entry stands in for the program name, as in a real argv. The other pointers lead
    // into the strings of args, which is a by-value copy, so they are writable but last only until
    // this function returns.
    std::vector<char*> argv{const_cast<char*>("bridal-player")};
    for (auto& a : args)
        argv.push_back(a.data());
    return ParsePlayerOptions(static_cast<int>(argv.size()), argv.data());
}
}  // namespace

// Ten minutes of greedy play at the coarse step (the pacing does not depend on it beyond
// noise), then the record played again: every action sees the cash it saw the first time.
TEST(PlayerRunTest, TenMinutesReplayFromTheRecord) {
    const fs::path dir = TempDir("replay");
    // Ten minutes as a fraction of an hour: to_string keeps six decimals, so the option reads
    // 0.166667, about 600 s.
    PlayerOptions o = Options({"--hours", std::to_string(10.0 / 60.0), "--strategy", "greedy",
                               "--seed", "7", "--step", "0.25", "--out", dir.string(), "--quiet"});
    ASSERT_TRUE(o.error.empty()) << o.error;
    PlayerRun first(o);
    ASSERT_EQ(first.Run(), 0) << first.Error();
    // A record with hardly any actions would let the replay comparison below pass without proving
    // much.
    ASSERT_GT(first.Actions().size(), 20u);
    EXPECT_TRUE(fs::exists(dir / "summary.json"));
    bool built = false, tapped = false;
    for (const auto& a : first.Actions()) {
        // Only presses that came back as Done count, so a run of refused builds or taps does not
        // satisfy the two checks.
        built |= a.kind == "build" && a.result == "Done";
        tapped |= a.kind == "tap" && a.result == "Done";
    }
    EXPECT_TRUE(built);
    EXPECT_TRUE(tapped);

    // The replay gets nothing but the record: no seed, step or strategy is passed again.
    PlayerOptions r = Options({"--replay", (dir / "actions.jsonl").string(), "--quiet"});
    PlayerRun again(r);
    EXPECT_EQ(again.Run(), 0) << again.Error();
    EXPECT_EQ(again.ReplayMismatches(), 0);
    // Must hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(again.Actions().size(), first.Actions().size());
    for (size_t i = 0; i < first.Actions().size(); ++i) {
        const auto& a = first.Actions()[i];
        const auto& b = again.Actions()[i];
        ASSERT_EQ(a.frame, b.frame) << i;
        // Cash is compared without a tolerance; a replay that drifts by a rounding error fails at
        // the first action it touches.
        ASSERT_EQ(a.cashBefore, b.cashBefore) << i << " " << a.kind;
        ASSERT_EQ(a.cashAfter, b.cashAfter) << i << " " << a.kind;
        ASSERT_EQ(a.result, b.result) << i << " " << a.kind;
    }

    // A record whose cash was changed no longer matches.
    std::string why;
    auto rec = ActionLog::Read((dir / "actions.jsonl").string(), why);
    ASSERT_TRUE(rec) << why;
    // Changes one figure in the middle of the record and leaves the header and the other actions
    // as read, so exactly one mismatch is expected.
    rec->actions[rec->actions.size() / 2].cashBefore += 1.0;
    ActionLog tampered;
    ASSERT_TRUE(tampered.Open((dir / "tampered.jsonl").string(), rec->header));
    for (const auto& a : rec->actions)
        tampered.Add(a);
    // The log is closed before the next run opens the same file by its path.
    tampered.Close();
    PlayerRun bad(Options({"--replay", (dir / "tampered.jsonl").string(), "--quiet"}));
    // Exit code 1 means the replay ran but did not match; a record that cannot be used gives 2, as
    // the next test checks.
    EXPECT_EQ(bad.Run(), 1);
    EXPECT_EQ(bad.ReplayMismatches(), 1);
    fs::remove_all(dir);
}

TEST(PlayerRunTest, BadInputIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Each error only has to contain the given text. A scripted strategy without a script must
    // name the option that is absent, and an option at the end of the line must complain about its
    // own lost value.
    const Case cases[] = {
        {{"--hours", "0"}, "--hours"},
        {{"--hours", "x"}, "--hours"},
        {{"--strategy", "lazy"}, "--strategy"},
        {{"--step", "5"}, "--step"},
        {{"--diamonds", "always"}, "--diamonds"},
        {{"--strategy", "scripted"}, "--script"},
        {{"--seed"}, "--seed"},
        {{"--bogus"}, "unknown option"},
    };
    for (const auto& c : cases) {
        const PlayerOptions o = Options(c.args);
        EXPECT_NE(o.error.find(c.error), std::string::npos) << c.args[0] << ": " << o.error;
    }
    // A missing or malformed record is an error, not a run.
    const fs::path dir = TempDir("bad");
    // The temporary stream is destroyed at the end of this statement, which writes the file out
    // before the run reads it.
    std::ofstream(dir / "junk.jsonl") << "{\"record\":\"something else\"}\n";
    for (const char* f : {"missing.jsonl", "junk.jsonl"}) {
        PlayerRun run(Options({"--replay", (dir / f).string(), "--quiet"}));
        EXPECT_EQ(run.Run(), 2) << f;
        EXPECT_FALSE(run.Error().empty()) << f;
    }
    fs::remove_all(dir);
}

TEST(PlayerRunTest, ScriptsAreReadOrRefusedByLine) {
    ScriptedStrategy s;
    std::string why;
    ASSERT_TRUE(
        s.Parse("# opening moves\n"
                "5 build MakeUpRoom 0\n"
                "1 buy PhotoStudio 0 1   # the first floor's speed\n"
                "\n"
                "60 research 501\n"
                "90 tap\n",
                why))
        << why;
    // Six lines give four commands: the comment line and the blank one count for nothing.
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].verb, "buy");  // in time order
    EXPECT_EQ(s.commands[0].action.area, "PhotoStudio");
    EXPECT_EQ(s.commands[0].action.line, 1);
    // Sorted by time the commands are 1 buy, 5 build, 60 research and 90 tap, so the research is
    // at index 2.
    EXPECT_EQ(s.commands[2].action.target, 501);
    // In turn: an unknown verb, a time that is no number, a buy without its numbers, and a time
    // with no verb.
    for (const char* bad : {"10 dance\n", "x buy\n", "10 buy PhotoStudio\n", "10\n"}) {
        ScriptedStrategy t;
        EXPECT_FALSE(t.Parse(bad, why)) << bad;
        EXPECT_NE(why.find("line 1"), std::string::npos) << why;
    }
}

// A scripted run presses exactly what the script says, at its times.
TEST(PlayerRunTest, ScriptedRunPressesAtTheScriptsTimes) {
    const fs::path dir = TempDir("script");
    std::ofstream(dir / "play.txt") << "2 buy PhotoStudio 0 1\n30 build MakeUpRoom 0\n";
    // 0.02 hours is 72 s, enough to get past the script's last command at 30 s.
    PlayerRun run(Options({"--strategy", "scripted", "--script", (dir / "play.txt").string(),
                           "--hours", "0.02", "--quiet"}));
    ASSERT_EQ(run.Run(), 0) << run.Error();
    ASSERT_EQ(run.Actions().size(), 2u);
    EXPECT_EQ(run.Actions()[0].kind, "buy");
    EXPECT_DOUBLE_EQ(run.Actions()[0].t, 2.0);
    EXPECT_EQ(run.Actions()[0].result, "Done");
    EXPECT_EQ(run.Actions()[1].kind, "build");
    EXPECT_DOUBLE_EQ(run.Actions()[1].t, 30.0);
    fs::remove_all(dir);
}
