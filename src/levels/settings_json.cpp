/*
 * Copies single JSON values into typed settings fields. Each Read looks its key up through Find,
 * directly or by way of ReadFloats, and checks type and range before it assigns. A failed check
 * ends in Refuse, which throws, so a field is never left half written.
 */
#include "levels/settings_json.h"

#include <cfloat>
#include <climits>

namespace TovmarGame::Settings::Json {

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const json& value, const char* key, const char* expected) {
  throw json::type_error::create(302, std::string("\"") + key + "\" must be " + expected, &value);
}

const json* Find(const json& j, const char* key) {
  // Settings that are no object are refused, so an asset holding an array fails instead of quietly
  // keeping every default.
  if (!j.is_object()) Refuse(j, "settings", "an object");
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

float ToFloat(const json& v, const char* key) {
  if (!v.is_number()) Refuse(v, key, "a number");
  const double d = v.get<double>();
  // The negated test also catches NaN, for which both comparisons are false. A number such as 1e39
  // is refused because it does not fit a float.
  if (!(d >= -FLT_MAX && d <= FLT_MAX)) Refuse(v, key, "a 32-bit float");
  return static_cast<float>(d);
}

template <size_t N>
void ReadFloats(const json& j, const char* key, float* out) {
  const json* v = Find(j, key);
  if (!v) return;
  // The length must match exactly: with N = 2, [1, 2, 3] is refused and not cut short.
  if (!v->is_array() || v->size() != N) Refuse(*v, key, "an array of numbers");
  for (size_t i = 0; i < N; ++i) out[i] = ToFloat((*v)[i], key);
}

}  // namespace

void Read(const json& j, const char* key, int& field) {
  const json* v = Find(j, key);
  if (!v) return;
  if (!v->is_number_integer()) Refuse(*v, key, "a whole number");
  // Each integer kind is compared in its own type, since a huge unsigned value read as int64_t
  // could turn negative and pass. 3000000000 is above INT_MAX (2147483647) and is refused before
  // the cast.
  if (v->is_number_unsigned() ? v->get<uint64_t>() > static_cast<uint64_t>(INT_MAX)
                              : (v->get<int64_t>() < INT_MIN || v->get<int64_t>() > INT_MAX))
    Refuse(*v, key, "a 32-bit whole number");
  field = static_cast<int>(v->get<int64_t>());
}

void Read(const json& j, const char* key, float& field) {
  if (const json* v = Find(j, key)) field = ToFloat(*v, key);
}

void Read(const json& j, const char* key, bool& field) {
  const json* v = Find(j, key);
  if (!v) return;
  if (!v->is_boolean()) Refuse(*v, key, "true or false");
  field = v->get<bool>();
}

void Read(const json& j, const char* key, std::string& field) {
  const json* v = Find(j, key);
  if (!v) return;
  if (!v->is_string()) Refuse(*v, key, "a text");
  field = v->get<std::string>();
}

void Read(const json& j, const char* key, std::vector<std::string>& field) {
  const json* v = Find(j, key);
  if (!v) return;
  if (!v->is_array()) Refuse(*v, key, "an array of texts");
  // Filled aside and moved in at the end, so a bad item halfway leaves the old list whole.
  std::vector<std::string> out;
  for (const json& item : *v) {
    if (!item.is_string()) Refuse(item, key, "an array of texts");
    out.push_back(item.get<std::string>());
  }
  field = std::move(out);
}

void Read(const json& j, const char* key, Platform::Vector2& field) {
  // Starts from the current values, so a missing key writes the same vector back.
  float xy[2] = {field.x, field.y};
  ReadFloats<2>(j, key, xy);
  field = {xy[0], xy[1]};
}

void Read(const json& j, const char* key, Platform::Vector3& field) {
  float xyz[3] = {field.x, field.y, field.z};
  ReadFloats<3>(j, key, xyz);
  field = {xyz[0], xyz[1], xyz[2]};
}

}  // namespace TovmarGame::Settings::Json
