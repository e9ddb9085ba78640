/*
 * Turns font roles into chains of fonts and lays text out with them. The roles are read from
 * fonts.json at the first Chain call; each chain is built when first asked for and kept until the
 * language changes. Layout gives every character to the first font of the chain that has it,
 * groups neighbours into runs and places them along their lines in ems. The fonts themselves
 * belong to `fonts_`, are shared between chains and outlast a change of language.
 */
#include "engine/text/FontSystem.h"

#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace stackora {

namespace {
const std::vector<Font*> NO_FONTS;

std::string CodepointName(char32_t cp) {
    char buffer[16];
    // At least four hex digits: the letter A gives "U+0041", an emoji "U+1F600". Even eight digits
    // take only 11 bytes with the ending null.
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}
}  // namespace

FontSystem::FontSystem(const AssetPaths& paths) : paths_(paths) {
    if (TTF_Init() != 0) Log::Error(std::string("text engine failed to start: ") + TTF_GetError());
}

FontSystem::~FontSystem() {
    roles_.clear();
    fonts_.clear();  // faces close before the text engine stops
    TTF_Quit();
}

void FontSystem::LoadRoles() {
    // Set before reading, so a missing or malformed file is reported once rather than at each
    // Chain call.
    rolesLoaded_ = true;
    std::string file = paths_.Resolve("fonts.json");
    if (file.empty()) {
        Log::Error("missing fonts.json: text is measured approximately and not drawn");
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("roles") || !doc["roles"].is_object()) {
        Log::Error("fonts.json: expected an object with \"roles\"; no fonts loaded");
        return;
    }
    for (auto& [role, list] : doc["roles"].items()) {
        // The role is entered before its list is checked, so one with a bad list still counts as
        // known: its chain is empty, and Chain does not turn to the default role.
        std::vector<ChainEntry>& chain = roles_[role];
        if (!list.is_array()) {
            Log::Error("fonts.json: role " + role + " is not a list of font files");
            continue;
        }
        for (auto& entry : list) {
            ChainEntry parsed;
            // An entry is either a plain file name, used for every language, or an object that
            // names a face of the file for each language code, with "*" for the others.
            if (entry.is_string()) {
                parsed.file = entry.get<std::string>();
            } else if (entry.is_object() && entry.contains("file") && entry["file"].is_string() &&
                       entry.contains("faces") && entry["faces"].is_object()) {
                parsed.file = entry["file"].get<std::string>();
                for (auto& [code, face] : entry["faces"].items())
                    if (face.is_string()) parsed.faces[code] = face.get<std::string>();
            } else {
                Log::Error("fonts.json: role " + role +
                           " has an entry that is neither a file name nor {\"file\": ..., \"faces\": {...}}");
                continue;
            }
            chain.push_back(std::move(parsed));
        }
    }
}

Font* FontSystem::FontFor(const ChainEntry& entry) {
    std::string face;
    if (!entry.faces.empty()) {
        // With faces for "ja" and "*", Japanese takes the first and German the second. Without
        // "*", German gets null and the chain leaves this entry out.
        auto it = entry.faces.find(language_);
        if (it == entry.faces.end()) it = entry.faces.find("*");
        if (it == entry.faces.end()) return nullptr;
        face = it->second;
    }
    // Absolute paths name system fonts; others live in the asset folders.
    std::string path = entry.file;
    if (!std::filesystem::path(path).is_absolute()) {
        path = paths_.Resolve(entry.file);
        if (path.empty()) path = entry.file;  // opening fails later, with one log line
    }
    // Path and face name must both match, since two faces of one collection are two fonts. Sharing
    // a Font between roles also shares the sizes it has already opened.
    for (auto& font : fonts_)
        if (font->Path() == path && font->FaceName() == face) return font.get();
    fonts_.push_back(std::make_unique<Font>(path, face));
    return fonts_.back().get();
}

void FontSystem::SetLanguage(std::string code) {
    if (code == language_) return;
    language_ = std::move(code);
    // Face choices depend on the language, so chains are built anew on demand. This ends any
    // reference Chain returned earlier, so none may be held across the call.
    chains_.clear();
}

