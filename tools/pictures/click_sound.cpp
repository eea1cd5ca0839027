// The click of a stone set on a wooden board: a short noise burst for the contact and
// a few quickly decaying partials for the wood's ring.

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "pictures.h"

namespace pictures {

namespace {

constexpr int kRate = 44100;

// Appends a little-endian integer of `bytes` bytes.
void putLE(QByteArray& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

// The click as samples in -1..1.
std::vector<double> clickSamples() {
    const int n = kRate * 90 / 1000;
    std::vector<double> s(n);
    std::uint32_t noise = 0x1234567u;
    const double pi = 3.14159265358979;
    double peak = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        noise = noise * 1664525u + 1013904223u;
        const double white = double(noise >> 8) / double(1u << 24) * 2.0 - 1.0;
        const double attack = std::min(1.0, t / 0.0004);
        const double contact = white * std::exp(-t / 0.0025) * 0.7;
        const double ring = std::exp(-t / 0.010) * (0.55 * std::sin(2 * pi * 2350 * t) +
                                                      0.30 * std::sin(2 * pi * 1180 * t)) +
                            std::exp(-t / 0.005) * 0.25 * std::sin(2 * pi * 4300 * t);
        s[i] = attack * (contact + ring);
        peak = std::max(peak, std::abs(s[i]));
    }
    for (double& v : s) v = v / peak * 0.8;
    return s;
}

}  // namespace

bool writeClickSound(const QString& path) {
    const std::vector<double> samples = clickSamples();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    putLE(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    putLE(out, 16, 4);          // format chunk size
    putLE(out, 1, 2);           // PCM
    putLE(out, 1, 2);           // mono
    putLE(out, kRate, 4);
    putLE(out, kRate * 2, 4);   // bytes per second
    putLE(out, 2, 2);           // block align
    putLE(out, 16, 2);          // bits per sample
    out.append("data");
    putLE(out, dataBytes, 4);
    for (double v : samples) putLE(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(out) == out.size();
}

}  // namespace pictures
