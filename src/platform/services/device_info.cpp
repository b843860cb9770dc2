/*
 * Collects facts about the machine and gives it an identifier kept in a file. The constructors
 * read model, host name and memory size once; Open then loads the identifier, or makes and stores
 * a new one. Without Open, deviceUniqueIdentifier makes one on first use and keeps it in id_, so
 * the answer stays the same until an Open replaces it.
 */
#include "platform/services/device_info.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/log.h"

namespace Platform {

namespace {

std::string ReadFirstLine(const std::filesystem::path& file) {
  // A missing or unreadable file gives an empty string, which the callers take as no value.
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  // Read to the end rather than by size, since files under /proc report a size of 0.
  s << in.rdbuf();
  return s.str();
}

// Not the game's seeded Random: a seeded run must not give every machine
// the same identifier.
std::string NewIdentifier() {
  std::random_device rd;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(32);
  for (int i = 0; i < 4; ++i) {
    const uint32_t v = rd();
    // Lowest four bits first: 0x12 gives 21000000. Four values of eight digits make the 32 that
    // IsValidIdentifier asks for.
    for (int n = 0; n < 8; ++n) id.push_back(kHex[(v >> (n * 4)) & 0xf]);
  }
  return id;
}

// Written aside and renamed so a killed first run never leaves half an id.
bool WriteIdentifier(const std::filesystem::path& dir, const std::string& id) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const auto file = dir / DeviceInfo::kIdFileName;
  const auto tmp = dir / (std::string(DeviceInfo::kIdFileName) + ".tmp");
  {
    // The block closes the stream before the rename, and the flush brings out a write error while
    // it can still be tested.
    std::ofstream out(tmp, std::ios::trunc);
    out << id << '\n';
    out.flush();
    if (!out) return false;
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}

std::string HostName() {
  std::array<char, 256> buf{};
  // One byte less than the zeroed buffer, so even a cut-off name ends in a null.
  if (gethostname(buf.data(), buf.size() - 1) != 0 || buf[0] == '\0') return "desktop";
  return buf.data();
}

std::string Model() {
  std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (product.empty()) return "PC";
  return vendor.empty() ? product : vendor + " " + product;
}

}  // namespace

DeviceInfo::DeviceInfo()
    : model_(Model()), name_(HostName()), memoryMb_(ParseMemTotalMb(ReadAll("/proc/meminfo"))) {}

DeviceInfo::DeviceInfo(const std::filesystem::path& dataDirectory) : DeviceInfo() { Open(dataDirectory); }

const std::string& DeviceInfo::deviceUniqueIdentifier() const {
  if (id_.empty()) id_ = NewIdentifier();
  return id_;
}

DeviceInfo& DeviceInfo::Current() { return Engine::Current().Module<DeviceInfo>(); }

void DeviceInfo::Open(const std::filesystem::path& dataDirectory) {
  const auto file = dataDirectory / kIdFileName;
  id_ = ReadFirstLine(file);
  if (IsValidIdentifier(id_)) return;
  std::error_code ec;
  // No file is the normal first run, so only an existing file with unusable content is warned
  // about.
  if (std::filesystem::exists(file, ec))
    Log::Warning("device: " + file.string() + " holds no identifier; making a new one");
  id_ = NewIdentifier();
  if (!WriteIdentifier(dataDirectory, id_))
    Log::Warning("device: cannot write " + file.string() + "; the identifier lasts this run only");
}

int DeviceInfo::ParseMemTotalMb(const std::string& meminfo) {
  std::istringstream in(meminfo);
  std::string key;
  long long kb = 0;
  std::string unit;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    if (!(l >> key) || key != "MemTotal:") continue;
    // The value is in kB: 16384000 becomes 16000 MB. The cap of 1 << 30 keeps the cast within int.
    if (l >> kb && kb > 0) return static_cast<int>(std::min<long long>(kb / 1024, 1LL << 30));
    break;
  }
  return kFallbackMemoryMb;
}

bool DeviceInfo::IsValidIdentifier(const std::string& id) {
  // Upper-case digits fail too; NewIdentifier writes lower case only.
  if (id.size() != 32) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace Platform
