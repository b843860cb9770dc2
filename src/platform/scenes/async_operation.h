#pragma once
// The handle of a scene load spread over frames. progress runs from 0 to
// 0.9 while loading, waits there while allowSceneActivation is false, and
// reaches 1 with isDone once the scene is built and active. Raises
// completed once, when done. Written only by SceneLoader.
#include "platform/core/event.h"

namespace Platform {

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return isDone_; }
  int buildIndex() const { return buildIndex_; }

  bool allowSceneActivation = true;
  Event<AsyncOperation*> completed;

 private:
  friend class SceneLoader;
  int buildIndex_ = -1;
  int framesLoaded_ = 0;
  float progress_ = 0;
  bool isDone_ = false;
};

}  // namespace Platform
