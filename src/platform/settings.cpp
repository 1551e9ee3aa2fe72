#include "platform/settings.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "common/resources.hpp"
#include "common/text.hpp"
#include "platform/disk.hpp"
#include "platform/web.hpp"

namespace platform {
namespace {

enum class Form { Text, Page, Host };

struct TextSetting {
    std::string_view key;
    std::string Settings::*field;
    Form form = Form::Text;
};

constexpr std::array kTextSettings{
    TextSetting{"server.url", &Settings::serverUrl, Form::Host},
    TextSetting{"server.web_url", &Settings::webUrl, Form::Host},
    TextSetting{"server.graph_url", &Settings::graphUrl, Form::Host},
    TextSetting{"server.database", &Settings::database},
    TextSetting{"chat.key", &Settings::chatKey},
    TextSetting{"services.advert_key", &Settings::advertKey},
    TextSetting{"services.social_app_id", &Settings::socialAppId},
    TextSetting{"services.rooms_api_key", &Settings::roomsApiKey},
    TextSetting{"services.rooms_secret_key", &Settings::roomsSecretKey},
    TextSetting{"pages.store", &Settings::storePage, Form::Page},
    TextSetting{"pages.channel", &Settings::channelPage, Form::Page},
    TextSetting{"pages.contact", &Settings::contactAddress},
};

std::string inForm(std::string value, Form form) {
    if (form != Form::Text && !isWebAddress(value)) {
        throw std::runtime_error(fmt::format("\"{}\" is not an http or https address", value));
    }
    while (form == Form::Host && value.ends_with('/')) value.pop_back();
    return value;
}

template <class T>
T valueOf(const std::string& key, const toml::node& node, std::string_view expected) {
    if (const auto value = node.value_exact<T>()) return *value;
    throw std::runtime_error(fmt::format("{} must be {}", key, expected));
}

void set(Settings& settings, const std::string& key, const toml::node& node) {
    const auto text = std::ranges::find(kTextSettings, key, &TextSetting::key);
    if (text != kTextSettings.end()) {
        settings.*text->field = inForm(valueOf<std::string>(key, node, "a text"), text->form);
    } else if (key == "chat.address") {
        settings.useChat(valueOf<std::string>(key, node, "a text"));
    } else if (key == "server.allow_plain_http") {
        settings.allowPlainHttp = valueOf<bool>(key, node, "true or false");
    } else {
        throw std::runtime_error("there is no setting " + key);
    }
}

void setAll(Settings& settings, const toml::table& table, const std::string& prefix = {}) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* section = node.as_table()) {
            setAll(settings, *section, key + '.');
        } else {
            set(settings, key, node);
        }
    }
}

void applyFile(Settings& settings, const std::string& path) {
    const auto text = readFile(path);
    if (!text) throw std::runtime_error("Cannot read the settings file " + path);
    try {
        setAll(settings, toml::parse(*text));
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", path, error.source().begin.line, error.description()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace

Settings Settings::load(const std::string& file) {
    Settings settings;
    applyFile(settings, (common::resourceDir() / "settings.toml").string());
    if (!file.empty()) applyFile(settings, file);
    return settings;
}

void Settings::useServer(const std::string& url) {
    const std::string host = inForm(url, Form::Host);
    for (std::string* page : {&storePage, &channelPage}) {
        if (page->starts_with(webUrl + '/')) page->replace(0, webUrl.size(), host);
    }
    serverUrl = host;
    webUrl = host;
    graphUrl = host + "/graph";
}

void Settings::useChat(const std::string& address) {
    constexpr int kLastPort = 65535;
    const std::size_t colon = address.rfind(':');
    const bool hasHost = colon != std::string::npos && colon > 0;
    const auto port = hasHost ? common::parseInteger(address.substr(colon + 1)) : std::nullopt;
    if (!port || *port < 1 || *port > kLastPort) {
        throw std::runtime_error(fmt::format("\"{}\" is not a chat address of the form HOST:PORT", address));
    }
    chatHost = address.substr(0, colon);
    chatPort = static_cast<int>(*port);
}

}  // namespace platform
