// Identifiers that must not be guessed: user ids, access tokens and connect codes, drawn from
// the kernel's cryptographic random source (getrandom). Thread-safe; throws when the source fails.
#pragma once

#include <cstddef>
#include <string>

namespace tw_server {

class secure_random {
 public:
  static void fill(void* out_bytes, std::size_t in_count);
  // in_count decimal digits, each uniform over 0 to 9.
  static std::string digits(std::size_t in_count);
  // in_bytes random bytes as lower-case hex.
  static std::string hex(std::size_t in_bytes);
  // in_count characters of an alphabet without look-alikes (no 0/O, 1/I), for codes a player types.
  static std::string code(std::size_t in_count);
};

}  // namespace tw_server
