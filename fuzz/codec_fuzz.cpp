// Feeds arbitrary text to strict base64 and arbitrary bytes to the capped gzip inflater, the
// two steps a server's save text goes through before the NRBF reader sees it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto bytes = engine::codec::base64::decode(text)) {
    // Canonical text must encode back to itself.
    if (engine::codec::base64::encode(*bytes) != text) __builtin_trap();
  }
  auto plain = engine::codec::gzip::decompress(std::span<const std::uint8_t>(data, size), 1 << 20);
  if (plain && plain->size() > (1u << 20)) __builtin_trap();
  return 0;
}
