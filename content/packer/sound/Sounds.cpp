// Sound effects from written notes, and tunes composed over written chords.
#include "content/packer/Packer.h"
#include "content/packer/Steps.h"
#include "content/packer/art/Canvas.h"
#include "content/packer/sound/Synth.h"

#include <algorithm>
#include <array>

namespace pack {
namespace {

// `play` scales a whole track to its peak, so the gains given to notes below set only their
// balance with each other.
constexpr float kEffectPeak = 0.35F;
constexpr float kTunePeak = 0.25F;
constexpr int kOctave = 12;

using Words = std::vector<std::string>;
using Chord = std::array<int, 3>; // semitones above C

// The result is never null and points into a constant table, so notes may keep it.
const Instrument* instrumentNamed(const Place& place, std::string_view name)
{
    const Instrument* instrument = findInstrument(name);
    if (!instrument)
        fail(place, "there is no instrument \"{}\"", name);
    return instrument;
}

// Steps a second and beats a minute are divided by later, so zero has to be refused here.
double positive(const Place& place, std::string_view word)
{
    const double number = toNumber(place, word);
    if (number <= 0)
        fail(place, "{} must be above zero", word);
    return number;
}

// Takes a letter, with "#" or "b" after it, off the front of the word.
int takeSemitone(const Place& place, std::string_view& word)
{
    // The place in the string is the semitone: C is 0, E 4, F 5, B 11. The blanks stand for the
    // black keys, which is why a word that starts with a blank must be turned away first.
    const size_t natural = word.empty() || word[0] == ' ' ? word.npos : std::string_view("C D EF G A B").find(word[0]);
    if (natural == word.npos)
        fail(place, "\"{}\" does not start with a note", word);
    word.remove_prefix(1);
    // The result is not wrapped into one octave: "Cb" gives -1 and "B#" gives 12.
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental != 0);
    return static_cast<int>(natural) + accidental;
}

double pitchOf(const Place& place, std::string_view word)
{
    // Must come first, as it shortens the word to the octave's number. "A4" gives 9 + 12 * 5 = 69,
    // the pitch that the synthesiser tunes to 440 Hz.
    const int semitone = takeSemitone(place, word);
    return semitone + kOctave * (toNumber(place, word) + 1);
}

// "INSTRUMENT STEPS-A-SECOND NOTE...": "C5", "C5:3" for three steps, "C5>G5" to glide, "-" to rest.
void readVoice(const Place& place, const Words& words, double gain, std::vector<Note>& notes)
{
    if (words.size() < 3)
        fail(place, "a voice is an instrument, its steps a second, and notes");
    const Instrument* instrument = instrumentNamed(place, words[0]);
    // At 8 steps a second a step lasts 0.125 seconds, and "C5:3" lasts 0.375.
    const double step = 1 / positive(place, words[1]);
    double time = 0;
    for (const std::string_view word : std::span(words).subspan(2)) {
        const size_t colon = word.find(':');
        const double length = step * (colon == word.npos ? 1 : positive(place, word.substr(colon + 1)));
        // A rest adds no note, but the time still moves on below.
        if (const std::string_view pitches = word.substr(0, colon); pitches != "-") {
            const size_t arrow = pitches.find('>');
            const double pitch = pitchOf(place, pitches.substr(0, arrow));
            // The glide is relative to the starting pitch: "C5>G5" is pitch 72 with a glide of 7.
            const double glide = arrow == word.npos ? 0 : pitchOf(place, pitches.substr(arrow + 1)) - pitch;
            notes.push_back({instrument, time, length, pitch, glide, gain});
        }
        time += length;
    }
}

Chord chordOf(const Place& place, std::string_view word)
{
    const int root = takeSemitone(place, word);
    if (!word.empty() && word != "m")
        fail(place, "a chord is a note, with \"m\" if it is minor");
    // Root, third and fifth. "Am" gives 9, 12, 16, so the upper tones may lie beyond the octave.
    return {root, root + (word.empty() ? 4 : 3), root + 7};
}

// One chord to the bar. The melody keeps to the chord's notes, and its phrases run A A B A so that it can be hummed.
class Composer {
public:
    // An eighth is half a beat: at 120 beats a minute it lasts 0.25 seconds, and a bar of eight
    // lasts 2.
    Composer(const Instrument* lead, double beatsPerMinute, bool drums)
        : lead_(lead), eighth_(30 / beatsPerMinute), drums_(drums)
    {}

    // Uses up the composer's bar position and notes, so each tune needs a fresh copy. There must
    // be at least one chord, or the bar never advances and the loop never ends. A phrase runs
    // through all chords even beyond `seconds`; `play` cuts off what hangs over.
    std::vector<Note> compose(const std::vector<Chord>& chords, double seconds)
    {
        // Phrases with the same number share a seed and thus a melody. After eight phrases the
        // order starts again.
        constexpr uint32_t kPhrases[] = {0, 0, 1, 0, 2, 2, 1, 0};
        for (size_t phrase = 0; barStart_ < seconds; ++phrase) {
            // Chance and pitch both start afresh with each phrase; carrying either over would make
            // repeats of a phrase differ.
            Scatter chance(kPhrases[phrase % std::size(kPhrases)] + static_cast<uint32_t>(seconds));
            int pitch = 6 * kOctave;
            for (const Chord& chord : chords) {
                accompany(chord);
                // Compares addresses, not tones, so an equal chord earlier in the list does not
                // count as the closing one.
                sing(chord, &chord == &chords.back(), chance, pitch);
                barStart_ += 8 * eighth_;
            }
        }
        return std::move(notes_);
    }

private:
    // Takes its start and length in eighths from the bar's start and turns them into seconds.
    void add(const Instrument* instrument, int eighth, double eighths, int pitch, double gain, double glide = 0)
    {
        notes_.push_back({instrument, barStart_ + eighth * eighth_, eighths * eighth_, double(pitch), glide, gain});
    }

