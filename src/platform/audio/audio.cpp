#include "platform/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace brackwind {

class audio::mixer {
public:
    explicit mixer(audio_output output)
        : device_(output == audio_output::memory ? alcLoopbackOpenDeviceSOFT(nullptr)
                                                 : alcOpenDevice(nullptr)) {
        if (!device_) return;
        const std::array<ALCint, 7> memory_format{ALC_FORMAT_CHANNELS_SOFT,
                                                  ALC_STEREO_SOFT,
                                                  ALC_FORMAT_TYPE_SOFT,
                                                  ALC_SHORT_SOFT,
                                                  ALC_FREQUENCY,
                                                  samples_per_second,
                                                  0};
        context_ = alcCreateContext(device_, output == audio_output::memory ? memory_format.data() : nullptr);
        if (!context_) return;
        alcMakeContextCurrent(context_);
        alGenSources(voices_.size(), voices_.data());
    }
    mixer(const mixer&) = delete;
    mixer& operator=(const mixer&) = delete;
    ~mixer() {
        if (context_) {
            alDeleteSources(voices_.size(), voices_.data());
            for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    bool works() const { return context_ != nullptr; }
    ALCdevice* device() const { return device_; }

    // 0 for a sound without samples.
    ALuint buffer_of(const sound& wanted) {
        const auto [entry, is_new] = buffers_.try_emplace(wanted.name, 0);
        if (const auto samples = is_new ? wanted.make_samples() : std::vector<std::int16_t>();
            !samples.empty()) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(std::span(samples).size_bytes()), samples_per_second);
        }
        return entry->second;
    }

    // A voice that is free, else the one that started longest ago.
    ALuint take_voice() {
        auto voice = std::ranges::find_if(voices_, [](ALuint source) {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state != AL_PLAYING;
        });
        if (voice == voices_.end()) voice = voices_.begin();
        std::rotate(voice, voice + 1, voices_.end());
        alSourceStop(voices_.back());
        return voices_.back();
    }

private:
    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    std::array<ALuint, 96> voices_{};
    std::unordered_map<std::string, ALuint> buffers_;
};

audio::audio(audio_output output) : output_(output) {}
audio::~audio() = default;

audio::mixer* audio::open_mixer() {
    if (!mixer_ && output_ != audio_output::none) mixer_ = std::make_unique<mixer>(output_);
    return mixer_ && mixer_->works() ? mixer_.get() : nullptr;
}

void audio::load(std::span<const sound> sounds) {
    if (!open_mixer()) return;
    for (const sound& each : sounds) mixer_->buffer_of(each);
}

void audio::play(const sound& played, double pitch, const std::optional<sound_place>& place) {
    if (on_play) on_play(played, pitch);
    const ALuint buffer = open_mixer() ? mixer_->buffer_of(played) : 0;
    if (buffer == 0) return;

    const ALuint voice = mixer_->take_voice();
    const sound_place where = place.value_or(sound_place{});
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice, AL_PITCH, static_cast<float>(pitch));
    alSourcei(voice, AL_SOURCE_RELATIVE, !place);
    alSource3f(voice, AL_POSITION, where.position.x, where.position.y, where.position.z);
    alSourcef(voice, AL_REFERENCE_DISTANCE, where.reference_distance);
    alSourcef(voice, AL_MAX_DISTANCE, where.largest_distance);
    alSourcef(voice, AL_ROLLOFF_FACTOR, where.falloff);
    alSourcePlay(voice);
}

void audio::place_listener(sound_position position) {
    if (open_mixer()) alListener3f(AL_POSITION, position.x, position.y, position.z);
}

std::vector<std::int16_t> audio::render(int sample_pairs) {
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(sample_pairs));
    if (output_ == audio_output::memory && open_mixer())
        alcRenderSamplesSOFT(mixer_->device(), samples.data(), sample_pairs);
    return samples;
}

}  // namespace brackwind
