// The country choice of the edit-profile window: every country in one recycling list (only the rows
// on screen exist, each named "Country_" and the country's name), the current one check-marked. A tap
// marks its row and publishes the country at once; the window stays open until its close button.
// Scene components; main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/Text.h"
#include "ui/buttons/KvButton.h"
#include "ui/countries/CountriesManager.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class SelectableCountryRow : public platform::Component {
public:
    platform::Ref<CountryFlagView> countryFlag;
    platform::Ref<platform::Text> countryNameText;
    platform::Ref<KvButton> button;
    platform::Ref<platform::GameObject> checkMarkIcon;
    platform::Ref<platform::Image> backgroundImage;

    void Initialize(const std::string& countryName, const platform::Sprite& flag, bool isSelected, bool showFlagOverlay,
                    std::function<void()> onClick);
    // Check mark shown, background at half opacity.
    void Select();
    void Unselect();
    bool IsSelected() const { return checkMarkIcon && checkMarkIcon->activeSelf(); }

protected:
    void Awake() override;

private:
    std::function<void()> _onClick;
};

class EditCountryWindow : public BaseWindowScript, public platform::IRecyclingListViewDataSource {
public:
    platform::Template<SelectableCountryRow> selectableCountryRowView;
    platform::Ref<platform::RecyclingListView> listView;
    // The row template's height: every row has it.
    float rowHeight = 100;

    void Initialize(std::vector<CountriesManager::Country> countries, std::optional<std::string> selectedCountryCode);
    platform::Observable<CountriesManager::Country> OnCountrySelected() const { return _onCountrySelected.AsObservable(); }

    int GetRowCount(platform::RecyclingListView& list) override;
    float GetRowHeight(platform::RecyclingListView& list, int index) override;
    platform::Ref<platform::GameObject> GetRowView(platform::RecyclingListView& list, int index) override;

    void CountrySelected(const CountriesManager::Country& country, const platform::Ref<SelectableCountryRow>& row);
    const std::optional<std::string>& SelectedCountryCode() const { return _selectedCountryCode; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<CountriesManager::Country> _countriesList;
    std::optional<std::string> _selectedCountryCode;
    platform::Ref<SelectableCountryRow> _lastSelectedCountryRowObject;
    platform::Subject<CountriesManager::Country> _onCountrySelected;
    bool _started = false;
};

}  // namespace game
