#pragma once
// A password kept as a salted, slow digest (PBKDF2-HMAC-SHA256), never as
// its text: a settings file that leaks gives no password, and a check
// compares digests in constant time, so how long it takes tells nothing of
// how much of the entry was right.
//
// Owns nothing. Raises nothing.
#include <string>
#include <string_view>

namespace Platform {

struct PasswordDigest {
  static constexpr int kDefaultIterations = 100000;
  static constexpr size_t kSaltBytes = 16;

  std::string salt;  // hex
  std::string hash;  // hex, 32 bytes
  int iterations = kDefaultIterations;

  // Usable: hex salt and a 32-byte hex hash, at least one iteration.
  bool IsValid() const;
  // False for an invalid digest, whatever the entry.
  bool Matches(std::string_view entered) const;

  // A fresh random salt.
  static PasswordDigest Make(std::string_view password, int iterations = kDefaultIterations);
  static PasswordDigest MakeWithSalt(std::string_view password, std::string_view saltHex, int iterations);
};

}  // namespace Platform
