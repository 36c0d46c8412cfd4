/*
 * Lets a test give an object behaviour by filling in lambdas instead of writing a class. The
 * engine's hooks are overridden privately, and each passes its call on to the public member of its
 * kind, so a test sets just those it needs.
 */
#pragma once

#include "engine/engine.h"

#include <functional>

/// A behaviour made of lambdas, for the small scenes of tests.
struct Probe : engine::Behaviour {
    std::function<void()> wake, enable, disable, start, step, frame, lateFrame, gui;
    std::function<void(engine::Object&)> trigger, triggerStay;
    std::function<void(const engine::Collision&)> collision, collisionStay;

private:
    // An empty std::function throws when called, so an unset handler is passed over. Arguments go
    // on by reference: a handler gets the engine's own object.
    static void call(const auto& handler, auto&... arguments) {
        if (handler)
            handler(arguments...);
    }

    void onWake() override { call(wake); }
    void onEnable() override { call(enable); }
    void onDisable() override { call(disable); }
    void onStart() override { call(start); }
    void onStep() override { call(step); }
    void onFrame() override { call(frame); }
    void onLateFrame() override { call(lateFrame); }
    void onGui() override { call(gui); }
    void onTrigger(engine::Object& other) override { call(trigger, other); }
    void onTriggerStay(engine::Object& other) override { call(triggerStay, other); }
    void onCollision(const engine::Collision& contact) override { call(collision, contact); }
    void onCollisionStay(const engine::Collision& contact) override { call(collisionStay, contact); }
};
