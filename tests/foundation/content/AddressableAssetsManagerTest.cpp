// On-demand content through the manager: one download per reference while it runs, a finished one
// forgotten, the up-to-date answer, and picture loads with their failures.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/content/AddressableAssetsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/OnDemandContent.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using game::AddressableAssetsManager;
using platform::OnDemandContent;

namespace {

// Holds one manager in a running engine, with content() as the service behind it. Downloads go
// through the manager object, which records them, while the up-to-date check and picture loads are
// static and need no instance. The log capture is declared first, so it is in place before the
// engine starts and outlasts it.
class Content : public ::testing::Test {
protected:
    // Created in the constructor body because the object needs the engine, which exists only once
    // the driver member has been built.
    Content() { manager = platform::GameObject::Create("Manager")->AddComponent<AddressableAssetsManager>(); }
    OnDemandContent& content() { return frames.engine().Service<OnDemandContent>(); }

    testsupport::LogCapture log;
    testsupport::FrameDriver frames;
    platform::Ref<AddressableAssetsManager> manager;
};

}  // namespace

// Catches two tiles of one scene starting two downloads, or a finished download handed out again.
TEST_F(Content, OneDownloadPerReferenceWhileItRunsAndAFreshOneAfterItEnds) {
    // The second number is how many frames the download takes, which is why Tick(3) below is
    // enough to finish it.
    content().SetRemoteContent("Remote/Far", {3'000'000, 3, false, false});
    auto first = manager->DownloadAssetDataAsync("Remote/Far");
    auto second = manager->DownloadAssetDataAsync("Remote/Far");
    // The same handle is returned for both requests, and the service saw a single start.
    EXPECT_EQ(first, second);
    EXPECT_EQ(manager->GetCurrentDownloadAssetOperationHandle("Remote/Far"), first);
    EXPECT_EQ(content().DownloadsStarted("Remote/Far"), 1);
    frames.Tick(3);
    ASSERT_TRUE(first->IsDone());
    // Looking up a finished download gives null and also drops its record, so the count of records
    // on the next line depends on this call coming first.
    EXPECT_EQ(manager->GetCurrentDownloadAssetOperationHandle("Remote/Far"), nullptr);
    EXPECT_EQ(manager->RecordedDownloads(), 0u);  // forgotten once looked up finished

    content().SetRemoteContent("Remote/Far", {3'000'000, 3, false, false});
    manager->DownloadAssetDataAsync("Remote/Far");
    frames.Tick(3);
    // Nobody looked up the finished download in between, so this call has to notice by itself that
    // the record is out of date and replace it. That leaves one record, not two.
    auto third = manager->DownloadAssetDataAsync("Remote/Far");
    EXPECT_NE(third, first);
    EXPECT_EQ(content().DownloadsStarted("Remote/Far"), 2);
    EXPECT_EQ(manager->RecordedDownloads(), 1u);
}

TEST_F(Content, TheUpToDateCheckAnswersOnceAndOnlyThoseSubscribedWhenItArrives) {
    content().SetRemoteContent("Remote/Far", {3'000'000, 3, false, false});
    std::optional<bool> answer, lateAnswer;
    bool lateCompleted = false;
    // This name was never registered as remote content, so the answer is true, while the
    // registered "Remote/Far" gives false.
    auto check = AddressableAssetsManager::IsAssetUpToDate("Remote/Near");  // nothing to download
    check.Subscribe([&](bool v) { answer = v; });
    auto far = AddressableAssetsManager::IsAssetUpToDate("Remote/Far");
    std::optional<bool> farAnswer;
    far.Subscribe([&](bool v) { farAnswer = v; });
    frames.Tick();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(farAnswer, false);
    // Subscribing after the answer has gone out brings only the completion and not the value, so
    // anyone who needs the answer must subscribe before the frame that delivers it.
    check.Subscribe([&](bool v) { lateAnswer = v; }, {}, [&] { lateCompleted = true; });
    EXPECT_FALSE(lateAnswer);
    EXPECT_TRUE(lateCompleted);
}

// Catches a failed check or picture load that is swallowed instead of reaching the subscriber.
TEST_F(Content, FailedChecksAndPictureLoadsAreLoggedAndReachTheSubscriber) {
    // The third value is true here and false in the other tests: it makes the check fail.
    content().SetRemoteContent("Remote/Far", {3'000'000, 3, true, false});
    content().SetRemotePicture("Backgrounds/7", {2, true});
    bool checkFailed = false, loadFailed = false;
    // The value handler is left empty, so only the error handler can set the flag.
    AddressableAssetsManager::IsAssetUpToDate("Remote/Far").Subscribe({}, [&](std::exception_ptr) { checkFailed = true; });
    AddressableAssetsManager::DownloadSpriteAsset("Backgrounds/7").Subscribe({}, [&](std::exception_ptr) { loadFailed = true; });
    frames.Tick(2);
    EXPECT_TRUE(checkFailed);
    EXPECT_TRUE(loadFailed);
    // One log entry for each of the two failures, on top of the error passed to the subscriber.
    EXPECT_EQ(log.Count(platform::LogLevel::Exception), 2u);

    std::optional<platform::Sprite> picture;
    AddressableAssetsManager::DownloadSpriteAsset("Backgrounds/5").Subscribe([&](const platform::Sprite& s) { picture = s; });
    // The picture never arrives within the Subscribe call, not even when it was given no delay. It
    // comes with the next frame.
    EXPECT_FALSE(picture);
    frames.Tick();
    EXPECT_EQ(picture, "Backgrounds/5");
}

// The answer is true once the one-frame download has finished and false after the cache is
// cleared. The first answer matters, since without it the false at the end could simply mean that
// the download never completed.
TEST_F(Content, ClearingTheCacheMakesRemoteContentNeedADownloadAgain) {
    content().SetRemoteContent("Remote/Far", {1'000, 1, false, false});
    manager->DownloadAssetDataAsync("Remote/Far");
    frames.Tick();
    std::optional<bool> before, after;
    AddressableAssetsManager::IsAssetUpToDate("Remote/Far").Subscribe([&](bool v) { before = v; });
    // Delivers the first answer before the cache is cleared, so that it describes the state with
    // the content still stored.
    frames.Tick();
    manager->ClearAssetBundlesCache();
    AddressableAssetsManager::IsAssetUpToDate("Remote/Far").Subscribe([&](bool v) { after = v; });
    frames.Tick();
    EXPECT_EQ(before, true);
    EXPECT_EQ(after, false);
}
