/*
 * Condenses the running game into six 64-bit hashes and writes them as one text line every fixed
 * number of frames. HashState has one helper for each part, then folds the five results and three
 * clock values into a sixth. Collections whose order means nothing are summed from finished
 * per-item hashes, while ordered ones are chained through a single Hasher, where a swap changes
 * the result. AfterFrame writes only between a successful Open and the next Close.
 */
#include "app/state_trace.h"

#include <cinttypes>
#include <cmath>
#include <cstring>

#include "app/game_session.h"
#include "app/state_snapshot.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace App {

namespace {

// A 64-bit running hash over words; Finish() mixes it well enough that sums
// of finished hashes (the sets below) do not cancel out by accident.
class Hasher {
 public:
  // Multiplying carries a changed bit only upward, so the shift folds the high half back down.
  // Each step works on the last, which makes the order of Add calls part of the hash.
  Hasher& Add(uint64_t v) {
    h_ = (h_ ^ v) * 0x100000001b3ull;
    h_ ^= h_ >> 29;
    return *this;
  }
  // Copying the bits keeps apart values that compare equal, such as 0.0 and -0.0.
  Hasher& Add(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Add(bits);
  }
  Hasher& Add(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Add(static_cast<uint64_t>(bits));
  }
  // Bytes are packed eight to a word after the length: "abc" adds 3, then 0x616263. A text of
  // exactly eight bytes adds its full word and then a zero word.
  Hasher& Add(std::string_view text) {
    Add(static_cast<uint64_t>(text.size()));
    uint64_t word = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      word = (word << 8) | static_cast<unsigned char>(text[i]);
      if (i % 8 == 7) Add(std::exchange(word, 0));
    }
    return Add(word);
  }
  Hasher& Add(const Platform::Matrix4& m) {
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) Add(m[c][r]);
    return *this;
  }
  // Leaves h_ as it is, so more can be added afterwards.
  uint64_t Finish() const {
    uint64_t z = h_ + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

// Name and placement: what tells two objects apart without their addresses.
uint64_t ObjectHash(const Platform::GameObject* go) {
  return Hasher().Add(go->name()).Add(go->transform()->localToWorldMatrix()).Finish();
}

uint64_t HashObjects() {
  // The sum wraps modulo 2^64 and is the same in any order. Two identical objects both add to it,
  // where an xor would cancel them out.
  uint64_t sum = 0, count = 0;
  for (auto& scene : Platform::Engine::Current().scenes())
    for (auto& go : scene->objects()) {
      if (!go->IsAlive() || !go->activeInHierarchy()) continue;
      sum += ObjectHash(go.get());
      ++count;
    }
  return Hasher().Add(sum).Add(count).Finish();
}

uint64_t HashGame(GameSession& session) {
  nlohmann::ordered_json snapshot = StateSnapshot(session);
  // Live objects include those waiting in pools: not the game's state.
  snapshot.erase("objects");
  return Hasher().Add(std::string_view(snapshot.dump())).Finish();
}

// An entry without an owner or object goes in as "-", so it still counts in the schedule.
std::string_view OwnerName(const Platform::Component* owner) {
  return owner && owner->gameObject() ? std::string_view(owner->gameObject()->name()) : std::string_view("-");
}

uint64_t HashSchedule() {
  Platform::Engine& engine = Platform::Engine::Current();
  Hasher h;
  engine.routines().ForEachWaiting([&](const Platform::Component* owner, Platform::Routine::Wait wait, double until) {
    h.Add(OwnerName(owner)).Add(static_cast<uint64_t>(wait)).Add(until);
  });
  // A fixed marker between the two lists, so that an entry ending the first cannot pass for one
  // starting the second.
  h.Add(uint64_t{0x5c4ed});
  engine.delayedCalls().ForEachPending(
      [&](const Platform::Component* owner, const std::string& name, double due, float repeatRate) {
        h.Add(OwnerName(owner)).Add(std::string_view(name)).Add(due).Add(repeatRate);
      });
  return h.Finish();
}

uint64_t HashPairs(const std::vector<Platform::TrackedPair>& pairs) {
  uint64_t sum = 0;
  for (const Platform::TrackedPair& p : pairs) {
    // A collider that is no longer alive adds 0 but its pair is still counted. The sides are added
    // in order, so (a, b) and (b, a) give different hashes.
    const auto side = [](const Platform::Collider* c) { return Platform::IsAlive(c) ? ObjectHash(c->gameObject()) : 0; };
    sum += Hasher().Add(side(p.a)).Add(side(p.b)).Finish();
  }
  return Hasher().Add(sum).Add(static_cast<uint64_t>(pairs.size())).Finish();
}

uint64_t HashPhysics() {
  auto* world = Platform::Engine::Current().FindModule<Platform::PhysicsWorld>();
  // Without a physics world the hash is plainly 0; a world with no pairs still hashes its zero
  // sums and counts.
  if (!world) return 0;
  return Hasher().Add(HashPairs(world->triggerPairs())).Add(HashPairs(world->contactPairs())).Finish();
}

uint64_t HashRandom() {
  std::mt19937_64 copy = Platform::Random::Generator();  // a copy: the game's draws stay its own
  return Hasher().Add(static_cast<uint64_t>(copy())).Finish();
}

}  // namespace

