// The profile as kalvetra/win.ini under $XDG_CONFIG_HOME.
//
// A writer locks the folder from reading the file until it has renamed a complete new one over it.
// So no writer undoes another's change, and a reader or a crash sees the old file or the new.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "common/platform/ini_text.hpp"
#include "common/platform/profile.hpp"

namespace kalvetra {
namespace {

namespace fs = std::filesystem;

/// A system call's result, once no signal has interrupted it.
template <class Call>
auto uninterrupted(const Call& call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

struct open_file {
  open_file(const fs::path& path, int flags)
      : fd(uninterrupted([&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}
  ~open_file() {
    if (fd >= 0) close(fd);
  }
  open_file(const open_file&) = delete;
  open_file& operator=(const open_file&) = delete;

  const int fd;
};

std::optional<fs::path> profile_path() {
  // The XDG base directory rules have an empty or a relative path ignored.
  const char* const config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return fs::path(config) / "kalvetra/win.ini";
  const char* const home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return fs::path(home) / ".config/kalvetra/win.ini";
  return std::nullopt;
}

/// Empty if there is no such file; nothing if there is one that cannot be read.
std::optional<std::string> read_text(const fs::path& path) {
  const open_file file(path, O_RDONLY);
  if (file.fd < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  std::string text;
  std::array<char, 4096> block{};
  while (true) {
    const ssize_t size = uninterrupted([&] { return read(file.fd, block.data(), block.size()); });
    if (size < 0) return std::nullopt;
    if (size == 0) return text;
    text.append(block.data(), size);
  }
}

/// Writes a new file through to the disk, with the permissions of `model` if that exists.
bool write_text(const fs::path& draft, std::string_view text, const fs::path& model) {
  const open_file file(draft, O_WRONLY | O_CREAT | O_EXCL);
  if (file.fd < 0) return false;
  struct stat old {};
  if (stat(model.c_str(), &old) == 0 && fchmod(file.fd, old.st_mode & 0777) != 0) return false;
  while (!text.empty()) {
    const ssize_t size = uninterrupted([&] { return write(file.fd, text.data(), text.size()); });
    if (size <= 0) return false;
    text.remove_prefix(size);
  }
  return fsync(file.fd) == 0;
}

}  // namespace

int get_profile_int(std::string_view section, std::string_view key) {
  const auto path = profile_path();
  const std::string text = path ? read_text(*path).value_or("") : "";
  std::string_view digits = ini_value(text, section, key).value_or("0");
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

bool write_profile_int(std::string_view section, std::string_view key, int value) {
  const auto named = profile_path();
  if (!named) return false;
  std::error_code error;
  fs::create_directories(named->parent_path(), error);
  const fs::path path = fs::weakly_canonical(*named, error);  // a symbolic link stays one
  if (error) return false;

  const open_file folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.fd < 0 || uninterrupted([&] { return flock(folder.fd, LOCK_EX); }) != 0) return false;
  const auto text = read_text(path);
  if (!text || (access(path.c_str(), W_OK) != 0 && errno != ENOENT)) return false;

  const fs::path draft = path.string() + ".new";
  unlink(draft.c_str());  // left by a writer that was interrupted
  if (!write_text(draft, with_ini_value(*text, section, key, std::to_string(value)), path) ||
      rename(draft.c_str(), path.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  fsync(folder.fd);
  return true;
}

}  // namespace kalvetra
