/*
 * Builds the pieces of a ranking list as objects under a given parent and returns references for
 * the caller to fill and wire up. Picture is the common base: Place puts its component on a
 * picture's object and hangs the number and the cup beneath it, while RowBackground adds colours
 * to an image made beforehand. ListArea stacks the backdrop, the scroll view and the list on one
 * object, with a content child that the last two share.
 */
#include "ui/layout/RankingListParts.h"

#include "ui/windows/UiBuilders.h"

namespace game::rankinglist {

using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Vector2;

Ref<Image> Picture(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                   const platform::Sprite& sprite) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    auto image = o->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

Ref<ListRowBackground> RowBackground(const Ref<Image>& image) {
    auto background = image->gameObject().AddComponent<ListRowBackground>();
    // Needed because the default type is GRADIENT: with no gradient set here, the plain colours
    // would never reach the image.
    background->backgroundType = ListRowBackground::BackgroundType::NORMAL;
    background->backgroundImage = image;
    background->standardBackgroundColor = {0.15f, 0.1f, 0.3f, 1};
    // Even and odd rows get the same colour, so alternation shows no difference until the caller
    // changes this one.
    background->secondStandardBackgroundColor = background->standardBackgroundColor;
    background->highlightedStandardBackgroundColor = {0.55f, 0.4f, 0.1f, 1};
    return background;
}

Ref<RankingPlace> Place(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto placeObject = Picture("PlaceBackground", parent, size, offset)->gameObject().ref();
    auto place = placeObject->AddComponent<RankingPlace>();
    auto numberObject = GameObject::Create("Place", placeObject);
    ui::Centred(numberObject, {110, 60});
    place->placeTextContainer = numberObject;
    place->placeText = ui::Label("PlaceText", numberObject, {110, 60}, {});
    place->cupImage = Picture("Cup", placeObject, {70, 70}, {});
    place->cupTextures = {RankingPlace::Place("cup_gold", 1), RankingPlace::Place("cup_silver", 2),
                          RankingPlace::Place("cup_bronze", 3)};
    return place;
}

Ref<platform::RecyclingListView> ListArea(const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                                          Ref<KvScrollRect>* scrollOut) {
    auto listObject = GameObject::Create("RankingList", parent);
    ui::Centred(listObject, size, offset);
    // Unlike Picture, this image isn't told to ignore raycasts, as the scroll view on the same
    // object takes the drags.
    listObject->AddComponent<Image>()->SetColor({0, 0, 0, 0.25f});
    auto content = GameObject::Create("Content", listObject);
    auto contentRect = content->AddComponent<platform::RectTransform>();
    // With the anchors and the pivot at the top centre, the content keeps its top edge in place
    // and grows downwards from its initial height of 0.
    contentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({size.x, 0});
    auto scroll = listObject->AddComponent<KvScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    auto list = listObject->AddComponent<platform::RecyclingListView>();
    // The list must get the same content as the scroll view, or scrolling would move a rectangle
    // other than the one holding the cells.
    list->SetContent(contentRect);
    // Callers that don't need the scroll view may pass null.
    if (scrollOut) *scrollOut = scroll;
    return list;
}

}  // namespace game::rankinglist
