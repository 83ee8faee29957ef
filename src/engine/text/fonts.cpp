/*
 * Turns text into positioned glyphs and glyph pictures, with fontconfig to find fonts, HarfBuzz to
 * shape and FreeType to draw. Shape cuts a text into runs that share one face and appends their
 * glyphs; Image later draws such a glyph, once for each size and atlas, and keeps the result. The
 * two meet in the face number, an index into a list that starts with three fixed faces and grows
 * as characters call for other fonts. Glyphs hold on to these numbers, so a face must keep its
 * place in the list.
 */
#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/strings.h"
#include "engine/text/glyph_atlas.h"

namespace {

struct FontFile {
    std::string path;
    int index = 0;
    std::string family;

    bool operator==(const FontFile&) const = default;
};

// Opens one font twice, in FreeType for outlines and in HarfBuzz for shaping. Both must read the
// same file and index, as a glyph number that HarfBuzz returns is later handed to FreeType.
struct Face {
    Face(FT_Library freetype, FontFile from) : file(std::move(from)) {
        FT_Face opened = nullptr;
        if (FT_New_Face(freetype, file.path.c_str(), file.index, &opened)) {
            throw FatalError(
                fmt::format("The font {} cannot be read. Install its package again.", file.path));
        }
        outlines.reset(opened);
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.index));
        shaper.reset(hb_font_create(face.get()));
    }

    bool Has(char32_t character) const { return FT_Get_Char_Index(outlines.get(), character) != 0; }

    FontFile file;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

// Positions in Library::faces, set by the order of the Require calls. Higher numbers are fallback
// faces.
enum FaceNumber { kRegular, kBold, kIcons };

} // namespace

class Fonts::Library {
public:
    Library() {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        freetype_.reset(opened);
        Require("Inter", FC_WEIGHT_MEDIUM, "fonts-inter");
        Require("Inter", FC_WEIGHT_BOLD, "fonts-inter");
        Require("Material Design Icons", FC_WEIGHT_REGULAR, "fonts-materialdesignicons-webfont");
    }

    int FaceFor(char32_t character, bool bold) {
        constexpr char32_t kFirstIcon = 0xF000, kLastIcon = 0xF8FF;
        if (character >= kFirstIcon && character <= kLastIcon) return kIcons;
        const int main = bold ? kBold : kRegular;
        if (character < 0x80 || faces[main].Has(character)) return main;
        // The entry starts as the main face and stays so when no font has the character, so a
        // failed search is not repeated either.
        const auto [fallback, added] = fallbacks_.try_emplace(character, main);
        if (added) fallback->second = FindFallback(character).value_or(main);
        return fallback->second;
    }

    void ShapeRun(std::string_view text, int face, std::vector<ShapedGlyph>& glyphs) {
        hb_buffer_clear_contents(buffer_.get());
        // HarfBuzz gives each glyph a cluster, here a byte offset in this text. In "é!" they are 0
        // and 2, which is how the loop below finds the character again.
        hb_buffer_add_utf8(buffer_.get(), text.data(), static_cast<int>(text.size()), 0, -1);
        hb_buffer_guess_segment_properties(buffer_.get());
        hb_shape(faces[face].shaper.get(), buffer_.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer_.get(), nullptr);
        // With no scale set, HarfBuzz measures in the font's own units: an advance of 1024 in a
        // font of 2048 units per em becomes 0.5.
        const float em = faces[face].outlines->units_per_EM;
        for (unsigned i = 0; i < count; ++i) {
            std::string_view rest = text.substr(infos[i].cluster);
            const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) / em;
            glyphs.push_back({face, infos[i].codepoint, offset, static_cast<float>(places[i].x_advance) / em,
                              PopCharacter(rest)});
        }
    }

    GlyphImage Draw(const ShapedGlyph& glyph, int pixelSize, bool inWorld) {
        FT_Face face = faces[glyph.face].outlines.get();
        // Without hinting, the outline keeps the proportions that the shaped advances assume.
        // Without embedded bitmaps, the coverage is one byte a pixel, as the atlas reads it.
        const bool drawn =
            !FT_Set_Pixel_Sizes(face, 0, pixelSize) &&
            !FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        const FT_Bitmap& coverage = face->glyph->bitmap;
        if (!drawn || coverage.width == 0) return {};
        const Int2 size(coverage.width, coverage.rows);
        // bitmap_top is the height of the top edge above the baseline, so 20 with 26 rows puts the
        // lower edge at -6.
        const Vec2 corner(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y);
        return (inWorld ? worldAtlas_ : screenAtlas_).Add(coverage.buffer, coverage.pitch, size, corner);
    }

    std::vector<Face> faces;
    // A map keeps its entries in place, so the references that Fonts::Image returns stay valid as
    // others are added.
    std::map<std::tuple<int, std::uint32_t, int, bool>, GlyphImage> images;

    ~Library() { faces.clear(); } // before the library that they came from

