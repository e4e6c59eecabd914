#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct Scene {
    engine::World world;
    engine::Camera* camera;
    Scene() {
        engine::Screen::Of(world).SetSize(540, 960);
        engine::GameObject& object = world.scene().CreateObject("Camera");
        object.transform().SetPosition({0.0f, 5.0f, -10.0f});
        object.transform().LookAt(Vector3(0.0f));
        camera = &object.AddComponent<engine::Camera>();
    }
};

TEST(Camera, SizeAndAspectFollowTheScreen) {
    Scene s;
    EXPECT_EQ(s.camera->pixelWidth(), 540);
    EXPECT_EQ(s.camera->pixelHeight(), 960);
    EXPECT_FLOAT_EQ(s.camera->aspect(), 0.5625f);
    engine::Screen::Of(s.world).SetResolution(1080, 1920, false);
    EXPECT_EQ(s.camera->pixelWidth(), 1080);
    s.camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(s.camera->aspect(), 2.0f);
    EXPECT_EQ(engine::Camera::Main(), s.camera);
}

// The main camera is the first one drawn: neither a switched-off one nor one under a hidden
// parent, whatever order the scene holds them in.
TEST(Camera, MainIsTheFirstCameraThatIsOnAndShown) {
    Scene s;
    engine::GameObject& rig = s.world.scene().CreateObject("Rig");
    engine::GameObject& second = s.world.scene().CreateObject("Second");
    auto& other = second.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), s.camera);
    s.camera->enabled = false;
    EXPECT_EQ(engine::Camera::Main(), &other);
    s.camera->enabled = true;
    s.camera->transform().SetParent(&rig.transform());
    rig.SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), &other) << "its parent is hidden";
    second.SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    rig.SetActive(true);
    EXPECT_EQ(engine::Camera::Main(), s.camera);
    // An object made before it had a camera, given one later, is looked at like any other.
    s.camera->enabled = false;
    auto& late = rig.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), &late);
    // Destroyed with its parent: gone at once, and after the frame that takes them away.
    s.world.scene().Destroy(rig);
    second.SetActive(true);
    EXPECT_EQ(engine::Camera::Main(), &other);
    s.world.Frame(0.1f);
    EXPECT_EQ(engine::Camera::Main(), &other);
    engine::GameObject& newest = s.world.scene().CreateObject("Newest");
    auto& last = newest.AddComponent<engine::Camera>();
    second.SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), &last);
}

TEST(Camera, WorldPointsLandWhereTheyShould) {
    Scene s;
    const Vector3 centre = s.camera->WorldToScreenPoint(Vector3(0.0f));
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_NEAR(centre.z, glm::length(Vector3(0.0f, 5.0f, -10.0f)), 1e-4f) << "z is the distance in front";

    // Right in the world is right on the screen, up is up (the origin is bottom left).
    EXPECT_GT(s.camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f}).x, centre.x);
    EXPECT_GT(s.camera->WorldToScreenPoint({0.0f, 1.0f, 0.0f}).y, centre.y);
    EXPECT_LT(s.camera->WorldToScreenPoint({0.0f, 0.0f, -20.0f}).z, 0.0f) << "behind the camera";

    // Half the vertical field of view up from the centre is the top edge.
    engine::GameObject& level = s.world.scene().CreateObject("Level");
    auto& flat = level.AddComponent<engine::Camera>();
    const float up = std::tan(glm::radians(flat.fieldOfView * 0.5f)) * 10.0f;
    EXPECT_NEAR(flat.WorldToScreenPoint({0.0f, up, 10.0f}).y, 960.0f, 1e-2f);
}

TEST(Camera, ScreenRaysGoBackThroughTheirPoints) {
    Scene s;
    for (const Vector2 screen : {Vector2(270.0f, 480.0f), Vector2(10.0f, 900.0f), Vector2(530.0f, 5.0f)}) {
        const engine::Ray ray = s.camera->ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        const Vector3 far = ray.GetPoint(25.0f);
        const Vector3 back = s.camera->WorldToScreenPoint(far);
        EXPECT_NEAR(back.x, screen.x, 0.05f);
        EXPECT_NEAR(back.y, screen.y, 0.05f);
    }
    const engine::Ray centre = s.camera->ScreenPointToRay({270.0f, 480.0f});
    EXPECT_NEAR(glm::dot(centre.direction, s.camera->transform().forward()), 1.0f, 1e-5f);
}

}  // namespace
