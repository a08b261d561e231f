/*
 * Decides when a held advert should give way to another and lets go of it, telling the inventory
 * before destroying it.
 */
#include "ads/package/held_ad.h"

#include "ads/package/immersive_ad_inventory.h"

namespace tennis {

bool HeldAd::isDueForReplacement(std::string_view adName, bool isNextShow) const {
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    return Ad && inventory && inventory->ShouldReplaceShowingAd(Clicked, ShownAtRealtime, isNextShow, ShowSeconds) &&
           inventory->IsReady(adName);
}

std::optional<std::string> HeldAd::release() {
    // The record is emptied before any outside call, so a repeated release finds nothing to
    // destroy; the local pointer keeps the advert alive until tryDestroy returns.
    const DisplayAdPtr ad = std::exchange(*this, {}).Ad;
    if (!ad) return std::nullopt;
    if (auto* inventory = ImmersiveAdInventory::Instance()) inventory->NotifyAdDestroyed(ad);
    return tryDestroy(*ad);
}

}  // namespace tennis
