// An engine facility that belongs to one world and takes part in its frames: physics, tweens.
#pragma once

namespace engine {

// Created on first use by World::System<T>() from the world, and destroyed after the world's scene,
// so components may still reach their system while the scene is taken apart. Systems take their
// turn in every frame in creation order.
class WorldSystem {
public:
    WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;
    virtual ~WorldSystem() = default;

    // After the start-up of new behaviours and before any Update: bodies move, triggers fire.
    virtual void BeforeUpdate() {}
    // After the routines and before any LateUpdate, so late hooks see where tweens put things.
    virtual void BeforeLateUpdate() {}
};

}  // namespace engine
