#include "sound_figures/listening.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace brackwind::listening {

namespace {

// A filter of two poles and two zeros, as the loudness standard gives its weighting.
struct biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

// The ear's weighting of the loudness standard, made for this sample rate.
std::vector<double> weighted(const std::vector<double>& wave) {
    const double shelf_k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double shelf_q = 0.7071752369554196;
    const double vh = std::pow(10, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    const double sa0 = 1 + shelf_k / shelf_q + shelf_k * shelf_k;
    biquad shelf{(vh + vb * shelf_k / shelf_q + shelf_k * shelf_k) / sa0, 2 * (shelf_k * shelf_k - vh) / sa0,
                 (vh - vb * shelf_k / shelf_q + shelf_k * shelf_k) / sa0, 2 * (shelf_k * shelf_k - 1) / sa0,
                 (1 - shelf_k / shelf_q + shelf_k * shelf_k) / sa0};
    const double low_k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double low_q = 0.5003270373238773;
    const double la0 = 1 + low_k / low_q + low_k * low_k;
    biquad no_bass{1, -2, 1, 2 * (low_k * low_k - 1) / la0, (1 - low_k / low_q + low_k * low_k) / la0};
    std::vector<double> out;
    for (const double s : wave) out.push_back(no_bass.step(shelf.step(s)));
    return out;
}

// The root mean square of 5 ms around each millisecond.
std::vector<double> envelope_of(const std::vector<double>& wave) {
    const std::size_t width = rate / 200, hop = rate / 1000;
    std::vector<double> envelope;
    for (std::size_t first = 0; first + width <= wave.size(); first += hop) {
        double energy = 0;
        for (std::size_t i = first; i < first + width; ++i) energy += wave[i] * wave[i];
        envelope.push_back(std::sqrt(energy / width));
    }
    return envelope;
}

// The strongest rhythm, between 3 and 40 Hz, of a course sampled every millisecond, with its slope taken out.
double rhythm_of(std::vector<double> course) {
    const double n = static_cast<double>(course.size());
    const double mean_x = (n - 1) / 2, mean_y = std::accumulate(course.begin(), course.end(), 0.0) / n;
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < course.size(); ++i) {
        sxy += (i - mean_x) * (course[i] - mean_y);
        sxx += (i - mean_x) * (i - mean_x);
    }
    for (std::size_t i = 0; i < course.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1));
        course[i] = (course[i] - mean_y - sxy / sxx * (i - mean_x)) * hann;
    }
    double best = 0, best_hertz = 0;
    for (double hertz = 3; hertz <= 40; hertz += 0.05) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < course.size(); ++i)
            sum += course[i] * std::polar(1.0, -2 * std::numbers::pi * hertz * i / 1000);
        if (std::abs(sum) > best) best = std::abs(sum), best_hertz = hertz;
    }
    return best_hertz;
}

// The longest stretch in which a wave stays within 10 dB of its loudest, in milliseconds of its envelope.
std::pair<std::size_t, std::size_t> sustain_of(const std::vector<double>& envelope) {
    const double floor = std::ranges::max(envelope) * std::pow(10, -10.0 / 20);
    std::pair<std::size_t, std::size_t> longest{0, 0};
    for (std::size_t i = 0, first = 0; i < envelope.size(); ++i) {
        if (envelope[i] <= floor)
            first = i + 1;
        else if (i - first > longest.second - longest.first)
            longest = {first, i};
    }
    return longest;
}

}  // namespace

stereo render_sounds(const starts& started, double seconds) {
    audio output(audio_output::memory);
    for (const auto& [played, pitch] : started) output.play(*played, pitch);
    output.next_frame();
    const auto samples = output.render(static_cast<int>(seconds * rate));
    stereo heard;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        heard.left.push_back(samples[i] / full_scale);
        heard.right.push_back(samples[i + 1] / full_scale);
    }
    return heard;
}

double decibels(double ratio) {
    return 20 * std::log10(std::max(ratio, 1e-12));
}

