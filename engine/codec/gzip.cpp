#include "engine/codec/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine::codec {

namespace {
// zlib's window bits for a gzip wrapper (15 + 16).
constexpr int gzip_window = 31;
constexpr std::size_t chunk = 64 * 1024;
// The most that deflate can expand: 258 bytes from each 2-bit code, about 1032 to 1.
constexpr std::size_t max_ratio = 1032;
}  // namespace

std::optional<std::vector<std::uint8_t>> gzip::compress(std::span<const std::uint8_t> in_bytes, int in_level) {
  if (in_bytes.size() > UINT_MAX) return std::nullopt;
  static_assert(DEFAULT_LEVEL == Z_DEFAULT_COMPRESSION);
  z_stream zs{};
  if (deflateInit2(&zs, in_level, Z_DEFLATED, gzip_window, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(in_bytes.size())));
  zs.next_in = const_cast<Bytef*>(in_bytes.data());
  zs.avail_in = static_cast<uInt>(in_bytes.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  std::size_t written = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  out.resize(written);
  return out;
}

std::optional<std::vector<std::uint8_t>> gzip::decompress(std::span<const std::uint8_t> in_bytes,
                                                          std::size_t in_max_size) {
  if (in_bytes.size() > UINT_MAX) return std::nullopt;
  z_stream zs{};
  if (inflateInit2(&zs, gzip_window) != Z_OK) return std::nullopt;
  zs.next_in = const_cast<Bytef*>(in_bytes.data());
  zs.avail_in = static_cast<uInt>(in_bytes.size());
  // The member's trailer tells its size: one buffer of that size (and one byte more, to see an
  // overrun) usually takes it all. The trailer is only a hint: the buffer never exceeds the
  // caller's cap nor what deflate can make of the bytes present (at most 1032 to 1).
  std::size_t first = std::min(in_max_size, in_bytes.size() * max_ratio + chunk);
  if (in_bytes.size() >= 18) {
    const std::uint8_t* t = in_bytes.data() + in_bytes.size() - 4;
    const std::size_t stated =
        std::size_t{t[0]} | (std::size_t{t[1]} << 8) | (std::size_t{t[2]} << 16) | (std::size_t{t[3]} << 24);
    first = std::min(first, stated);
  }
  std::vector<std::uint8_t> out(first + 1);
  std::size_t have = 0;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    if (have == out.size()) {
      // Grow by what actually arrives, never by a size the data claims.
      if (have > in_max_size) break;
      out.resize(have + std::min(std::max(chunk, have / 2), in_max_size - have + 1));
    }
    const std::size_t room = out.size() - have;
    zs.next_out = out.data() + have;
    zs.avail_out = static_cast<uInt>(std::min<std::size_t>(room, UINT_MAX));
    const uInt before = zs.avail_out;
    rc = inflate(&zs, Z_NO_FLUSH);
    have += before - zs.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK) break;  // corrupt data, or no progress possible (truncated input)
    if (zs.avail_in == 0 && zs.avail_out != 0) break;
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END || have > in_max_size) return std::nullopt;
  out.resize(have);
  return out;
}

}  // namespace engine::codec
