// The world's game-services client: the local one unless a test or a backend installs another.
#pragma once

#include <memory>

#include "engine/core/WorldSystem.h"
#include "engine/services/GameServicesClient.h"

namespace engine {

class World;

// A system of the World, so the client lives as long as the world and outlives its scene.
class GameServices : public WorldSystem {
public:
    explicit GameServices(World& world);
    ~GameServices() override;
    static GameServices& Of(World& world);

    GameServicesClient& client() { return *client_; }
    void SetClient(std::unique_ptr<GameServicesClient> client) { client_ = std::move(client); }

private:
    std::unique_ptr<GameServicesClient> client_;
};

}  // namespace engine
