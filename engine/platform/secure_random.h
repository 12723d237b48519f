// Bytes from the operating system's cryptographic random source (getrandom), for values an
// attacker must not guess (account ids offered to the server). Not seedable, unlike the game's
// own random source.
#pragma once

#include <cstddef>

namespace engine {

class secure_random {
 public:
  // Fills the buffer; false when the source failed (the buffer is then not to be used).
  static bool fill(void* out_buffer, std::size_t in_size);
};

}  // namespace engine
