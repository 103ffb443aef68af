/*
 * Replaces files by writing a sibling temporary file and renaming it over the target, and sets
 * files aside under numbered names. In Write each step up to the rename must succeed before the
 * next runs, so a failure leaves the target untouched. KeepAside renames the original away, while
 * CopyAside passes what Read returned to Write, so the copy gets the same flush and rename.
 */
#include "game/framework/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Vesk::AtomicFile {
namespace {

// Reads errno, so it must run before another system call can overwrite it.
std::string Reason(const std::string& step) { return step + ": " + std::strerror(errno); }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// lstat does not follow links, so a dangling symlink also counts as a taken name.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Makes the rename itself durable: the folder entry is flushed too.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

bool Write(const std::string& path, std::string_view text, std::string* error) {
  const std::string temp = TempPathFor(path);
  auto fail = [&](const std::string& why, int fd) {
    if (error) *error = why;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(Reason("open " + temp), -1);
  size_t done = 0;
  // write may accept fewer bytes than asked, so the loop resumes at done; an interrupted call
  // (EINTR) retries the same range.
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(Reason("write"), fd);
    }
    done += size_t(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the target name on
  // incomplete content.
  if (::fsync(fd) != 0) return fail(Reason("fsync"), fd);
  if (::close(fd) != 0) return fail(Reason("close"), -1);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(Reason("rename"), -1);
  SyncFolder(FolderOf(path));
  return true;
}

bool Read(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  text = ss.str();
  return true;
}

namespace {
std::string FreeAsideName(const std::string& path) {
  for (int n = 1; n < 10000; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(n);
    if (!Exists(aside)) return aside;
  }
  // With all 9999 names taken the result is empty, which both callers treat as failure.
  return "";
}
}  // namespace

std::string KeepAside(const std::string& path) {
  const std::string aside = FreeAsideName(path);
  if (aside.empty() || ::rename(path.c_str(), aside.c_str()) != 0) return "";
  SyncFolder(FolderOf(path));
  return aside;
}

std::string CopyAside(const std::string& path) {
  std::string text;
  const std::string aside = FreeAsideName(path);
  if (aside.empty() || !Read(path, text) || !Write(aside, text)) return "";
  return aside;
}

}  // namespace Vesk::AtomicFile
