#pragma once
// What the operating system offers the game: the data directory, the device's
// language and locale, the operating system's family, quitting, focus changes and
// the plain device vibration.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/EngineConfig.h"
#include "engine/platform/DataDirectoryAccess.h"

namespace stackora {

enum class OperatingSystemFamily { Linux, Windows, MacOS, Android, IOS, Other };

// The device's language as the platform reports it.
enum class SystemLanguage {
    Unknown, English, Russian, Chinese, ChineseSimplified, ChineseTraditional, French, German,
    Italian, Japanese, Portuguese, Spanish, Other
};

class Platform {
public:
    explicit Platform(const EngineConfig& config);

    // Per-user folder for saved data, without a trailing slash; created if missing.
    const std::string& DataDirectory() const { return dataDirectory_; }
    // What the data folder allows, as found at start-up (which said so in one line
    // when it is not writable).
    DataDirectoryAccess DataAccess() const { return dataAccess_; }
    // The folder DataDirectory names for a configured one (empty: the per-user folder).
    static std::string ResolveDataDirectory(const std::string& configured);
    SystemLanguage GetSystemLanguage() const { return systemLanguage_; }
    // "language_REGION" (e.g. "pt_BR"), or just "language" when no region is known;
    // empty when the locale could not be read.
    const std::string& PreciseLocale() const { return preciseLocale_; }
    OperatingSystemFamily OsFamily() const;

    // Files directly in `dir` (names only, sorted); empty when it cannot be read.
    std::vector<std::string> ListDirectory(const std::string& dir) const;
    std::optional<std::string> ReadFile(const std::string& path) const;

    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // Quits as Quit does, and the program then ends with `status` (a failed check).
    void QuitWithStatus(int status);
    int ExitStatus() const { return exitStatus_; }

    // The plain device vibration. On the desktop it is counted and logged at debug level.
    void Vibrate();
    int VibrationCount() const { return vibrationCount_; }

    // Focus: `true` when the application gains focus, `false` when it loses it or goes
    // to the background.
    void AddFocusListener(std::function<void(bool)> listener);
    void NotifyFocus(bool focused);
    // Called once when the program is about to end, by any path.
    void AddQuitListener(std::function<void()> listener);
    void NotifyQuit();

    // The language of a locale identifier (see LocaleId): "pt_BR", "en-US", "zh-Hant-HK",
    // "zh_TW"; empty text gives Unknown, a language we have no value for or an unreadable
    // text Other, Chinese without a script or a region that implies one plain Chinese.
    static SystemLanguage LanguageFromLocale(const std::string& locale);
    // Its "language_REGION" form ("zh-Hant-HK" is "zh_HK"); empty when unreadable.
    static std::string PreciseLocaleFrom(const std::string& locale);

private:
    std::string dataDirectory_;
    DataDirectoryAccess dataAccess_ = DataDirectoryAccess::Writable;
    SystemLanguage systemLanguage_ = SystemLanguage::Unknown;
    std::string preciseLocale_;
    bool quitRequested_ = false;
    int exitStatus_ = 0;
    bool quitNotified_ = false;
    int vibrationCount_ = 0;
    std::vector<std::function<void(bool)>> focusListeners_;
    std::vector<std::function<void()>> quitListeners_;
};

}  // namespace stackora
