#pragma once
// The shop below the cutting line: the room, the counter, the shelf of
// currency stacks, the dollar register, the customers' queue, and the
// shop's own interface canvas ("ShopCanvas", shown only in the shop).
// Positions come from shop_layout.h.
namespace Platform {
class Scene;
}

namespace Content {

inline constexpr const char* kShopCanvasName = "ShopCanvas";

void BuildShop(Platform::Scene& scene);

}  // namespace Content
