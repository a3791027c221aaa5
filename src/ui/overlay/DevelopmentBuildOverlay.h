// The developer overlay of development builds: a version banner, a frame-rate counter and a
// slide-out panel with grants of tokens, coins and levels through the development endpoints, an
// account reset, a game-speed slider, statistics of the last slot-machine session (kept, no longer
// advancing, after leaving the machine), the build's addresses and last sign-in, and the three server
// address overrides (stored in the preferences and applied at once). In any other build it removes
// its object when it starts and neither shows nor stores anything. A single instance, kept across
// scenes. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"

namespace game {

class DevelopmentBuildOverlay : public Singleton<DevelopmentBuildOverlay> {
public:
    static constexpr std::size_t kFpsHistorySize = 30;
    static constexpr double kSlideDuration = 0.3;

    // The statistics of one visit to a slot machine.
    struct SlotSession {
        std::string name;
        float startTime = 0;
        float endTime = 0;
        float scaledStartTime = 0;
        float scaledEndTime = 0;
        std::int32_t spins = 0;
        std::int64_t profit = 0;
        std::int64_t cost = 0;

        // A session starting now.
        static SlotSession StartingNow(std::string name);
        std::string Duration() const { return FormatValue(endTime - startTime); }
        std::string ScaledDuration() const { return FormatValue(scaledEndTime - scaledStartTime); }
        // 0 for a session of no time.
        double SpinsPerSecond() const;
        // Saturated at the 64-bit limits.
        std::int64_t SessionBalance() const;
        // 0 for a session that cost nothing.
        float WinRate() const;
        void AddSpin(std::int64_t won, std::int64_t bet);
    };

    platform::Ref<platform::Text> versionText;
    platform::Ref<platform::Text> fpsText;
    platform::Ref<platform::RectTransform> devPanel;
    platform::Ref<platform::Button> slideButton;
    platform::Ref<platform::RectTransform> slideButtonImage;
    platform::Ref<platform::Button> add10TokensButton;
    platform::Ref<platform::Button> add100TokensButton;
    platform::Ref<platform::Button> add1MCoinsButton;
    platform::Ref<platform::Button> add100MCoinsButton;
    platform::Ref<platform::Button> add1LvlButton;
    platform::Ref<platform::Button> add100LvlButton;
    platform::Ref<platform::Button> resetAccountButton;
    platform::Ref<platform::Button> copyCredentialsButton;
    platform::Ref<platform::Text> credentialsText;
    platform::Ref<platform::Slider> timeScaleSlider;
    platform::Ref<platform::Toggle> forceTimescaleToggle;
    platform::Ref<platform::Text> currentTimescaleText;
    platform::Ref<platform::Text> slotNameText;
    platform::Ref<platform::Text> playTimeText;
    platform::Ref<platform::Text> spinsPerSecondText;
    platform::Ref<platform::Text> spinsText;
    platform::Ref<platform::Text> sessionBalanceText;
    platform::Ref<platform::Text> winRateText;
    platform::Ref<platform::Text> debugInfoText;
    platform::Ref<platform::Toggle> customServerUrlToggle;
    platform::Ref<platform::InputField> customApiUrlInput;
    platform::Ref<platform::InputField> customChatUrlInput;
    platform::Ref<platform::InputField> customBetsUrlInput;
    platform::Ref<platform::GameObject> overrideActiveIcon;

    static void CopyToClipboard(const std::string& text);
    // "hh:mm:ss" from an hour, "mm:ss" from a minute, else "ss".
    static std::string FormatValue(double seconds);
    // "-" before a negative balance, then the magnitude in engineering notation (4 leading places).
    static std::string FormatBalance(std::int64_t balance);

    bool IsOnSlotScene() const { return _isOnSlotScene; }
    const std::optional<SlotSession>& slotSession() const { return _slotSession; }
    const std::vector<int>& FpsHistory() const { return fpsHistory; }
    bool IsDevPanelOpen() const { return isDevPanelOpen; }
    bool DuringAccountReset() const { return duringAccountReset; }

protected:
    void Start() override;
    void Update() override;

private:
    void WireGrant(const platform::Ref<platform::Button>& button, void (*grant)());
    void Slide();
    void ResetAccount();
    void OnSceneLoaded();
    void StoreOverrides();
    void Apply();
    void ShowSession();

    bool _isOnSlotScene = false;
    std::optional<SlotSession> _slotSession;
    std::vector<int> fpsHistory;
    bool isDevPanelOpen = false;
    bool duringAccountReset = false;
    bool _sliding = false;
    platform::SerialDisposable _slotSpins;
};

// The overlay with its banner, counter and panel, on a root of its own kept across scenes (a
// development build shows it; any other removes it when it starts).
void AddDevelopmentBuildOverlay();

}  // namespace game
