/*
 * Checks the base64 and gzip codecs by encoding, decoding back and feeding them damaged input.
 * Both report failure through an empty optional, so a test looks at has_value before it uses the
 * bytes. The gzip decoder also takes a cap on the output size, which the tests set exactly at and
 * just below the real size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"

namespace {

using engine::codec::base64;
using engine::codec::gzip;

std::vector<std::uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64Test, EncodesRfcVectorsAndDecodesThemBack) {
  // The last pair reaches the end of the alphabet: FF FE splits into 111111, 111111 and 1110
  // padded with two zero bits, which gives "//4=".
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe", "//4="},
  };
  for (auto [plain, text] : cases) {
    EXPECT_EQ(base64::encode(bytes_of(plain)), text);
    auto back = base64::decode(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, bytes_of(plain));
  }
}

TEST(Base64Test, RefusesAnythingButCanonicalText) {
  // "Zh==" and "Zm9=" have correct padding but non-zero bits in the part that is thrown away.
  // Accepting them would give several texts for the same bytes. The last two use the URL alphabet.
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm 9", "Zh==", "Zm9=", "=Zm9", "Zg==Zg==", "Zm-v", "Zm_v"}) {
    EXPECT_FALSE(base64::decode(bad).has_value()) << bad;
  }
}

TEST(GzipTest, RoundTripsWithTheGzipMagic) {
  std::string text(100000, 'a');
  // Every seventh letter is varied, so the text is compressible without being a single run.
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
  auto packed = gzip::compress(bytes_of(text));
  ASSERT_TRUE(packed.has_value());
  // A gzip stream has at least a 10-byte header and an 8-byte trailer.
  ASSERT_GE(packed->size(), 18u);
  EXPECT_EQ((*packed)[0], 0x1F);
  EXPECT_EQ((*packed)[1], 0x8B);
  auto back = gzip::decompress(*packed, text.size());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, bytes_of(text));

  auto empty = gzip::compress({});
  ASSERT_TRUE(empty.has_value());
  // Empty output fits a cap of zero.
  EXPECT_EQ(gzip::decompress(*empty, 0), std::vector<std::uint8_t>{});

  // Every level reads back (0 stores, 9 packs at least as well as 1); a level zlib lacks is
  // refused.
  std::vector<std::size_t> sizes;
  for (int level = 0; level <= 9; ++level) {
    auto at = gzip::compress(bytes_of(text), level);
    ASSERT_TRUE(at.has_value()) << level;
    EXPECT_EQ(gzip::decompress(*at, text.size()), bytes_of(text)) << level;
    sizes.push_back(at->size());
  }
  // Level 0 stores the bytes as they are, so the header, block marks and trailer make the result
  // larger than the input.
  EXPECT_GT(sizes[0], text.size());
  EXPECT_LE(sizes[9], sizes[1]);
  EXPECT_FALSE(gzip::compress(bytes_of(text), 10).has_value());
}

TEST(GzipTest, FailsOnCorruptTruncatedOrOversizedOutput) {
  auto packed = *gzip::compress(bytes_of(std::string(5000, 'z')));
  EXPECT_FALSE(gzip::decompress(bytes_of("not gzip at all"), 1000).has_value());
  std::vector<std::uint8_t> cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
  EXPECT_FALSE(gzip::decompress(cut, 10000).has_value());
  auto flipped = packed;
  // The last eight bytes are the CRC and then the length, so this index falls inside the CRC. The
  // compressed data stays intact, and only the checksum comparison can reveal the change.
  flipped[flipped.size() - 6] ^= 0x55;  // the CRC trailer
  EXPECT_FALSE(gzip::decompress(flipped, 10000).has_value());
  // A bomb stops at the cap instead of inflating all of it.
  EXPECT_FALSE(gzip::decompress(packed, 4999).has_value());
  // The cap is inclusive: 5000 bytes pass at 5000 and fail at 4999.
  EXPECT_TRUE(gzip::decompress(packed, 5000).has_value());
}

}  // namespace
