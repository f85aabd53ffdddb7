#pragma once

#include "platform/NetworkConfigurationSource.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Proxies as desktops and users write them down.

namespace velmora::ProxyText {

/// The host in "http://user:secret@host:8080/", "host:8080", "[::1]:8080" and "http://host 8080"; empty if
/// there is none. An IPv6 address loses its brackets.
std::string_view hostOf(std::string_view proxy);

/// KDE's choice, from the group "Proxy Settings" of its `kioslaverc`.
struct KioSettings {
    enum class Kind { none, manual, automatic, environment };
    Kind kind = Kind::none;
    ProxySettings settings;
    friend bool operator==(const KioSettings&, const KioSettings&) = default;
};
KioSettings parseKio(std::string_view text);

using Environment = std::function<std::optional<std::string>(const std::string& name)>;
/// `http_proxy`, `https_proxy` and `all_proxy`, each also in capitals; nothing if none is set.
std::optional<ProxySettings> fromEnvironment(const Environment& environment);

enum class Desktop { gnomeFamily, kde, other };
/// From the value of `XDG_CURRENT_DESKTOP`, names between colons.
Desktop desktopOf(std::string_view currentDesktop);

/// What GNOME's settings say.
struct GnomeSettings {
    std::string mode;  ///< "none", "manual" or "auto".
    std::string httpHost;
    std::string httpsHost;
    std::string socksHost;
};
/// Nothing for a mode that asks for no proxy.
std::optional<ProxySettings> fromGnome(const GnomeSettings& gnome);

}  // namespace velmora::ProxyText
