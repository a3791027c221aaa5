// Avatars in their frames, with the account pictures downloaded from a loopback server once per
// address for the run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProfileFixture.h"
#include "startup/profile/AvatarsManager.h"
#include "startup/profile/PlayerAvatarView.h"
#include "platform/toolkit/Sprites.h"
#include "support/LoopbackHttpServer.h"

using namespace game;
using platform::GameObject;
using platform::LogLevel;
using platform::Ref;
using testsupport::Reply;

namespace {

// The header of a PNG picture of the size; the image load reads nothing more.
std::string Png(std::uint32_t width, std::uint32_t height) {
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 8 bytes of signature, 4 of chunk length and 4 of chunk name make 16.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (auto v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    // Five zero bytes fill the rest of the 13-byte header chunk, which brings the result to 16 + 8
    // + 5 = 29 bytes.
    return bytes + std::string(5, '\0');
}

// Avatar views over small repositories made in memory, with a loopback server that counts the
// downloads. The picture names differ for default, placeholder and skins, so a check on the sprite
// name tells which path supplied it.
class Avatars : public profiletest::ProfileTest {
protected:
    Avatars() {
        auto avatars = std::make_shared<AvatarAssetsRepository>();
        avatars->defaultAsset.avatar = "avatar_default";
        avatars->placeholderAsset.avatar = "avatar_placeholder";
        avatars->skinAssets = {AvatarAssetData(3, "avatar_3"), AvatarAssetData(4, "avatar_4")};
        avatars_ = avatars;
        auto frames = std::make_shared<FrameAssetsRepository>();
        frames->defaultAsset.frame = "frame_default";
        FrameSkinAssetData gold(103);
        gold.frame = "frame_gold";
        frames->skinAssets = {gold};
        frames_ = frames;
        server.On("GET", "/avatars/1.png", Reply::Ok(Png(64, 48)).WithContentType("image/png"));
        server.On("GET", "/avatars/missing.png", Reply::Status(404));
    }

    // The object stays inactive while its images, repositories and player flag are filled in, so
    // the view first becomes active with all of them set. Adding the view to an active object
    // would let it start half wired.
    Ref<PlayerAvatarView> View(bool currentPlayer = false) {
        auto object = GameObject::Create("Avatar");
        object->SetActive(false);
        auto view = object->AddComponent<PlayerAvatarView>();
        view->avatarImage = object->AddComponent<platform::Image>();
        view->frameImage = GameObject::Create("Frame", object)->AddComponent<platform::Image>();
        view->avatarRepository = avatars_;
        view->frameRepository = frames_;
        view->isCurrentPlayerAvatar = currentPlayer;
        object->SetActive(true);
        return view;
    }

    // The profile is completed before the user is put into the shared game data, so a view that
    // reads it there finds the values in place.
    void SignIn(std::int64_t id, std::int32_t avatarId, std::int32_t frameId, const std::string& address) {
        auto user = std::make_shared<User>();
        user->id = id;
        user->profile.emplace();
        user->profile->id = id;
        user->profile->defaultProfilePictureId.SetValue(avatarId);
        user->profile->frameId.SetValue(frameId);
        user->profile->avatar = address;
        GameData::User() = user;
    }

    // Ticks frames until the picture shows, and gives false if the driver stops waiting first. A
    // downloaded picture is known by its address, so callers pass the URL as the sprite name.
    bool Shows(const Ref<PlayerAvatarView>& view, const std::string& picture) {
        return frames.TickUntil([&] { return view->avatarImage->sprite() == picture; });
    }

    testsupport::LoopbackHttpServer server;
    std::shared_ptr<const AvatarAssetsRepository> avatars_;
    std::shared_ptr<const FrameAssetsRepository> frames_;
};

}  // namespace

// Catches the picture shown before the default, or two downloads of one address.
TEST_F(Avatars, TwoStrangersWithOneAddressShowTheDefaultThenThePictureFromOneDownload) {
    const auto url = server.Url("/avatars/1.png");
    auto first = View(), second = View();
    first->Bind(11, -1, 103, url);
    // Both views bind before a frame has passed, so the second asks while the first one's download
    // is still open and has to share it.
    second->Bind(12, -1, 0, url);
    // Checked without a tick: the default has to be there from the bind itself, before the reply
    // can be handled.
    EXPECT_EQ(first->avatarImage->sprite(), "avatar_default");
    EXPECT_EQ(first->frameImage->sprite(), "frame_gold");
    EXPECT_EQ(second->frameImage->sprite(), "frame_default");
    ASSERT_TRUE(Shows(first, url));
    ASSERT_TRUE(Shows(second, url));
    EXPECT_EQ(server.RequestCount(), 1u);
    // The downloaded picture is also entered in the sprite catalogue under its address, with the
    // size read from the header, here 64 by 48.
    auto shape = platform::SpriteCatalog::current().Find(url);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->rect.width, 64);
    EXPECT_EQ(shape->rect.height, 48);

