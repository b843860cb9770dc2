#include "platform/scenes/scene_loader.h"

#include "platform/core/log.h"

namespace Platform {

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(int buildIndex) {
  if (!registry_.Find(buildIndex)) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  pending_.push_back(op);
  return op;
}

Scene* SceneLoader::LoadScene(int buildIndex) {
  const SceneEntry* entry = registry_.Find(buildIndex);
  if (!entry) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
    return nullptr;
  }
  return Activate(*entry);
}

void SceneLoader::OnEndOfFrame() {
  if (pending_.empty()) return;
  std::shared_ptr<AsyncOperation> op = pending_.front();
  if (op->framesLoaded_ < kLoadFrames) {
    ++op->framesLoaded_;
    op->progress_ = kLoadedProgress * static_cast<float>(op->framesLoaded_) / kLoadFrames;
    return;
  }
  if (!op->allowSceneActivation) return;
  pending_.pop_front();
  // The registry may have changed since the request; a vanished scene ends
  // the operation without a scene rather than leaving it waiting for ever.
  if (const SceneEntry* entry = registry_.Find(op->buildIndex_)) {
    Activate(*entry, op.get());
  } else {
    Log::Error("scene " + std::to_string(op->buildIndex_) + " left the build while loading");
    Complete(*op);
  }
}

void SceneLoader::Complete(AsyncOperation& op) {
  op.progress_ = 1;
  op.isDone_ = true;
  op.completed.Raise(&op);
}

Scene* SceneLoader::Activate(const SceneEntry& entry, AsyncOperation* op) {
  Engine& engine = Engine::Current();
  Scene* persistent = engine.persistentScene();
  std::vector<Scene*> old;
  for (const auto& s : engine.scenes())
    if (s.get() != persistent) old.push_back(s.get());
  // The new scene is built while the old ones still stand, hidden from
  // look-ups: a component of the old scene that asks for a manager in its
  // OnDestroy finds the new scene's own rather than making a stray one that
  // would later push the real one out as a duplicate.
  for (Scene* s : old) engine.MarkUnloading(s);
  Scene* scene = engine.CreateScene(entry.name, entry.buildIndex);
  engine.SetActiveScene(scene);
  scene->BeginBuild();
  if (entry.build) entry.build(*scene);
  scene->EndBuild();
  sceneLoaded.Raise(scene);
  // Before the old scenes go: the one who asked for the load usually
  // lives in them and is listening for this.
  if (op) Complete(*op);
  for (Scene* s : old) engine.UnloadScene(s);
  return scene;
}

}  // namespace Platform
