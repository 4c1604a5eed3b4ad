/*
 * Finds installed fonts through Fontconfig, opens them with SDL_ttf when first needed, and turns
 * characters into advances and atlas patches. Measuring and drawing share one lookup, which picks
 * the font for a character and sets its size. One open file serves all sizes of a weight, so a
 * file that the lookup returned keeps its size only until the next lookup.
 */
#include "engine/render/canvas/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/base/log.h"

namespace engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The file of the installed font that comes nearest to a description.
std::string findFont(const char* description) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The text belongs to `match`, so it is copied into the result before that pattern is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

const char* describe(Label::Weight weight) {
    if (weight == Label::Weight::regular) return "Lato:regular";
    return weight == Label::Weight::bold ? "Lato:bold" : "Lato:black";
}

}  // namespace

/// One open font. Changing its size or outline drops what the library has cached, so that is done only when needed.
class Fonts::File {
public:
    explicit File(const char* description) : font_(TTF_OpenFont(findFont(description).c_str(), size_), TTF_CloseFont) {
        if (font_) {
            TTF_SetFontHinting(get(), TTF_HINTING_LIGHT);
        } else {
            logError("no font for \"{}\": {}", description, TTF_GetError());
        }
    }

    TTF_Font* get() const { return font_.get(); }
    bool has(char32_t code) const { return font_ && TTF_GlyphIsProvided32(get(), code); }
    void setSize(int size) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(get(), size);
    }

private:
    // Declared before `font_`, whose construction reads it.
    int size_ = 16;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_;
};

bool Fonts::anyInstalled() {
    return !findFont(describe(Label::Weight::regular)).empty();
}

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // Fonts must be closed while the library is still running, hence before `TTF_Quit`.
    latin_.clear();
    chinese_.reset();
    TTF_Quit();
}

Fonts::File* Fonts::fileFor(Typeface face, char32_t code) {
    std::unique_ptr<File>& latin = latin_[face.weight];
    if (!latin) latin = std::make_unique<File>(describe(face.weight));
    if (!latin->has(code) && !chinese_) chinese_ = std::make_unique<File>("WenQuanYi Micro Hei");

    // A Latin file that failed to open has no characters, so all of its text falls to the Chinese
    // font. When that failed too, the null check has to come before the size is set.
    File* file = latin->has(code) ? latin.get() : chinese_.get();
    if (!file->get()) return nullptr;
    file->setSize(face.size);
    return file;
}

int Fonts::advance(Typeface face, char32_t code, char32_t next) {
    const File* file = fileFor(face, code);
    int advance = 0;
    if (!file || TTF_GlyphMetrics32(file->get(), code, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    // Kerning needs both characters in one font, so a pair split between two fonts gets none.
    return advance + (file->has(next) ? TTF_GetFontKerningSizeGlyphs32(file->get(), code, next) : 0);
}

Fonts::Glyph Fonts::draw(Typeface face, char32_t code, int outline, Atlas& atlas) {
    const File* file = fileFor(face, code);
    if (!file) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(file->get(), code, &left, nullptr, nullptr, &top, nullptr);
    // The rendered picture starts at the pen unless the glyph reaches further left, and at the
    // ascent unless it rises higher. Left -2, top 18, ascent 20 and outline 3 give (-5, 23).
    const Vec2 topLeft(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(file->get())) + outline);

    if (outline > 0) TTF_SetFontOutline(file->get(), outline);
    const Patch patch = atlas.add(TTF_RenderGlyph32_Blended(file->get(), code, {255, 255, 255, 255}));
    // Back to 0, because the same file also measures and draws the plain letters.
    if (outline > 0) TTF_SetFontOutline(file->get(), 0);
    return {patch, topLeft};
}

}  // namespace engine
