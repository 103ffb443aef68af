/*
 * Keeps typed values in a hash map and mirrors them into one SQLite table. Open loads the rows
 * into the map, and getters read only from there. Setters and deletes change the map and note the
 * key in `dirty`, or set `clearAll`; Flush replays those notes in one transaction and forgets them
 * only after the commit. Without a database the same calls work in memory, and Flush just drops
 * the notes. Close flushes before it releases the handle, and Open closes the previous store
 * before it loads the next.
 */
#include "engine/storage/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <climits>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Not owned; null makes Current() use Fallback().
std::atomic<Prefs*> gCurrent{nullptr};

Prefs& Fallback() {
  static Prefs prefs;
  return prefs;
}

const char* Article(PrefType t) {
  switch (t) {
    case PrefType::Int: return "an int";
    case PrefType::Float: return "a float";
    case PrefType::String: return "a string";
  }
  return "a value";
}

struct Value {
  PrefType type = PrefType::Int;
  int i = 0;
  float f = 0;
  std::string s;
};

// Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1". to_chars
// writes no terminator, so the returned end pointer sets the length.
std::string FloatText(float f) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
}

// What opening a file came to.
enum class Outcome { Ok, Damaged, Failed };

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  // Finalizing null does nothing, so a failed prepare needs no special case.
  ~Statement() { sqlite3_finalize(stmt); }
};

// The low byte of a result is its primary code, with extra detail above it: SQLITE_CORRUPT_VTAB is
// 267, and 267 & 0xff gives 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first free "<path>.damaged-<n>".
std::string DamagedName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".damaged-" + std::to_string(n);
    std::error_code ec;
    // A leftover "-wal" also makes a name taken, since SQLite would pair it with a database of
    // that name. With ".damaged-1" in use the result ends in ".damaged-2".
    if (!fs::exists(candidate, ec) && !fs::exists(candidate + "-wal", ec)) return candidate;
  }
}
}  // namespace

