/*
 * Boils a frame's contents down to one 64-bit number, so that a still picture can be told from a
 * changed one by comparing two numbers. PictureSignature::Of feeds the hash in a fixed order:
 * size, camera, light, settings, meshes, particles, then the laid-out UI. Meshes and textures
 * enter as address and version instead of their contents, which is cheap but relies on whoever
 * edits them raising the version, and ties the number to the running process.
 */
#include "engine/render/PictureSignature.h"

#include <cstring>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectsByRole.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TwirlEffect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// FNV-1a's multiply over the words of what is drawn, eight bytes a step (a still frame hashes a few
// hundred matrices), each step folded down so high bits reach low ones. Every step is a bijection
// of the value, so two pictures collide only by chance; a miss costs one frame.
class Hash {
public:
    // Words are copied with memcpy because the data may not be aligned for 64-bit reads. The 1 to
    // 7 bytes left over go into a zeroed word with their count in its top byte: a Vector3 of 12
    // bytes is one word and a tail of 4. Without the count, one zero byte and two would hash
    // alike.
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= sizeof(std::uint64_t); p += sizeof(std::uint64_t), size -= sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            Word(word);
        }
        if (size == 0) return;
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        Word(tail ^ (std::uint64_t{size} << 56));
    }
    template <class T>
    void Add(const T& v) {
        // Hashes the object's own bytes, so T must have no padding, whose content is unspecified;
        // a pointer counts as its address.
        Bytes(&v, sizeof v);
    }
    void Add(std::string_view s) {
        // The length goes first to keep neighbouring strings apart: "ab", "c" and "a", "bc"
        // differ.
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t value() const { return value_; }

private:
    void Word(std::uint64_t word) {
        // An odd multiplier can be undone modulo 2^64, and so can the shifted fold after it; that
        // makes the step a bijection.
        value_ = (value_ ^ word) * 1099511628211ull;
        value_ ^= value_ >> 29;
    }

    std::uint64_t value_ = 14695981039346656037ull;
};

// Reads r.mesh directly, not through EnsureMesh, so taking a signature does not build a pending
// mesh; once made, its address replaces the null and is hashed with its version.
void AddRenderer(Hash& h, const MeshRenderer& r, const Matrix4& model) {
    h.Add(r.enabled);
    h.Add(r.mesh.get());
    if (r.mesh) h.Add(r.mesh->version());
    h.Add(model);
    const Material* m = r.sharedMaterial.get();
    h.Add(m);
    if (m == nullptr) return;
    // Carries the opacity property as well as the colour, so a fade shows up here.
    h.Add(m->EffectiveColor());
    h.Add(m->unlit);
    h.Add(m->mainTexture.get());
    if (m->mainTexture) h.Add(m->mainTexture->version());
}

void AddNode(Hash& h, const UiNode& node) {
    h.Add(node.screen);
    h.Add(node.alpha);
    h.Add(node.clipped);
    if (node.clipped) h.Add(node.clip);
    h.Add(node.graphic);
    if (node.graphic == nullptr) return;
    h.Add(node.graphic->enabled);
    h.Add(node.graphic->color);
    h.Add(node.graphic->tint);
    // Texts and images are the only graphics; their role says which without a type test.
    const unsigned kind = node.graphic->roles();
    if (kind & roles::kText) {
        const auto* text = static_cast<const Text*>(node.graphic);
        // The view is made by hand: a std::string passed as it is would pick the template and hash
        // the string object, not its characters.
        h.Add(std::string_view(text->text));
        h.Add(text->fontSize);
        h.Add(node.textScale);
        h.Add(text->alignment);
        h.Add(text->wrap);
        h.Add(text->bold);
        h.Add(text->lineSpacing);
        h.Add(text->outline);
        h.Add(text->outlineColor);
        h.Add(text->outlineWidth);
    } else if (kind & roles::kImage) {
        const auto* image = static_cast<const Image*>(node.graphic);
        h.Add(image->sprite.get());
        if (image->sprite) {
            h.Add(image->sprite->uvRect);
            h.Add(image->sprite->texture.get());
            if (image->sprite->texture) h.Add(image->sprite->texture->version());
        }
        h.Add(image->preserveAspect);
        h.Add(image->fillAmount);
    }
}

}  // namespace

std::uint64_t PictureSignature::Of(World& world, int width, int height) {
    Hash h;
    h.Add(width);
    h.Add(height);
    // The main camera counts only if it belongs to the world being hashed.
    if (const Camera* camera = Camera::Main(); camera != nullptr && &camera->world() == &world) {
        h.Add(camera->ViewMatrix());
        h.Add(camera->ProjectionMatrix());
        h.Add(camera->backgroundColor);
        if (const auto* twirl = camera->gameObject().GetComponent<TwirlEffect>()) {
            h.Add(twirl->active());
            h.Add(twirl->angle);
            h.Add(twirl->center);
            h.Add(twirl->radius);
        }
    }
    if (const Light* light = Light::Main()) {
        h.Add(light->transform().forward());
        h.Add(light->color);
        h.Add(light->intensity);
        h.Add(light->shadows);
        h.Add(light->shadowStrength);
    }
    const GraphicsSettings& settings = GraphicsSettings::Of(world);
    h.Add(settings.shadowDistance);
    h.Add(settings.ambientLight);
    h.Add(settings.resolutionScale);
    h.Add(settings.antiAliasing);
    // Meshes first, then particles: a fixed order is all a fingerprint needs.
    for (GameObject* object : ObjectsByRole::Of(world).Playing(roles::kMesh)) {
        // The matrix is worked out at the object's first mesh component and shared by the others
        // on it.
        bool placed = false;
        Matrix4 model(1.0f);
        for (const auto& component : object->components()) {
            if ((component->roles() & roles::kMesh) == 0) continue;
            if (!placed) model = object->transform().localToWorldMatrix(), placed = true;
            AddRenderer(h, static_cast<const MeshRenderer&>(*component), model);
        }
    }
    for (GameObject* object : ObjectsByRole::Of(world).Playing(roles::kParticles)) {
        for (const auto& component : object->components()) {
            if ((component->roles() & roles::kParticles) == 0) continue;
            const auto& particles = static_cast<const ParticleSystem&>(*component);
            // Velocity, age and phase stay out: they reach the picture through position and
            // colour.
            h.Add(particles.particles().size());
            for (const Particle& p : particles.particles()) {
                h.Add(p.position);
                h.Add(p.size);
                h.Add(p.color);
            }
        }
    }
    UiLayout::Build(world, nodes_);
    for (const UiNode& node : nodes_) AddNode(h, node);
    // The focus ring moves with the keys alone, nothing else on screen need change.
    if (const auto* events = world.FindInstance<EventSystem>()) {
        const Selectable* focused = events->focused();
        h.Add(focused);
        // Needs a RectTransform on the focused object. Hashing the rectangle as well lets the
        // value follow a focused control that moves.
        if (focused != nullptr) h.Add(focused->gameObject().GetComponent<RectTransform>()->screenRect());
    }
    return h.value();
}

}  // namespace engine