double peak_of(const std::vector<double>& wave) {
    double peak = 0;
    for (const double sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

double peak_of(const stereo& heard) {
    return std::max(peak_of(heard.left), peak_of(heard.right));
}

int clipped_in(const stereo& heard) {
    int count = 0;
    for (const auto* wave : {&heard.left, &heard.right})
        count += static_cast<int>(
            std::ranges::count_if(*wave, [](double s) { return std::abs(s) >= 32767 / full_scale; }));
    return count;
}

// The loudest 400 milliseconds, in LUFS.
double loudness_of(const stereo& heard) {
    const auto left = weighted(heard.left), right = weighted(heard.right);
    const std::size_t window = rate * 0.4, hop = rate * 0.01;
    double most = 1e-12;
    for (std::size_t first = 0; first < left.size(); first += hop) {
        double energy = 0;
        for (std::size_t i = first; i < std::min(first + window, left.size()); ++i)
            energy += left[i] * left[i] + right[i] * right[i];
        most = std::max(most, energy / window);
    }
    return -0.691 + 10 * std::log10(most);
}

// From the start to where the sound has fallen 30 dB below its loudest moment, in seconds.
double length_of(const std::vector<double>& wave) {
    const auto envelope = envelope_of(wave);
    const double floor = std::ranges::max(envelope) * std::pow(10, -30.0 / 20);
    std::size_t last = 0;
    for (std::size_t i = 0; i < envelope.size(); ++i)
        if (envelope[i] > floor) last = i;
    return last / 1000.0;
}

double tremolo_of(const std::vector<double>& wave) {
    const auto envelope = envelope_of(wave);
    const auto [first, last] = sustain_of(envelope);
    std::vector<double> course;
    for (std::size_t i = first; i <= last; ++i) course.push_back(std::log(envelope[i] + 1e-9));
    return rhythm_of(course);
}

// The fundamental alone is followed, through its rising zero crossings.
double vibrato_of(const std::vector<double>& wave, double fundamental) {
    std::vector<double> smooth = wave;
    for (int pass = 0; pass < 4; ++pass) {
        const double k = std::tan(std::numbers::pi * 1.4 * fundamental / rate), q = std::numbers::sqrt2 / 2;
        const double a0 = 1 + k / q + k * k;
        biquad low{k * k / a0, 2 * k * k / a0, k * k / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
        for (double& s : smooth) s = low.step(s);
    }
    const auto [first, last] = sustain_of(envelope_of(wave));
    std::vector<double> crossings;
    for (std::size_t i = first * 44 + 1; i < std::min(last * 44, smooth.size()); ++i)
        if (smooth[i - 1] < 0 && smooth[i] >= 0)
            crossings.push_back(i - 1 + smooth[i - 1] / (smooth[i - 1] - smooth[i]));
    std::vector<double> course;
    for (std::size_t c = 1, ms = 0; c < crossings.size(); ++c) {
        for (; ms * rate / 1000 < crossings[c]; ++ms)
            if (ms * rate / 1000 >= crossings[c - 1])
                course.push_back(rate / (crossings[c] - crossings[c - 1]));
    }
    return rhythm_of(course);
}

// Of what a resampler would fold back at this pitch, against what stays: the buffer's energy above
// and below the frequency that the pitch lifts to the top of the output. A buffer made at a rate that
// the pitch leaves room for holds next to nothing above it.
double folded_at(const recording& made, double pitch) {
    std::vector<std::complex<double>> values(made.samples.begin(), made.samples.end());
    std::size_t size = 1;
    while (size < values.size()) size *= 2;
    values.resize(size);
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        for (std::size_t bit = size / 2; ((j ^= bit) & bit) == 0;) bit /= 2;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t half = 1; half < size; half *= 2) {
        for (std::size_t k = 0; k < half; ++k) {
            const auto turn = std::polar(1.0, -std::numbers::pi * k / half);
            for (std::size_t i = k; i < size; i += 2 * half) {
                const auto odd = values[i + half] * turn;
                values[i + half] = values[i] - odd;
                values[i] += odd;
            }
        }
    }
    double kept = 1e-12, folded = 1e-12;
    for (std::size_t i = 1; i < size / 2; ++i)
        (i * made.rate / size < rate / 2 / pitch ? kept : folded) += std::norm(values[i]);
    return 10 * std::log10(folded / kept);
}

// Music and effects together, against the sum of each rendered alone, which no limiter touched.
crowd render_crowd(const system_tables& tables) {
    constexpr int pistol = 1, big_explosion = 22;
    const starts music{{&tables.instrument(0), song_maker_note_frequences[0]},
                       {&tables.instrument(3), song_maker_note_frequences[4]},
                       {&tables.instrument(10), song_maker_note_frequences[7]}};
    starts all = music;
    for (int n = 0; n < 20; ++n) all.push_back({&tables.sound_in_row(pistol), 1});
    for (int n = 0; n < 5; ++n) all.push_back({&tables.sound_in_row(big_explosion), 1});
    const starts effects(all.begin() + 3, all.end());

    constexpr double seconds = 2.5;
    crowd made{.mixed = render_sounds(all, seconds),
               .effects_alone = render_sounds(effects, seconds),
               .shot = render_sounds({{&tables.sound_in_row(pistol), 1}}, seconds),
               .unlimited = render_sounds(music, seconds)};
    // What the voices add up to before the output's limiter: every sound rendered alone, far below it.
    const stereo blast = render_sounds({{&tables.sound_in_row(big_explosion), 1}}, seconds);
    for (std::size_t i = 0; i < made.mixed.left.size(); ++i) {
        made.unlimited.left[i] += gain_of_starts(20) * made.shot.left[i] + gain_of_starts(5) * blast.left[i];
        made.unlimited.right[i] +=
            gain_of_starts(20) * made.shot.right[i] + gain_of_starts(5) * blast.right[i];
    }
    // The limiter's pull, from the loudness of each 10 ms beside that of the sum.
    const std::size_t window = rate / 100;
    for (std::size_t first = 0; first + window <= made.mixed.left.size(); first += window) {
        double heard = 0, meant = 0;
        for (std::size_t i = first; i < first + window; ++i) {
            heard += made.mixed.left[i] * made.mixed.left[i];
            meant += made.unlimited.left[i] * made.unlimited.left[i];
        }
        if (meant < window * 1e-6) continue;  // below -60 dBFS the rounding of each part would count
        const double pull = -10 * std::log10(heard / meant);
        made.deepest_pull = std::max(made.deepest_pull, pull);
        made.pulled_ms += pull > 2 ? 10 : 0;
    }
    return made;
}
}  // namespace brackwind::listening
