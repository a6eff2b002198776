/*
 * Plays sounds through OpenAL on a fixed set of voices, each with its own source, either to the
 * speakers' device or into memory. The mixer is opened at the first call that needs it; sounds
 * become buffers once per name and take, and are kept as long as the mixer. Equal starts in one
 * frame share a voice and raise its gain. `next_frame` has to be called once a frame, since both
 * this joining and the fading of old voices count in frames.
 */
#include "platform/audio/audio.h"

#include "platform/audio/device_settings.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace brackwind {

namespace {

// A voice's starts in one frame, by which a repeated start is told from a new one.
struct start_key {
    ALuint buffer = 0;
    double pitch = 1;
    std::optional<sound_position> place;

    bool operator==(const start_key& other) const {
        const auto same_place = [](const sound_position& a, const sound_position& b) {
            return a.x == b.x && a.y == b.y && a.z == b.z;
        };
        return buffer == other.buffer && pitch == other.pitch &&
               place.has_value() == other.place.has_value() && (!place || same_place(*place, *other.place));
    }
};

struct voice {
    ALuint source = 0;
    std::uint64_t started = 0;  // in order of starts
    bool fading = false;
    std::uint64_t frame = 0;  // of its last start, or of its fade
    start_key key;
    int starts = 0;
};

}  // namespace

std::vector<int> context_attributes(std::span<const int> format) {
    std::vector<int> attributes(format.begin(), format.end());
    // The list must end in 0, so `format` comes without an ending of its own. With an empty format
    // just the limiter is asked for.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    return attributes;
}

class audio::mixer {
public:
    explicit mixer(audio_output output)
        : device_(output == audio_output::memory ? alcLoopbackOpenDeviceSOFT(nullptr)
                                                 : alcOpenDevice(nullptr)) {
        // If the device or the context fails, the mixer remains with a null context; `works` then
        // says no, and the destructor frees just what was opened.
        if (!device_) return;
        const std::array<ALCint, 6> memory_format{
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
            ALC_SHORT_SOFT,           ALC_FREQUENCY,   samples_per_second};
        const std::vector<ALCint> attributes =
            context_attributes(output == audio_output::memory ? std::span<const ALCint>(memory_format)
                                                              : std::span<const ALCint>());
        context_ = alcCreateContext(device_, attributes.data());
        if (!context_) return;
        alcMakeContextCurrent(context_);
        for (voice& each : voices_) {
            alGenSources(1, &each.source);
            // By default OpenAL caps a source's gain at 1. The cap is raised to the gain of 256
            // joined starts, and more starts than that sound no louder.
            alSourcef(each.source, AL_MAX_GAIN, static_cast<float>(gain_of_starts(most_starts)));
        }
    }
    mixer(const mixer&) = delete;
    mixer& operator=(const mixer&) = delete;
    ~mixer() {
        if (context_) {
            // Sources go first, because OpenAL refuses to delete a buffer that a source still
            // holds; the context is let go before it is destroyed, and the device is closed last.
            for (voice& each : voices_) alDeleteSources(1, &each.source);
            for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    bool works() const { return context_ != nullptr; }
    ALCdevice* device() const { return device_; }
    void next_frame() { ++frame_; }

    // 0 for a sound without samples.
    ALuint buffer_of(const sound& wanted, double pitch) {
        make_buffer(wanted, pitch);
        return buffers_.at({wanted.name, wanted.take_at(pitch)});
    }

    // False when it was made before.
    bool make_buffer(const sound& wanted, double pitch) {
        // The entry goes in as 0 before samples are asked for. A sound without samples keeps that
        // 0 and is not tried again.
        const auto [entry, is_new] = buffers_.try_emplace({wanted.name, wanted.take_at(pitch)}, 0);
        if (const recording made = is_new ? wanted.samples_at(pitch) : recording{}; !made.samples.empty()) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, made.samples.data(),
                         static_cast<ALsizei>(std::span(made.samples).size_bytes()), made.rate);
        }
        return is_new;
    }

    // The voice that this start joins, when the same sound was started in the same frame at the same pitch
    // and place; else one that is free. Null when every voice sounds or is still fading: the start is
    // dropped rather than cutting a voice dead.
    voice* voice_for(const start_key& key) {
        const auto joined = std::ranges::find_if(voices_, [&](const voice& each) {
            // A fading voice has 0 starts, which keeps a new start from joining it in the frame in
            // which its fade began.
            return each.frame == frame_ && each.starts > 0 && each.key == key;
        });
        if (joined != voices_.end()) {
            ++joined->starts;
            return &*joined;
        }
        voice* taken = take_voice();
        if (taken)
            *taken = {
                .source = taken->source, .started = ++starts_, .frame = frame_, .key = key, .starts = 1};
        return taken;
    }

private:
    static constexpr int most_starts = 256;
    // Beyond this many, the oldest fades out to make room: a voice stopped while it sounds clicks.
    static constexpr std::size_t most_sounding = 88;