    void accompany(const Chord& chord)
    {
        // Indices into the chord: root, fifth, third, fifth, played twice in a bar.
        constexpr size_t kArpeggio[] = {0, 2, 1, 2};
        for (const int tone : chord)
            add(findInstrument("pad"), 0, 7.5, 4 * kOctave + tone, 0.1);
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The remainder folds high tones back into the octave: for a B chord 11, 15, 18 become
            // 11, 3, 6.
            add(findInstrument("pluck"), eighth, 1, 5 * kOctave + chord[kArpeggio[eighth % 4]] % kOctave, 0.2);
            // With drums the bass plays on eighths 0, 2, 4 and 6, otherwise on 0 and 4. Eighth 4
            // takes the fifth, the others the root.
            if (eighth % (drums_ ? 2 : 4) == 0)
                add(findInstrument("bass"), eighth, drums_ ? 1.5 : 3.5, 3 * kOctave + chord[eighth == 4 ? 2 : 0], 0.35);
            // The drum falls 14 semitones on eighths 0 and 4. The hiss fills the rest, louder on 2
            // and 6.
            if (drums_ && eighth % 4 == 0)
                add(findInstrument("drum"), eighth, 0.7, 48, 0.7, -14);
            else if (drums_)
                add(findInstrument("hiss"), eighth, 0.6, 100, eighth % 4 == 2 ? 0.2 : 0.05);
        }
    }

    // `pitch` carries over from bar to bar, so the melody moves on from its last note.
    void sing(const Chord& chord, bool closing, Scatter& chance, int& pitch)
    {
        // The digits of each rhythm must add up to 8, or the melody drifts from the bar.
        constexpr std::string_view kRhythms[] = {"3122", "2222", "2114", "422", "332", "11222", "314"}; // in eighths
        constexpr int kLowest = 65;
        constexpr int kHighest = 81;
        const auto inChord = [&](int tone) {
            return std::ranges::any_of(chord, [&](int own) { return (tone - own) % kOctave == 0; });
        };

        int eighth = 0;
        for (const char digit :
             closing ? "26" : kRhythms[static_cast<size_t>(chance.between(0, std::size(kRhythms)))]) {
            // The higher the pitch already is, the likelier a draw from the range falls below it
            // and turns the melody down, which holds it near the range without a hard stop. It
            // then walks to the nearest chord tone that way, at least one semitone: from 72 over C
            // major, up leads to 76 and down to 67.
            const int direction = chance.between(kLowest, kHighest) > pitch ? 1 : -1;
            do
                pitch += direction;
            while (!inChord(pitch));
            // Ends a little early, to part it from the next note.
            add(lead_, eighth, digit - '0' - 0.15, pitch, 0.36);
            eighth += digit - '0';
        }
    }

    const Instrument* lead_;
    double eighth_;
    bool drums_;
    double barStart_ = 0;
    std::vector<Note> notes_;
};

// "tune SECONDS BEATS-A-MINUTE INSTRUMENT [drums] CHORD..."
Packer::Maker tune(const Place& place, Words words)
{
    // Removed wherever it stands, so that the fixed positions below hold: seconds at 1, beats at
    // 2, instrument at 3, chords from 4.
    const bool drums = std::erase(words, "drums") > 0;
    if (words.size() < 5)
        fail(place, "a tune needs its seconds, its beats a minute, an instrument and chords");
    const double seconds = positive(place, words[1]);
    const Composer composer(instrumentNamed(place, words[3]), positive(place, words[2]), drums);
    std::vector<Chord> chords;
    for (const std::string& word : std::span(words).subspan(4))
        chords.push_back(chordOf(place, word));
    // Everything is captured by value, since the maker outlives this call. The captured composer
    // is constant and copied for each run, because composing uses it up.
    return [=] { return encodeOgg(play(Composer(composer).compose(chords, seconds), kTunePeak, seconds)); };
}

// Voices that sound together; the first leads and the others are softer.
Packer::Maker effect(const Place& place, const Words& voices)
{
    std::vector<Note> notes;
    // A voice leads while no note exists yet, so if the first one holds only rests, the next plays
    // at full gain.
    for (const std::string& voice : voices)
        readVoice(place, split(voice), notes.empty() ? 1 : 0.55, notes);
    if (notes.empty())
        fail(place, "the sound has no notes");
    return [notes] { return encodeOgg(play(notes, kEffectPeak)); };
}

} // namespace

void packSounds(Packer& packer)
{
    const std::string version = packer.versionOf("sound");
    packer.forEachLine(".sounds", [&](const Line& line) {
        const std::string name = split(line.text)[0];
        // What follows the name, which must stand at the very start of the line's text.
        const std::string recipe(trim(line.text.substr(name.size())));
        if (recipe.starts_with("tune "))
            packer.make(line.place, "Sound/Music/" + name + ".ogg", version + recipe, tune(line.place, split(recipe)));
        else
            packer.make(line.place, "Sound/Effect/" + name + ".ogg", version + recipe,
                        effect(line.place, split(recipe, '|')));
    });
}

} // namespace pack
