#pragma once
// The way between the two areas: the scene switcher, its two buttons
// ("scene.toShop" over the cutting line, "scene.toTop" in the shop) and the
// lists of interface objects each area shows and the other hides. Built
// after both areas, since it hides and shows their canvases by name.
namespace Platform {
class Scene;
}

namespace Content {

inline constexpr const char* kToShopName = "scene.toShop";
inline constexpr const char* kToTopName = "scene.toTop";

// The objects of the cutting line's interface that the shop hides.
inline constexpr const char* kTopInterface[] = {"MergeCanvas", "OfferCanvas", "TopArea"};
// The shop's interface.
inline constexpr const char* kShopInterface[] = {"ShopCanvas"};

void BuildSceneSwitch(Platform::Scene& scene);

}  // namespace Content
