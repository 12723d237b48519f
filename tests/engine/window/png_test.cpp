/*
 * Checks the PNG writer and reader against each other, then the reader against files put together
 * by hand. put_u32, chunk and rgb_file assemble an RGB file, with zlib doing the compression and
 * checksums, so the reader meets filters chosen row by row. The refused files are mostly altered
 * copies of such files, and where the header is changed its checksum is worked out again.
 */
#include "engine/window/png.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::png;
using engine::rgba_image;

// Each channel has its own formula, so swapped channels, rows or columns would show. The casts
// wrap past 255: row 22 gives 286, stored as 30.
rgba_image gradient(int w, int h) {
  rgba_image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = img.at(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7);
      p[1] = static_cast<std::uint8_t>(y * 13);
      p[2] = static_cast<std::uint8_t>((x ^ y) * 5);
      p[3] = static_cast<std::uint8_t>(255 - x);
    }
  }
  return img;
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Highest byte first, the byte order PNG uses.
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put_u32(out, static_cast<std::uint32_t>(crc32(0L, out.data() + start, static_cast<uInt>(data.size() + 4))));
}

// A file from another writer's shape: RGB, each row with its own filter (none, sub, up, average,
// Paeth), so every filter the reader undoes is exercised.
std::vector<std::uint8_t> rgb_file(int w, int h, const std::vector<std::uint8_t>& rows) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  put_u32(ihdr, static_cast<std::uint32_t>(w));
  put_u32(ihdr, static_cast<std::uint32_t>(h));
  // Bit depth 8, colour type 2 (RGB), then compression, filter method and interlacing all 0.
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk(out, "IHDR", ihdr);
  // n starts as the worst case size; compress overwrites it with the real one, and the buffer is
  // cut to that.
  uLongf n = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> packed(n);
  compress(packed.data(), &n, rows.data(), static_cast<uLong>(rows.size()));
  packed.resize(n);
  chunk(out, "tEXt", {'a', 0, 'b'});  // an ancillary chunk is skipped
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

TEST(PngTest, WhatItWritesItReadsBackExactly) {
  const rgba_image img = gradient(37, 23);
  const auto bytes = png::encode(img);
  ASSERT_FALSE(bytes.empty());
  const auto back = png::decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 37);
  EXPECT_EQ(back->height, 23);
  EXPECT_EQ(back->pixels, img.pixels);
  EXPECT_TRUE(png::encode(rgba_image{}).empty());

  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("tw_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(png::write_file(dir / "shot.png", img));
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.tmp"));
  const auto read = png::read_file(dir / "shot.png");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pixels, img.pixels);
  // A missing folder makes the write fail; it is not created.
  EXPECT_FALSE(png::write_file(dir / "no_such_folder" / "shot.png", img));
  std::filesystem::remove_all(dir);
}

TEST(PngTest, ReadsRgbWithEveryRowFilter) {
  // Two pixels a row; the encoded bytes of each row under its filter give the same picture.
  const std::vector<std::uint8_t> rows = {
      0, 10, 20, 30, 40, 50, 60,  // none
      1, 10, 20, 30, 30, 30, 30,  // sub: second pixel = first + 30
      2, 0,  0,  0,  0,  0,  0,   // up: same as the row above
      3, 5,  10, 15, 25, 25, 25,  // average
      4, 0,  0,  0,  0,  0,  0,   // Paeth
  };
  const auto img = png::decode(rgb_file(2, 5, rows));
  ASSERT_TRUE(img);
  auto px = [&](int x, int y) {
    const auto* p = img->at(x, y);
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  // The file has no alpha, so the reader fills in 255.
  EXPECT_EQ(px(1, 0), (std::vector<int>{40, 50, 60, 255}));
  EXPECT_EQ(px(1, 1), (std::vector<int>{40, 50, 60, 255}));
  EXPECT_EQ(px(1, 2), (std::vector<int>{40, 50, 60, 255}));
  EXPECT_EQ(px(0, 3), (std::vector<int>{10, 20, 30, 255}));  // 5 + (0 + 10) / 2
  EXPECT_EQ(px(1, 3), (std::vector<int>{50, 60, 70, 255}));  // 25 + (10 + 40) / 2 ...
  // For red, left 10, above 50 and upper left 10 predict 10 + 50 - 10 = 50, the value above.
  EXPECT_EQ(px(1, 4), (std::vector<int>{50, 60, 70, 255}));  // Paeth of zero deltas keeps the row above
}

TEST(PngTest, RefusesMalformedOrLyingFiles) {
  const auto good = png::encode(gradient(8, 8));
  std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"truncated", std::vector<std::uint8_t>(
                                    good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))});
  auto bad_crc = good;
  // The header's stored checksum takes bytes 29 to 32, so this flip makes it disagree with the
  // header.
  bad_crc[30] ^= 0x40;  // inside IHDR
  cases.push_back({"crc", bad_crc});
  auto bad_sig = good;
  bad_sig[1] = 'Q';
  cases.push_back({"signature", bad_sig});
  // A header promising 16384 x 16384 over a few bytes of data.
  std::vector<std::uint8_t> rows(3 * 2 + 2, 0);
  auto liar = rgb_file(2, 2, rows);
  // Bytes 16 to 19 hold the width and 20 to 23 the height; 0x00004000 is 16384.
  liar[16] = 0x00;
  liar[17] = 0x00;
  liar[18] = 0x40;
  liar[19] = 0x00;
  liar[20] = 0x00;
  liar[21] = 0x00;
  liar[22] = 0x40;
  liar[23] = 0x00;
  // The checksum covers 17 bytes from offset 12: the 4 of the type and the 13 of the header.
  // Without a matching one, the file would be refused for its checksum and not for its size.
  const uLong crc = crc32(0L, liar.data() + 12, 17);
  for (int i = 0; i < 4; ++i) liar[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  cases.push_back({"lying size", liar});
  auto palette = rgb_file(2, 2, rows);
  palette[25] = 3;  // colour type 3 (palette)
  const uLong crc2 = crc32(0L, palette.data() + 12, 17);
  for (int i = 0; i < 4; ++i) palette[29 + i] = static_cast<std::uint8_t>(crc2 >> (24 - 8 * i));
  cases.push_back({"palette", palette});
  // Filters run from 0 to 4. The 14 bytes are the right length for two rows of 1 + 6, so the 9 is
  // all that is wrong.
  std::vector<std::uint8_t> bad_filter = {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  cases.push_back({"unknown filter", rgb_file(2, 2, bad_filter)});
  // Four bytes where the 2 x 2 picture needs 14.
  cases.push_back({"short data", rgb_file(2, 2, {0, 1, 2, 3})});
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(png::decode(bytes)) << name;
}

}  // namespace
