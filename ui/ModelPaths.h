// The resource paths of the car's and the garage's models and materials, composed from the game's
// constant pieces and a model number; the scene's art registers its assets under the same paths.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::ModelPaths {

// "Models/Zorva/Materials/Tire Model 3"
std::string TireMaterial(int model);
// "Models/Zorva/Front Suspension Model 3"; `name` is the front or rear suspension's.
std::string Suspension(std::string_view name, int model);
// "Models/Zorva/2017/Body Model 3": a wing or the body.
std::string PaintedObject(int year, std::string_view name, int model);
// "Models/Zorva/2017/2/Materials/Body Model 3"
std::string PaintedMaterial(int year, int paintJob, std::string_view name, int model);
// "Models/Buildings/Garage/2/Material"
std::string GaragePaint(int paintJob);

}  // namespace vantrel::ModelPaths
