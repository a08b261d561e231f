/*
 * Opens font files by name, keeps them for later callers, and answers questions about their
 * glyphs. A file is mapped once and read in place by two libraries: FreeType finds and draws
 * glyphs, while stb_truetype supplies advances and kerning. Metrics come from font units divided
 * by the units per em, and only rasterize works in pixels. Opened faces stay in a static map, so
 * the pointers handed out can be kept and compared.
 */
#include "engine/render/text/typeface.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <unordered_map>

#include <fcntl.h>
#include <freetype/freetype.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tennis::rendering {

namespace {

// The font file as the system maps it: only the pages of the glyphs that are drawn take memory.
class MappedFile {
public:
    // A file that can't be opened, is empty or can't be mapped leaves the bytes empty, which is
    // the only sign of failure. The mapping outlasts the descriptor, so that is closed either way.
    explicit MappedFile(const std::filesystem::path& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return;
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* start =
                mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (start != MAP_FAILED)
                bytes_ = {static_cast<const unsigned char*>(start), static_cast<std::size_t>(status.st_size)};
        }
        ::close(descriptor);
    }
    // A copy would unmap the same range a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (!bytes_.empty()) munmap(const_cast<unsigned char*>(bytes_.data()), bytes_.size());
    }

    std::span<const unsigned char> bytes() const { return bytes_; }

private:
    std::span<const unsigned char> bytes_;
};

}  // namespace

// FreeType hints and draws the glyphs, but cannot read the kerning of an OpenType font; stb_truetype can.
struct Typeface::File {
    // Declared first so that it is destroyed last: the library, its face and the tables all point
    // into these bytes.
    std::unique_ptr<MappedFile> mapped;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr;  // goes with the library
    stbtt_fontinfo tables{};
    std::unordered_map<std::uint32_t, int> kerningByPair;

    // With 1000 units to the em, 250 units are 0.25.
    float toEms(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }
};

namespace {

struct Weight {
    std::string_view name;
    std::string_view bold;
    std::string_view italic;
};

constexpr std::array<Weight, 6> kWeights{{
    {"Regular", "Bold", "Italic"},
    {"Medium", "Bold", "Italic"},
    {"SemiBold", "Bold", "BoldItalic"},
    {"Bold", "Bold", "BoldItalic"},
    {"ExtraBold", "ExtraBold", "ExtraBoldItalic"},
    {"Italic", "BoldItalic", "Italic"},
}};

// A weight that isn't in the table, such as BoldItalic, stands for itself.
std::string_view variantOf(std::string_view weight, std::string_view Weight::*trait) {
    const auto found = std::ranges::find(kWeights, weight, &Weight::name);
    return found == kWeights.end() ? weight : (*found).*trait;
}

std::unique_ptr<Typeface> openTypeface(std::string_view face) {
    auto file = std::make_unique<Typeface::File>();
    file->mapped = std::make_unique<MappedFile>(files::assetFolder() / fmt::format("Fonts/{}.otf", face));
    const std::span<const unsigned char> bytes = file->mapped->bytes();

    FT_Library library = nullptr;
    // FreeType returns 0 for success. The library is handed to its owner at once, so the failure
    // path below releases it along with the face.
    if (FT_Init_FreeType(&library) == 0) file->library.reset(library);
    if (!library || bytes.empty() ||
        FT_New_Memory_Face(library, bytes.data(), std::ssize(bytes), 0, &file->face) != 0 ||
        !stbtt_InitFont(&file->tables, bytes.data(), 0)) {
        logError("The font \"{}\" is missing or damaged", face);
        return nullptr;
    }
    return std::make_unique<Typeface>(std::move(file));
}

// FreeType's 26.6 format counts 64ths of a pixel: 14.25 becomes 912.
FT_F26Dot6 toFixedPoint(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

const Typeface* Typeface::find(std::string_view face) {
    static std::map<std::string, std::unique_ptr<Typeface>, std::less<>> faces;
    auto found = faces.find(face);
    // A failed face is stored as null, so later calls neither try the file again nor repeat the
    // log.
    if (found == faces.end()) found = faces.emplace(face, openTypeface(face)).first;
    return found->second.get();
}

const Typeface* Typeface::find(std::string_view face, bool bold, bool italic) {
    if (!bold && !italic) return find(face);
    // Keeps the hyphen with the family: "Inter-Regular" splits into "Inter-" and "Regular".
    // Without a hyphen, npos + 1 wraps to 0, the family is empty and the whole name is looked up
    // as a weight.
    const std::string_view family = face.substr(0, face.find('-') + 1);
    std::string_view weight = face.substr(family.size());
    if (bold) weight = variantOf(weight, &Weight::bold);
    // Works on the result of the bold step: Regular becomes Bold, then BoldItalic.
    if (italic) weight = variantOf(weight, &Weight::italic);
    return find(fmt::format("{}{}", family, weight));
}

Typeface::Typeface(std::unique_ptr<File> file) : file_(std::move(file)) {}

Typeface::~Typeface() = default;

float Typeface::ascent() const {
    return file_->toEms(file_->face->ascender);
}

float Typeface::lineHeight() const {
    return file_->toEms(file_->face->height);
}

// A character that the font lacks gives 0, the index of its missing-glyph shape.
int Typeface::glyphFor(char32_t character) const {
    return static_cast<int>(FT_Get_Char_Index(file_->face, character));
}

float Typeface::advance(int glyph) const {
    int units = 0;
    stbtt_GetGlyphHMetrics(&file_->tables, glyph, &units, nullptr);
    return file_->toEms(units);
}

float Typeface::kerning(int left, int right) const {
    // Glyph indices fit in 16 bits, so a pair packs into one key without clashes: 3 and 5 give
    // 196613. The order counts, as kerning differs between a pair and its reverse.
    const auto [entry, isNew] = file_->kerningByPair.try_emplace(static_cast<std::uint32_t>(left) << 16 | right);
    if (isNew) entry->second = stbtt_GetGlyphKernAdvance(&file_->tables, left, right);
    return file_->toEms(entry->second);
}

// Although const, this changes the transform, size and glyph slot of the shared face. It sets them
// anew on each call, and two calls on one face must not overlap.
Coverage Typeface::rasterize(int glyph, Vec2 pixelsPerEm, float penFraction) const {
    const FT_Face face = file_->face;
    FT_Vector pen{toFixedPoint(penFraction), 0};
    // The shift must be set before the glyph is loaded, because loading applies it to the outline
    // ahead of rendering.
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting sharpens the horizontal edges and leaves the widths alone.
    if (FT_Set_Char_Size(face, toFixedPoint(pixelsPerEm.x), toFixedPoint(pixelsPerEm.y), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    // This bitmap belongs to the face and is overwritten by the next load, so its rows are copied
    // out.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType measures the top upwards from the baseline, hence the minus: a top of 10 becomes an
    // offset of -10. A space has no rows, which leaves the values empty.
    Coverage coverage{.size = {bitmap.width, bitmap.rows},
                      .offset = {face->glyph->bitmap_left, -face->glyph->bitmap_top}};
    for (int row = 0; row < coverage.size.y; ++row) {
        // Rows lie a pitch apart, which may exceed the width; copying only the width drops the
        // padding.
        const std::uint8_t* values = bitmap.buffer + row * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), values, values + bitmap.width);
    }
    return coverage;
}

}  // namespace tennis::rendering
