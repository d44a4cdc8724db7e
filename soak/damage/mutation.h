// Seeded damage to a valid file: every change is drawn from one series, so a seed makes it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qel::soak {

/// A small, repeatable series of numbers.
class Series {
public:
    explicit Series(std::uint64_t seed) : state_(seed * 2654435761ULL + 0x9E3779B97F4A7C15ULL) { Next(2); }
    /// From 0 to below - 1; 0 when below is not positive.
    int Next(int below);
    bool Chance(int percent) { return Next(100) < percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Next(static_cast<int>(items.size())))];
    }

private:
    std::uint64_t state_;
};

/// Which kinds of damage a file may take; pictures take only those that keep no lines.
enum class Grain { Lines, Bytes };

/// One to a few changes to `bytes` (code page 932 with CR LF), each written to `log` in a word or
/// two, so that a report says what the input was.
std::string Damage(std::string bytes, Grain grain, Series& series, std::vector<std::string>& log);

}  // namespace qel::soak
