/*
 * Registers the column test by name in Awake so that Start can invoke it with a delay; until it
 * runs, isFirstColumn stays false.
 */
#include "cutting/coin_column_controller.h"

#include "platform/core/transform.h"

namespace Game::Scripts::Play {

void CoinColumnController::Awake() { RegisterMethod("SetFirstColumn", [this] { SetFirstColumn(); }); }

void CoinColumnController::Start() { Invoke("SetFirstColumn", 0.4f); }

void CoinColumnController::SetFirstColumn() { isFirstColumn = IsInFirstColumn(transform()->position().x); }

}  // namespace Game::Scripts::Play
