/*
 * Checks the path from a YAML recipe through synthesis to what the mixer plays. Scene tests start
 * sounds on a SoundSource, let time pass and ask the mixer what is audible and how loud. Synthesis
 * tests look at the samples themselves, counting wave cycles for pitch and comparing the peak and
 * the two ends. The last test runs over the sounds folder, so a new file there is tested without a
 * change here.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/synthesis.h"
#include "support/game_test.h"

namespace {

using Paths = std::vector<std::string>;

class SoundTest : public GameTest {
protected:
    // Both sounds last half a second, attack and decay together; the times waited in the tests
    // depend on that.
    SoundTest() {
        content().define("sounds/beep", "layers: [{pitch: 440, attack: 0.1, decay: 0.4}]");
        content().define("sounds/hum", "layers: [{pitch: 110, attack: 0.1, decay: 0.4}]");
    }

    static Recipe recipe(const std::string& yaml) { return readValue<Recipe>(Node::parse(yaml, "recipe.yaml")); }

    // Counts the rises through zero, one for each full wave. The loop starts one sample late
    // because it looks back at the sample before.
    static int cyclesBetween(const Samples& samples, float from, float to) {
        int cycles = 0;
        for (auto i = sampleCount(from) + 1; i < sampleCount(to); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
        return cycles;
    }
};

TEST_F(SoundTest, SingleSoundsOverlapAndEndInRealTimeWhileALoopGoesOn) {
    stage("[{name: Radio, components: {SoundSource: {clip: sounds/hum, loop: true}}}]");
    setTimeScale(0);
    the<SoundSource>().playOnce(loadAsset<Sound>("sounds/beep"));
    seconds(0.3f);
    the<SoundSource>().playOnce(loadAsset<Sound>("sounds/beep"));
    // Neither a missing clip nor play on a loop that is already running may add an entry to the
    // list below.
    the<SoundSource>().playOnce(nullptr);
    the<SoundSource>().play();
    EXPECT_EQ(mixer().audible(), (Paths{"sounds/beep", "sounds/beep", "sounds/hum"}));
    // At 0.6 seconds the first beep is over, while the second, begun at 0.3, lasts until 0.8. Time
    // scale is zero throughout, so the sounds must run on real time.
    seconds(0.3f);
    EXPECT_EQ(mixer().audible(), (Paths{"sounds/beep", "sounds/hum"}));
    seconds(2);
    EXPECT_EQ(mixer().audible(), Paths{"sounds/hum"});
}

TEST_F(SoundTest, AHiddenOrRemovedSourceIsSilent) {
    stage("[{name: Radio, components: {SoundSource: {clip: sounds/hum, loop: true}}}]");
    named("Radio").hide();
    // A single sound asked for while the source is hidden is dropped, and showing the source
    // brings back only its loop.
    the<SoundSource>().playOnce(loadAsset<Sound>("sounds/beep"));
    EXPECT_EQ(mixer().audible(), Paths{});
    named("Radio").show();
    EXPECT_TRUE(the<SoundSource>().isPlaying());
    named("Radio").remove();
    frames();
    EXPECT_EQ(mixer().audible(), Paths{});
}

TEST_F(SoundTest, VolumeDistanceAndMasterGainMultiply) {
    stage(R"(
- {name: Eye, tag: MainCamera, components: {Camera: {}}}
- {name: Radio, components: {SoundSource: {clip: sounds/hum, volume: 0.8, range: 20}}}
)");
    struct Case {
        float distance, masterGain, heard;
    };
    // The source's volume is 0.8 and its range 20. At distance 10 a quarter is left, giving 0.2;
    // at 30 nothing is. Half the master gain at distance 0 gives 0.4.
    for (const Case c : {Case{0, 1, 0.8f}, {10, 1, 0.2f}, {30, 1, 0}, {0, 0.5f, 0.4f}, {0, 0, 0}}) {
        named("Radio").setPosition({c.distance, 0, 0});
        mixer().masterGain = c.masterGain;
        EXPECT_FLOAT_EQ(mixer().volumeOf("sounds/hum"), c.heard);
        EXPECT_EQ(mixer().audible().empty(), c.heard == 0);
    }
}

TEST_F(SoundTest, ATuneSoundsItsNotesInTimeAndInTune) {
    // At tempo 60 a step lasts one second. Phrase a is A4, held on for a second step, then a rest;
    // phrase b adds two notes, five seconds in all.
    const Samples tune = synthesise(recipe(R"(
tempo: 60
tracks:
  - {step: 1, instrument: [{held: true, decay: 0.01}], phrases: {a: "A4 - | .", b: "Bb2 C#5"}, order: [a, b]}
)"));
    ASSERT_EQ(tune.size(), sampleCount(5));
    const int hertzBySecond[] = {440, 440, 0, 117, 554};
    for (int second = 0; second < 5; ++second) {
        // Only the middle half second is counted, clear of the note changes, and doubled to get
        // hertz. One cycle more or less therefore shifts the result by 2, which is the tolerance.
        EXPECT_NEAR(2 * cyclesBetween(tune, second + 0.25f, second + 0.75f), hertzBySecond[second], 2) << second;
    }
}

TEST_F(SoundTest, BrokenRecipesAreRejected) {
    // Each recipe breaks one rule: nothing to play, a glide to zero pitch, no decay, an echo that
    // would not fade, an unknown note, an unknown phrase, tracks of three and two steps, and zero
    // tempo.
    for (const char* yaml : {
             "peak: 0.5",
             "layers: [{pitch: [440, 0]}]",
             "layers: [{decay: 0}]",
             "{layers: [{pitch: 440}], echo: {delay: 0.1, feedback: 1}}",
             "tracks: [{phrases: {a: H4}, order: [a]}]",
             "tracks: [{phrases: {a: x}, order: [b]}]",
             "tracks: [{phrases: {a: x x x}, order: [a]}, {phrases: {a: x x}, order: [a]}]",
             "{tempo: 0, tracks: [{phrases: {a: x}, order: [a]}]}",
         }) {
        EXPECT_THROW(recipe(yaml), ContentError) << yaml;
    }
}

TEST_F(SoundTest, EveryShippedSoundReachesItsPeakAndEndsWhereItBegins) {
    for (const auto& file : std::filesystem::directory_iterator(content().folder() / "sounds")) {
        SCOPED_TRACE(file.path());
        const Recipe& shipped = loadAsset<Sound>("sounds/" + file.path().stem().string())->recipe();
        const Samples samples = synthesise(shipped);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The loudest sample may be on either side of zero, so both extremes count.
        EXPECT_NEAR(std::max(-lowest, highest), shipped.peak, 0.001f);
        EXPECT_NEAR(samples.front(), samples.back(), 0.1f * shipped.peak) << "it would click";
    }
}

}  // namespace
