/*
 * Holds the one installed SDK in a file-local pointer, which install() replaces and current()
 * hands out by reference, so installation has to come before the first use. The other functions
 * are stateless helpers: they pick an advert's object out of a parent's children, turn SDK values
 * into log text and turn a failed destroy into a returned message.
 */
#include "ads/package/ad_sdk.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/object.h"

namespace tennis {
namespace {

std::shared_ptr<AdSdk> installedSdk;

}  // namespace

bool isAdObject(const Object* object) {
    return object->name.starts_with(kAdObjectPrefix);
}

Object* newestAdObject(const Object& parent) {
    const auto& children = parent.children();
    if (children.empty()) return nullptr;
    // Walking backwards finds the later of two matching children first.
    const auto found = std::find_if(children.rbegin(), children.rend(), isAdObject);
    return found == children.rend() ? children.back() : *found;
}

std::string AdAspect::label() const {
    return fmt::format("{}:{}", width, height);
}

std::string_view nameOf(AdLoaderKind kind) {
    return kind == AdLoaderKind::Canvas ? "Canvas" : "Scene3D";
}

std::string_view nameOf(AdValuePrecision precision) {
    constexpr std::array kNames{"Unknown", "Estimated", "PublisherProvided", "Precise"};
    // The names follow the enum's order; at() throws std::out_of_range for a value outside it.
    return kNames.at(static_cast<std::size_t>(precision));
}

std::string logSuffix(const std::optional<AdValue>& value) {
    return value
               ? fmt::format(" {} micros of {} ({})", value->valueMicros, value->currencyCode, nameOf(value->precision))
               : "";
}

std::optional<std::string> tryDestroy(DisplayAd& ad) {
    try {
        ad.destroy();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void AdSdk::install(std::shared_ptr<AdSdk> sdk) {
    installedSdk = std::move(sdk);
}

AdSdk& AdSdk::current() {
    if (!installedSdk) throw std::logic_error("no advertising SDK is installed");
    return *installedSdk;
}

}  // namespace tennis
