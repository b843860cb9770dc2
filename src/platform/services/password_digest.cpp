/*
 * Derives a 32-byte key from a password and a salt, and checks an entry by deriving again and
 * comparing. Making goes from Make through MakeWithSalt to Derive; checking goes from Matches
 * through IsValid to the same Derive, using the stored salt and iteration count. Salt and hash are
 * kept as hex text but derived and compared as raw bytes. Making throws on failure, while checking
 * answers false.
 */
#include "platform/services/password_digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Platform {

namespace {

constexpr size_t kHashBytes = 32;

std::string ToHex(const unsigned char* bytes, size_t n) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0xf]);
  }
  return out;
}

// Minus one marks a character that is no hex digit; FromHex then rejects the whole text.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::vector<unsigned char>> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<unsigned char> out(hex.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    const int hi = HexValue(hex[2 * i]);
    const int lo = HexValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "4f" gives 4 * 16 + 15 = 79, the byte ToHex writes back as "4f".
    out[i] = static_cast<unsigned char>(hi * 16 + lo);
  }
  return out;
}

std::optional<std::array<unsigned char, kHashBytes>> Derive(std::string_view password,
                                                           const std::vector<unsigned char>& salt, int iterations) {
  std::array<unsigned char, kHashBytes> out{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
    return std::nullopt;
  return out;
}

}  // namespace

bool PasswordDigest::IsValid() const {
  const auto s = FromHex(salt);
  const auto h = FromHex(hash);
  // Empty text decodes to an empty vector, not to nullopt, so the salt needs its own emptiness
  // check. The hash must be 64 hex digits.
  return iterations > 0 && s && !s->empty() && h && h->size() == kHashBytes;
}

bool PasswordDigest::Matches(std::string_view entered) const {
  // Must come first: the dereferences below rely on both texts decoding, and the comparison on
  // expected holding kHashBytes bytes.
  if (!IsValid()) return false;
  const auto expected = FromHex(hash);
  const auto derived = Derive(entered, *FromHex(salt), iterations);
  return derived && CRYPTO_memcmp(derived->data(), expected->data(), kHashBytes) == 0;
}

PasswordDigest PasswordDigest::MakeWithSalt(std::string_view password, std::string_view saltHex, int iterations) {
  const auto salt = FromHex(saltHex);
  if (!salt || salt->empty() || iterations <= 0) throw std::invalid_argument("password digest: bad salt or iterations");
  const auto derived = Derive(password, *salt, iterations);
  if (!derived) throw std::runtime_error("password digest: key derivation failed");
  // The salt text is stored as it was given; upper-case digits decode to the same bytes.
  return {std::string(saltHex), ToHex(derived->data(), derived->size()), iterations};
}

PasswordDigest PasswordDigest::Make(std::string_view password, int iterations) {
  std::array<unsigned char, kSaltBytes> salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    throw std::runtime_error("password digest: no random bytes for the salt");
  // The 16 random bytes become 32 hex digits, which MakeWithSalt decodes again, so both ways of
  // making a digest share one path and its checks.
  return MakeWithSalt(password, ToHex(salt.data(), salt.size()), iterations);
}

}  // namespace Platform
