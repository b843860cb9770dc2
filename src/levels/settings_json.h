#pragma once
// Reading settings assets: a key that is present must hold the field's type
// (anything else throws a JSON error, which refuses the asset); a missing
// key leaves the field's default.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace TovmarGame::Settings::Json {

void Read(const nlohmann::json& j, const char* key, int& field);
void Read(const nlohmann::json& j, const char* key, float& field);
void Read(const nlohmann::json& j, const char* key, bool& field);
void Read(const nlohmann::json& j, const char* key, std::string& field);
void Read(const nlohmann::json& j, const char* key, std::vector<std::string>& field);
// Vectors are arrays of numbers: [x, y] and [x, y, z].
void Read(const nlohmann::json& j, const char* key, Platform::Vector2& field);
void Read(const nlohmann::json& j, const char* key, Platform::Vector3& field);

}  // namespace TovmarGame::Settings::Json
