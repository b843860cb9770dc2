/*
 * Stores typed values as rows of one SQLite table, identified by file and key, and reads them back
 * as SaveValue or JSON. A row carries a type tag that Bind takes from the variant's index; Decode
 * checks it against the stored column types before it rebuilds the value. Save and the shared
 * Write behind both deletes refuse a read-only database, call BeforeWrite, then run their
 * statement inside ProgressDatabase::Write, which may run it a second time on a memory copy. Reads
 * go straight to the cached statements.
 */
#include "platform/services/save_file.h"

#include <sqlite3.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/services/progress_database.h"
#include "platform/services/store_json.h"

namespace Platform {

namespace {

// Bind indexes this with the variant's index, so the order must match the alternatives of
// SaveValue. The names are stored in the rows and compared in Decode: after a rename, existing
// rows would no longer decode.
constexpr std::string_view kSaveTypeNames[] = {"int", "bool", "float", "string", "datetime", "vector3"};  // by SaveType

// The tag is replaced together with the value, so a key may change its type. If an int became a
// string and kept the tag "int", Decode would return nothing for it. The conflict target needs a
// unique index on (file, key).
constexpr const char* kSaveUpsert =
    "INSERT INTO savefile(file, key, type, value, y, z) VALUES(?1, ?2, ?3, ?4, ?5, ?6) "
    "ON CONFLICT(file, key) DO UPDATE SET type = excluded.type, value = excluded.value, "
    "y = excluded.y, z = excluded.z";
constexpr const char* kSelectOne = "SELECT type, value, y, z FROM savefile WHERE file = ?1 AND key = ?2";
// The key comes last so that the first four columns match kSelectOne and Decode can read rows of
// either query.
constexpr const char* kSelectFile = "SELECT type, value, y, z, key FROM savefile WHERE file = ?1 ORDER BY key";
constexpr const char* kKeyExists = "SELECT 1 FROM savefile WHERE file = ?1 AND key = ?2";
constexpr const char* kFileExists = "SELECT 1 FROM savefile WHERE file = ?1 LIMIT 1";
constexpr const char* kFileNames = "SELECT DISTINCT file FROM savefile ORDER BY file";
constexpr const char* kDeleteKey = "DELETE FROM savefile WHERE file = ?1 AND key = ?2";
constexpr const char* kDeleteFile = "DELETE FROM savefile WHERE file = ?1";

// Date-times are kept as nanoseconds since the epoch: exact, and cheap to
// compare in a query.
int64_t ToTicks(DateTime t) { return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count(); }
DateTime FromTicks(int64_t ns) {
  return DateTime(std::chrono::duration_cast<DateTime::duration>(std::chrono::nanoseconds(ns)));
}

// Both storage classes count, because SQLite may keep 2.0 as the integer 2, depending on the
// column's affinity.
bool IsNumber(int column) { return column == SQLITE_INTEGER || column == SQLITE_FLOAT; }

// Columns: type, value, y, z. Nothing when the tag and the value disagree.
std::optional<SaveValue> Decode(const SqlStatement& row) {
  const std::string_view type = row.ColumnText(0);
  const int column = row.ColumnType(1);
  if ((type == "int" || type == "bool" || type == "datetime") && column == SQLITE_INTEGER) {
    const int64_t v = row.ColumnInt(1);
    if (type == "datetime") return SaveValue(std::in_place_type<DateTime>, FromTicks(v));
    if (type == "bool") return SaveValue(std::in_place_type<bool>, v != 0);
    // SQLite integers have 64 bits, so a stored 3000000000 tagged "int" gives nothing instead of a
    // wrapped number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return SaveValue(std::in_place_type<int>, static_cast<int>(v));
  }
  if (type == "float" && IsNumber(column))
    return SaveValue(std::in_place_type<float>, static_cast<float>(row.ColumnDouble(1)));
  if (type == "string" && column == SQLITE_TEXT)
    return SaveValue(std::in_place_type<std::string>, std::string(row.ColumnText(1)));
  if (type == "vector3" && IsNumber(column) && IsNumber(row.ColumnType(2)) && IsNumber(row.ColumnType(3)))
    return SaveValue(std::in_place_type<Vector3>, Vector3(static_cast<float>(row.ColumnDouble(1)),
                                                          static_cast<float>(row.ColumnDouble(2)),
                                                          static_cast<float>(row.ColumnDouble(3))));
  return std::nullopt;
}

// Parameters 3..6: type, value, y, z.
void Bind(SqlStatement& s, const SaveValue& v) {
  s.BindText(3, kSaveTypeNames[v.index()]);
  std::visit(
      [&s](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) {
          s.BindInt(4, static_cast<int64_t>(x));
        } else if constexpr (std::is_same_v<T, float>) {
          // Widening to double is exact, so the cast back in Decode gives the same float.
          s.BindDouble(4, x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          s.BindText(4, x);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          s.BindInt(4, ToTicks(x));
        } else {
          // Only a vector uses all three value columns. This branch takes whatever the tests above
          // let through, so a new SaveValue alternative needs its own branch before it.
          s.BindDouble(4, x.x);
          s.BindDouble(5, x.y);
          s.BindDouble(6, x.z);
        }
      },
      v);
}

// Dates become text and vectors become arrays, so the JSON does not carry the type tags. Floats go
// through ShortestDouble because 0.1f placed directly in the JSON would print as
// 0.10000000149011612. The explicit return type gives all branches the one type std::visit
// requires.
nlohmann::json ToJsonValue(const SaveValue& v) {
  return std::visit(
      [](const auto& x) -> nlohmann::json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, float>) return ShortestDouble(x);
        else if constexpr (std::is_same_v<T, DateTime>) return FormatIsoUtc(x);
        else if constexpr (std::is_same_v<T, Vector3>)
          return nlohmann::json::array({ShortestDouble(x.x), ShortestDouble(x.y), ShortestDouble(x.z)});
        else return x;
      },
      v);
}

}  // namespace

