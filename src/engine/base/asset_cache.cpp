#include "engine/base/asset_cache.h"

#include <utility>
#include <vector>

namespace tennis {
namespace {

bool sweepAsked = false;

std::vector<AssetCacheBase*>& caches() {
    static std::vector<AssetCacheBase*> all;
    return all;
}

}  // namespace

void releaseUnusedAssets() {
    sweepAsked = true;
}

AssetCacheBase::AssetCacheBase() {
    caches().push_back(this);
}

AssetCacheBase::~AssetCacheBase() {
    std::erase(caches(), this);
}

void AssetCacheBase::sweepIfAsked() {
    // A freed asset may have been the last user of another, so sweep until nothing more goes.
    while (std::exchange(sweepAsked, false)) {
        for (AssetCacheBase* cache : caches()) {
            sweepAsked |=
                std::erase_if(cache->assets_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0;
        }
    }
}

std::size_t AssetCacheBase::cachedAssetCount() {
    std::size_t count = 0;
    for (const AssetCacheBase* cache : caches()) {
        count += cache->assets_.size();
    }
    return count;
}

}  // namespace tennis