// `db` decides the mode: null means memory only. Once Load has returned Ok both prepared
// statements exist too, and Write relies on that.
struct Prefs::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  std::string path;
  std::unordered_map<std::string, Value> values;
  std::set<std::string> dirty;  // keys to write, or to delete when no longer in `values`
  bool clearAll = false;        // DeleteAll since the last flush

  // Null stands for a missing key and for a key of another type. Nothing is converted: an int 3
  // asked for as a float gives the caller's default. The pointer holds until the key is erased or
  // the map is cleared.
  const Value* Find(const std::string& key, PrefType want) const {
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
    if (it->second.type != want) {
      Log::Warning("[Prefs] Key " + key + " holds " + Article(it->second.type) + ", not " +
                   Article(want));
      return nullptr;
    }
    return &it->second;
  }

  // Type and value are replaced together. `dirty` holds a key once, so ten changes between two
  // flushes cost one row write, with the last value.
  void Set(const std::string& key, Value v) {
    values[key] = std::move(v);
    dirty.insert(key);
  }

  std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }

  // Statements are finalized before their connection closes. The pointers are nulled so that a
  // second call does nothing.
  void CloseDb() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = remove = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  // Opens `file` and loads its rows into `values`; `why` says what went wrong otherwise.
  Outcome Load(const std::string& file, std::string& why) {
    values.clear();
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, and the message is read from it;
    // the caller releases it with CloseDb.
    if (rc != SQLITE_OK) {
      why = Error();
      return Outcome::Failed;
    }
    // A locked file is retried for up to two seconds before a call gives up as busy.
    sqlite3_busy_timeout(db, 2000);
    auto fail = [&](int code) {
      why = Error();
      return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
    };

    // Which tables are there? A file that is not a database fails here.
    bool hasTable = false, hasOthers = false;
    {
      Statement st;
      // SQLite reads the file's content only when a statement needs it, so the open above can
      // succeed even on a plain text file.
      rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                              &st.stmt, nullptr);
      if (rc != SQLITE_OK) return fail(rc);
      while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0));
        (name && std::string_view(name) == "prefs" ? hasTable : hasOthers) = true;
      }
      if (rc != SQLITE_DONE) return fail(rc);
    }
    // A database with only foreign tables is moved aside whole rather than extended. A new or
    // empty file has neither flag set and gets its table below; other tables next to "prefs" are
    // accepted.
    if (!hasTable && hasOthers) {
      why = "it holds other tables than the preferences";
      return Outcome::Damaged;
    }
    if (!hasTable) {
      rc = sqlite3_exec(db,
                        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                        " value)",
                        nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return fail(rc);
    }
    {
      Statement st;
      rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st.stmt, nullptr);
      if (rc != SQLITE_OK) {
        why = "wrong table layout: " + Error();
        // A missing column makes the prepare return SQLITE_ERROR, which counts as damage and gets
        // the file replaced. A busy or I/O error is Failed and leaves the file where it is.
        return IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? Outcome::Damaged : Outcome::Failed;
      }
      while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0));
        const int type = sqlite3_column_int(st.stmt, 1);
        // Stored types are the PrefType numbers 0 to 2. A bad row is dropped alone, so the others
        // still load.
        if (!key || type < 0 || type > 2) {
          Log::Error("[Prefs] Skipped a stored row of unknown type " + std::to_string(type));
          continue;
        }
        Value v;
        v.type = PrefType(type);
        if (v.type == PrefType::Int) {
          // Read as 64 bits and clamped, because a 32-bit read would keep just the low bits:
          // 3000000000 becomes 2147483647, not -1294967296.
          v.i = int(std::clamp<sqlite3_int64>(sqlite3_column_int64(st.stmt, 2), INT_MIN, INT_MAX));
        } else if (v.type == PrefType::Float) {
          v.f = float(sqlite3_column_double(st.stmt, 2));
        } else {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 2));
          // The byte count keeps text with embedded zero bytes whole. It is asked for after the
          // text, because fetching the text may convert the value and change its length.
          v.s.assign(text ? text : "", size_t(sqlite3_column_bytes(st.stmt, 2)));
        }
        values[key] = std::move(v);
      }
      if (rc != SQLITE_DONE) return fail(rc);
    }
    // WAL with NORMAL sync: a commit survives the app being killed at any point and never leaves
    // the file half-written; only a power cut can roll back the last commits.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // `key` is the primary key, so this replaces an existing row, type included. Write reuses both
    // statements for each key.
    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)",
                            -1, &upsert, nullptr);
    if (rc == SQLITE_OK)
      rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    return Outcome::Ok;
  }

  // Moves a damaged file (and its side files) to the first free "<path>.damaged-<n>".
  bool MoveAside(const std::string& file, std::string& movedTo) {
    movedTo = DamagedName(file);
    std::error_code ec;
    // The database must be closed by now. The main file goes first: if that fails, nothing has
    // moved and the side files still match it.
    fs::rename(file, movedTo, ec);
    if (ec) {
      Log::Error("[Prefs] Could not move the damaged store " + file + " aside: " + ec.message());
      return false;
    }
    // SQLite finds side files by name, so a stale "-wal" left here would end up beside the fresh
    // database.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
      std::error_code sideEc;
      if (fs::exists(file + side, sideEc)) fs::rename(file + side, movedTo + side, sideEc);
    }
    return true;
  }

  // The result is saved before the reset. Clearing the bindings drops pointers into the caller's
  // strings.
  bool Step(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
  }

  // Runs inside the transaction begun by Flush, which rolls back on false. The wipe comes first so
  // that keys set after a DeleteAll survive it.
  bool Write() {
    if (clearAll && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
      return false;
    for (const std::string& key : dirty) {
      auto it = values.find(key);
      if (it == values.end()) {
        sqlite3_bind_text(remove, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (!Step(remove)) return false;
        continue;
      }
      const Value& v = it->second;
      // SQLITE_STATIC makes no copy, so the key and value must stay unchanged until Step returns;
      // nothing in this loop changes either container.
      sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert, 2, int(v.type));
      if (v.type == PrefType::Int)
        sqlite3_bind_int(upsert, 3, v.i);
      else if (v.type == PrefType::Float)
        sqlite3_bind_double(upsert, 3, double(v.f));
      else
        sqlite3_bind_text(upsert, 3, v.s.data(), int(v.s.size()), SQLITE_STATIC);
      if (!Step(upsert)) return false;
    }
    return true;
  }
};

Prefs::Prefs() : impl_(std::make_unique<Impl>()) {}

Prefs::~Prefs() {
  Close();
  // Uninstalls this store only if it is still the current one, so a store installed later stays.
  // The exchange overwrites its first argument on a mismatch, hence the local copy.
  Prefs* self = this;
  gCurrent.compare_exchange_strong(self, nullptr);
}

bool Prefs::Open(const std::string& path) {
  Close();
  Impl& m = *impl_;
  // Values set before Open are dropped, not merged, so that memory mirrors the file. If a file was
  // attached, Close has just flushed to it.
  m.values.clear();
  m.dirty.clear();
  m.clearAll = false;

  std::error_code ec;
  if (fs::path parent = fs::path(path).parent_path(); !parent.empty())
    fs::create_directories(parent, ec);

  std::string why;
  Outcome outcome = m.Load(path, why);
  if (outcome == Outcome::Damaged) {
    // The handle is released before the rename, and the second Load stores a new one in `db`.
    m.CloseDb();
    std::string movedTo;
    if (!m.MoveAside(path, movedTo)) {
      m.values.clear();
      Log::Error("[Prefs] Store " + path + " is damaged (" + why + "); using memory only");
      return false;
    }
    Log::Error("[Prefs] Store " + path + " is damaged (" + why + "); moved it to " + movedTo +
               " and started a fresh store");
    outcome = m.Load(path, why);
  }
  if (outcome != Outcome::Ok) {
    m.CloseDb();
    // Load may have read some rows before it failed; clearing them leaves an empty store instead
    // of a partial one.
    m.values.clear();
    Log::Error("[Prefs] Could not open store " + path + " (" + why + "); using memory only");
    return false;
  }
  m.path = path;
  return true;
}