bool SaveFile::Save(std::string_view key, const SaveValue& value, std::string_view file) {
  if (db_.readOnly()) return false;
  // Called outside the lambda, so that pending preferences are committed before this row and a
  // second attempt does not call the hook again.
  BeforeWrite();
  const bool saved = db_.Write([&] {
    // Looked up inside the lambda because a second attempt runs on another connection, where a
    // statement compiled for the old one is of no use.
    SqlStatement* s = db_.Cached(kSaveUpsert);
    if (!s) return false;
    StatementScope scope(*s);
    s->BindText(1, file);
    s->BindText(2, key);
    Bind(*s, value);
    return s->Step() == SQLITE_DONE;
  });
  if (saved) return true;
  db_.Fail("cannot save \"" + std::string(key) + "\" in " + std::string(file));
  return false;
}

// A missing key, a statement that fails and a row that does not decode all give nothing.
std::optional<SaveValue> SaveFile::Read(std::string_view key, std::string_view file) const {
  SqlStatement* s = db_.Cached(kSelectOne);
  if (!s) return std::nullopt;
  StatementScope scope(*s);
  s->BindText(1, file);
  s->BindText(2, key);
  if (s->Step() != SQLITE_ROW) return std::nullopt;
  return Decode(*s);
}

// Looks only for the row, so it can be true where Read gives nothing because tag and value
// disagree.
bool SaveFile::KeyExists(std::string_view key, std::string_view file) const {
  SqlStatement* s = db_.Cached(kKeyExists);
  if (!s) return false;
  StatementScope scope(*s);
  s->BindText(1, file);
  s->BindText(2, key);
  return s->Step() == SQLITE_ROW;
}

// A file exists only through its rows: deleting its last key makes this false.
bool SaveFile::FileExists(std::string_view file) const {
  SqlStatement* s = db_.Cached(kFileExists);
  if (!s) return false;
  StatementScope scope(*s);
  s->BindText(1, file);
  return s->Step() == SQLITE_ROW;
}

bool SaveFile::Write(const char* sql, std::string_view what, std::string_view key, std::string_view file) {
  if (db_.readOnly()) return false;
  BeforeWrite();
  const bool written = db_.Write([&] {
    SqlStatement* s = db_.Cached(sql);
    if (!s) return false;
    StatementScope scope(*s);
    s->BindText(1, file);
    // Compares pointers, not text, so callers must pass the constant itself. kDeleteFile has no
    // second parameter to bind.
    if (sql == kDeleteKey) s->BindText(2, key);
    return s->Step() == SQLITE_DONE;
  });
  if (written) return true;
  db_.Fail(std::string(what) + " " + std::string(file));
  return false;
}

// A DELETE that matches no row still ends in SQLITE_DONE, so deleting an absent key returns true.
bool SaveFile::DeleteKey(std::string_view key, std::string_view file) {
  return Write(kDeleteKey, "cannot delete a key of", key, file);
}

bool SaveFile::DeleteFile(std::string_view file) { return Write(kDeleteFile, "cannot delete", {}, file); }

std::vector<SaveEntry> SaveFile::Entries(std::string_view file) const {
  std::vector<SaveEntry> out;
  SqlStatement* s = db_.Cached(kSelectFile);
  if (!s) return out;
  StatementScope scope(*s);
  s->BindText(1, file);
  // Rows come in key order, and those that do not decode are left out without ending the loop.
  while (s->Step() == SQLITE_ROW)
    if (auto v = Decode(*s)) out.push_back({std::string(s->ColumnText(4)), std::move(*v)});
  return out;
}

// Names come from the rows without decoding them, so a listed file can still give no Entries.
std::vector<std::string> SaveFile::FileNames() const {
  std::vector<std::string> out;
  SqlStatement* s = db_.Cached(kFileNames);
  if (!s) return out;
  StatementScope scope(*s);
  while (s->Step() == SQLITE_ROW) out.emplace_back(s->ColumnText(0));
  return out;
}

nlohmann::json SaveFile::ToJson(std::string_view file) const {
  // Starts as an object so that a file without rows gives {} and not null.
  nlohmann::json out = nlohmann::json::object();
  for (const SaveEntry& e : Entries(file)) out[e.key] = ToJsonValue(e.value);
  return out;
}

}  // namespace Platform
