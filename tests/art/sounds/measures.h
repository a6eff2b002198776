// Measurements of finished sounds, made without any of the synthesiser's own code.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brackwind {

using samples = std::span<const std::int16_t>;

double seconds_of(samples sound);
// As a fraction of full scale.
double peak_of(samples sound);
// Of the loudest tenth of a second, in dB of full scale.
double loudness_of(samples sound);
// The frequency, between 100 and 1000 Hz, at which the wave repeats itself.
double pitch_of(samples sound);

class spectrum {
public:
    explicit spectrum(samples sound);

    // The part of the whole energy that lies between two frequencies.
    double share(double low_hertz, double high_hertz) const;

private:
    std::vector<double> energies_;
};

// How far apart two sounds are, in dB, averaged over octaves and moments. Noise made again from another
// seed stays near; only another colour or another course in time counts.
class fingerprint {
public:
    explicit fingerprint(samples sound);
    double distance_to(const fingerprint& other) const;

private:
    std::vector<double> levels_;
};

}  // namespace brackwind
