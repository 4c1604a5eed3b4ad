#pragma once

// What a file in content/sounds says. docs/content/sounds.md has the format.

#include <map>
#include <string>

#include "engine/audio/phrase.h"
#include "engine/base/list.h"

namespace engine {

template <class T>
class Description;

/// A frequency that glides evenly in pitch: one number, or [from, to]. Zero stands for none.
struct Sweep {
    float from = 0;
    float to = 0;

    static Sweep fromContent(const Node& node);
    explicit operator bool() const { return from > 0; }
    float at(float progress) const;
};

/// A regular swing of pitch or level.
struct Wobble {
    float rate = 0;   ///< Swings a second.
    float depth = 0;  ///< As a share of the whole.

    static void describe(Description<Wobble>& d);
};

/// One oscillator or noise, shaped by an envelope and filters. Sweeps run over its whole length.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    Wave wave = Wave::Sine;
    Sweep pitch{1, 1};  ///< Hz; under a note, a multiple of the note's frequency.
    float level = 1;
    float start = 0;        ///< Seconds into the sound.
    float attack = 0.002f;  ///< Seconds to full level.
    float hold = 0;         ///< Seconds at full level.
    bool held = false;      ///< Holds for as long as its note lasts.
    float decay = 0.1f;     ///< Seconds to silence.
    Sweep lowPass;          ///< Hz.
    Sweep highPass;         ///< Hz.
    float resonance = 0;    ///< Of the low pass, from 0 to below 1.
    float drive = 0;        ///< How hard it is overdriven; 3 is gritty.
    Wobble vibrato;
    Wobble tremolo;
    int times = 1;    ///< How often it sounds ...
    float every = 0;  ///< ... and the seconds from one start to the next.

    static void describe(Description<SoundLayer>& d);
    /// Seconds of one sounding, under a note of that many seconds.
    float length(float noteLength) const;
};

/// Fading repeats of a sound.
struct Echo {
    float delay = 0;     ///< Seconds.
    float feedback = 0;  ///< Each repeat's level, as a share of the one before.

    static void describe(Description<Echo>& d);
    /// Repeats until they are too faint to matter.
    int repeats() const;
};

/// One instrument's part in a tune.
struct TuneTrack {
    List<SoundLayer> instrument;
    float level = 1;
    float step = 0.5f;  ///< Beats for each entry of a phrase.
    Echo echo;
    std::map<std::string, Phrase> phrases;
    List<std::string> order;  ///< Names of phrases. A track that is shorter than the tune repeats.

    static void describe(Description<TuneTrack>& d);
    float beats() const;
};

/// An effect made of layers, or a tune made of tracks, which loops without a seam.
struct Recipe {
    float peak = 0.3f;  ///< The loudest sample, to which the whole is scaled.
    List<SoundLayer> layers;
    Echo echo;
    float tempo = 120;  ///< Beats a minute.
    List<TuneTrack> tracks;

    static void describe(Description<Recipe>& d);
    float beats() const;
    float secondsPerBeat() const { return 60 / tempo; }
    float length() const;  ///< Seconds.
};

}  // namespace engine
