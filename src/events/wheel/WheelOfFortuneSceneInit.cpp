/*
 * Turns the server's list of wheels into texts and prize segments. Start requests the list, and
 * SpawnWheels hands each entry with its index to SpawnWheel, where that index alone picks the
 * place, the labels and the view. The label functions keep no state; in them, as in the colouring,
 * the sign of a prize tells its kind, with negative values standing for tokens. The scene's lists
 * and the segment template have to be filled before the answer arrives.
 */
#include "events/wheel/WheelOfFortuneSceneInit.h"

#include <algorithm>
#include <cctype>

#include "events/wheel/WheelOfFortuneView.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

using platform::Log;

namespace {

// The value's decimal digits in groups of three separated by single spaces ("#,0" with a space as
// the group separator).
std::string Grouped(std::int64_t value) {
    const bool negative = value < 0;
    // Through the unsigned negation, so the smallest value has its digits too.
    std::string digits = std::to_string(negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever the digits still to come are a multiple of three: for 1234567
        // at i = 1 (six left) and i = 4 (three left), giving 1 234 567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

bool Blank(const std::string& text) {
    // An empty text counts as blank too, since all_of holds for an empty range. The unsigned char
    // matters because isspace is undefined for negative values other than EOF.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::string WheelOfFortuneSceneInit::PrizeLabel(std::int64_t prizeValue) {
    // The sign only marks tokens and is dropped from the text. Tokens are written out in full,
    // while coin prizes are shortened.
    if (prizeValue < 0)
        return std::to_string(0 - static_cast<std::uint64_t>(prizeValue)) + "\n" + PrizeTokenTag;
    return EngineeringNotation::Convert(static_cast<double>(prizeValue), 4) + "\n" + PrizeCoinTag;
}

std::string WheelOfFortuneSceneInit::MaxWinLabel(std::int64_t maxPrize) { return I18n::Get("WIN") + " " + Grouped(maxPrize); }

std::string WheelOfFortuneSceneInit::CostLabel(std::int32_t spinCostTokens) {
    return std::string(TokenTag) + std::to_string(spinCostTokens);
}

std::string WheelOfFortuneSceneInit::CreateVerticalTextCoins(const std::string& text) {
    // Also keeps text.back() below from being called on an empty string.
    if (Blank(text)) return "";
    std::string out;
    // Stops before the last character, which goes into the size tag instead. "25M" gives 2 and 5
    // on lines of their own, then the M in the tag. The text is split byte by byte, so it has to
    // consist of single-byte characters.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (i > 0) out += "\n";
        out.push_back(text[i]);
    }
    // The tag brings its own line breaks, so none is added before it, and the result ends with
    // one.
    std::string last = SizeTag;
    last.replace(last.find("{0}"), 3, std::string(1, text.back()));
    return out + last;
}

std::string WheelOfFortuneSceneInit::CreateVerticalTextTokens(const std::string& text) {
    if (Blank(text)) return "";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) out += "\n";
        out.push_back(text[i]);
    }
    return out;
}

void WheelOfFortuneSceneInit::Start() {
    RestClient::WheelOfFortune()
        .GetWheelsData()
        .Subscribe(
            [self = RefAs<WheelOfFortuneSceneInit>()](const std::vector<WheelOfFortuneWheelResponse>& wheelsData) {
                if (self) self->SpawnWheels(wheelsData);
            },
            [](std::exception_ptr error) {
                ExceptionExtensions::LogException(error);
                DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
            },
            [] { LoadingScreenManager::HideLoadingScreen(); })
        .AddTo(*this);
}

void WheelOfFortuneSceneInit::SpawnWheels(const std::vector<WheelOfFortuneWheelResponse>& wheelsData) {
    for (std::size_t i = 0; i < wheelsData.size(); ++i) SpawnWheel(wheelsData[i], i);
}

void WheelOfFortuneSceneInit::SpawnWheel(const WheelOfFortuneWheelResponse& wheel, std::size_t index) {
    // Guards the spawnPlaces access further down. The other lists may be shorter and are checked
    // one by one.
    if (index >= spawnPlaces.size()) {
        Log::Error("The wheel " + std::to_string(wheel.id) + " has no place in the scene (" +
                   std::to_string(spawnPlaces.size()) + " places); it is left out");
        return;
    }
    if (index < _costTexts.size() && _costTexts[index]) _costTexts[index]->SetText(CostLabel(wheel.spinCostTokens));
    if (index < wheels.size() && wheels[index]) wheels[index]->spinCost = wheel.spinCostTokens;
    // By now the price is already on the label and in the view, so a wheel without prizes still
    // has both. Leaving here keeps max_element from returning end() and the segment angle from
    // being divided by zero.
    if (wheel.prizes.empty()) {
        Log::Error("The wheel " + std::to_string(wheel.id) + " has no prizes; it is left without segments");
        return;
    }
    // Token prizes are negative, so any coin prize beats them: of -250, 1000 and 5000 the top is
    // 5000.
    const auto maxPrize = std::max_element(wheel.prizes.begin(), wheel.prizes.end(), [](const auto& a, const auto& b) {
                              return a.prizeValue < b.prizeValue;
                          })->prizeValue;
    if (index < _maxWinTexts.size() && _maxWinTexts[index]) _maxWinTexts[index]->SetText(MaxWinLabel(maxPrize));

    const auto& materials = _rarity.FontMaterials;
    auto& random = platform::Engine::Current().Service<platform::Random>();
    // Eight prizes give 45 degrees each, so the segment with k = 3 is turned by 135.
    const float segment = 360.0f / static_cast<float>(wheel.prizes.size());
    for (std::size_t k = 0; k < wheel.prizes.size(); ++k) {
        const auto value = wheel.prizes[k].prizeValue;
        if (!segmentTemplate) break;
        auto copy = segmentTemplate.Instantiate(spawnPlaces[index]);
        if (!copy) continue;
        const auto texts = copy->gameObject().GetComponentsInChildren<platform::Text>(true);
        if (!texts.empty()) {
            const auto& label = texts.front();
            label->SetText(PrizeLabel(value));
            platform::MaterialPtr material;
            // The sign is tested before the top prize, so tokens keep their own colour in every
            // case. Several prizes equal to the maximum all get the top colour.
            if (value < 0) {
                if (!materials.empty()) material = materials.front();
            } else if (value == maxPrize) {
                if (!materials.empty()) material = materials.back();
            } else if (materials.size() >= 3) {
                // Starting at 1 keeps the token colour out of the draw. With fewer than three
                // materials there is none in between, and the label keeps the template's colour.
                material = materials[static_cast<std::size_t>(random.Range(1, static_cast<int>(materials.size()) - 1))];
            }
            if (material) label->SetColor(material->color);
        }
        copy->SetLocalRotationZ(static_cast<float>(k) * segment);
        // Segments are only ever added here, for all wheels in one list, so a second call for the
        // same place would lay new ones over the old.
        elements.push_back(copy);
    }
}

}  // namespace game
