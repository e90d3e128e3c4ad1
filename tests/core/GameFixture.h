// A runtime with a fresh memory store and full volume, driven by frames of a fixed real-time
// length; shared by the game's core and world tests.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/store/MemoryStore.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        engine::SetStore(std::make_unique<engine::MemoryStore>());
        engine::Audio::SetMasterVolume(1);
    }
    ~GameFixture() override { engine::SetStore(nullptr); }

    // n frames, each `dt` seconds of real time after the previous one. The very first frame of a
    // runtime counts no time.
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) {
            now += dt;
            rt.Frame(now);
        }
    }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = rt.CreateObject(name);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        return o;
    }
    engine::KeyValueStore& store() { return engine::Store(); }

    engine::Runtime rt;
    double now = 0;
};
