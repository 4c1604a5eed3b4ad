/*
 * Checks the smaller platform services: reading dates, writing analytics as lines of JSON, and
 * decoding GIFs. The date and analytics tests go through the game's options and data folder, while
 * the GIF tests hand bytes straight to the decoder.
 */
#include "engine/platform/analytics.h"
#include "engine/platform/date.h"
#include "engine/platform/files.h"
#include "engine/platform/gif.h"
#include "support/game_test.h"

namespace {

using PlatformServices = GameTest;

TEST_F(PlatformServices, OnlyDaysThatExistParseAndAFixedOneIsToday) {
    // 2027 is no leap year. The later texts fail by form alone: a short year, missing zeros and a
    // stray letter at the end.
    for (const char* text : {"", "2027-02-29", "2027-13-01", "2027-00-10", "27-01-01", "2027-1-1", "2027-01-0x"}) {
        EXPECT_FALSE(Date::parse(text)) << text;
    }
    service<GameOptions>().date = Date::parse("2028-02-29");
    EXPECT_EQ(today(), (Date{2028, 2, 29}));
}

TEST_F(PlatformServices, AnalyticsWritesEscapedJsonLines) {
    analytics().event("统计", 1, {{"a", "say \"hi\"\n"}, {"b", "\\"}});
    // Only the end of the file is compared, so whatever is written before the type does not
    // matter.
    const std::string written = readFile(options.dataFolder / "analytics.jsonl").value_or("");
    const std::string ending = R"("type":"event","id":"统计","value":1,"details":{"a":"say \"hi\"\u000a","b":"\\"}})";
    EXPECT_TRUE(written.ends_with(ending + '\n')) << written;
}

TEST_F(PlatformServices, AnalyticsStaysWithinItsLimit) {
    // Thirty names of a tenth of the limit come to three times the limit, so one file cannot hold
    // them.
    for (int i = 0; i < 30; ++i) analytics().beginPage(std::string(Analytics::kFileLimit / 10, 'x'));
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.previous"}) {
        // file_size() throws when there is no such file, so this also proves that the older one
        // was kept.
        EXPECT_LE(std::filesystem::file_size(options.dataFolder / name), Analytics::kFileLimit);
    }
}

/// A GIF of one pixel, with a frame placed and sized so, and its pixels packed by codes of that many bits.
std::string onePixelGif(const std::string& place, const std::string& size, char codeSize = 2) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    return "GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\0!\xf9\4\0\n\0\0\0,"s + place + size + '\0' + codeSize + "\2\x44\1\0;"s;
}

TEST_F(PlatformServices, AGifWithAFrameOutsideItsPictureOrCutShortGivesNoFrames) {
    using namespace std::string_literals;
    const std::string atTheCorner = "\0\0\0\0"s;
    const std::string onePixel = "\1\0\1\0"s;
    // Proves that the pattern itself decodes, so a bad one below fails for its own change.
    ASSERT_EQ(decodeGif(onePixelGif(atTheCorner, onePixel)).size(), 1);

    // Places and sizes are pairs of 16-bit numbers, low byte first. The picture is one pixel, so
    // an offset of 1 or a width of 2 already leaves it. The last one is cut inside its pixel data,
    // one byte short of the two announced.
    const std::string bad[] = {
        // Found by the fuzzer: it crashed the decoder.
        "\x47\x49\x46\x38\x39\x61\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x6e\x6f\x6e\x65\x00\x00\x21\xf9\x04"
        "\x00\x0a\x00\x00\x00\x2c\x00\x3c\x2f\x63\x6f\x6c\x6f\x72\x3e\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44"
        "\x01\x00\x21\xf9\x04\x00\x0a\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b"s,
        onePixelGif("\0\x3c\x2f\x63"s, "\x6f\x6c\x6f\x72"s),
        onePixelGif("\1\0\0\0"s, onePixel),
        onePixelGif(atTheCorner, "\2\0\1\0"s),
        onePixelGif(atTheCorner, "\0\0\1\0"s),
        onePixelGif(atTheCorner, onePixel, 12),
        onePixelGif(atTheCorner, onePixel).substr(0, 40),
    };
    for (const std::string& bytes : bad) EXPECT_TRUE(decodeGif(bytes).empty()) << testing::PrintToString(bytes);
}

}  // namespace