StateHashes HashState(GameSession& session) {
  StateHashes s;
  s.objects = HashObjects();
  s.game = HashGame(session);
  s.schedule = HashSchedule();
  s.physics = HashPhysics();
  s.random = HashRandom();
  const Platform::TimeState& time = session.engine().time();
  s.all = Hasher()
              .Add(s.objects)
              .Add(s.game)
              .Add(s.schedule)
              .Add(s.physics)
              .Add(s.random)
              .Add(time.time)
              .Add(time.fixedTime)
              .Add(time.timeScale)
              .Finish();
  return s;
}

StateTrace::~StateTrace() { Close(); }

bool StateTrace::Open(const std::filesystem::path& file, double everySeconds, int fps, std::string& error) {
  Close();
  // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
  if (!(everySeconds > 0) || !std::isfinite(everySeconds)) {
    error = "--trace-every: a number of seconds above 0";
    return false;
  }
  fps_ = fps;
  // Whole frames, and at least one, since AfterFrame takes a remainder by this: 0.5 s at 60 fps
  // gives 30 frames, 0.001 s rounds to 0 and becomes 1.
  framesPerLine_ = static_cast<uint64_t>(std::max(1.0, std::round(everySeconds * fps)));
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) {
    error = "--trace: cannot write '" + file.string() + "'";
    return false;
  }
  // Line by line: a run that crashes keeps every interval it finished.
  std::setvbuf(file_, nullptr, _IOLBF, 1 << 12);
  lines_ = 0;
  return true;
}

void StateTrace::AfterFrame(GameSession& session, uint64_t frame) {
  if (!file_ || frame % framesPerLine_ != 0) return;
  const StateHashes s = HashState(session);
  // Seconds come from the frame number and not from a clock: frame 90 at 60 fps prints 1.500. The
  // interval number is raised first, so lines count from 1.
  std::fprintf(file_,
               "%" PRIu64 " %.3f all=%016" PRIx64 " objects=%016" PRIx64 " game=%016" PRIx64
               " schedule=%016" PRIx64 " physics=%016" PRIx64 " random=%016" PRIx64 "\n",
               ++lines_, static_cast<double>(frame) / fps_, s.all, s.objects, s.game, s.schedule, s.physics,
               s.random);
}

void StateTrace::Close() {
  if (file_) std::fclose(file_);
  // Cleared so that a second Close, such as the destructor's, does nothing.
  file_ = nullptr;
}

}  // namespace App
