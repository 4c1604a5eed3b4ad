/*
 * Checks the two jobs of the link banner: opening its address on a click and decoding an animated
 * image. Each test starts from a scene whose Image is disabled. Clicks go to a FakeBrowser that
 * records addresses, and image files are written to the data folder, which then serves as the
 * content folder.
 */
#include "game/services/link_banner.h"

#include "engine/canvas/image.h"
#include "engine/platform/files.h"
#include "engine/platform/links.h"
#include "support/game_test.h"

namespace {

struct FakeBrowser : Browser {
    std::vector<std::string> visited;
    void visit(const std::string& address) override { visited.push_back(address); }
};

/// One red pixel, shown for each of these hundredths of a second.
std::string redGif(std::initializer_list<char> delays) {
    using namespace std::string_literals;
    std::string gif = "GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\0"s;
    // The s suffix matters: these literals contain zero bytes, and a plain C string would end at
    // the first one.
    for (const char delay : delays) gif += "!\xf9\4\0"s + delay + "\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s;
    return gif + ';';
}

class LinkBannerTest : public GameTest {
protected:
    LinkBannerTest() { stage("[{name: Banner, components: {Image: {enabled: false}, GifUrl: {DisplayOnImage: .}}}]"); }
};

TEST_F(LinkBannerTest, AClickOpensOnlyWebLinks) {
    const auto& browser =
        static_cast<FakeBrowser&>(Services::current().provide<Browser>(std::make_shared<FakeBrowser>()));
    for (const char* link : {"", "file:///etc/passwd", "--help", "https://a.example/ b", "https://a.example/?b&c"}) {
        the<GifUrl>().GifUrlStr = link;
        the<GifUrl>().OnClick();
    }
    EXPECT_EQ(browser.visited, std::vector<std::string>{"https://a.example/?b&c"});
    // Four addresses are refused but only three are logged, so one of them is dropped without a
    // message.
    EXPECT_EQ(logged("not a web address"), 3);
}

TEST_F(LinkBannerTest, InitDecodesFramesWithTheirDelaysAndABadFileGivesNone) {
    ASSERT_FALSE(replaceFile(options.dataFolder / "banner.gif", redGif({10, 10, 20})));
    ASSERT_FALSE(replaceFile(options.dataFolder / "cut.gif", redGif({10}).substr(0, 10)));
    content() = Content(options.dataFolder);
    GifUrl& banner = the<GifUrl>();

    banner.GifName = "banner.gif";
    banner.Init();
    // Delays are given in hundredths, so 10 becomes 0.1 seconds and 20 becomes 0.2.
    EXPECT_EQ(banner.frameDelays(), (List<float>{0.1f, 0.1f, 0.2f}));
    EXPECT_EQ(banner.frames()[2].pixels, (std::vector<std::uint8_t>{255, 0, 0, 255}));
    // The scene staged this image disabled, so it is Init that switched it on.
    EXPECT_TRUE(banner.DisplayOnImage->enabled());

    // The first bad name follows a good decode, so Init must also drop the frames it already had.
    for (const char* name : {"missing.gif", "cut.gif", "", "../banner.gif"}) {
        banner.GifName = name;
        banner.Init();
        EXPECT_TRUE(banner.frames().empty()) << name;
    }
}

}  // namespace
