/*
 * Forks and executes the server with its standard output on a pipe, and learns the port from the
 * first line that arrives there. A successful start leaves pid_ and url_ set; stop, which the
 * destructor also runs, reaps the child and clears both. running() looks at pid_ alone, so a child
 * that exited by itself still counts as running until stop is called. The check in answers uses
 * none of this state and works for any base address.
 */
#include "src/main/server_child.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "src/main/data_root.h"

#ifndef TW_SERVER_EXECUTABLE_PATH
#define TW_SERVER_EXECUTABLE_PATH ""
#endif

namespace tenthwave {

namespace {

// Reads one line from the descriptor within the limit; empty on time-out or end of file.
std::string read_line(int in_fd, std::chrono::milliseconds in_limit) {
  std::string line;
  const auto until = std::chrono::steady_clock::now() + in_limit;
  while (std::chrono::steady_clock::now() < until) {
    // Waits in slices of 50 ms, so the deadline is checked again even when nothing arrives.
    pollfd p{in_fd, POLLIN, 0};
    const int ready = poll(&p, 1, 50);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    char c = 0;
    // One byte at a time, so nothing after the newline is taken from the pipe. A line cut off by
    // end of file is dropped, not returned in part.
    const ssize_t got = read(in_fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1) break;
    if (c == '\n') return line;
    line.push_back(c);
  }
  return {};
}

// libcurl ends the transfer with an error when its write callback reports fewer bytes than it was
// given, so the full size is returned even when the text is no longer kept. The limit is tested
// before the append: at 4000 bytes a chunk of 1000 is still added whole, giving 5000, and the next
// one is dropped.
std::size_t collect(char* in_data, std::size_t in_size, std::size_t in_count, void* out_text) {
  auto* text = static_cast<std::string*>(out_text);
  if (text->size() < 4096) text->append(in_data, in_size * in_count);
  return in_size * in_count;
}

}  // namespace

server_child::~server_child() { stop(); }

std::string server_child::executable() {
  // A variable that is set but empty counts as not set.
  if (const char* path = std::getenv("TW_SERVER_EXECUTABLE"); path && *path) return path;
  // An installed game has its server in the same folder; a build tree has it where it was built.
  const std::filesystem::path self = executable_path(nullptr);
  if (!self.empty()) {
    const std::filesystem::path beside = self.parent_path() / "tenthwave_server";
    if (access(beside.c_str(), X_OK) == 0) return beside.string();
  }
  return TW_SERVER_EXECUTABLE_PATH;
}

bool server_child::answers(const std::string& in_url, std::string& out_error) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    out_error = "no HTTP client";
    return false;
  }
  const std::string url = in_url + "/ip_get_req.php";
  std::string body;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
  // Keeps libcurl from using signals for its time-outs, which does not go well with a process that
  // has several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) {
    out_error = curl_easy_strerror(rc);
    return false;
  }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // "|1|abc" passes, "x|1|" does not.
  if (status != 200 || body.rfind("|1|", 0) != 0) {
    out_error = "answered status " + std::to_string(status) + " without the address list";
    return false;
  }
  return true;
}

bool server_child::start(const std::string& in_executable, const std::string& in_db, const std::string& in_log,
                         std::string& out_error, int in_port, const std::vector<std::string>& in_extra_args) {
  // With a server already running the arguments are ignored and the present one is kept.
  if (running()) return true;
  if (in_executable.empty() || access(in_executable.c_str(), X_OK) != 0) {
    out_error = "no server executable at " + (in_executable.empty() ? std::string("(none built)") : in_executable);
    return false;
  }
  const int log = open(in_log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (log < 0) {
    out_error = "cannot write " + in_log;
    return false;
  }
  const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  int out[2];
  if (nothing < 0 || pipe2(out, O_CLOEXEC) != 0) {
    if (nothing >= 0) close(nothing);
    close(log);
    out_error = "no pipe";
    return false;
  }
  // Everything the child needs is made before the fork: after it, only calls that are safe in a
  // copy of a threaded process.
  std::vector<std::string> args = {in_executable, "--host", "127.0.0.1", "--port", std::to_string(in_port), "--db",
                                   in_db};
  // A new database offers the player opponents to fight from the start.
  seeded_opponents_ = access(in_db.c_str(), F_OK) == 0 ? 0 : SEED_OPPONENTS;
  if (seeded_opponents_ > 0) {
    args.push_back("--seed-opponents");
    args.push_back(std::to_string(seeded_opponents_));
  }
  args.insert(args.end(), in_extra_args.begin(), in_extra_args.end());
  // These pointers lead into the strings of args, so args must not change from here until the
  // exec.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // The server goes when the game goes, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The game may have died before prctl took effect, and then no signal would ever come; a
    // changed parent id shows that.
    if (getppid() != parent) _exit(1);
    // The copies made by dup2 do not inherit close-on-exec, so they stay open in the server while
    // the originals go.
    dup2(nothing, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    close_range(3, ~0U, 0);
    execv(argv[0], argv.data());
    // _exit skips the exit handlers and stream buffers copied from the game, which must not run
    // twice.
    _exit(127);
  }
  // The game must drop its own write end: with it open, a child that dies early would give no end
  // of file, and read_line would wait out its full 30 seconds.
  close(out[1]);
  close(log);
  close(nothing);
  if (pid < 0) {
    close(out[0]);
    out_error = "cannot start a process";
    return false;
  }
  pid_ = pid;
  // A sanitizer build starts slowly on a busy machine: allow it time.
  const std::string line = read_line(out[0], std::chrono::seconds(30));
  close(out[0]);
  int port = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), port);
  // The whole line must be one port number: "40123" passes, while "40123 ready", "70000" and an
  // empty line fail. The child is then stopped, so a failed start leaves no process behind.
  if (ec != std::errc() || end != line.data() + line.size() || port <= 0 || port > 65535) {
    stop(1.0);
    out_error = "the server printed no port (its log: " + in_log + ")";
    return false;
  }
  url_ = "http://127.0.0.1:" + std::to_string(port);
  return true;
}

int server_child::stop(double in_grace_seconds) {
  if (!running()) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  pid_t done = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(in_grace_seconds);
  while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (done == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
  url_.clear();
  // done is still 0 only when the grace ran out, so a forced kill gives 128 + 9 = 137. A server
  // that SIGTERM itself ended gives 128 + 15 = 143.
  if (done == 0) return 128 + SIGKILL;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tenthwave