void Prefs::Close() {
  if (!impl_->db) return;
  Flush();
  impl_->CloseDb();
  impl_->path.clear();
}

bool Prefs::IsOpen() const { return impl_->db != nullptr; }
const std::string& Prefs::Path() const { return impl_->path; }

int Prefs::GetInt(const std::string& key, int def) const {
  const Value* v = impl_->Find(key, PrefType::Int);
  return v ? v->i : def;
}

float Prefs::GetFloat(const std::string& key, float def) const {
  const Value* v = impl_->Find(key, PrefType::Float);
  return v ? v->f : def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) const {
  const Value* v = impl_->Find(key, PrefType::String);
  return v ? v->s : def;
}

void Prefs::SetInt(const std::string& key, int value) {
  Value v;
  v.type = PrefType::Int;
  v.i = value;
  impl_->Set(key, std::move(v));
}

void Prefs::SetFloat(const std::string& key, float value) {
  Value v;
  v.type = PrefType::Float;
  v.f = value;
  impl_->Set(key, std::move(v));
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  Value v;
  v.type = PrefType::String;
  v.s = value;
  impl_->Set(key, std::move(v));
}

// True whatever the type, so a getter of another type can still return its default.
bool Prefs::HasKey(const std::string& key) const { return impl_->values.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
  // An absent key leaves no mark and causes no write. For a key that was set but never flushed,
  // the later DELETE simply matches no row.
  if (impl_->values.erase(key) > 0) impl_->dirty.insert(key);
}

// One flag replaces the marks of single keys. Set "a", DeleteAll, set "b": the flush wipes the
// table, then writes "b" alone.
void Prefs::DeleteAll() {
  impl_->values.clear();
  impl_->dirty.clear();
  impl_->clearAll = true;
}

bool Prefs::HasPendingChanges() const { return impl_->clearAll || !impl_->dirty.empty(); }

void Prefs::Flush() {
  Impl& m = *impl_;
  if (!m.db) {
    // In memory there is nothing to write; the changes simply stand.
    m.dirty.clear();
    m.clearAll = false;
    return;
  }
  if (!HasPendingChanges()) return;
  // IMMEDIATE takes the write lock at once, so a competing writer is met here, before a row is
  // touched.
  if (sqlite3_exec(m.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error("[Prefs] Flush failed, changes kept for the next flush: " + m.Error());
    return;
  }
  if (!m.Write() || sqlite3_exec(m.db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // Read before the ROLLBACK, which would replace the connection's last error.
    const std::string why = m.Error();
    sqlite3_exec(m.db, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("[Prefs] Flush failed, changes kept for the next flush: " + why);
    return;
  }
  // Reached only after the commit. A failed flush returns earlier with its marks intact, so the
  // next one repeats the whole set.
  m.dirty.clear();
  m.clearAll = false;
}

std::vector<PrefEntry> Prefs::Dump() const {
  std::vector<PrefEntry> out;
  out.reserve(impl_->values.size());
  for (const auto& [key, v] : impl_->values) {
    std::string text = v.type == PrefType::Int     ? std::to_string(v.i)
                       : v.type == PrefType::Float ? FloatText(v.f)
                                                   : v.s;
    out.push_back({key, v.type, std::move(text)});
  }
  std::sort(out.begin(), out.end(),
            [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return out;
}

std::string Prefs::DumpJson() const {
  Json object = Json::object();
  for (const PrefEntry& e : Dump()) {
    // Dump supplies the sorted keys but holds values as text, so the typed value is fetched again.
    // at() finds each key, as Dump lists this same map.
    const Value& v = impl_->values.at(e.key);
    if (v.type == PrefType::Int)
      object[e.key] = v.i;
    else if (v.type == PrefType::Float)
      object[e.key] = json_detail::ShortestDouble(v.f);
    else
      object[e.key] = v.s;
  }
  return JsonText(object);
}

Prefs& Prefs::Current() {
  Prefs* p = gCurrent.load(std::memory_order_acquire);
  return p ? *p : Fallback();
}

void Prefs::SetCurrent(Prefs* prefs) { gCurrent.store(prefs, std::memory_order_release); }

}  // namespace engine
