#include "engine/platform/analytics.h"
#include "engine/platform/date.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

namespace {

using PlatformServices = GameTest;

TEST_F(PlatformServices, OnlyDaysThatExistParseAndAFixedOneIsToday) {
    for (const char* text : {"", "2027-02-29", "2027-13-01", "2027-00-10", "27-01-01", "2027-1-1", "2027-01-0x"}) {
        EXPECT_FALSE(Date::parse(text)) << text;
    }
    service<GameOptions>().date = Date::parse("2028-02-29");
    EXPECT_EQ(today(), (Date{2028, 2, 29}));
}

TEST_F(PlatformServices, AnalyticsWritesEscapedJsonLines) {
    analytics().event("统计", 1, {{"a", "say \"hi\"\n"}, {"b", "\\"}});
    const std::string written = readFile(options.dataFolder / "analytics.jsonl").value_or("");
    const std::string ending = R"("type":"event","id":"统计","value":1,"details":{"a":"say \"hi\"\u000a","b":"\\"}})";
    EXPECT_TRUE(written.ends_with(ending + '\n')) << written;
}

TEST_F(PlatformServices, AnalyticsStaysWithinItsLimit) {
    for (int i = 0; i < 30; ++i) analytics().beginPage(std::string(Analytics::kFileLimit / 10, 'x'));
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.previous"}) {
        EXPECT_LE(std::filesystem::file_size(options.dataFolder / name), Analytics::kFileLimit);
    }
}

}  // namespace
