// The main of a fuzz target built without libFuzzer (a compiler that lacks it): runs every input
// of the files and folders given once, then mutates them at random (bytes flipped, set, inserted,
// erased, repeated, dictionary words put in, two inputs spliced) until the time or the runs given
// are used up. No coverage guides it; the sanitizers still catch what the inputs reach. Takes the
// libFuzzer flags the CI passes: -max_total_time=S, -runs=N, -dict=FILE, -seed=N, -max_len=N
// (others are ignored). The input that brought the process down is written to crash-input.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define TW_FUZZ_DEATH_CALLBACK 1
#endif
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using bytes = std::vector<std::uint8_t>;

// The input being run, for the crash handler (which may only make async-signal-safe calls).
const bytes* g_current = nullptr;

void write_current() {
  if (!g_current) return;
  const int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  if (::write(fd, g_current->data(), g_current->size()) < 0) {
  }
  ::close(fd);
}

void on_signal(int in_signal) {
  write_current();
  std::signal(in_signal, SIG_DFL);
  std::raise(in_signal);
}

bytes read_file(const std::filesystem::path& in_path) {
  std::ifstream in(in_path, std::ios::binary);
  return bytes(std::istreambuf_iterator<char>(in), {});
}

// A libFuzzer dictionary: lines name="text" with \\, \" and \xNN escapes; # comments.
std::vector<bytes> read_dictionary(const std::filesystem::path& in_path) {
  std::vector<bytes> words;
  std::ifstream in(in_path);
  for (std::string line; std::getline(in, line);) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
    bytes word;
    for (std::size_t i = open + 1; i < close; ++i) {
      if (line[i] == '\\' && i + 1 < close) {
        ++i;
        if (line[i] == 'x' && i + 2 < close) {
          word.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i + 1, 2), nullptr, 16)));
          i += 2;
          continue;
        }
      }
      word.push_back(static_cast<std::uint8_t>(line[i]));
    }
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

bytes mutate(const std::vector<bytes>& in_corpus, const std::vector<bytes>& in_words, std::size_t in_max_len,
             std::mt19937_64& random) {
  auto below = [&random](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
  bytes out = in_corpus[below(in_corpus.size())];
  const int steps = 1 + static_cast<int>(below(4));
  for (int step = 0; step < steps; ++step) {
    const std::size_t at = below(out.size() + 1);
    switch (below(7)) {
      case 0:
        if (!out.empty()) out[below(out.size())] ^= static_cast<std::uint8_t>(1u << below(8));
        break;
      case 1:
        if (!out.empty()) out[below(out.size())] = static_cast<std::uint8_t>(random());
        break;
      case 2:
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
        break;
      case 3: {
        const std::size_t n = below(std::min<std::size_t>(16, out.size() - std::min(at, out.size())) + 1);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(at), out.begin() + static_cast<std::ptrdiff_t>(at + n));
        break;
      }
      case 4: {
        const std::size_t n = below(std::min<std::size_t>(64, out.size() - std::min(at, out.size())) + 1);
        const bytes piece(out.begin() + static_cast<std::ptrdiff_t>(at),
                          out.begin() + static_cast<std::ptrdiff_t>(at + n));
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(below(out.size() + 1)), piece.begin(), piece.end());
        break;
      }
      case 5:
        if (!in_words.empty()) {
          const bytes& word = in_words[below(in_words.size())];
          out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), word.begin(), word.end());
        }
        break;
      default: {
        const bytes& other = in_corpus[below(in_corpus.size())];
        const std::size_t from = below(other.size() + 1);
        out.resize(at);
        out.insert(out.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
    }
  }
  if (out.size() > in_max_len) out.resize(in_max_len);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  long long runs = -1;
  std::uint64_t seed = 1;
  std::size_t max_len = 4096;
  std::vector<bytes> words;
  std::vector<bytes> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&arg](const char* in_flag) {
      const std::string prefix = std::string(in_flag) + "=";
      return arg.rfind(prefix, 0) == 0 ? arg.substr(prefix.size()) : std::string();
    };
    if (!value("-max_total_time").empty()) {
      seconds = std::stod(value("-max_total_time"));
    } else if (!value("-runs").empty()) {
      runs = std::stoll(value("-runs"));
    } else if (!value("-seed").empty()) {
      seed = std::stoull(value("-seed"));
    } else if (!value("-max_len").empty()) {
      max_len = std::stoull(value("-max_len"));
    } else if (!value("-dict").empty()) {
      words = read_dictionary(value("-dict"));
    } else if (arg.rfind('-', 0) == 0) {
      // another libFuzzer flag: nothing to do without its engine
    } else if (!std::filesystem::exists(arg)) {
      // libFuzzer's first folder is where it writes new inputs: this driver keeps none
    } else if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::directory_iterator(arg))
        if (entry.is_regular_file()) corpus.push_back(read_file(entry.path()));
    } else {
      corpus.push_back(read_file(arg));
    }
  }
  for (const int s : {SIGABRT, SIGSEGV, SIGILL, SIGFPE, SIGBUS}) std::signal(s, on_signal);
#ifdef TW_FUZZ_DEATH_CALLBACK
  __sanitizer_set_death_callback(write_current);
#endif

  long long done = 0;
  for (const bytes& input : corpus) {
    g_current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++done;
  }
  std::fprintf(stderr, "standalone fuzz driver: %lld inputs of the corpus run\n", done);
  if (corpus.empty()) corpus.emplace_back();
  std::mt19937_64 random(seed);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long long mutated = 0;
  while ((runs < 0 || done < runs) && (seconds <= 0 ? runs >= 0 : std::chrono::steady_clock::now() < until)) {
    const bytes input = mutate(corpus, words, max_len, random);
    g_current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++done;
    ++mutated;
  }
  g_current = nullptr;
  std::fprintf(stderr, "standalone fuzz driver: %lld mutated inputs run, no fault\n", mutated);
  return 0;
}