    auto later = View();
    later->Bind(13, -1, 0, url);
    EXPECT_EQ(later->avatarImage->sprite(), url) << "a cached picture comes at once";
    EXPECT_EQ(server.RequestCount(), 1u);
}

// Catches a failed address retried, or left without a picture.
TEST_F(Avatars, AFailedDownloadGivesTheDefaultAtOnceAfterwardsWithoutANewRequest) {
    const auto url = server.Url("/avatars/missing.png");
    auto view = View();
    view->Bind(11, -1, 0, url);
    // The wait is on the cache entry, since the view shows the default both before and after the
    // failure. The count comes first so that the entry is indexed once it exists.
    ASSERT_TRUE(frames.TickUntil([&] { return RemotePlayerAvatarLoader::CachedAvatars().count(url) &&
                                              !RemotePlayerAvatarLoader::CachedAvatars()[url].isRequestInProgress; }));
    frames.Tick();
    EXPECT_EQ(view->avatarImage->sprite(), "avatar_default");
    // The two levels are added up, so the failure may be logged at either one, but just once in
    // total.
    EXPECT_EQ(log.Count(LogLevel::Exception) + log.Count(LogLevel::Error), 1u);
    auto again = View();
    again->Bind(12, -1, 0, url);
    EXPECT_EQ(again->avatarImage->sprite(), "avatar_default");
    // A few more frames give a wrongly repeated request time to reach the server before the count
    // is checked.
    frames.Tick(3);
    EXPECT_EQ(server.RequestCount(), 1u);
}

// Catches a huge reply read whole into memory, and bytes that are no picture taken as one.
TEST_F(Avatars, AnOversizedOrUndecodableReplyIsAFailedDownload) {
    // The header is a valid one for a 10 by 10 picture, so the size alone can make this reply
    // fail: it is 29 bytes longer than the limit.
    server.On("GET", "/avatars/huge.png",
              Reply::Ok(Png(10, 10) + std::string(RemotePlayerAvatarLoader::MaxPictureBytes, 'x')));
    server.On("GET", "/avatars/text.png", Reply::Ok("<html>not a picture</html>"));
    for (const char* path : {"/avatars/huge.png", "/avatars/text.png"}) {
        const auto url = server.Url(path);
        std::optional<platform::Sprite> got;
        auto load = RemotePlayerAvatarLoader::LoadAvatar(url).Subscribe([&](const platform::Sprite& p) { got = p; });
        // A failed load still delivers a value, the default picture, so waiting for one ends for
        // both replies; an error without a value would leave this waiting in vain.
        ASSERT_TRUE(frames.TickUntil([&] { return got.has_value(); })) << path;
        EXPECT_EQ(*got, "avatar_default") << path;
    }
}

// Catches a slow picture of the first player landing on a view already showing another.
TEST_F(Avatars, AViewReboundBeforeThePictureArrivedNeverShowsIt) {
    server.On("GET", "/avatars/slow.png", Reply::Ok(Png(8, 8)).HeldUntilReleased());
    const auto url = server.Url("/avatars/slow.png");
    auto view = View();
    view->Bind(11, -1, 0, url);
    // The request has to have reached the server before the second bind, otherwise no late picture
    // would be on its way.
    ASSERT_TRUE(frames.TickUntil([&] { return server.RequestCount() == 1; }));
    view->Bind(12, 4, 0, "");
    EXPECT_EQ(view->avatarImage->sprite(), "avatar_4");
    server.Release("GET", "/avatars/slow.png");
    // The cache is what shows that the slow picture did arrive. Without this wait the last check
    // could pass merely because the reply was still outstanding.
    ASSERT_TRUE(frames.TickUntil([&] { return RemotePlayerAvatarLoader::GetAvatarFromCache(url).has_value(); }));
    frames.Tick(3);
    EXPECT_EQ(view->avatarImage->sprite(), "avatar_4");
}

