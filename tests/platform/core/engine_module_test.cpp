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

// Each engine has modules of its own: one made over another (as a test or
// a tool does) finds none of the outer one's, and they go with it.
TEST(EngineModule, EachEngineHasItsOwnModules) {
  Engine outer;
  LateModule& outerLate = outer.Module<LateModule>();
  outerLate.frames = 7;
  {
    Engine inner;
    EXPECT_EQ(inner.FindModule<LateModule>(), nullptr);
    EXPECT_EQ(inner.FindModule<ModuleThatCreatesAnother>(), nullptr);
    EXPECT_EQ(inner.Module<LateModule>().frames, 0);
    EXPECT_EQ(&Engine::Current().Module<LateModule>(), inner.FindModule<LateModule>());
  }
  EXPECT_EQ(outer.FindModule<LateModule>(), &outerLate);
  EXPECT_EQ(outer.Module<LateModule>().frames, 7);
  EXPECT_EQ(outer.FindModule<ModuleThatCreatesAnother>(), nullptr);
}

}  // namespace
}  // namespace Platform
