/*
 * Measures 16-bit sounds at 44100 samples a second by plain arithmetic. Loudness, pitch and the
 * fingerprint rest on one energy sum and on stretches clamped to the sound's length, and frequency
 * shares come from a Fourier transform. A fingerprint takes a spectrum of each of its pieces and
 * weighs it by the piece's part of the whole energy.
 */
#include "art/sounds/measures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace brackwind {
namespace {

constexpr int rate = 44100;
constexpr double full_scale = 32767;

double energy_of(samples sound) {
    // The start value 0.0 makes the sum a double; a product of two samples can reach 2^30, so an
    // int sum could overflow after two of them.
    return std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / (full_scale * full_scale);
}

samples stretch(samples sound, std::size_t first, std::size_t count) {
    first = std::min(first, sound.size());
    return sound.subspan(first, std::min(count, sound.size() - first));
}

// The Fourier transform, in place, of a number of values that is a power of two.
void transform(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    // Puts the values in bit-reversed order by counting `mirrored` up from its top bit: for 8
    // values it runs 4, 2, 6, 1, 5, 3, 7. Swapping only where i < mirrored keeps a pair from being
    // swapped back.
    for (std::size_t i = 1, mirrored = 0; i < count; ++i) {
        for (std::size_t bit = count / 2; ((mirrored ^= bit) & bit) == 0;) bit /= 2;
        if (i < mirrored) std::swap(values[i], values[mirrored]);
    }
    for (std::size_t half = 1; half < count; half *= 2) {
        for (std::size_t k = 0; k < half; ++k) {
            const auto turn = std::polar(1.0, -std::numbers::pi * k / half);
            for (std::size_t i = k; i < count; i += 2 * half) {
                const auto odd = values[i + half] * turn;
                values[i + half] = values[i] - odd;
                values[i] += odd;
            }
        }
    }
}

// 1 where the sound is the same again `lag` samples later.
double likeness_after(samples sound, std::size_t lag) {
    const samples early = sound.first(sound.size() - lag);
    const samples late = sound.subspan(lag);
    const double product = std::inner_product(early.begin(), early.end(), late.begin(), 0.0);
    return product / (full_scale * full_scale) / std::sqrt(energy_of(early) * energy_of(late));
}

}  // namespace

double seconds_of(samples sound) {
    return static_cast<double>(sound.size()) / rate;
}

double peak_of(samples sound) {
    const auto [lowest, highest] = std::ranges::minmax_element(sound);
    // Negating promotes to int, so a lowest sample of -32768 gives 32768 instead of overflowing.
    // The sound must not be empty.
    return std::max<int>(-*lowest, *highest) / full_scale;
}

double loudness_of(samples sound) {
    constexpr std::size_t window = rate / 10;
    double most = 0;
    for (std::size_t first = 0; first < sound.size(); first += window / 4) {
        most = std::max(most, energy_of(stretch(sound, first, window)));
    }
    // The divisor is the full window of 4410 samples even for a shorter stretch, so a steady sound
    // of 2205 samples reads 3 dB lower than a long one.
    return 10 * std::log10(most / window);
}

double pitch_of(samples sound) {
    constexpr std::size_t shortest = rate / 1000;
    constexpr std::size_t longest = rate / 100;
    const samples body = stretch(sound, rate / 20, rate / 5);
    // Two more than `longest`, so that the crest search can read the likeness at lag + 1. Lags
    // below `shortest` stay 0.
    std::vector<double> likeness(longest + 2);
    for (std::size_t lag = shortest; lag < likeness.size(); ++lag) likeness[lag] = likeness_after(body, lag);

    // The first crest that is nearly as high as any: the later ones are its multiples.
    const double good_enough = 0.9 * std::ranges::max(likeness);
    for (std::size_t lag = shortest + 1; lag <= longest; ++lag) {
        const double before = likeness[lag - 1], here = likeness[lag], after = likeness[lag + 1];
        if (here < good_enough || here < before || here < after) continue;
        // A parabola through the three points places the crest between whole lags: 0.96, 1 and
        // 0.92 around lag 169 shift it by -0.17, giving 261.2 Hz instead of 260.9.
        return rate / (lag + (before - after) / (2 * (before - 2 * here + after)));
    }
    return 0;
}

spectrum::spectrum(samples sound) {
    std::vector<std::complex<double>> values(sound.begin(), sound.end());
    values.resize(std::bit_ceil(sound.size()));
    transform(values);
    // For real input the upper half of the values mirrors the lower, so it is left out.
    for (std::size_t i = 0; i < values.size() / 2; ++i) energies_.push_back(std::norm(values[i]));
}

double spectrum::share(double low_hertz, double high_hertz) const {
    double inside = 0;
    double whole = 1e-9;
    for (std::size_t i = 0; i < energies_.size(); ++i) {
        const double hertz = i * (rate / 2.0) / energies_.size();
        whole += energies_[i];
        if (hertz >= low_hertz && hertz < high_hertz) inside += energies_[i];
    }
    return inside / whole;
}

fingerprint::fingerprint(samples sound) {
    constexpr std::size_t moment = 2048;
    constexpr int moments = 16;
    constexpr double faintest = 1e-4;
    const double whole = energy_of(sound);
    for (int n = 0; n < moments; ++n) {
        const samples piece = stretch(sound, n * moment, moment);
        const spectrum colour(piece);
        const double weight = energy_of(piece) / whole;
        for (double hertz = 90; hertz < 10000; hertz *= 2) {
            // Levels are floored at 0 dB: a band with 1% of the whole energy gets 20, and one with
            // 0.01% or less gets 0. Pieces past the end of a short sound are empty and get 0 too.
            levels_.push_back(10 *
                              std::log10(std::max(weight * colour.share(hertz, 2 * hertz) / faintest, 1.0)));
        }
    }
}

double fingerprint::distance_to(const fingerprint& other) const {
    double sum = 0;
    int heard = 0;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        sum += std::abs(levels_[i] - other.levels_[i]);
        // Only places where at least one sound has a level count towards the average, so shared
        // silence does not make two sounds seem closer.
        heard += levels_[i] > 0 || other.levels_[i] > 0;
    }
    return sum / heard;
}

}  // namespace brackwind
