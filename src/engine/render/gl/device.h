#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/picture_decoder.h"
#include "engine/render/gl/program.h"

namespace tennis::rendering {

// The driver's copy of each asset, made on first use and dropped once the asset has gone.
template <class Asset, class Copy>
class GpuCopies {
public:
    template <class Make>
    Copy& get(const std::shared_ptr<const Asset>& asset, Make&& make) {
        Entry& entry = entries_[asset.get()];
        if (entry.asset.expired()) entry = {asset, make()};
        return *entry.copy;
    }

    bool has(const std::shared_ptr<const Asset>& asset) const {
        const auto found = entries_.find(asset.get());
        return found != entries_.end() && !found->second.asset.expired();
    }

    template <class Visit>
    void forEachInUse(Visit&& visit) const {
        for (const auto& [key, entry] : entries_) {
            if (const auto asset = entry.asset.lock()) visit(*asset, *entry.copy);
        }
    }

    void sweep() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.asset.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Asset> asset;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<const Asset*, Entry> entries_;
};

// Everything that lives in the drawing context on behalf of assets.
class Device {
public:
    Device();

    // Without a GPU, multisampling and trilinear filtering cost more than a frame can spare.
    bool isSoftware() const { return software_; }

    // How a frame comes by the pictures that the driver does not have yet.
    enum class Wait {
        Any,         // it waits, and decodes itself those that no worker has begun, as a scene's first frame does
        ForWorkers,  // it waits while the workers decode them
        Never,       // it leaves them to the workers, and draws what needs one once a worker is done with it
    };
    void beginFrame(Wait wait);
    bool leavesDecodingToWorkers() const { return wait_ != Wait::Any; }
    void endFrame();  // copies into the driver a few of the pictures that the workers have finished
    // Starts to decode those that have no copy yet, in the order in which they will be drawn, in a frame that waits.
    void expect(const std::vector<TexturePtr>& textures);
    void passOver(const TexturePtr& texture);  // an expected one that is not drawn after all
    void forgetUntakenPictures();              // once those that were expected have been drawn
    // Whether the picture can be drawn in this frame. One that cannot is handed to the workers.
    bool isReady(const TexturePtr& texture);
    std::size_t heldBack() const { return heldBack_; }       // how often a picture was not ready
    void prefetch(const std::vector<TexturePtr>& textures);  // for the workers, when they have nothing more pressing
    const PictureDecoder& decoder() const { return decoder_; }
    GpuTexture& texture(const TexturePtr& texture);
    void bind(const TexturePtr& texture, int unit, GpuTexture::Filter filter, bool tiled = false);  // white when null
    Surface& surface(const TexturePtr& target);
    GpuMesh& mesh(const MeshPtr& mesh);
    Program& program(const ShaderPtr& shader);
    void dropUnusedCopies();
    std::size_t pictureBytes(std::string_view pathPrefix) const;

private:
    Image pixelsOf(const TexturePtr& texture);
    void upload(PictureDecoder::Decoded decoded);

    bool software_;
    bool compilerInUse_ = false;
    Wait wait_ = Wait::Any;
    std::ptrdiff_t uploadBytesLeft_ = 0;
    std::size_t heldBack_ = 0;
    PictureDecoder decoder_;
    GpuCopies<Texture, GpuTexture> textures_;
    GpuCopies<Texture, Surface> surfaces_;
    GpuCopies<Mesh, GpuMesh> meshes_;
    // Shaders that differ only in how their surfaces are blended or culled share one program.
    GpuCopies<Shader, std::shared_ptr<Program>> programs_;
    std::map<std::pair<std::string, std::string>, std::weak_ptr<Program>> programsBySource_;
};

}  // namespace tennis::rendering
