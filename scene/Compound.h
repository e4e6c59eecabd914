// The racing compound seen from above: the buildings with the cars, the grounds, the tappable
// scene objects, the camera and the sun, with their tunable values from assets/scene.json.
//
// Keys of assets/scene.json, all in this one list (positions and angles are [x, y, z] in world
// units and degrees; a key that is missing or of the wrong type falls back to the built-in value
// with one log line). The compound reads the ones marked C, the camera and tap handlers
// (scene/Interaction.cpp) those marked I:
//   C /camera/fieldOfView            vertical field of view of the main camera
//   C /camera/minHorizontalFieldOfView  the field side to side a tall screen still gets (degrees)
//   C /camera/skyColor               "#RRGGBB" drawn where no ground is: the sky
//   C /camera/startPosition          where the overview camera starts (its startPosition)
//   C /camera/startRotation          its Euler angles; the overview positions keep this rotation
//   I /camera/moveDuration           default flight time, seconds
//   I /camera/swipeSpeed             pan distance per unit of the touch recogniser's swipe delta
//   I /camera/cameraLookSmoothing    drive camera: rate of turning towards the car
//   I /camera/cameraFollowSmoothing  drive camera: rate of following the car
//   I /camera/cameraOffset           drive camera: offset from the car
//   I /camera/boundsX, /boundsY, /boundsZ   [minimum, maximum] of the camera's world position
//   I /camera/garageCameraPosition, officeCameraPosition, aeroCameraPosition, paintCameraPosition,
//     dynoCameraPosition, middlePosition, yearPosition
//                                    the seven overview positions (above each building, above the
//                                    middle of the compound, above the year sign)
//   I /camera/carObject              name of the object the drive camera follows ("Car R")
//   C /buildings/<key>/position      where the building stands; <key> is garage, paint, dyno, aero,
//                                    office (and garageLeft, the second car's section)
//   C I /buildings/<key>/cameraPosition, /cameraRotation
//                                    the camera viewpoint inside the building: its "<Name> Viewpoint"
//                                    object stands there, and the building tap flies to it
//   I /buildings/<key>/object        name of the building's tappable object ("Garage")
//   I /buildings/<key>/objectsToFade names of its shell objects ("Garage Roof", ...)
//   I /buildings/<key>/fadeDuration, /alpha   speed of the shell fade, opacity when see-through
//   I /interaction/carMovementObject name of the car's movement object ("Car R")
//   I /interaction/collectibleObject, /collectibleMoveSpeed, /collectibleOffset
//   I /interaction/steamObject       name of the steam object
//   C /sun/rotation                  Euler angles of the sun's light
//   C /graphics/shadowDistance       how far from the camera shadows fall (the overview needs ~1000)
#pragma once

#include <array>

#include "engine/math/Math.h"

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// What the camera controller takes from the scene.
struct CameraValues {
    float swipeSpeed = 1.0f;
    float cameraLookSmoothing = 2.0f;
    float cameraFollowSmoothing = 3.0f;
    std::array<float, 2> boundsX{-130.0f, 130.0f};
    std::array<float, 2> boundsY{200.0f, 520.0f};
    std::array<float, 2> boundsZ{-400.0f, 40.0f};
    engine::Vector3 startPosition{0.0f, 430.0f, -245.0f};
    engine::Vector3 startRotation{52.0f, 0.0f, 0.0f};
    engine::Vector3 garageCameraPosition{0.0f, 320.0f, -250.0f};
    engine::Vector3 officeCameraPosition{100.0f, 320.0f, -385.0f};
    engine::Vector3 aeroCameraPosition{-95.0f, 320.0f, -385.0f};
    engine::Vector3 paintCameraPosition{-95.0f, 320.0f, -110.0f};
    engine::Vector3 dynoCameraPosition{95.0f, 320.0f, -110.0f};
    engine::Vector3 middlePosition{0.0f, 430.0f, -245.0f};
    engine::Vector3 yearPosition{0.0f, 320.0f, -140.0f};
};
CameraValues ReadCameraValues(const SceneValues& values);

// Fills the world with the compound: the main camera at its start placement, the sun, the grounds
// (with the touch ground on layer 8), the five buildings, the cars, the daily reward, the
// collectible, the steam, the help spots and the year sign, and registers the first car models
// under their resource paths. Object names are in scene/SceneNames.h.
void BuildCompound(engine::World& world, const SceneValues& values);

}  // namespace scene
