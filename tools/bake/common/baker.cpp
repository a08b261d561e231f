/*
 * Gives the bakers their command line, access to files, parallel loops and SVG drawing. Failures
 * travel as exceptions: the helpers throw, `inParallel` carries a job's exception back to the
 * calling thread, and `runBaker` turns it into a message and an exit code.
 */
#include "bake/common/baker.h"

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "engine/base/files.h"
#include "engine/render/picture_index.h"

namespace tennis::bake {
namespace {

// Takes over the error. The message is copied first because freeing the error frees its text too.
void throwIfFailed(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Cairo leaves premultiplied BGRA.
void toStraightRgba(Image& image) {
    for (std::size_t i = 0; i < image.bytes.size(); i += 4) {
        std::uint8_t* pixel = &image.bytes[i];
        std::swap(pixel[0], pixel[2]);
        const int alpha = pixel[3];
        // Red and blue are already swapped by now, as opaque pixels need that as well. Division by
        // a zero alpha is avoided here.
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding half of alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 +
            // 64) / 128 = 128.
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

}  // namespace

std::filesystem::path Folders::output(std::string_view path, std::string_view extension) const {
    // The extension is appended, so a dot within the name is kept.
    const auto file = baked / fmt::format("{}{}", path, extension);
    std::filesystem::create_directories(file.parent_path());
    return file;
}

std::string Folders::readSource(const std::filesystem::path& relative) const {
    auto contents = files::read(sources / relative);
    if (!contents) throw std::runtime_error(fmt::format("cannot read {}", (sources / relative).string()));
    return std::move(*contents);
}

int runBaker(int argc, char** argv, const std::function<void(const Folders&)>& bake) {
    try {
        if (argc != 3) throw std::runtime_error("expected a source folder and an output folder");
        readPictureSizesFromFiles();
        bake({.sources = argv[1], .baked = argv[2]});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return EXIT_FAILURE;
    }
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    // The number of cores may be reported as 0, which still has to give one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic counter hands each index to one worker. A job that throws ends only its
            // own worker, and the others carry on.
            for (std::size_t index = next++; index < count; index = next++) {
                job(index);
            }
        });
    }
    for (auto& worker : workers) {
        // If this throws, the destructors of the remaining futures still wait for their workers,
        // so `next` and `job` outlive their use.
        worker.get();
    }
}

void inParallel(const Jobs& jobs) {
    inParallel(jobs.size(), [&](std::size_t index) { jobs[index](); });
}

Image rasterizeSvg(std::string_view svg, float scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    throwIfFailed(error);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height)) {
        throw std::runtime_error("the picture states no width and height");
    }
    Image image(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)));

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(image.bytes.data(), CAIRO_FORMAT_ARGB32, image.width, image.height,
                                            image.width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    // Dividing the rounded size by the stated one makes the drawing fill the image: a width of
    // 10.3 at scale 1 is squeezed into 10 pixels.
    cairo_scale(context.get(), image.width / width, image.height / height);
    const RsvgRectangle viewport{0, 0, width, height};
    rsvg_handle_render_document(document.get(), context.get(), &viewport, &error);
    throwIfFailed(error);
    // Cairo draws straight into the image's bytes, and they may be read only after the flush.
    cairo_surface_flush(surface.get());

    toStraightRgba(image);
    return image;
}

}  // namespace tennis::bake
