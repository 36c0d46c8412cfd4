#pragma once

#include "profile/loading.h"
#include "support/session.h"

/// A profile loaded from this save, with no garage around it.
struct LoadedProfile : Session {
    explicit LoadedProfile(const engine::SavedValues& save = {}) : Session({.scenes = {{"Empty", [] {}}}}, save, {}) {
        profile::loadProfile();
    }
};
