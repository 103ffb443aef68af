#pragma once
// The preference store: int, float and string values by key. Values live in memory, so reads
// are cheap; Flush() writes the changes to an SQLite file in one transaction. A change is durable
// once flushed, and only then. Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, String };

/// One stored key, its type and its value as text.
struct PrefEntry {
  std::string key;
  PrefType type;
  std::string value;
};

class Prefs {
 public:
  /// An in-memory store; Open attaches it to a file.
  Prefs();
  /// Flushes and closes.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  /// Loads the store at `path`, creating the file (and its folder) when missing. A file that is
  /// not a store is moved aside to "<path>.damaged-<n>" and a fresh store started. False (and an
  /// in-memory store) only when the file cannot be used at all, e.g. the folder is not writable.
  bool Open(const std::string& path);
  /// Flushes and detaches from the file; the values stay readable in memory.
  void Close();
  bool IsOpen() const;
  /// The file in use, or empty.
  const std::string& Path() const;

  /// The value of `key`, or `def` when absent or stored with another type (which is logged).
  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  /// These replace the key's value and type; durable after the next Flush.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  /// Writes every change since the last flush in one transaction. A failed write is logged and
  /// kept for the next flush.
  void Flush();
  /// Changes not yet flushed.
  bool HasPendingChanges() const;

  /// Every key with its type and value as text, sorted by key.
  std::vector<PrefEntry> Dump() const;
  /// {"key":value,...} sorted by key; ints and floats as numbers, strings as strings.
  std::string DumpJson() const;

  /// The store the game uses: the one installed by SetCurrent, else a process-wide in-memory store
  /// (so code that runs before the app opens a file still works).
  static Prefs& Current();
  /// Installs `prefs` (not owned). Null goes back to the process-wide in-memory store.
  static void SetCurrent(Prefs* prefs);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
