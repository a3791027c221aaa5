// The parts the ranking lists built in code share (the slot tournaments, the player ranking, the club
// tournament): pictures that take no touch, row backgrounds in the rankings' colours, the place with
// its cups, the recycling list inside a scroll view that reports its end, and the pinned own row at
// the list's foot.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RecyclingListView.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/decorations/PlayerDecorations.h"
#include "ui/layout/DisplayHelpers.h"
#include "ui/layout/ViewFollower.h"
#include "ui/widgets/KvScrollRect.h"

namespace game::rankinglist {

platform::Ref<platform::Image> Picture(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                       platform::Vector2 size, platform::Vector2 offset, const platform::Sprite& sprite = {});
platform::Ref<ListRowBackground> RowBackground(const platform::Ref<platform::Image>& image);
// The place area of a row: its background picture, the number and the cups of the first three.
platform::Ref<RankingPlace> Place(const platform::Ref<platform::GameObject>& parent, platform::Vector2 size,
                                  platform::Vector2 offset);
// A list area over the parent: the recycling list inside a vertical scroll view that takes the drags.
platform::Ref<platform::RecyclingListView> ListArea(const platform::Ref<platform::GameObject>& parent, platform::Vector2 size,
                                                    platform::Vector2 offset, platform::Ref<KvScrollRect>* scrollOut);

// The pinned own row at the foot of the list, hidden by its follower while the real row is level with
// it or above. Without a list, the follower follows a plain row.
template <class Row>
platform::Ref<ViewFollower> PinOwnRow(const platform::Ref<Row>& ownRow, const platform::Ref<platform::RecyclingListView>& list,
                                      float listBottom) {
    auto& o = ownRow->gameObject();
    o.SetName("OwnRow");
    auto rect = o.template GetComponent<platform::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, listBottom});
    auto follower = o.template AddComponent<ViewFollower>();
    follower->canvasGroup = o.template AddComponent<platform::CanvasGroup>();
    follower->listViewSupport = list.get() != nullptr;
    follower->scroller = list;
    return follower;
}

}  // namespace game::rankinglist
