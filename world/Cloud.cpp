/*
 * Drifts a pooled cloud at constant velocity and retires it by distance travelled. Call Init after
 * Instantiate, which sets no velocity, opacity or allowance itself.
 */
#include "world/Cloud.h"

#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "text/PlaneEditor.h"

SKY_REFLECT(Cloud) {
    SKY_FIELD(planeEditor).Required("a cloud's opacity is set through its quad's editor");
    SKY_FIELD(meshRenderer).Required("a cloud needs its renderer");
}

Cloud* Cloud::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    Cloud* cloud = SceneResources::Pop<Cloud>(*this, position, rotation);
    if (!cloud) return nullptr;
    cloud->gameObject().SetActive(true);
    // Remove switches the renderer off, so a reused cloud would stay invisible without this.
    if (engine::Renderer* r = cloud->meshRenderer.get()) r->setEnabled(true);
    return cloud;
}

void Cloud::setAlpha(float alpha) {
    if (PlaneEditor* editor = planeEditor.get()) editor->setAlpha(alpha);
}

void Cloud::Init(engine::Vec3 f, float alpha, float d) {
    force = f;
    setAlpha(alpha);
    maxDistance = d;
    // A reused cloud still holds the distance of its last trip and would otherwise be retired
    // almost at once.
    distance = 0;
    speed = glm::length(force);
}

void Cloud::Remove() {
    force = engine::Vec3(0);
    if (engine::Renderer* r = meshRenderer.get()) r->setEnabled(false);
    if (!gameObject().activeSelf()) return; // already given back
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}

void Cloud::FixedUpdate() {
    // Zero velocity marks an idle cloud; one initialised with it never reaches the distance check
    // below.
    if (force == engine::Vec3(0)) return;
    float dt = engine::Time::deltaTime();
    setPosition(position() + force * dt);
    distance += dt * speed;
    if (distance > maxDistance) Remove();
}
