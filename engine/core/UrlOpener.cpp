#include "engine/core/UrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Spaces and control characters would let an address carry arguments or break out of its line in
// the log; a backslash is read as a path separator by some desktop handlers.
bool IsPlainCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u != 0x7F && c != '\\';
}

// The address as one safe log line: what is not a plain character shows as '?', and a long one is cut.
std::string Printable(std::string_view url) {
    constexpr size_t MAX_LOGGED = 200;
    std::string shown(url.substr(0, MAX_LOGGED));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return !IsPlainCharacter(c); }, '?');
    return url.size() > MAX_LOGGED ? shown + "..." : shown;
}

}  // namespace

UrlOpener& UrlOpener::Of(World& world) { return world.System<UrlOpener>(); }

bool UrlOpener::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // "user@host" is a way to disguise where an address leads; the game's addresses never use it.
    if (host.empty() || host.find('@') != std::string_view::npos || host.front() == ':') return false;
    return std::all_of(url.begin(), url.end(), IsPlainCharacter);
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Line("URL OPENER - refused, not a web address: " + Printable(url));
        return false;
    }
    const std::string address(url);
    if (!browser_) {
        recorded_.push_back(address);
        Log::Line("URL OPENER - no browser headless: " + address);
        return true;
    }
    const std::string problem = browser_(address);
    if (problem.empty()) return true;
    Log::Line("URL OPENER - the desktop could not open " + address + ": " + problem);
    // A tap that opens nothing would look like a broken control; the address is what they need.
    if (told_.insert(address).second)
        Log::Warning("vantrel: no web browser could be opened; the page is at " + address);
    return false;
}

}  // namespace engine
