// The game's own projectiles that explode: each shows its blast and plays its bang wherever it
// goes off, on open ground as on a target.
#include "combat/AimShell.h"
#include "combat/Bomb.h"
#include "combat/Shell.h"
#include "core/SceneResources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/BuildPaths.h"
#include "engine/data/Resources.h"
#include "sound/SoundEffectRandomizer.h"
#include "support/RuntimeFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ProjectileBlastTest : public RuntimeFixture {
protected:
    void SetUp() override {
        engine::Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        Make("Pool")->AddComponent<SceneResources>();
        Make("Ears")->AddComponent<engine::AudioListener>();
    }
    void TearDown() override { engine::Resources::SetRoots({}); }

    // Every template file's resource path ("templates/Projectiles/Bomb_Kestrel").
    static std::vector<std::string> Templates() {
        std::vector<std::string> out;
        const fs::path root = fs::path(SKYREEL_DATA_DIR) / "resources";
        for (const auto& e : fs::recursive_directory_iterator(root / "templates"))
            if (e.is_regular_file() && e.path().extension() == ".json")
                out.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
        return out;
    }
    // The blast of an exploding kind, or why it has none; empty when the component does not
    // explode.
    static const Effect* Blast(const engine::Component& c, bool& explodes) {
        explodes = true;
        if (auto* b = dynamic_cast<const Bomb*>(&c)) return b->explosionEffect.get();
        if (auto* s = dynamic_cast<const Shell*>(&c)) return s->explosionEffect.get();
        if (auto* s = dynamic_cast<const AimShell*>(&c)) return s->explosionEffect.get();
        explodes = false;
        return nullptr;
    }
};

TEST_F(ProjectileBlastTest, EveryExplodingTemplateNamesABlastThatSounds) {
    int exploding = 0;
    for (const std::string& path : Templates()) {
        SCOPED_TRACE(path);
        engine::GameObject* t = engine::Resources::Load(path);
        ASSERT_NE(t, nullptr);
        for (auto& c : t->components()) {
            bool explodes = false;
            const Effect* blast = Blast(*c, explodes);
            if (!explodes) continue;
            ++exploding;
            ASSERT_NE(blast, nullptr) << c->GetType().name << " goes off without a blast";
            const auto* bang = blast->GetComponent<engine::AudioSource>();
            ASSERT_NE(bang, nullptr) << blast->gameObject().name() << " is silent";
            // Its source plays its own clip when it appears, or a randomizer picks one of
            // several bangs onto it each time.
            const auto* variants = blast->GetComponent<SoundEffectRandomizer>();
            const bool own = bang->clip && bang->playOnAwake;
            const bool picked = variants && variants->rate > 0 && !variants->clips.empty() &&
                                variants->audioSource.get() == bang;
            EXPECT_TRUE(own || picked) << blast->gameObject().name() << " is silent";
        }
    }
    EXPECT_GT(exploding, 0) << "no exploding projectile found: is the data folder right?";
}

TEST_F(ProjectileBlastTest, ABombOnOpenGroundBurstsWithItsBlastAndItsBang) {
    auto* bomb = engine::Resources::Load<Bomb>("templates/Projectiles/Bomb_Kestrel");
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(bomb->explosionEffect.get(), nullptr);
    const std::string blastName = bomb->explosionEffect->gameObject().name();
    Warm();
    // No landscape: the ground is y = 0, and nothing is there to hit.
    Mount* dropped = bomb->Instantiate({0, 3, 0}, engine::math::Identity(), 1);
    ASSERT_NE(dropped, nullptr);
    const uint64_t soundsBefore = audio().starts();
    bool burst = false;
    for (int i = 0; i < 120 && !burst; ++i) {
        Frame();
        for (Effect* e : rt.FindObjectsOfType<Effect>())
            burst = burst || e->gameObject().name() == blastName;
    }
    EXPECT_TRUE(burst) << "no " << blastName << " where the bomb came down";
    EXPECT_FALSE(dropped->gameObject().activeSelf()) << "the bomb went back to the pool";
    Frame(); // the blast's sound starts with its first frame
    EXPECT_GT(audio().starts(), soundsBefore) << "the blast made no sound";
}

} // namespace
