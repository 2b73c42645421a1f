#include <gtest/gtest.h>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"

namespace {
struct Recorder {
    std::vector<std::string> seconds;
    int daily = 0;
    int missions = 0;
    // A message without a payload is kept as an empty text, so it still counts as a heartbeat.
    void OnSecond(const Payload& p) { seconds.push_back(p.empty() ? "" : p[0].AsString()); }
    void OnDaily(const Payload&) { ++daily; }
    void OnMission(const Payload& p) {
        // Counts messages of exactly this shape and passes over the rest.
        if (p.size() == 4 && p[0].AsInt() == 100 && p[1].AsDouble() == 1.0) ++missions;
    }
};
}  // namespace

class TimeMgrTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Send::RegisterMsg<&Recorder::OnSecond>(SendType::RefreshSecondTime, &rec);
        Send::RegisterMsg<&Recorder::OnDaily>(SendType::RefreshDaily, &rec);
        Send::RegisterMsg<&Recorder::OnMission>(SendType::MissionValueAdd, &rec);
    }
    // The clock moves before Update runs, so Update already sees the time at the end of the frame.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            clock->AdvanceSeconds(dt);
            TimeMgr::Instance().Update(dt);
        }
    }
    Recorder rec;
};

// 12.5 s becomes 12 and 13.5 s becomes 14, the even neighbour in both cases. With false the
// milliseconds come back unrounded.
TEST_F(TimeMgrTest, TimestampsRoundHalvesToEven) {
    clock->SetMs(12500);
    EXPECT_EQ(TimeMgr::Instance().GetTimeStamp(true), 12);
    clock->SetMs(13500);
    EXPECT_EQ(TimeMgr::Instance().GetTimeStamp(true), 14);
    clock->SetMs(13501);
    EXPECT_EQ(TimeMgr::Instance().GetTimeStamp(false), 13501);
    // One day of 86400 s plus one second; the line below runs the same pair backwards.
    EXPECT_EQ(TimeMgr::GetTimeStamp(eng::LocalDateTime{1970, 1, 2, 0, 0, 1, 0}, true), 86401);
    EXPECT_EQ(TimeMgr::TimeSpanToDateTime(86401), (eng::LocalDateTime{1970, 1, 2, 0, 0, 1, 0}));
}

// Three seconds of frames before Init must not move the old marker forward, or Init would find no
// new day. From 1 March to 10 March makes 9.
TEST_F(TimeMgrTest, FramesBeforeInitTouchNeitherTheMarkerNorTheBus) {
    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, {2026, 3, 1, 0, 0, 0, 0});
    Frames(30);
    EXPECT_TRUE(rec.seconds.empty());
    EXPECT_EQ(rec.daily, 0);
    TimeMgr::Instance().Init();
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 9);  // the start-up still sees the new day
}

TEST_F(TimeMgrTest, FirstFrameSendsHeartbeatAndFirstStartIsANewDay) {
    TimeMgr::Instance().Init();
    // With no marker stored, the first start counts as one new day.
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 1);
    // A single short frame is enough for a heartbeat: it does not wait for a full second to pass.
    Frames(1, 0.016f);
    ASSERT_EQ(rec.seconds.size(), 1u);
    EXPECT_EQ(rec.seconds[0], "00:00:00");  // the new day is still pending
    EXPECT_EQ(rec.daily, 0);
}

TEST_F(TimeMgrTest, CountsDownToMidnightAndRollsOverOnce) {
    // Local time = UTC here; the start clock reads 12:00 on 2026-03-10.
    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, {2026, 3, 10, 0, 0, 0, 0});
    TimeMgr::Instance().Init();
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 0);
    Frames(1);
    // 11:59:59.9 remain after this frame, so the text is rounded, not cut.
    EXPECT_EQ(rec.seconds.back(), "12:00:00");
    clock->SetMs(kStartMs + (12 * 3600 - 2) * 1000 + 500);  // 23:59:58.5
    // One second on, it is 23:59:59.5 and still the old day; the 15 frames after that end at
    // 00:00:01.
    Frames(10);
    EXPECT_EQ(rec.daily, 0);
    Frames(15);  // past midnight
    EXPECT_EQ(rec.daily, 1);
    EXPECT_EQ(rec.seconds.back(), "00:00:00");
    eng::LocalDateTime stored;
    ASSERT_TRUE(LocalSave::GetDate(TimeMgr::LAST_DATE_TIME, stored));
    // The marker moves on to the new day at 0:00, which keeps the rollover from firing again.
    EXPECT_EQ(stored, (eng::LocalDateTime{2026, 3, 11, 0, 0, 0, 0}));
    // 1.1 s is long enough for another heartbeat, now counting down the new day.
    Frames(11);
    EXPECT_EQ(rec.daily, 1);
    EXPECT_EQ(rec.seconds.back().substr(0, 3), "23:");
}

