/*
 * Keeps typed preferences in a hash table that answers every read, and writes only the changes to
 * the database. Construction loads the rows; setters and deletions then touch memory alone and
 * record what is pending in dirty_, deleted_ and clearAll_. Save replays those records inside one
 * transaction and clears them only after it commits. Since dirty_ points into the table, an entry
 * has to leave dirty_ before it leaves the table.
 */
#include "platform/services/preference_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/services/progress_database.h"
#include "platform/services/store_json.h"

namespace Platform {

namespace {

// BindValue indexes this by the variant's index, so the order must follow PrefValue's
// alternatives. ReadValue compares against the same words as literals; a tag changed in one place
// only would make saved rows unreadable.
constexpr std::string_view kPrefTypeNames[] = {"int", "float", "string"};  // by PrefType

constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kPrefUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// A stored row as the type its tag names; nothing when the two disagree.
std::optional<PrefValue> ReadValue(const SqlStatement& row) {
  const std::string_view type = row.ColumnText(1);
  const int column = row.ColumnType(2);
  if (type == "int" && column == SQLITE_INTEGER) {
    const int64_t v = row.ColumnInt(2);
    // SQLite integers have 64 bits: a stored 3000000000 is treated as unreadable rather than cut
    // down to a different int.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return PrefValue(std::in_place_type<int>, static_cast<int>(v));
  }
  // A whole number stored as an integer is still accepted under a float tag, so 2 reads as 2.0.
  if (type == "float" && (column == SQLITE_FLOAT || column == SQLITE_INTEGER))
    return PrefValue(std::in_place_type<float>, static_cast<float>(row.ColumnDouble(2)));
  if (type == "string" && column == SQLITE_TEXT)
    return PrefValue(std::in_place_type<std::string>, std::string(row.ColumnText(2)));
  return std::nullopt;
}

// Fills parameters 2 and 3 of the upsert; the caller binds the key as parameter 1.
void BindValue(SqlStatement& s, const PrefValue& v) {
  s.BindText(2, kPrefTypeNames[v.index()]);
  if (const int* i = std::get_if<int>(&v)) s.BindInt(3, *i);
  else if (const float* f = std::get_if<float>(&v)) s.BindDouble(3, *f);
  else s.BindText(3, std::get<std::string>(v));
}

}  // namespace

PreferenceStore::PreferenceStore(ProgressDatabase& db) : db_(db) { Load(); }

void PreferenceStore::Load() {
  SqlStatement* s = db_.Cached(kSelectAll);
  if (!s) {
    db_.Fail("cannot read preferences");
    return;
  }
  StatementScope scope(*s);
  int rc;
  while ((rc = s->Step()) == SQLITE_ROW) {
    if (auto v = ReadValue(*s)) {
      values_.emplace(std::string(s->ColumnText(0)), Slot{std::move(*v)});
    } else {
      Log::Warning("preferences: skipped the unreadable entry \"" + std::string(s->ColumnText(0)) + "\"");
    }
  }
  // Rows read before the error stay in the table and remain usable.
  if (rc != SQLITE_DONE) db_.Fail("preferences were read only in part");
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second.value);
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  const float* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second.value);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second.value);
  return v ? *v : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

template <class T>
void PreferenceStore::Set(std::string_view key, T&& value) {
  using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), Slot{PrefValue(std::in_place_type<Stored>, value)}).first;
  } else if (Stored* current = std::get_if<Stored>(&it->second.value)) {
    if (*current == value) return;  // an unchanged value costs no write
    *current = value;
  } else {
    it->second.value.template emplace<Stored>(value);
  }
  // The flag keeps an entry in dirty_ once: ten Sets of one key between saves give one upsert,
  // carrying the last value.
  if (!it->second.dirty) {
    it->second.dirty = true;
    dirty_.push_back(&*it);
  }
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // The erase below destroys the entry, so a pointer left in dirty_ would dangle when Save follows
  // it.
  if (it->second.dirty) std::erase(dirty_, &*it);
  // Recorded even if the key was never saved; deleting a row that does not exist still succeeds.
  deleted_.push_back(it->first);
  values_.erase(it);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  deleted_.clear();
  // One DELETE of the whole table replaces the single deletions dropped above. Keys set after this
  // call become dirty again and are written after the wipe.
  clearAll_ = true;
}

// The order matters: wipe, then single deletions, then upserts. A key deleted and then set to 5 is
// in both deleted_ and dirty_; deleting first leaves the row with 5, while the reverse would lose
// it. The pending records are left untouched here, so the same work can be run again.
bool PreferenceStore::WritePending() {
  if (clearAll_) {
    SqlStatement* s = db_.Cached(kDeleteAll);
    if (!s) return false;
    StatementScope scope(*s);
    if (s->Step() != SQLITE_DONE) return false;
  }
  if (!deleted_.empty()) {
    SqlStatement* s = db_.Cached(kDeleteOne);
    if (!s) return false;
    for (const std::string& key : deleted_) {
      StatementScope scope(*s);
      s->BindText(1, key);
      if (s->Step() != SQLITE_DONE) return false;
    }
  }
  if (!dirty_.empty()) {
    SqlStatement* s = db_.Cached(kPrefUpsert);
    if (!s) return false;
    for (const Table::value_type* entry : dirty_) {
      StatementScope scope(*s);
      s->BindText(1, entry->first);
      BindValue(*s, entry->second.value);
      if (s->Step() != SQLITE_DONE) return false;
    }
  }
  return true;
}

bool PreferenceStore::Save() {
  // With nothing pending, even a read-only store reports success and no transaction is opened.
  if (!hasUnsavedChanges()) return true;
  if (db_.readOnly()) return false;
  // Write may run this twice: if the file refuses the changes, it switches to an in-memory
  // database and tries again. Closing the old connection drops its cached statements, so
  // WritePending has to fetch them anew on each run.
  const bool ok = db_.Write([this] { return db_.Begin() && WritePending() && db_.Commit(); });
  if (!ok) {
    // Once per failing stretch: a full disk would otherwise log every coin.
    if (!failing_) db_.Fail("preferences not saved, will retry");
    failing_ = true;
    db_.Rollback();
    return false;
  }
  // The next failure after a good save is logged again.
  failing_ = false;
  clearAll_ = false;
  deleted_.clear();
  // The flags are reset while dirty_ still lists the entries; one left set would keep later Sets
  // of that key from being queued.
  for (Table::value_type* entry : dirty_) entry->second.dirty = false;
  dirty_.clear();
  return true;
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
  std::vector<PrefEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, slot] : values_) out.push_back({key, slot.value});
  // The hash table iterates in no particular order, so the sort is what makes the listing
  // repeatable.
  std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return out;
}

nlohmann::json PreferenceStore::ToJson() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, slot] : values_) {
    if (const int* i = std::get_if<int>(&slot.value)) out[key] = *i;
    else if (const float* f = std::get_if<float>(&slot.value)) out[key] = ShortestDouble(*f);
    else out[key] = std::get<std::string>(slot.value);
  }
  return out;
}

}  // namespace Platform
