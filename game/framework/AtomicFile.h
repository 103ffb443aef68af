#pragma once
// Replacing a file so that it is always either the old or the new text: the text goes to a
// temporary file in the same folder, is flushed to disk, and is then renamed over the target.
// A crash, a full disk or a killed process can only lose the temporary file.
#include <string>
#include <string_view>

namespace Vesk::AtomicFile {

/// The temporary file used while replacing `path`.
std::string TempPathFor(const std::string& path);

/// Replaces the file at `path` with `text`; false (reason in `error`) when any step fails, in
/// which case the file at `path` is unchanged and the temporary file removed.
bool Write(const std::string& path, std::string_view text, std::string* error = nullptr);

/// The whole file at `path`; false when it cannot be opened or read.
bool Read(const std::string& path, std::string& text);

/// Moves the file at `path` aside to "<path>.damaged-<n>" with the first free n; returns the new
/// path, or empty when the rename failed.
std::string KeepAside(const std::string& path);
/// Copies the file at `path` to "<path>.damaged-<n>" with the first free n, leaving it in place;
/// returns the copy's path, or empty when it could not be written.
std::string CopyAside(const std::string& path);

}  // namespace Vesk::AtomicFile
