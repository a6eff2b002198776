// Plays sounds. Without a sound device everything works alike, in silence.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brackwind {

inline constexpr int samples_per_second = 44100;

// Mono samples, and how many of them make a second.
struct recording {
    std::vector<std::int16_t> samples;
    int rate = samples_per_second;
};

struct sound {
    std::string name;                                         // no two sounds share one
    std::function<std::vector<std::int16_t>()> make_samples;  // mono; asked once, and only if it can be heard

    // An instrument plays its notes from a few takes in place of `make_samples`, each still at the note's
    // pitch: `take_of` names the take of a pitch (-1 for none), and `make_take` makes it, once.
    std::function<int(double pitch)> take_of;
    std::function<recording(int take)> make_take;

    // -1 for a sound of one take.
    int take_at(double pitch) const { return take_of ? take_of(pitch) : -1; }
    recording samples_at(double pitch) const {
        if (!take_of) return {make_samples()};
        const int take = take_of(pitch);
        return take < 0 ? recording{} : make_take(take);
    }
};

// One sound started several times in one frame plays once, this many times as loud: a little louder,
// not as loud as that many voices in step would be, and never more than twice as loud.
inline double gain_of_starts(int starts) {
    return 1 + std::log2(std::clamp(starts, 1, 256)) / 8;
}

struct sound_position {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Where a sound stands, and how it fades with its distance from the listener.
struct sound_place {
    sound_position position;
    float reference_distance = 100;
    float largest_distance = 300;
    float falloff = 1;
};

enum class audio_output { speakers, none, memory };

class audio {
public:
    explicit audio(audio_output output);
    ~audio();

    // Makes the samples now, so that playing never has to; an instrument's takes only as its notes are
    // loaded or first played.
    void load(std::span<const sound> sounds);
    // True when the take had to be made now; false when it was made before or cannot be heard.
    bool load(const sound& instrument, double pitch);
    // Plays once, to its end. Without a place it sounds at the listener.
    void play(const sound& played, double pitch = 1, const std::optional<sound_place>& place = std::nullopt);
    void place_listener(sound_position position);

    // Starts from here on are apart from those before: called once at the start of every frame.
    void next_frame();

    // With `audio_output::memory`: the next samples of what is playing, left and right in turn.
    std::vector<std::int16_t> render(int sample_pairs);

    // Told of every sound that is started.
    std::function<void(const sound&, double pitch)> on_play;

private:
    class mixer;
    // Null in silence. The device is opened when first needed.
    mixer* open_mixer();

    audio_output output_;
    std::unique_ptr<mixer> mixer_;
};

}  // namespace brackwind
