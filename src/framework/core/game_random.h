// game_random: the one random source of the whole game (draws, shuffles, probability tests).
// xoshiro256** with our own uniform draws, so a seeded run repeats on every machine and library.
// Seeded from the clock at start-up; tests and headless runs call seed() to repeat a run.
#pragma once

#include <cstdint>

class game_random {
 public:
  static constexpr const char* TAG = "game_random";

  static game_random& instance();
  // A second stream for the scenery's own timing (breathing lights, leaping fish, a roaming
  // vorun's pauses), so that what the background shows never shifts a seeded battle's draws.
  // Seeded from the clock; instance().seed leaves it alone.
  static game_random& scenery();

  void seed(std::uint64_t in_seed);
  std::uint64_t next_u64();
  // Uniform in [in_min, in_max] (both ends included); in_min when in_max is not above it.
  std::int64_t range_inclusive(std::int64_t in_min, std::int64_t in_max);
  // Uniform in [0, 1], both ends included (24-bit resolution, exact in a float).
  float value01();

 private:
  game_random();
  std::uint64_t below(std::uint64_t in_bound);  // uniform in [0, in_bound), in_bound > 0

  std::uint64_t s_[4] = {};
};
