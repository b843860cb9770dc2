/*
 * Swaps the developer password in a settings file for a freshly made digest, leaving the other
 * settings in place. The target file is found and parsed before the digits are asked for, so a
 * missing assets folder or a broken file ends the command without a prompt. The exit code is 2 for
 * bad input, 1 for a file that cannot be found, parsed or written, and 0 once the new file is in
 * place.
 */
#include "app/devpassword_command.h"

#include <openssl/crypto.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/scenes.h"
#include "platform/scenes/assets_locator.h"
#include "platform/services/password_digest.h"

namespace App {

namespace {

constexpr size_t kMaxDigits = 16;

// One line of standard input; on a terminal the typed characters are not
// shown.
std::string ReadSecretLine() {
  const bool terminal = isatty(STDIN_FILENO) == 1;
  termios saved{};
  if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
    termios quiet = saved;
    // Only echo goes off; line editing stays as it was, so backspace still works.
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    std::cerr << "new developer password (digits): " << std::flush;
  }
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::cerr << '\n';
  }
  // Piped text with CRLF line ends keeps its '\r' after getline: "1234\r" must become "1234" to
  // pass as digits.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool IsKeypadEntry(const std::string& s) {
  // all_of is true for an empty string, so emptiness needs its own test.
  return !s.empty() && s.size() <= kMaxDigits && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::filesystem::path> DefaultSettingsFile() {
  const Platform::AssetsLookup lookup = Platform::AssetsLocator::LocateForThisProcess(Content::kAssetsMarker);
  if (!lookup.found) {
    std::cerr << "slicemint: " << lookup.error << '\n';
    return std::nullopt;
  }
  return *lookup.found / "settings" / "DeveloperSettings.json";
}

}  // namespace

int RunDevPassword(const std::optional<std::filesystem::path>& settingsFile, int iterations) {
  if (iterations < 1) {
    std::cerr << "slicemint: --iterations must be at least 1\n";
    return 2;
  }
  const std::optional<std::filesystem::path> file = settingsFile ? settingsFile : DefaultSettingsFile();
  if (!file) return 1;

  nlohmann::ordered_json settings = nlohmann::ordered_json::object();
  // A file that does not open counts as empty settings and is created below.
  if (std::ifstream in(*file); in) {
    // With exceptions off, a syntax error gives a discarded value, which the object test then
    // catches.
    settings = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!settings.is_object()) {
      std::cerr << "slicemint: " << file->string() << " is not a JSON object; nothing changed\n";
      return 1;
    }
  }

  std::string password = ReadSecretLine();
  const bool usable = IsKeypadEntry(password);
  Platform::PasswordDigest digest;
  if (usable) digest = Platform::PasswordDigest::Make(password, iterations);
  // Wiped before the verdict is acted on, so a refused entry is wiped too; the digest and the
  // check must come first, as this overwrites the characters.
  OPENSSL_cleanse(password.data(), password.size());
  if (!usable) {
    std::cerr << "slicemint: the password must be 1 to " << kMaxDigits << " digits (the keypad has no other keys); nothing changed\n";
    return 2;
  }

  settings["password"] = {{"salt", digest.salt}, {"hash", digest.hash}, {"iterations", digest.iterations}};
  if (!settings.contains("developerDeviceIds")) settings["developerDeviceIds"] = nlohmann::ordered_json::array();
  // Written aside and renamed, so a failed write leaves the old settings.
  const std::filesystem::path tmp = file->string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << settings.dump(2) << '\n';
    // Buffered write errors may only show at the flush, so it has to succeed before the rename.
    if (!out.flush()) {
      std::cerr << "slicemint: cannot write " << tmp.string() << "; nothing changed\n";
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, *file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    std::cerr << "slicemint: cannot replace " << file->string() << "; nothing changed\n";
    return 1;
  }
  std::cerr << "developer password changed in " << file->string() << '\n';
  return 0;
}

}  // namespace App