private:
    FontFile Match(const char* family, int weight, char32_t character = 0) const {
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(
            nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight, nullptr));
        if (character != 0) {
            const Owned<FcCharSet, FcCharSetDestroy> needed(FcCharSetCreate());
            FcCharSetAddChar(needed.get(), character);
            FcPatternAddCharSet(wanted.get(), FC_CHARSET, needed.get());
        }
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(config_.get(), wanted.get(), &result));
        const auto text = [&](const char* field) {
            FcChar8* value = nullptr;
            return found && FcPatternGetString(found.get(), field, 0, &value) == FcResultMatch
                       ? reinterpret_cast<const char*>(value)
                       : "";
        };
        FontFile file{text(FC_FILE), 0, text(FC_FAMILY)};
        if (found) FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
        return file;
    }

    void Require(const char* family, int weight, std::string_view package) {
        FontFile file = Match(family, weight);
        // Fontconfig answers with the nearest font even when the family is not installed, so the
        // name is checked. A longer one such as "Inter Variable" passes.
        if (!file.family.starts_with(family))
            throw FatalError(
                fmt::format("The font \"{}\" is missing. Install the package {}.", family, package));
        faces.emplace_back(freetype_.get(), std::move(file));
    }

    std::optional<int> FindFallback(char32_t character) {
        FontFile file = Match("Noto Sans", FC_WEIGHT_REGULAR, character);
        if (file.path.empty()) return std::nullopt;
        // Many characters can lead to the same file, which is then opened once.
        const auto index = std::ranges::find(faces, file, &Face::file) - faces.begin();
        if (index == std::ssize(faces)) faces.emplace_back(freetype_.get(), std::move(file));
        // The nearest match may still lack the character, so the opened face has the last word.
        return faces[index].Has(character) ? std::optional(static_cast<int>(index)) : std::nullopt;
    }

    Owned<FcConfig, FcConfigDestroy> config_{FcInitLoadConfigAndFonts()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> freetype_;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
    std::map<char32_t, int> fallbacks_;
    GlyphAtlas screenAtlas_{false}, worldAtlas_{true};
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

void Fonts::Shape(std::string_view text, bool bold, std::vector<ShapedGlyph>& glyphs) {
    while (!text.empty()) {
        std::string_view rest = text;
        const int face = library_->FaceFor(PopCharacter(rest), bold);
        // rest stays one character behind ahead, so after a break it still begins with the
        // character that needs another face. For "Hi" and then an icon, the first run is 2 bytes
        // and the second 3.
        for (std::string_view ahead = rest; !ahead.empty(); rest = ahead) {
            const char32_t next = PopCharacter(ahead);
            // A blank stays in its run, or the words of a text from right to left would change places.
            if (library_->FaceFor(next, bold) != face && !(next == ' ' && face > kIcons)) break;
        }
        library_->ShapeRun(text.substr(0, text.size() - rest.size()), face, glyphs);
        text = rest;
    }
}

const GlyphImage& Fonts::Image(const ShapedGlyph& glyph, int pixelSize, bool inWorld) {
    const auto [entry, added] = library_->images.try_emplace({glyph.face, glyph.index, pixelSize, inWorld});
    if (added) entry->second = library_->Draw(glyph, pixelSize, inWorld);
    return entry->second;
}

std::optional<char32_t> Fonts::Icon(std::string_view name) {
    FT_Face icons = library_->faces[kIcons].outlines.get();
    const FT_UInt wanted = FT_Get_Name_Index(icons, std::string(name).c_str());
    FT_UInt index = 0;
    // The character map leads from characters to glyphs and not back, so it is walked until the
    // glyph turns up. An unknown name gives glyph 0, which also ends the walk, so it never
    // matches.
    for (FT_ULong character = FT_Get_First_Char(icons, &index); index != 0;
         character = FT_Get_Next_Char(icons, character, &index)) {
        if (index == wanted) return static_cast<char32_t>(character);
    }
    return std::nullopt;
}