// Catches a current-player view that can be re-bound, or one that misses later profile changes.
TEST_F(Avatars, ACurrentPlayerViewFollowsTheProfileAndRefusesBind) {
    // The user is signed in before the view goes active, so the view has a profile to follow.
    SignIn(5, 3, 0, "");
    auto own = View(true);
    frames.Tick();
    EXPECT_EQ(own->avatarImage->sprite(), "avatar_3");
    GameData::User()->profile->defaultProfilePictureId.SetValue(4);
    GameData::User()->profile->frameId.SetValue(103);
    // No frame is ticked after the two changes, so the view has to react within SetValue itself.
    EXPECT_EQ(own->avatarImage->sprite(), "avatar_4");
    EXPECT_EQ(own->frameImage->sprite(), "frame_gold");
    own->Bind(11, 3, 0, "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "must not be bound"));
    EXPECT_EQ(own->avatarImage->sprite(), "avatar_4");

    auto row = View();
    // The avatar id passed here is 0, yet the row shows avatar 4: an id equal to the signed-in
    // user's makes the view take the profile's values over the arguments.
    row->Bind(5, 0, 0, "");
    EXPECT_EQ(row->avatarImage->sprite(), "avatar_4") << "the signed-in player's id binds the live profile";
    GameData::User()->profile->defaultProfilePictureId.SetValue(3);
    EXPECT_EQ(row->avatarImage->sprite(), "avatar_3");
    row->Bind(11, 4, 0, "");
    // The profile moves to another avatar while the row shows a stranger with avatar 4, so a
    // subscription left over from the earlier bind would change the picture.
    GameData::User()->profile->defaultProfilePictureId.SetValue(0);
    EXPECT_EQ(row->avatarImage->sprite(), "avatar_4") << "a stranger's row stops following";
}

// The same request has two answers: the repository falls back to its placeholder, while the
// manager gives the default avatar. Both arrive during Subscribe, with no frame ticked and no
// request sent.
TEST_F(Avatars, MinusOneWithoutAnAddressIsThePlaceholderOrTheDefaultAvatar) {
    std::optional<platform::Sprite> viaRepository, viaManager;
    auto a = avatars_->LoadAvatar(-1, "").Subscribe([&](const platform::Sprite& p) { viaRepository = p; });
    auto b = AvatarsManager::GetUserAvatar(-1, "").Subscribe([&](const platform::Sprite& p) { viaManager = p; });
    EXPECT_EQ(viaRepository, "avatar_placeholder");
    EXPECT_EQ(viaManager, "avatar_default");
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Catches the account picture missing from, or duplicated in, the avatar choices.
TEST_F(Avatars, TheAccountPictureLeadsTheAvatarChoicesOnceCached) {
    const auto url = server.Url("/avatars/1.png");
    SignIn(5, -1, 0, url);
    // Before the download the account picture must not be offered. The list may be empty, and that
    // is tested first because front() on an empty list is undefined.
    EXPECT_TRUE(AvatarsManager::GetAllAvatarsForCurrentUser().empty() ||
                AvatarsManager::GetAllAvatarsForCurrentUser().front().id != -1);
    std::optional<platform::Sprite> got;
    // Loading the picture through the manager is what fills the cache; the choices are then asked
    // for afresh, as the earlier list would not show it.
    auto load = AvatarsManager::GetUserAvatar(-1, url).Subscribe([&](const platform::Sprite& p) { got = p; });
    ASSERT_TRUE(frames.TickUntil([&] { return got.has_value(); }));
    const auto choices = AvatarsManager::GetAllAvatarsForCurrentUser();
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.front().id, -1);
    EXPECT_EQ(choices.front().Avatar(), url);
}
