/*
 * Converts between pixel pictures and PNG bytes, in memory or through files. Writing filters each
 * row against its left neighbour, deflates all rows as one zlib stream and wraps it in checksummed
 * chunks. Reading walks the chunks, gathers the compressed data, inflates it into a buffer sized
 * from the header, undoes the filters in place and widens the result to RGBA. Both directions
 * share the big-endian helpers and the same side limit, and nothing is kept between calls.
 */
#include "engine/window/png.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Bigger files than this are not screenshots or art of ours.
constexpr std::size_t max_file_bytes = 256u << 20;

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t get_u32(const std::uint8_t* p) {
  // Each byte is widened before its shift, since a byte of 0x80 or more moved up by 24 would not
  // fit a signed int.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

void put_chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
  put_u32(out, static_cast<std::uint32_t>(size));
  // The checksum covers the type and the data but not the length, so its start is noted after the
  // length is written. It is kept as an index because the inserts may move the buffer.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
  put_u32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever of left, up and upper-left lies nearest to a + b - c. With 50, 60 and 52 the
// estimate is 58, the distances are 8, 2 and 6, and 60 is returned. Ties go to a, then b, then c;
// another order would decode some pixels wrongly.
int paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the row filters in place; false for an unknown filter type.
bool unfilter(std::vector<std::uint8_t>& raw, std::size_t row_bytes, int height, int bpp) {
  const std::size_t stride = row_bytes + 1;
  // Rows go top down and bytes left to right because each prediction uses bytes already restored:
  // the row above and the pixel before. Neighbours outside the picture count as zero.
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = raw.data() + static_cast<std::size_t>(y) * stride;
    const std::uint8_t* prev = y > 0 ? row - stride : nullptr;
    const std::uint8_t type = row[0];
    std::uint8_t* px = row + 1;
    const std::uint8_t* up = prev ? prev + 1 : nullptr;
    for (std::size_t i = 0; i < row_bytes; ++i) {
      const int a = i >= static_cast<std::size_t>(bpp) ? px[i - static_cast<std::size_t>(bpp)] : 0;
      const int b = up ? up[i] : 0;
      const int c = (up && i >= static_cast<std::size_t>(bpp)) ? up[i - static_cast<std::size_t>(bpp)] : 0;
      int add = 0;
      switch (type) {
        case 0:
          break;
        case 1:
          add = a;
          break;
        case 2:
          add = b;
          break;
        case 3:
          // The sum is taken as int, so 200 and 100 average to 150 instead of wrapping at 256
          // first.
          add = (a + b) / 2;
          break;
        case 4:
          add = paeth(a, b, c);
          break;
        default:
          return false;
      }
      px[i] = static_cast<std::uint8_t>(px[i] + add);
    }
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> png::encode(const rgba_image& image) {
  if (!image.valid() || image.width > max_side || image.height > max_side) return {};
  const std::size_t row_bytes = static_cast<std::size_t>(image.width) * 4u;
  // Each row with the "sub" filter: screenshots are large flat areas, which it turns to zeros.
  std::vector<std::uint8_t> filtered((row_bytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* out = filtered.data() + static_cast<std::size_t>(y) * (row_bytes + 1);
    const std::uint8_t* in = image.at(0, y);
    // Filter type 1 stores each byte as its difference from the same channel one pixel back,
    // modulo 256. A 10 after a 250 is stored as 16, and unfilter gets 250 + 16 = 266, which wraps
    // back to 10.
    out[0] = 1;
    for (std::size_t i = 0; i < row_bytes; ++i)
      out[1 + i] = static_cast<std::uint8_t>(in[i] - (i >= 4 ? in[i - 4] : 0));
  }
  // compressBound gives the worst case, so the buffer can't be too small. compress2 then lowers
  // packed_size to the bytes really used, and only those go into the IDAT chunk.
  uLongf packed_size = compressBound(static_cast<uLong>(filtered.size()));
  std::vector<std::uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, filtered.data(), static_cast<uLong>(filtered.size()), 6) != Z_OK)
    return {};

  std::vector<std::uint8_t> out(signature.begin(), signature.end());
  std::vector<std::uint8_t> header;
  put_u32(header, static_cast<std::uint32_t>(image.width));
  put_u32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
  put_chunk(out, "IHDR", header.data(), header.size());
  put_chunk(out, "IDAT", packed.data(), packed_size);
  put_chunk(out, "IEND", nullptr, 0);
  return out;
}

bool png::write_file(const std::filesystem::path& path, const rgba_image& image) {
  const std::vector<std::uint8_t> bytes = encode(image);
  if (bytes.empty()) return false;
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  {
    // The inner scope closes the stream before the rename below, so the file is complete and no
    // longer held open when it takes the target's name.
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.flush();
    if (!f) {
      f.close();
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}

std::optional<rgba_image> png::decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < signature.size() || std::memcmp(bytes.data(), signature.data(), signature.size()) != 0) {
    return std::nullopt;
  }
  std::size_t pos = signature.size();
  int width = 0;
  int height = 0;
  int channels = 0;
  bool have_header = false;
  bool have_end = false;
  std::vector<std::uint8_t> packed;
  // Twelve bytes are the least a chunk takes: length, type and checksum. This condition also keeps
  // the subtraction in the length check below from wrapping. Bytes after IEND are not looked at.
  while (pos + 12 <= bytes.size() && !have_end) {
    const std::uint32_t length = get_u32(bytes.data() + pos);
    if (length > bytes.size() - pos - 12) return std::nullopt;
    const std::uint8_t* type = bytes.data() + pos + 4;
    const std::uint8_t* data = type + 4;
    const uLong crc = crc32(0L, type, static_cast<uInt>(length + 4));
    if (get_u32(data + length) != static_cast<std::uint32_t>(crc)) return std::nullopt;
    const std::string name(reinterpret_cast<const char*>(type), 4);
    if (name == "IHDR") {
      if (have_header || length != 13) return std::nullopt;
      const std::uint32_t w = get_u32(data);
      const std::uint32_t h = get_u32(data + 4);
      // The sides are compared while still unsigned, so a value such as 0x80000000 is refused here
      // and can't turn negative in the casts to int.
      if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(max_side) || h > static_cast<std::uint32_t>(max_side)) {
        return std::nullopt;
      }
      const std::uint8_t depth = data[8];
      const std::uint8_t colour = data[9];
      if (depth != 8 || (colour != 2 && colour != 6) || data[10] != 0 || data[11] != 0 || data[12] != 0) {
        return std::nullopt;
      }
      width = static_cast<int>(w);
      height = static_cast<int>(h);
      channels = colour == 6 ? 4 : 3;
      have_header = true;
    } else if (!have_header) {
      return std::nullopt;  // IHDR comes first
    } else if (name == "IDAT") {
      // Picture data may be spread over several IDAT chunks; they are joined in file order into
      // one stream, and the cap applies to their total.
      if (packed.size() + length > max_file_bytes) return std::nullopt;
      packed.insert(packed.end(), data, data + length);
    } else if (name == "IEND") {
      have_end = true;
    } else if ((type[0] & 0x20) == 0) {
      return std::nullopt;  // a critical chunk this reader does not know (a palette, say)
    }
    pos += 12 + length;
  }
  if (!have_header || !have_end || packed.empty()) return std::nullopt;

  const std::size_t row_bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  // Each row carries one filter byte before its pixels. At the largest size this is 65537 * 16384
  // bytes, which still fits the 32-bit counter zlib is given below.
  const std::size_t expected = (row_bytes + 1) * static_cast<std::size_t>(height);
  // Deflate packs at most about 1032 to 1: a header promising more than the data can hold is a
  // lie, refused before the picture's memory is taken.
  if (expected / 1032u > packed.size() + 1u) return std::nullopt;
  std::vector<std::uint8_t> raw(expected);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = packed.data();
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = raw.data();
  z.avail_out = static_cast<uInt>(raw.size());
  // One call is enough because the whole input and the whole output buffer are supplied. A stream
  // that holds more than the header promises runs out of room and doesn't reach Z_STREAM_END; a
  // shorter one fails the produced check.
  const int rc = inflate(&z, Z_FINISH);
  const std::size_t produced = raw.size() - z.avail_out;
  inflateEnd(&z);
  if (rc != Z_STREAM_END || produced != expected) return std::nullopt;
  // The channel count serves as the filter's pixel distance, since each channel is exactly one
  // byte.
  if (!unfilter(raw, row_bytes, height, channels)) return std::nullopt;

  rgba_image out(width, height);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = raw.data() + static_cast<std::size_t>(y) * (row_bytes + 1) + 1;
    std::uint8_t* px = out.at(0, y);
    for (int x = 0; x < width; ++x) {
      px[0] = in[0];
      px[1] = in[1];
      px[2] = in[2];
      px[3] = channels == 4 ? in[3] : 255;
      in += channels;
      px += 4;
    }
  }
  return out;
}

std::optional<rgba_image> png::read_file(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The size is checked before the buffer is allocated. An empty file passes here and is refused
  // by decode's signature check.
  if (ec || size > max_file_bytes) return std::nullopt;
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) return std::nullopt;
  return decode(bytes);
}

}  // namespace engine
