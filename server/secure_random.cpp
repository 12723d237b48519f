/*
 * Draws random bytes from the kernel and turns them into text. The digits, hex and code methods
 * all take their bytes from fill, so a failing source throws before any of them returns a partial
 * text.
 */
#include "server/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tw_server {

void secure_random::fill(void* out_bytes, std::size_t in_count) {
  auto* out = static_cast<unsigned char*>(out_bytes);
  while (in_count > 0) {
    // getrandom may deliver fewer bytes than asked for, so the loop moves on by what came and asks
    // for the rest.
    const ssize_t got = getrandom(out, in_count, 0);
    if (got < 0) {
      // A signal interrupted the call before any byte came: try again.
      if (errno == EINTR) continue;
      throw std::runtime_error("getrandom failed");
    }
    out += got;
    in_count -= static_cast<std::size_t>(got);
  }
}

std::string secure_random::digits(std::size_t in_count) {
  std::string out;
  // Dropped bytes can leave a block of 32 short of in_count digits, so blocks are drawn until
  // enough are found. For example 249 gives 9, while 250 to 255 are skipped.
  while (out.size() < in_count) {
    unsigned char bytes[32];
    fill(bytes, sizeof bytes);
    // 250 is the largest multiple of 10 below 256: bytes past it would favour the low digits.
    for (const unsigned char b : bytes)
      if (b < 250 && out.size() < in_count) out.push_back(static_cast<char>('0' + b % 10));
  }
  return out;
}

std::string secure_random::hex(std::size_t in_bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::vector<unsigned char> bytes(in_bytes);
  fill(bytes.data(), bytes.size());
  std::string out;
  out.reserve(in_bytes * 2);
  for (const unsigned char b : bytes) {
    // High half first: the byte 0xA7 becomes "a7".
    out.push_back(DIGITS[b >> 4]);
    out.push_back(DIGITS[b & 0x0F]);
  }
  return out;
}

std::string secure_random::code(std::size_t in_count) {
  static constexpr char ALPHABET[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32 characters: 5 bits each
  static_assert(sizeof ALPHABET - 1 == 32);
  std::vector<unsigned char> bytes(in_count);
  fill(bytes.data(), bytes.size());
  std::string out;
  // 256 is 8 times 32, so each character is equally likely and no byte has to be dropped.
  for (const unsigned char b : bytes) out.push_back(ALPHABET[b & 31]);
  return out;
}

}  // namespace tw_server
