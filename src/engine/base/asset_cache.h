#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tennis {

// Frees every cached asset that nothing else refers to. Runs at the end of the tick, after destruction, and after
// every scene load.
void releaseUnusedAssets();

class AssetCacheBase {
public:
    AssetCacheBase(const AssetCacheBase&) = delete;
    AssetCacheBase& operator=(const AssetCacheBase&) = delete;

    // For the runtime.
    static void sweepIfAsked();
    static std::size_t cachedAssetCount();

protected:
    AssetCacheBase();
    ~AssetCacheBase();

    std::map<std::string, std::shared_ptr<const void>, std::less<>> assets_;
};

// Shares one asset per resource path among everyone who asks for it.
template <class T>
class AssetCache : public AssetCacheBase {
public:
    // `make` runs only when the path is not cached. A null result is kept for good, so a missing file is looked for and
    // reported once.
    template <class Make>
    std::shared_ptr<T> get(std::string_view path, Make&& make) {
        if (const auto found = assets_.find(path); found != assets_.end()) {
            return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(found->second));
        }
        std::shared_ptr<T> asset = make();
        assets_.emplace(path, asset);
        return asset;
    }
};

}  // namespace tennis
