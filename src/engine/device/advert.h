#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What to ask the advert service for. It has no options.
struct AdvertRequest {};

/// One rewarded advert, good for one showing. The game is held while it shows.
class RewardedAdvert {
public:
    explicit RewardedAdvert(std::string unit);

    // Both events arrive on the service's own thread: hand the work over with `postToMainLoop`.
    // An advert watched to the end raises earned and then closed; one closed early raises only closed.

    void onEarned(std::function<void()> handler);
    void onClosed(std::function<void()> handler);

    /// It is loaded a moment later, if the network is reachable.
    void load(const AdvertRequest& request);
    bool isLoaded() const;
    /// Does nothing unless it is loaded.
    void show();

private:
    std::shared_ptr<struct AdvertState> state_;
};

/// Runs `work` at the start of the next frame, in the order of posting. Any thread may call it.
void postToMainLoop(std::function<void()> work);

} // namespace engine