    static bool is_playing(const voice& each) {
        ALint state = AL_STOPPED;
        alGetSourcei(each.source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    // The gain of a fading voice glides to 0 over the device's next mixing period rather than stepping
    // there. Two frames cover that period on the speakers' device, and then the voice may be stopped
    // without a click.
    static constexpr std::uint64_t fade_frames = 2;
    // A fade begun in frame 10 frees its voice in frame 12.
    bool has_faded(const voice& each) const { return each.frame + fade_frames <= frame_; }

    voice* take_voice() {
        std::vector<voice*> sounding, faded, free;
        for (voice& each : voices_) {
            if (!is_playing(each))
                free.push_back(&each);
            else if (!each.fading)
                sounding.push_back(&each);
            else if (has_faded(each))
                faded.push_back(&each);
        }
        const auto oldest = [](const std::vector<voice*>& group) {
            return *std::ranges::min_element(group, {}, &voice::started);
        };
        voice* taken = !free.empty() ? free.front() : !faded.empty() ? oldest(faded) : nullptr;
        // The return comes before the fade below, so a dropped start silences nothing.
        if (!taken) return nullptr;
        // With 88 sounding, the oldest fades and the new start brings the count back to 88.
        if (sounding.size() >= most_sounding) {
            voice& fading = *oldest(sounding);
            alSourcef(fading.source, AL_GAIN, 0);
            fading.fading = true;
            fading.frame = frame_;
            fading.starts = 0;
        }
        // OpenAL refuses a new buffer on a source that is still playing.
        alSourceStop(taken->source);
        return taken;
    }

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    // This is 8 more than `most_sounding`, which leaves room for fades to run out while new sounds
    // start.
    std::array<voice, 96> voices_{};
    std::map<std::pair<std::string, int>, ALuint> buffers_;  // by name and take
    std::uint64_t frame_ = 0;
    std::uint64_t starts_ = 0;
};

audio::audio(audio_output output) : output_(output) {}
audio::~audio() = default;

audio::mixer* audio::open_mixer() {
    // A mixer that failed to open is kept, so the device is not tried again at every call.
    if (!mixer_ && output_ != audio_output::none) mixer_ = std::make_unique<mixer>(output_);
    return mixer_ && mixer_->works() ? mixer_.get() : nullptr;
}

void audio::load(std::span<const sound> sounds) {
    if (!open_mixer()) return;
    for (const sound& each : sounds) {
        if (!each.take_of) mixer_->buffer_of(each, 1);
    }
}

bool audio::load(const sound& instrument, double pitch) {
    return open_mixer() && mixer_->make_buffer(instrument, pitch);
}

void audio::next_frame() {
    if (mixer_) mixer_->next_frame();
}

void audio::play(const sound& played, double pitch, const std::optional<sound_place>& place) {
    // Called before the output is looked at, so it hears of plays even when nothing can sound.
    if (on_play) on_play(played, pitch);
    const ALuint buffer = open_mixer() ? mixer_->buffer_of(played, pitch) : 0;
    if (buffer == 0) return;

    const voice* joined =
        mixer_->voice_for({buffer, pitch, place ? std::optional(place->position) : std::nullopt});
    if (!joined) return;
    const ALuint source = joined->source;
    alSourcef(source, AL_GAIN, static_cast<float>(gain_of_starts(joined->starts)));
    // The source already plays, so a joined start changes its gain and nothing else: three equal
    // starts in one frame give one source at `gain_of_starts(3)`.
    if (joined->starts > 1) return;
    const sound_place where = place.value_or(sound_place{});
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_PITCH, static_cast<float>(pitch));
    // Without a place the position counts from the listener, so the sound moves along with it. All
    // of this is set at each new start, since a source keeps the settings of its last sound.
    alSourcei(source, AL_SOURCE_RELATIVE, !place);
    alSource3f(source, AL_POSITION, where.position.x, where.position.y, where.position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, where.reference_distance);
    alSourcef(source, AL_MAX_DISTANCE, where.largest_distance);
    alSourcef(source, AL_ROLLOFF_FACTOR, where.falloff);
    alSourcePlay(source);
}

void audio::place_listener(sound_position position) {
    if (open_mixer()) alListener3f(AL_POSITION, position.x, position.y, position.z);
}

std::vector<std::int16_t> audio::render(int sample_pairs) {
    // Two values to a pair, left and right: 480 pairs give 960 values. They stay 0 when no mixer
    // renders into memory.
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(sample_pairs));
    if (output_ == audio_output::memory && open_mixer())
        alcRenderSamplesSOFT(mixer_->device(), samples.data(), sample_pairs);
    return samples;
}

}  // namespace brackwind