// Days missed while the game was closed are settled by CloseStartupDay, which resets the interval
// without sending the daily message.
TEST_F(TimeMgrTest, StartupDayIsClosedWithoutDailyMessage) {
    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, {2026, 3, 1, 0, 0, 0, 0});
    TimeMgr::Instance().Init();
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 9);
    TimeMgr::Instance().CloseStartupDay();
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 0);
    Frames(1);
    EXPECT_EQ(rec.daily, 0);
    EXPECT_EQ(rec.seconds.back(), "12:00:00");
}

TEST_F(TimeMgrTest, UnreadableMarkerCountsAsAbsent) {
    LocalSave::SetString(TimeMgr::LAST_DATE_TIME, "yesterday-ish");
    TimeMgr::Instance().Init();
    // The same answer as for a first start, but with a log entry.
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 1);
    EXPECT_TRUE(log.Contains("is not a date"));
}

TEST_F(TimeMgrTest, PlayMinutesOnlyWithIncome) {
    TimeMgr::Instance().Init();
    FixedIncomeSeam shop;
    double& income = shop.income;
    // 36000 frames of 0.1 s make 3600 s, none of which count.
    Frames(36000);  // an hour without income
    EXPECT_EQ(LocalSave::GetInt(TimeMgr::COUNT_MINUTE_KEY, 0), 0);
    income = 5;
    // 130 s give two whole minutes, with one mission message for each.
    Frames(1300);  // just over two minutes of 0.1 s frames
    EXPECT_EQ(TimeMgr::Instance().CountMinute(), 2);
    EXPECT_EQ(LocalSave::GetInt(TimeMgr::COUNT_MINUTE_KEY, 0), 2);
    EXPECT_EQ(rec.missions, 2);
}

TEST_F(TimeMgrTest, AFutureDayMarkerIsKeptUntilTheClockPassesIt) {
    // The clock was a day ahead when a day began, and has been set back.
    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, {2026, 3, 11, 0, 0, 0, 0});
    TimeMgr::Instance().Init();
    EXPECT_EQ(TimeMgr::Instance().DayInterval(), 0);
    Frames(4321, 10.0f);  // past tonight's midnight: that day has been had
    EXPECT_EQ(rec.daily, 0);
    Frames(8640, 10.0f);  // past the next one
    EXPECT_EQ(rec.daily, 1);
}

TEST_F(TimeMgrTest, TogglingTheClockStartsOneDayAtMost) {
    int newDays = 0;
    const auto start = [&] {  // a start as the boot makes it
        TimeMgr::Instance().Init();
        if (TimeMgr::Instance().DayInterval() >= 1) ++newDays;
        TimeMgr::Instance().CloseStartupDay();
        Frames(3);
    };
    start();
    newDays = 0;
    for (int i = 0; i < 5; ++i) {
        clock->AdvanceSeconds(86400);
        start();
        clock->AdvanceSeconds(-86400);
        start();
    }
    EXPECT_EQ(newDays + rec.daily, 1);
}

TEST_F(TimeMgrTest, TheBootClosesTheDayInitMeasured) {
    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, {2026, 3, 1, 0, 0, 0, 0});
    TimeMgr::Instance().Init();
    // The clock now reads one second past midnight on 11 March, while Init measured the interval
    // on the 10th.
    clock->AdvanceSeconds(12 * 3600 + 1);  // the boot ran past midnight
    // Closes the day that Init saw, not the one on the clock now. Stamping the 11th here would
    // swallow the rollover expected below.
    TimeMgr::Instance().CloseStartupDay();
    Frames(1);
    EXPECT_EQ(rec.daily, 1);  // the new day still rolls over
}

// 20 hours on from noon is 08:00 the next morning, yet the marker must hold 0:00 of that day, not
// the moment the change was noticed.
TEST_F(TimeMgrTest, ARolloverNoticedLateStillStampsMidnight) {
    LocalSave::SetDate(TimeMgr::LAST_DATE_TIME, {2026, 3, 10, 0, 0, 0, 0});
    TimeMgr::Instance().Init();
    clock->AdvanceSeconds(20 * 3600);  // the machine slept over midnight, into the morning
    Frames(1);
    EXPECT_EQ(rec.daily, 1);
    eng::LocalDateTime marker;
    ASSERT_TRUE(LocalSave::GetDate(TimeMgr::LAST_DATE_TIME, marker));
    EXPECT_EQ(marker.day, 11);
    EXPECT_EQ(marker.hour, 0);
    EXPECT_EQ(marker.minute, 0);
    EXPECT_EQ(marker.second, 0);
}
