#pragma once
// One prepared SQLite statement. Values always go in through Bind (never
// through the SQL text), so keys with quotes or any other text are safe.
// Owns the sqlite3_stmt; the connection must outlive it.
#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class SqlStatement {
 public:
  SqlStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  // Parameters are numbered from 1, as in SQLite. Bound text is not copied:
  // it must stay alive until the statement is reset.
  void BindInt(int index, int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view text);
  void BindNull(int index);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ready for the next use: bindings cleared, cursor rewound.
  void Reset();

  int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, ...
  int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string_view ColumnText(int column) const;  // valid until the next Step/Reset

 private:
  sqlite3_stmt* stmt_;
};

// Resets a statement when the scope ends, whichever way it ends.
class StatementScope {
 public:
  explicit StatementScope(SqlStatement& s) : s_(s) {}
  ~StatementScope() { s_.Reset(); }
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;
  SqlStatement* operator->() { return &s_; }

 private:
  SqlStatement& s_;
};

}  // namespace Platform
