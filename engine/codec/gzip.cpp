#include "engine/codec/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine::codec {

namespace {
// zlib's window bits for a gzip wrapper (15 + 16).
constexpr int gzip_window = 31;
constexpr std::size_t chunk = 64 * 1024;
}  // namespace

std::optional<std::vector<std::uint8_t>> gzip::compress(std::span<const std::uint8_t> in_bytes) {
  if (in_bytes.size() > UINT_MAX) return std::nullopt;
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip_window, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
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
  std::vector<std::uint8_t> out;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    // Grow by what actually arrives, never by a size the data claims.
    std::size_t have = out.size();
    if (have > in_max_size) break;
    std::size_t room = std::min(chunk, in_max_size - have + 1);
    out.resize(have + room);
    zs.next_out = out.data() + have;
    zs.avail_out = static_cast<uInt>(room);
    rc = inflate(&zs, Z_NO_FLUSH);
    out.resize(have + (room - zs.avail_out));
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK) break;  // corrupt data, or no progress possible (truncated input)
    if (zs.avail_in == 0 && zs.avail_out != 0) break;
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END || out.size() > in_max_size) return std::nullopt;
  return out;
}

}  // namespace engine::codec