const std::vector<Font*>& FontSystem::Chain(std::string_view role) {
    if (!rolesLoaded_) LoadRoles();
    auto entries = roles_.find(role);
    if (entries == roles_.end()) {
        if (!warnedRoles_.contains(role)) {
            warnedRoles_.emplace(role);
            Log::Warning("unknown font role " + std::string(role) + ", using " + std::string(DEFAULT_ROLE));
        }
        entries = roles_.find(DEFAULT_ROLE);
        if (entries == roles_.end()) return NO_FONTS;
    }
    // Keyed by the role actually found, so unknown roles share the default role's chain. `made` is
    // true only when the chain is new, so an empty one is not rebuilt at each call.
    auto [chain, made] = chains_.try_emplace(entries->first);
    if (made)
        for (const ChainEntry& entry : entries->second)
            if (Font* font = FontFor(entry)) chain->second.push_back(font);
    return chain->second;
}

bool FontSystem::HasGlyph(std::string_view role, char32_t codepoint) {
    for (Font* font : Chain(role))
        if (font->HasGlyph(codepoint)) return true;
    return false;
}

TextLayout FontSystem::Layout(std::string_view role, std::string_view utf8) {
    TextLayout layout;
    const std::vector<Font*>& chain = Chain(role);
    // The first font that opens sets the baseline for the whole text and stands in for characters
    // no font has.
    int primary = -1;
    for (size_t i = 0; i < chain.size() && primary < 0; ++i)
        if (chain[i]->IsLoaded()) primary = static_cast<int>(i);

    std::vector<char32_t> text = DecodeUtf8(utf8);
    if (primary < 0) {
        if (!warnedNoFont_) {
            warnedNoFont_ = true;
            Log::Error("no font could be opened for role " + std::string(role) +
                       ": text is measured approximately and not drawn");
        }
        layout.lineWidths.push_back(0);
        for (char32_t cp : text) {
            if (cp == '\n') layout.lineWidths.push_back(0);
            else layout.lineWidths.back() += APPROXIMATE_ADVANCE;
        }
        for (float w : layout.lineWidths) layout.width = std::max(layout.width, w);
        return layout;
    }

    layout.drawable = true;
    Font& main = *chain[primary];
    // Centres the line's height on zero: with ascent 0.8 and descent -0.2 the baseline is at -0.3,
    // so the line reaches from -0.5 to 0.5.
    layout.baseline = -(main.Ascent() + main.Descent()) * 0.5f;

    // Cut each line into runs of characters that share the first font that has them.
    int line = 0;
    TextRun run;
    auto finishRun = [&] {
        if (run.font && !run.text.empty()) {
            // Measured as a whole, not character by character, so kerning inside the run counts.
            run.width = run.font->MeasureWidth(run.text);
            layout.runs.push_back(run);
        }
        run = TextRun{};
    };
    for (char32_t cp : text) {
        if (cp == '\n') {
            // Ending the run here makes the next character start another with the new line number,
            // even when the font stays the same.
            finishRun();
            ++line;
            continue;
        }
        Font* chosen = nullptr;
        // Fonts before `primary` could not be opened, so the search skips them.
        for (size_t i = primary; i < chain.size() && !chosen; ++i)
            if (chain[i]->HasGlyph(cp)) chosen = chain[i];
        if (!chosen) {
            // The insert succeeds only the first time, so a character is logged once, whichever
            // role lacks it.
            if (warnedCharacters_.insert(cp).second)
                Log::Warning("no font of role " + std::string(role) + " has " + CodepointName(cp));
            chosen = &main;  // draws the font's missing-glyph box
        }
        // If only the second font has the middle character of three, the text becomes three runs:
        // first font, second, first again.
        if (chosen != run.font) {
            finishRun();
            run.font = chosen;
            run.line = line;
        }
        AppendUtf8(run.text, cp);
    }
    finishRun();

    // Lay the runs side by side along their line.
    layout.lineWidths.assign(line + 1, 0.0f);
    for (TextRun& r : layout.runs) {
        // Runs are stored in reading order, so the width so far is where the next one starts:
        // widths 1.5 and 2 give x 0 and 1.5, and a line of 3.5.
        r.x = layout.lineWidths[r.line];
        layout.lineWidths[r.line] += r.width;
    }
    for (float w : layout.lineWidths) layout.width = std::max(layout.width, w);
    return layout;
}

}  // namespace stackora
