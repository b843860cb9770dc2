#pragma once
// The cutting line's timed surprises as scene data: their timers, the
// column advertisement's sign beside the first column, the tap ray that
// claims advertisement coins and the sign, and the offline earnings.
// Registers the "column.ads" tap target.

namespace Platform {
class Scene;
}

namespace Content {

void BuildSurprises(Platform::Scene& scene);

}  // namespace Content
