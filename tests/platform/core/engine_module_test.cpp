#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace Platform {
namespace {

struct LateModule : EngineModule {
  int frames = 0;
  void OnEndOfFrame() override { ++frames; }
};
struct ModuleThatCreatesAnother : EngineModule {
  void OnEndOfFrame() override { Engine::Current().Module<LateModule>(); }
  void OnInput() override { Engine::Current().Module<LateModule>(); }
};

TEST(EngineModule, AHookMayCreateAnotherModule) {
  Engine engine;
  engine.Module<ModuleThatCreatesAnother>();
  engine.Tick(0.016f);  // grows the module list from inside its own loop
  ASSERT_NE(engine.FindModule<LateModule>(), nullptr);
  engine.Tick(0.016f);
  EXPECT_GE(engine.FindModule<LateModule>()->frames, 1);
}

}  // namespace
}  // namespace Platform
