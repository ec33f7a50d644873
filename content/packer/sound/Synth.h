// A small synthesiser: a few instruments playing notes into one mono track.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

inline constexpr int kSampleRate = 22050;

struct Instrument {
    std::string_view name;
    float harmonics[6]; // all zero for noise, whose pitch then says how bright it is
    float attack;       // seconds
    float decay;        // of the level, per second
    float release;      // seconds
};

const Instrument* findInstrument(std::string_view name);

struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;  // seconds
    double length = 0; // seconds
    double pitch = 0;  // semitones; 69 is the A of 440 Hz
    double glide = 0;  // semitones that the pitch moves while the note lasts
    double gain = 1;
};

// Plays the notes, with the loudest sample at `peak`. The track ends with its last note, or fades out at `seconds`.
std::vector<float> play(std::span<const Note> notes, float peak, double seconds = 0);

std::string encodeOgg(std::span<const float> samples);

} // namespace pack
