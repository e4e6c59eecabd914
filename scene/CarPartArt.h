// The single-seater's visible parts in their six models, for both racing years: the meshes and
// materials the car model controller loads by path, drawn in code.
#pragma once

#include <array>
#include <memory>

namespace engine {
class Mesh;
class Resources;
}  // namespace engine

namespace scene {

// The paint jobs' body colours, by paint job number; the wings take a darker shade of the same.
inline constexpr std::array<unsigned, 10> kPaintColours = {0xD7263D, 0x1B64D1, 0x1E9E50, 0xF28C28, 0xF2C12E,
                                                           0x7B3FC4, 0x2B2B33, 0xEDEDED, 0x17A3A3, 0xE85A9B};
inline constexpr std::array<int, 2> kCarYears = {2016, 2017};

// Registers models 1 … 6 of the body, the wings, the suspension and the tyres for the years 2016
// and 2017 and every paint job: meshes under the object paths ("Models/Zorva/2016/Body Model 3",
// "Models/Zorva/Front Suspension Model 3"), materials under the material paths
// ("Models/Zorva/2016/0/Materials/Body Model 3", "Models/Zorva/Materials/Tire Model 3"), and the
// garage paint ("Models/Buildings/Garage/0/Material"). The meshes carry their colours in their
// vertices: white where the paint goes, so a material of the paint's colour paints only that.
void RegisterCarModels(engine::Resources& resources);

// The tyre of either axle: rubber, a band on the sidewall and the rim, axle along X. The band and
// the rim take the tyre material's colour (the model's compound).
std::shared_ptr<engine::Mesh> TyreMesh(float radius, float width);

}  // namespace scene
