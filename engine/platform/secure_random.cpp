/*
 * Fills a buffer from getrandom, which may hand over fewer bytes than asked for, so it loops until
 * none are left.
 */
#include "engine/platform/secure_random.h"

#include <sys/random.h>

#include <cerrno>

namespace engine {

bool secure_random::fill(void* out_buffer, std::size_t in_size) {
  auto* at = static_cast<unsigned char*>(out_buffer);
  while (in_size > 0) {
    const ssize_t got = getrandom(at, in_size, 0);
    if (got < 0) {
      // An interrupting signal is no failure; the same call is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    at += got;
    in_size -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace engine
