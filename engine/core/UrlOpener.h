// Opening a web page in the player's browser: the privacy page, the game's page in the marketplace.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// A system of the World. Only a plain http or https address is opened; anything else (another
// scheme, spaces or control characters, no host) is refused with a log line, so an address read
// from a file can never make the system run something. Headless, nothing opens: the accepted
// addresses are recorded, for tests and the log. The window backend installs a browser that hands
// the address to the desktop.
class UrlOpener : public WorldSystem {
public:
    explicit UrlOpener(World&) {}
    static UrlOpener& Of(World& world);

    // Whether `url` would be accepted: "http://" or "https://" (any case), a host, and no space,
    // control character or backslash anywhere.
    static bool IsWebAddress(std::string_view url);

    // Opens `url` when it is a web address; true when it went to the browser (or, headless, was
    // recorded). A refused or failed address is logged. When the desktop cannot open one, the
    // player is also told the address on the terminal, once per address, to open it themselves.
    bool Open(std::string_view url);

    // Every address accepted while no browser was installed, oldest first.
    const std::vector<std::string>& recorded() const { return recorded_; }

    // --- for backends ---
    // Hands an accepted address to the desktop; empty when it did, otherwise why it could not.
    using Browser = std::function<std::string(const std::string& url)>;
    void SetBrowser(Browser browser) { browser_ = std::move(browser); }

private:
    Browser browser_;
    std::vector<std::string> recorded_;
    // The addresses the player has been told to open themselves.
    std::set<std::string> told_;
};

}  // namespace engine
