/*
 * Shows countries in a recycling list and turns a tap on a row into a published choice. The window
 * is the list's data source: GetRowView binds a new or reused row to a country, and the action
 * stored in that row leads back to CountrySelected. The selected code decides which row is marked
 * when rows are bound; the remembered row object serves only to clear the old mark.
 */
#include "profile/edit/EditCountryWindow.h"

#include "platform/rx/Unit.h"

namespace game {

namespace {

// The hidden country has no code; no code on both sides counts as the same country.
std::optional<std::string> CodeOf(const CountriesManager::Country& country) {
    if (country.IsoCode.empty()) return std::nullopt;
    return country.IsoCode;
}

}  // namespace

// Subscribes once and reads _onClick at the tap, so a reused row runs the action of its latest
// Initialize.
void SelectableCountryRow::Awake() {
    auto self = RefAs<SelectableCountryRow>();
    if (button)
        button->onClick()
            .Subscribe([self](platform::Unit) {
                if (self && self->_onClick) {
                    auto action = self->_onClick;  // the action may re-initialise the row
                    action();
                }
            })
            .AddTo(*this);
}

void SelectableCountryRow::Initialize(const std::string& countryName, const platform::Sprite& flag, bool isSelected,
                                      bool showFlagOverlay, std::function<void()> onClick) {
    gameObject().SetName("Country_" + countryName);
    if (countryFlag) {
        countryFlag->SetFlag(flag);
        countryFlag->SetOverlayActive(showFlagOverlay);
    }
    if (countryNameText) countryNameText->SetText(countryName);
    _onClick = std::move(onClick);
    // Both cases are set outright, because a reused row may still carry the mark of its former
    // country.
    isSelected ? Select() : Unselect();
}

void SelectableCountryRow::Select() {
    if (checkMarkIcon) checkMarkIcon->SetActive(true);
    if (backgroundImage) {
        auto c = backgroundImage->color();
        backgroundImage->SetColor({c.r, c.g, c.b, 0.5f});
    }
}

void SelectableCountryRow::Unselect() {
    if (checkMarkIcon) checkMarkIcon->SetActive(false);
    if (backgroundImage) {
        auto c = backgroundImage->color();
        backgroundImage->SetColor({c.r, c.g, c.b, 0});
    }
}

void EditCountryWindow::Initialize(std::vector<CountriesManager::Country> countries,
                                   std::optional<std::string> selectedCountryCode) {
    _countriesList = std::move(countries);
    _selectedCountryCode = std::move(selectedCountryCode);
    // The remembered row belongs to the former choice, and GetRowView sets it again when it binds
    // the selected country.
    _lastSelectedCountryRowObject = {};
    if (_started && listView) listView->ReloadData();
}

void EditCountryWindow::Start() {
    BaseWindowScript::Start();
    _started = true;
    if (listView) listView->SetDataSource(this);
}

void EditCountryWindow::OnDestroy() {
    // The list was given a plain pointer to this window, so it is cleared before the window goes.
    if (listView) listView->SetDataSource(nullptr);
    BaseWindowScript::OnDestroy();
}

int EditCountryWindow::GetRowCount(platform::RecyclingListView&) { return static_cast<int>(_countriesList.size()); }

float EditCountryWindow::GetRowHeight(platform::RecyclingListView&, int) { return rowHeight; }

platform::Ref<platform::GameObject> EditCountryWindow::GetRowView(platform::RecyclingListView& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _countriesList.size()) return {};
    platform::Ref<SelectableCountryRow> row;
    if (auto recycled = list.DequeueReusableRow()) row = recycled->GetComponent<SelectableCountryRow>();
    if (!row) {
        if (!selectableCountryRowView) return {};
        auto parent = list.content() ? list.content()->gameObject().ref() : list.gameObject().ref();
        row = selectableCountryRowView.Instantiate(parent);
    }
    const auto& country = _countriesList[static_cast<std::size_t>(index)];
    // With no code selected, the hidden country is the one marked, since two empty optionals
    // compare equal.
    const bool selected = CodeOf(country) == _selectedCountryCode;
    auto self = RefAs<EditCountryWindow>();
    // The country is captured by copy, so the action stays valid when Initialize replaces the
    // list.
    row->Initialize(country.DisplayName, country.Flag, selected, !country.IsoCode.empty(), [self, country, row] {
        if (self) self->CountrySelected(country, row);
    });
    if (selected) _lastSelectedCountryRowObject = row;
    return row->gameObject().ref();
}

void EditCountryWindow::CountrySelected(const CountriesManager::Country& country,
                                        const platform::Ref<SelectableCountryRow>& row) {
    // Unselect must come before Select: both may act on one row object, either tapped twice or
    // reused for the newly chosen country, and it has to end up marked.
    if (_lastSelectedCountryRowObject) _lastSelectedCountryRowObject->Unselect();
    _selectedCountryCode = CodeOf(country);
    if (row) row->Select();
    _lastSelectedCountryRowObject = row;
    // Published last, so that a subscriber already finds the new code in SelectedCountryCode.
    _onCountrySelected.OnNext(country);
}

}  // namespace game
