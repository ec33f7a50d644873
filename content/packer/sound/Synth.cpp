/*
 * Turns notes into samples and samples into an Ogg Vorbis file. `play` sizes the track, mixes in
 * the notes one instrument at a time and only then scales the sum, because the loudest sample is
 * not known earlier. `encodeOgg` feeds a finished track to libvorbis in chunks and gathers the
 * pages that libogg makes of the packets. Both work on a single channel at `kSampleRate`.
 */
#include "content/packer/sound/Synth.h"

#include "content/packer/Source.h"
#include "content/packer/art/Canvas.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

// Attack and release are divided by when a note is shaped, so neither may be zero.
constexpr Instrument kInstruments[] = {
    {"bell", {1, 0, 0.25F, 0.2F, 0, 0.06F}, 0.002F, 6, 0.35F},
    {"pluck", {1, 0.45F, 0.2F, 0.1F, 0.04F, 0}, 0.004F, 7, 0.1F},
    {"flute", {1, 0.16F, 0.06F, 0, 0, 0}, 0.04F, 0.6F, 0.1F},
    {"horn", {1, 0.6F, 0.4F, 0.22F, 0.12F, 0.06F}, 0.03F, 0.9F, 0.09F},
    {"voice", {0.6F, 1, 0.5F, 0.35F, 0.08F, 0.03F}, 0.025F, 1.5F, 0.05F},
    {"pad", {1, 0.3F, 0.14F, 0.05F, 0, 0}, 0.3F, 0.2F, 0.4F},
    {"bass", {1, 0.5F, 0.15F, 0, 0, 0}, 0.008F, 2.2F, 0.06F},
    {"drum", {1, 0.1F, 0, 0, 0, 0}, 0.001F, 16, 0.05F},
    {"hiss", {}, 0.001F, 22, 0.04F},
    {"wind", {}, 0.09F, 2.5F, 0.16F},
};

constexpr size_t kWaveSize = 2048;

size_t toSamples(double seconds)
{
    return static_cast<size_t>(seconds * kSampleRate);
}

// One cycle of the sound. Harmonic k fits k + 1 whole waves into the table, so its end meets its
// start without a jump.
std::array<float, kWaveSize> waveOf(const Instrument& instrument)
{
    std::array<float, kWaveSize> wave{};
    for (size_t i = 0; i < kWaveSize; ++i)
        for (size_t k = 0; k < std::size(instrument.harmonics); ++k)
            wave[i] +=
                instrument.harmonics[k] * std::sin(2 * std::numbers::pi_v<float> * float(i * (k + 1)) / kWaveSize);
    return wave;
}

// `track` begins at the note's start. Samples are added to what is there, so notes may overlap.
void add(std::span<float> track, const Note& note, const std::array<float, kWaveSize>& wave)
{
    const Instrument& instrument = *note.instrument;
    const bool isNoise = instrument.harmonics[0] == 0;
    // The release sounds after the note's length, but not beyond the end of the track.
    const size_t count = std::min(toSamples(note.length + instrument.release), track.size());
    // The factor for one sample; over the whole length it multiplies up to 2^(glide / 12), so a
    // glide of 12 doubles the frequency. The length must not be zero.
    const double bend = std::exp2(note.glide / 12 / (note.length * kSampleRate));
    const double fade = std::exp(-instrument.decay / double(kSampleRate));

    Scatter noise(1);
    double cycles = 440 * std::exp2((note.pitch - 69) / 12) / kSampleRate; // for each sample
    double level = note.gain;
    double phase = 0;
    double value = 0;
    for (size_t i = 0; i < count; ++i, level *= fade) {
        const double time = double(i) / kSampleRate;
        // The bend stops with the note's length, and the release keeps the pitch reached.
        if (time < note.length)
            cycles *= bend;
        phase += cycles;
        // Noise follows random targets, going only part of the way at each sample. A higher pitch
        // goes further and sounds brighter: pitch 100 covers about 0.72 of the distance.
        if (isNoise)
            value += (noise.between(-2, 2) - value) * std::min(cycles * 6, 1.0);
        else
            value = wave[static_cast<size_t>(phase * kWaveSize) % kWaveSize];
        // The lowest of three lines: the rise of the attack, full level, and the fall of the
        // release. With a length of 1 and a release of 0.4, time 1.2 gives 0.5.
        const double envelope =
            std::min({time / instrument.attack, 1.0, 1 - (time - note.length) / instrument.release});
        track[i] += static_cast<float>(value * level * envelope);
    }
}

// The page points into memory that libogg reuses, so its bytes are copied at once.
void appendPage(std::string& bytes, const ogg_page& page)
{
    bytes.append(page.header, page.header + page.header_len);
    bytes.append(page.body, page.body + page.body_len);
}

} // namespace

const Instrument* findInstrument(std::string_view name)
{
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

std::vector<float> play(std::span<const Note> notes, float peak, double seconds)
{
    double end = seconds;
    // Zero seconds stands for a track as long as its notes, releases included.
    if (seconds == 0)
        for (const Note& note : notes)
            end = std::max(end, note.start + note.length + note.instrument->release);

    std::vector<float> track(toSamples(end));
    for (const Instrument& instrument : kInstruments) {
        const auto wave = waveOf(instrument);
        // Matches by address, so a note must point to an entry of the table itself. Notes that
        // start beyond the end are left out, as the subspan below needs a start within the track.
        for (const Note& note : notes)
            if (note.instrument == &instrument && toSamples(note.start) < track.size())
                add(std::span(track).subspan(toSamples(note.start)), note, wave);
    }

    // Starts just above zero, so that a silent track is not divided by zero.
    float loudest = 1e-6F;
    for (const float sample : track)
        loudest = std::max(loudest, std::abs(sample));
    // A track of given length fades over its last second. Otherwise the divisor of 1 keeps the
    // factor at 1 down to the last sample.
    const float fadeOut = seconds == 0 ? 1 : kSampleRate;
    for (size_t i = 0; i < track.size(); ++i)
        track[i] *= peak / loudest * std::min(1.0F, float(track.size() - i) / fadeOut);
    return track;
}

std::string encodeOgg(std::span<const float> samples)
{
    constexpr float kQuality = 0.1F;
    constexpr size_t kChunk = 4096;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, kQuality) != 0)
        fail({"libvorbis"}, "cannot encode at {} Hz", kSampleRate);
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    std::string bytes;
    ogg_page page;
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    // Flushing closes the page after the headers, as Vorbis audio must begin on a fresh page.
    while (ogg_stream_flush(&stream, &page))
        appendPage(bytes, page);

    // The last round hands over no samples, which ends the stream.
    for (size_t count = 1; count > 0; samples = samples.subspan(count)) {
        // 5000 samples go in as 4096, 904 and 0.
        count = std::min(samples.size(), kChunk);
        std::ranges::copy(samples.first(count), vorbis_analysis_buffer(&encoder, kChunk)[0]);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        // One chunk may complete no block or several.
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet);)
                ogg_stream_packetin(&stream, &packet);
        }
        // Gives out pages as they fill; the end of the stream also pushes out the last, partly
        // filled one.
        while (ogg_stream_pageout(&stream, &page))
            appendPage(bytes, page);
    }

    // The info goes last, since the encoder's state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

} // namespace pack
