/*
 * Forwards binding, stepping and column reads to one prepared SQLite statement and finalizes it on
 * destruction. A caller binds, steps, reads the columns while the row is current, then resets
 * before the next use.
 */
#include "platform/services/sql_statement.h"

#include <sqlite3.h>

namespace Platform {

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

void SqlStatement::BindInt(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
void SqlStatement::BindDouble(int index, double value) { sqlite3_bind_double(stmt_, index, value); }
void SqlStatement::BindText(int index, std::string_view text) {
  // Not copied: every caller steps and resets while its text is alive.
  sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
void SqlStatement::BindNull(int index) { sqlite3_bind_null(stmt_, index); }

int SqlStatement::Step() { return sqlite3_step(stmt_); }

void SqlStatement::Reset() {
  sqlite3_reset(stmt_);
  // A reset alone leaves the bindings in place: text bound without a copy would stay referenced,
  // and a parameter skipped next time would keep its old value.
  sqlite3_clear_bindings(stmt_);
}

int SqlStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
int64_t SqlStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
double SqlStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
std::string_view SqlStatement::ColumnText(int column) const {
  // Fetched before the byte count, because this call may convert the value to UTF-8 and the count
  // must describe that form.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int n = sqlite3_column_bytes(stmt_, column);
  return text ? std::string_view(text, static_cast<size_t>(n)) : std::string_view();
}

}  // namespace Platform
