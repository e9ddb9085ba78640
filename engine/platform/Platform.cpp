/*
 * Collects what the system offers when a Platform is built, then mostly answers from the stored
 * values. The constructor settles the data folder first and checks it, so a folder that can't be
 * written costs a log line and not the start. One locale text, configured or from the device, then
 * feeds both static parsers. Quitting has two halves: Quit only raises a flag for others to poll,
 * while NotifyQuit runs the quit listeners, at most once.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/LocaleId.h"

namespace stackora {

namespace {

// SDL lists the preferred locales best first and ends the list with an entry whose language is
// null, so testing the first entry also covers an empty list. The country may be null: "pt" with
// "BR" gives "pt_BR", "ko" alone stays "ko".
std::string DeviceLocale() {
    std::string result;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            result = locales[0].language;
            if (locales[0].country) result += std::string("_") + locales[0].country;
        }
        // The whole list is one SDL allocation, so a single free releases it and its strings,
        // which were copied above.
        SDL_free(locales);
    }
    return result;
}

std::string DefaultDataDirectory() {
    std::string result;
    // SDL creates this folder if needed and returns it with a trailing separator, or null on
    // failure, which leads to the temporary folder below.
    if (char* path = SDL_GetPrefPath("Stackora", "stackora")) {
        result = path;
        SDL_free(path);
    }
    if (result.empty()) result = (std::filesystem::temp_directory_path() / "stackora").string();
    while (result.size() > 1 && (result.back() == '/' || result.back() == '\\')) result.pop_back();
    return result;
}

}  // namespace

std::string Platform::ResolveDataDirectory(const std::string& configured) {
    // A configured "saves//" becomes "saves", while a lone "/" is kept because stripping stops at
    // one character.
    std::string directory = configured.empty() ? DefaultDataDirectory() : configured;
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

Platform::Platform(const EngineConfig& config) {
    dataDirectory_ = ResolveDataDirectory(config.dataDir);
    DataDirectoryCheck check = CheckDataDirectory(dataDirectory_);
    dataAccess_ = check.access;
    if (check.access == DataDirectoryAccess::Unusable)
        Log::Error("the data folder " + dataDirectory_ + " " + check.problem +
                   "; the game plays on, but nothing is saved");
    else if (check.access == DataDirectoryAccess::ReadOnly)
        Log::Warning("the data folder " + dataDirectory_ + " " + check.problem +
                     "; the game plays on with the progress saved there, but saves nothing new");

    // A configured language replaces the device's entirely. With "zh-Hant-HK" the two calls below
    // give ChineseTraditional and "zh_HK".
    std::string locale = config.languageOverride.empty() ? DeviceLocale() : config.languageOverride;
    systemLanguage_ = LanguageFromLocale(locale);
    preciseLocale_ = PreciseLocaleFrom(locale);
}

SystemLanguage Platform::LanguageFromLocale(const std::string& localeText) {
    // No text at all is told apart from text that doesn't parse: the first gives Unknown, the
    // second Other.
    if (localeText.empty()) return SystemLanguage::Unknown;
    std::optional<LocaleId> locale = LocaleId::Parse(localeText);
    if (!locale) return SystemLanguage::Other;
    const std::string& language = locale->language;
    if (language == "en") return SystemLanguage::English;
    if (language == "ru") return SystemLanguage::Russian;
    if (language == "fr") return SystemLanguage::French;
    if (language == "de") return SystemLanguage::German;
    if (language == "it") return SystemLanguage::Italian;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language == "pt") return SystemLanguage::Portuguese;
    if (language == "es") return SystemLanguage::Spanish;
    if (language == "zh") {
        // The script decides; without one, the region's usual script does.
        const std::string& script = locale->script;
        const std::string& region = locale->region;
        // The region counts only when the script is empty, so "zh-Hans-HK" is simplified although
        // "zh_HK" is traditional.
        if (script == "Hans" || (script.empty() && (region == "CN" || region == "SG" || region == "MY")))
            return SystemLanguage::ChineseSimplified;
        if (script == "Hant" || (script.empty() && (region == "TW" || region == "HK" || region == "MO")))
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    return SystemLanguage::Other;
}

std::string Platform::PreciseLocaleFrom(const std::string& localeText) {
    std::optional<LocaleId> locale = LocaleId::Parse(localeText);
    return locale ? locale->Precise() : "";
}

OperatingSystemFamily Platform::OsFamily() const {
    // The names below are SDL's own spellings and are compared exactly, so they must not be
    // tidied.
    std::string name = SDL_GetPlatform();
    if (name == "Linux") return OperatingSystemFamily::Linux;
    if (name == "Windows") return OperatingSystemFamily::Windows;
    if (name == "Mac OS X") return OperatingSystemFamily::MacOS;
    if (name == "Android") return OperatingSystemFamily::Android;
    if (name == "iOS") return OperatingSystemFamily::IOS;
    return OperatingSystemFamily::Other;
}

std::vector<std::string> Platform::ListDirectory(const std::string& dir) const {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms report failure instead of throwing: a missing folder sets ec, the loop
    // never runs and the list comes back empty.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    }
    // Directory iteration has no specified order; sorting gives callers the same list on every
    // system.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> Platform::ReadFile(const std::string& path) const {
    // Binary mode keeps the bytes unchanged on systems that translate line ends. A file that can't
    // be opened gives nullopt, an empty one gives "".
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void Platform::Quit() { quitRequested_ = true; }

void Platform::QuitWithStatus(int status) {
    exitStatus_ = status;
    Quit();
}

void Platform::Vibrate() {
    ++vibrationCount_;
    Log::Debug("vibrate");
}

void Platform::AddFocusListener(std::function<void(bool)> listener) { focusListeners_.push_back(std::move(listener)); }

void Platform::NotifyFocus(bool focused) {
    for (size_t i = 0; i < focusListeners_.size(); ++i) focusListeners_[i](focused);
}

void Platform::AddQuitListener(std::function<void()> listener) { quitListeners_.push_back(std::move(listener)); }

void Platform::NotifyQuit() {
    if (quitNotified_) return;
    // Set before the listeners run, so a listener that leads back here, for example through exit()
    // and its handler, returns at once instead of starting the list again.
    quitNotified_ = true;
    for (size_t i = 0; i < quitListeners_.size(); ++i) quitListeners_[i]();
}

}  // namespace stackora
