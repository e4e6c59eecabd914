/*
 * Builds resource paths by plain concatenation, without checking numbers or names. Only the
 * numeric folders get their slash here, so the path constants must end in their own.
 */
#include "ui/ModelPaths.h"

#include "economy/Constants.h"

namespace vantrel::ModelPaths {

namespace {

// The single space belongs to the asset's name: "Body Model" and 3 give "Body Model 3".
std::string Numbered(std::string_view name, int model) { return std::string(name) + " " + std::to_string(model); }

}  // namespace

std::string TireMaterial(int model) {
    return std::string(Constants::ZORVA_MODELS_PATH) + std::string(Constants::MATERIALS_PATH) +
           Numbered(Constants::TIRE_NAME, model);
}

std::string Suspension(std::string_view name, int model) {
    return std::string(Constants::ZORVA_MODELS_PATH) + Numbered(name, model);
}

std::string PaintedObject(int year, std::string_view name, int model) {
    return std::string(Constants::ZORVA_MODELS_PATH) + std::to_string(year) + "/" + Numbered(name, model);
}

std::string PaintedMaterial(int year, int paintJob, std::string_view name, int model) {
    return std::string(Constants::ZORVA_MODELS_PATH) + std::to_string(year) + "/" + std::to_string(paintJob) +
           "/" + std::string(Constants::MATERIALS_PATH) + Numbered(name, model);
}

// The material's name carries no number, so only the paint job's folder tells one from another.
std::string GaragePaint(int paintJob) {
    return std::string(Constants::BUILDINGS_MODELS_PATH) + std::string(Constants::GARAGE_PATH) +
           std::to_string(paintJob) + "/" + std::string(Constants::MATERIAL_NAME);
}

}  // namespace vantrel::ModelPaths
