/*
 * Turns a resource path into a shared clip and keeps it in one process-wide map keyed by that
 * path. A load checks the path, then the map, then tries the WAV file and last the JSON
 * description; a success is stored, while a failure is not, so a later call searches the disk
 * again. Asynchronous loads do no reading here: they return a request that calls load once its
 * frame has come. Unloading flips a flag on the shared clip itself, which is how holders elsewhere
 * learn of it.
 */
#include "engine/audio/audio_clips.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/app.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

// The transparent std::less<> lets find and contains take a string_view without building a string.
std::map<std::string, std::shared_ptr<audio_clip>, std::less<>>& held_clips() {
  static std::map<std::string, std::shared_ptr<audio_clip>, std::less<>> h;
  return h;
}

// Little-endian read; the caller must ensure that at + 4 lies within b. Going through unsigned
// char stops a byte such as 0x80 from sign-extending over the higher bits. Bytes 44 AC 00 00 give
// 44100.
std::uint32_t le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// `head` is the start of a file of `file_size` bytes; the samples need not be read, only the
// chunk headers before them. A data chunk longer than the file counts what is there.
float wav_length_of(std::string_view head, std::uint64_t file_size) {
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return -1.0f;
  std::uint32_t byte_rate = 0;
  std::size_t at = 12;
  // Walks chunk by chunk from just after the 12-byte RIFF header. With a 16-byte fmt chunk first,
  // its body is at 20, the byte rate at 28 and the next header at 36; 352800 data bytes at 176400
  // bytes per second then give 2 seconds.
  while (at + 8 <= head.size()) {
    const std::string_view id = head.substr(at, 4);
    const std::uint64_t size = le32(head, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > head.size()) return -1.0f;
      byte_rate = le32(head, body + 8);
    } else if (id == "data") {
      if (byte_rate == 0) return -1.0f;  // samples before their format: not a file we can time
      const std::uint64_t available = file_size > body ? file_size - body : 0;
      const std::uint64_t bytes = size < available ? size : available;
      return static_cast<float>(static_cast<double>(bytes) / static_cast<double>(byte_rate));
    }
    at = body + static_cast<std::size_t>(size) + static_cast<std::size_t>(size & 1u);  // chunks are padded to even sizes
    if (at < body) return -1.0f;                                                       // overflow
  }
  return -1.0f;
}

std::shared_ptr<audio_clip> load_wav(std::string_view path) {
  std::error_code ec;
  // The root is resolved as well as the file, because the containment test below compares the two
  // paths purely as text.
  const auto root = std::filesystem::weakly_canonical(resources::root(), ec);
  if (ec) return nullptr;
  const auto file = std::filesystem::weakly_canonical(root / (std::string(path) + ".wav"), ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) return nullptr;
  // A link that leads out of the resource folder is refused like a ".." path.
  const auto rel = file.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") return nullptr;
  const std::uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) return nullptr;
  std::ifstream in(file, std::ios::binary);
  // Only the first 64 KiB are read, so a data chunk header lying beyond that gives no length, and
  // load falls back to the description.
  std::string head(64 * 1024, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  const float length = wav_length_of(head, size);
  if (length < 0.0f) return nullptr;
  return audio_clip::create(std::string(path), length);
}

std::shared_ptr<audio_clip> load_description(std::string_view path) {
  const auto text = resources::load_text(path);
  if (!text) return nullptr;
  // With exceptions turned off, malformed JSON comes back as a discarded value rather than a
  // throw.
  const auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return nullptr;
  const auto it = j.find("length");
  if (it == j.end() || !it->is_number()) return nullptr;
  return audio_clip::create(std::string(path), it->get<float>());
}

}  // namespace

float audio_clips::wav_length(std::string_view bytes) { return wav_length_of(bytes, bytes.size()); }

std::shared_ptr<audio_clip> audio_clips::load(std::string_view path) {
  if (path.empty() || !resources::is_safe_path(path)) return nullptr;
  auto& h = held_clips();
  if (const auto it = h.find(path); it != h.end()) return it->second;
  auto clip = load_wav(path);
  if (!clip) clip = load_description(path);
  if (clip) h.emplace(std::string(path), clip);
  return clip;
}

bool audio_clips::held(std::string_view path) { return held_clips().contains(path); }

std::shared_ptr<audio_load_request> audio_clips::load_async(std::string_view path) {
  if (path.empty() || !resources::is_safe_path(path)) return nullptr;
  const app* a = app::current();
  const std::int64_t now = a ? a->frame_count() : 0;
  // A clip not held at frame 10 is ready at 11, a held one at 10. Without an app the number does
  // not matter, since done() then answers true.
  return std::make_shared<audio_load_request>(std::string(path), (held(path) || !a) ? now : now + 1);
}

bool audio_clips::unload(const std::shared_ptr<audio_clip>& clip) {
  if (!clip || !clip->loaded_) return false;
  clip->loaded_ = false;
  auto& h = held_clips();
  // The name alone is not enough: a clip made in code may share its name with a held path, and the
  // identity test keeps that other clip in the map.
  if (const auto it = h.find(clip->name()); it != h.end() && it->second == clip) h.erase(it);
  return true;
}

int audio_clips::unload_unused() {
  auto& h = held_clips();
  int count = 0;
  for (auto it = h.begin(); it != h.end();) {
    // A count of 1 is the map's own reference. A load request that has resolved its clip also
    // counts as a holder.
    if (it->second.use_count() == 1) {
      it->second->loaded_ = false;
      it = h.erase(it);
      ++count;
    } else {
      ++it;
    }
  }
  return count;
}

// Unlike unload, this leaves the clips marked loaded, so sources holding them play on, and the
// next load of a path makes a separate clip.
void audio_clips::reset() { held_clips().clear(); }

}  // namespace engine
