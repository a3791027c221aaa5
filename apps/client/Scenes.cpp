#include "apps/client/Scenes.h"

#include <cctype>

#include "bets/betting/BetTablesListController.h"
#include "bets/betting/BetsController.h"
#include "bets/betting/BetsScenes.h"
#include "bets/roulette/RouletteController.h"
#include "bets/roulette/RouletteScenes.h"
#include "bets/roulette/RouletteTablesController.h"
#include "clubs/ClubsScene.h"
#include "clubs/card/ClubCardWindow.h"
#include "clubs/chatmailbox/ChatAndMailbox.h"
#include "clubs/panel/ClubsMainPanel.h"
#include "events/treasure/TreasureHuntTemplates.h"
#include "events/ranking/RankingTemplates.h"
#include "foundation/SingletonScope.h"
#include "foundation/analytics/LevelUpAnalytics.h"
#include "foundation/analytics/SceneAnalytics.h"
#include "foundation/behaviours/AndroidAutoRotationBehaviour.h"
#include "foundation/push/PushNotificationsManager.h"
#include "foundation/sound/SceneBackgroundMusic.h"
#include "foundation/sound/SoundController.h"
#include "lobby/LobbyScenes.h"
#include "lobby/header/TopHeaderBuilder.h"
#include "lobby/promotions/ShopAdsController.h"
#include "questpass/board/QuestPassQuestFollowController.h"
#include "platform/engine/Engine.h"
#include "profile/window/ProfileWindowTemplates.h"
#include "slots/machines/Classic/ui/ClassicScene.h"
#include "slots/machines/DeveverEdezur/ui/DeveverEdezurScene.h"
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziScene.h"
#include "slots/machines/VivevArerez/ui/VivevArerezScene.h"
#include "slots/machines/TestMachine/TestMachineScene.h"
#include "slots/machines/TestCascade/ui/TestCascadeScene.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudScene.h"
#include "slots/machines/ZazidoDuRuvav/ui/ZazidoDuRuvavScene.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavScene.h"
#include "slots/machines/ZazavedUdurer/ui/ZazavedUdurerScene.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevScene.h"
#include "slots/machines/Zer81/ui/Zer81Scene.h"
#include "slots/machines/RezudUzurOzivo/ui/RezudUzurOzivoScene.h"
#include "slots/machines/Dizad/ui/DizadScene.h"
#include "slots/machines/RovovAvivarud/ui/RovovAvivarudScene.h"
#include "slots/machines/Rozoz27/ui/Rozoz27Scene.h"
#include "slots/machines/DidovErU/ui/DidovErUScene.h"
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiScene.h"
#include "slots/machines/DozeZoDiduzar/ui/DozeZoDiduzarScene.h"
#include "slots/machines/Duduzuv/ui/DuduzuvScene.h"
#include "slots/machines/ZidezirOziz/ui/ZidezirOzizScene.h"
#include "slots/machines/RodAzudedi/ui/RodAzudediScene.h"
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeScene.h"
#include "slots/machines/RivaDera/ui/RivaDeraScene.h"
#include "slots/machines/BookOfX/ui/BookOfXScene.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ui/ZevaReRivadavadScene.h"
#include "slots/machines/Vaultix/ui/VaultixScene.h"
#include "slots/machines/ZedadodaRodaduzev/ui/ZedadodaRodaduzevScene.h"
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderScene.h"
#include "slots/machines/Quillon/ui/QuillonScene.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriScene.h"
#include "slots/machines/DeredAdoriridure/ui/DeredAdoriridureScene.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziScene.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraScene.h"
#include "slots/machines/DodozOvov/ui/DodozOvovScene.h"
#include "slots/machines/DadedeDurevidu/ui/DadedeDureviduScene.h"
#include "slots/machines/RevoZuri/ui/RevoZuriScene.h"
#include "slots/machines/DuzeDovori/ui/DuzeDovoriScene.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizScene.h"
#include "slots/machines/DaDadaDaraduvur/ui/DaDadaDaraduvurScene.h"
#include "profile/edit/EditProfileTemplates.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "startup/profile/SkinsManager.h"
#include "slots/machines/Varnhold/ui/VarnholdScene.h"
#include "slots/machines/Ruvudevuv/ui/RuvudevuvScene.h"
#include "slots/machines/RoviraveVovureraAnubis/ui/RoviraveVovureraAnubisScene.h"
#include "slots/machines/Brumbly/ui/BrumblyScene.h"
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarScene.h"
#include "ui/countries/CountriesManager.h"
#include "ui/navigation/UiScenes.h"
#include "ui/overlay/DevelopmentBuildOverlay.h"
#include "tutorials/GameTutorialScenes.h"
#include "tutorials/GuidedTutorialScenes.h"
#include "questpass/window/QuestPassTemplates.h"
#include "stickers/album/StickersScenes.h"
#include "stickers/lootboxes/LootBoxTemplates.h"
#include "stickers/packs/StickersPackTemplates.h"
#include "ui/windows/WindowsSpawner.h"
#include "events/wheel/WheelOfFortuneScene.h"
#include "events/wheel/WheelOfFortuneSceneInit.h"
#include "ui/navigation/NavigationManager.h"

namespace client {

using platform::GameObject;

namespace {

template <class T>
void AddManager(const platform::Ref<GameObject>& root, const char* name) {
    if (!T::instanceExists()) GameObject::Create(name, root)->template AddComponent<T>();
}

// The managers kept for the whole run, under a root of their own that no scene releases.
void ClientManagers() {
    if (game::SoundController::instanceExists()) return;
    auto root = GameObject::Create("ClientManagers");
    root->SetActive(false);
    root->AddComponent<game::SingletonScope>();
    GameObject::Create("SoundController", root)
        ->AddComponent<game::SoundController>(platform::MakeClip("button_click"), platform::MakeClip("default_music"));
    GameObject::Create("SceneAnalytics", root)->AddComponent<game::SceneAnalytics>();
    AddManager<game::PushNotificationsManager>(root, "PushNotificationsManager");
    game::AddCountriesManager(root);
    AddManager<game::SkinsManager>(root, "SkinsManager");
    AddManager<game::DefaultAvatarsManager>(root, "DefaultAvatarsManager");
    // On its own object: it removes its object on every platform but Android.
    AddManager<game::AndroidAutoRotationBehaviour>(root, "AndroidAutoRotationBehaviour");
    root->SetActive(true);
    // Shown in development builds only; it removes itself in any other.
    game::AddDevelopmentBuildOverlay();
}

// The managers of a signed-in player, released when the sign-in scene loads again.
void PlayerManagers() {
    if (game::LevelUpAnalytics::instanceExists()) return;
    auto root = GameObject::Create("PlayerManagers");
    root->SetActive(false);
    root->AddComponent<game::SingletonScope>(std::vector<std::string>{game::kLoginSceneName});
    GameObject::Create("LevelUpAnalytics", root)->AddComponent<game::LevelUpAnalytics>();
    root->SetActive(true);
}

std::function<void()> Music(std::string track) {
    return [track] {
        GameObject::Create("SceneBackgroundMusic")->AddComponent<game::SceneBackgroundMusic>(platform::MakeClip(track));
    };
}

// The top header over a machine's screen, its back button leading to the lobby.
void MachineHeader() {
    for (auto& machine : platform::Engine::Current().FindObjectsOfType<game::SlotMachineScene>()) {
        auto& board = machine->Board.root;
        if (!board || !board->parent()) continue;
        auto header = game::BuildTopHeader(board->parent(), true);
        // The store button stops the machine's auto play first.
        if (header.controller)
            header.controller->stopAutoSpins = [scene = machine] {
                if (scene) scene->Controller().StopAutoSpins();
            };
        return;
    }
}

// The quest pass's windows on the machine's spawner, for the board's quest button and the header.
void MachineQuestPassWindows() {
    if (game::WindowsSpawner::instanceExists()) game::InstallQuestPassWindows(*game::WindowsSpawner::instance());
    // The loot boxes' windows too: the board's spin box opens its box there.
    if (game::WindowsSpawner::instanceExists()) game::InstallLootBoxWindows(*game::WindowsSpawner::instance());
    // The club card too: a seat's profile opens it from its club line.
    if (game::WindowsSpawner::instanceExists()) game::InstallClubWindows(*game::WindowsSpawner::instance());
    // The sticker packs' probabilities too: the store's information button opens them.
    if (game::WindowsSpawner::instanceExists()) game::InstallStickersWindows(*game::WindowsSpawner::instance());
}

// The top header over the clubs screen, its back button leading to the lobby.
void ClubsHeader() {
    for (auto& panel : platform::Engine::Current().FindObjectsOfType<game::ClubsMainPanel>(true)) {
        auto& screen = panel->gameObject();
        if (screen.parent()) game::BuildTopHeader(screen.parent(), true);
        return;
    }
}

// The top header over the wheels of fortune: its back button leads to the lobby, or back to the
// selection while a wheel is focused.
void WheelOfFortuneHeader() {
    for (auto& init : platform::Engine::Current().FindObjectsOfType<game::WheelOfFortuneSceneInit>(true)) {
        auto& managers = init->gameObject();
        if (managers.parent()) game::BuildTopHeader(managers.parent(), true);
        return;
    }
}

// The top header over the pot-bets and mini-roulette tables lists and tables, its back button leading
// to the lobby (the pot-bets table asks first while a bet is composed).
void BetsHeader() {
    auto& engine = platform::Engine::Current();
    platform::Ref<GameObject> screen;
    for (auto& list : engine.FindObjectsOfType<game::BetTablesListController>(true)) screen = list->gameObject().ref();
    for (auto& table : engine.FindObjectsOfType<game::BetsController>(true)) screen = table->gameObject().ref();
    for (auto& list : engine.FindObjectsOfType<game::RouletteTablesController>(true)) screen = list->gameObject().ref();
    for (auto& table : engine.FindObjectsOfType<game::RouletteController>(true)) screen = table->gameObject().ref();
    if (screen && screen->parent()) game::BuildTopHeader(screen->parent(), true);
}

// The table's rules window on its spawner, and the lobby's promotion told that a game started.
void BetsTableWindows() {
    if (game::WindowsSpawner::instanceExists()) game::InstallBetsWindows(*game::WindowsSpawner::instance());
    game::BetsController::UserStartedPlaying() = game::ShopAdsController::NotifyUserStartedPlayingOnSlot;
}

// The mini-roulette table's rules window on its spawner.
void RouletteTableWindows() {
    if (game::WindowsSpawner::instanceExists()) game::InstallRouletteWindows(*game::WindowsSpawner::instance());
}

// The chat and mailbox button on the machine's header, so mail can be read during auto play.
void MachineChatAndMailbox() {
    if (game::WindowsSpawner::instanceExists()) game::InstallChatAndMailboxWindows(*game::WindowsSpawner::instance());
    for (auto& header : platform::Engine::Current().FindObjectsOfType<game::TopHeaderController>()) {
        game::AddChatAndMailboxButton(header->gameObject().ref(), {160, 60}, {720, -90});
        return;
    }
}

// The quest button on a machine's board, following the quest the server tracks there.
void MachineQuestPassButton() {
    for (auto& machine : platform::Engine::Current().FindObjectsOfType<game::SlotMachineScene>()) {
        if (!machine->Board.root) continue;
        game::AddQuestPassBoardButton(machine->Board.root, machine->SlotUI);
        return;
    }
}

SceneContents Machine(const std::string& scene, platform::SceneManager::Builder build,
                      std::vector<std::function<void()>> more = {}) {
    SceneContents contents{scene, std::move(build),
                           {MachineHeader, MachineQuestPassButton, Music(MachineMusic(scene)), PlayerManagers,
                            MachineQuestPassWindows, game::AddProfileWindowTemplates, game::AddTreasureHuntToMachine,
                            game::AddRankingsToScene, MachineChatAndMailbox}};
    contents.carries.insert(contents.carries.end(), more.begin(), more.end());
    return contents;
}

}  // namespace

std::string MachineMusic(const std::string& scene) {
    std::string track;
    for (const char c : scene) track.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return track + "_music";
}

std::vector<SceneContents> ClientScenes() {
    return {
        {game::kFirstSceneName, game::BuildStartupScene, {ClientManagers}},
        {game::kLoginSceneName, game::BuildStartupScene, {ClientManagers}},
        {game::kLobbySceneName, game::BuildLobbyScene,
         {Music(kLobbyMusic), PlayerManagers, game::AddGameTutorialMenu, game::AddProfileWindowTemplates}},
        {game::kLobbySceneAlias, game::BuildLobbyScene,
         {Music(kLobbyMusic), PlayerManagers, game::AddGameTutorialMenu, game::AddProfileWindowTemplates}},
        // The sticker album, under both of its names.
        {game::kStickersSceneName, game::BuildStickersScene, {Music(kLobbyMusic), PlayerManagers}},
        {game::kStickersScenePath, game::BuildStickersScene, {Music(kLobbyMusic), PlayerManagers}},
        {game::kClubsSceneName, game::BuildClubsScene,
         {ClubsHeader, Music(kLobbyMusic), PlayerManagers, game::AddProfileWindowTemplates}},
        // The game tutorial's machine: its steps follow the header they point into.
        Machine(game::kClassicSceneName, game::BuildClassicScene, {game::AddGameTutorialSlot}),
        Machine(game::kDeveverEdezurSceneName, game::BuildDeveverEdezurScene),
        Machine(game::kZazavedUdurerSceneName, game::BuildZazavedUdurerScene),
        Machine(game::kZer81SceneName, game::BuildZer81Scene),
        Machine(game::kVadadAvezurevSceneName, game::BuildVadadAvezurevScene),
        Machine(game::kReravuDoreziSceneName, game::BuildReravuDoreziScene),
        Machine(game::kVivevArerezSceneName, game::BuildVivevArerezScene),
        Machine(game::kZiviVizoriSceneName, game::BuildZiviVizoriScene),
        Machine(game::kDeredAdoriridureSceneName, game::BuildDeredAdoriridureScene),
        Machine(game::kZuDeruvuzaDareziSceneName, game::BuildZuDeruvuzaDareziScene),
        Machine(game::kRoviraveVovureraSceneName, game::BuildRoviraveVovureraScene),
        Machine(game::kDodozOvovSceneName, game::BuildDodozOvovScene),
        Machine(game::kDadedeDureviduSceneName, game::BuildDadedeDureviduScene),
        Machine(game::kRevoZuriSceneName, game::BuildRevoZuriScene),
        Machine(game::kDuzeDovoriSceneName, game::BuildDuzeDovoriScene),
        Machine(game::kRezudUzurOzivoSceneName, game::BuildRezudUzurOzivoScene),
        Machine(game::kDizadSceneName, game::BuildDizadScene),
        Machine(game::kRovovAvivarudSceneName, game::BuildRovovAvivarudScene),
        Machine(game::kRozoz27SceneName, game::BuildRozoz27Scene),
        Machine(game::kQuillonSceneName, game::BuildQuillonScene),
        Machine(game::kRaduvOzudSceneName, game::BuildRaduvOzudScene),
        Machine(game::kZazidoDuRuvavSceneName, game::BuildZazidoDuRuvavScene),
        Machine(game::kVerureviVizorizSceneName, game::BuildVerureviVizorizScene),
        Machine(game::kDaDadaDaraduvurSceneName, game::BuildDaDadaDaraduvurScene),
        Machine(game::kDuzuzuzEzazavSceneName, game::BuildDuzuzuzEzazavScene),
        Machine(game::kVarnholdSceneName, game::BuildVarnholdScene),
        Machine(game::kRuvudevuvSceneName, game::BuildRuvudevuvScene),
        Machine(game::kRoviraveVovureraAnubisSceneName, game::BuildRoviraveVovureraAnubisScene),
        Machine(game::kBrumblySceneName, game::BuildBrumblyScene),
        Machine(game::kZodiDovuVadozarSceneName, game::BuildZodiDovuVadozarScene),
        Machine(game::kDidovErUSceneName, game::BuildDidovErUScene),
        Machine(game::kRereruroVizizadiSceneName, game::BuildRereruroVizizadiScene),
        Machine(game::kDozeZoDiduzarSceneName, game::BuildDozeZoDiduzarScene),
        Machine(game::kDuduzuvSceneName, game::BuildDuduzuvScene),
        Machine(game::kZidezirOzizSceneName, game::BuildZidezirOzizScene),
        Machine(game::kRodAzudediSceneName, game::BuildRodAzudediScene),
        Machine(game::kVudiraDadurudeSceneName, game::BuildVudiraDadurudeScene),
        Machine(game::kRivaDeraSceneName, game::BuildRivaDeraScene),
        Machine(game::kBookOfXSceneName, game::BuildBookOfXScene),
        Machine(game::kZevaReRivadavadSceneName, game::BuildZevaReRivadavadScene),
        Machine(game::kVaultixSceneName, game::BuildVaultixScene),
        Machine(game::kZedadodaRodaduzevSceneName, game::BuildZedadodaRodaduzevScene),
        Machine(game::kRovudoraDirOrezaderSceneName, game::BuildRovudoraDirOrezaderScene),
        Machine(game::kTestMachineSceneName, game::BuildTestMachineScene),
        Machine(game::kTestCascadeSceneName, game::BuildTestCascadeScene),
        {game::NavigationManager::WheelOfFortuneSceneName, game::BuildWheelOfFortuneScene,
         {WheelOfFortuneHeader, Music(kLobbyMusic), PlayerManagers, game::AddProfileWindowTemplates}},
        // The pot-bets tables list and table, downloadable scenes known by their references.
        {game::kBetsTablesSceneName, game::BuildBetsTablesScene,
         {BetsHeader, Music(kLobbyMusic), PlayerManagers, game::AddProfileWindowTemplates}},
        {game::kBetsTableSceneName, game::BuildBetsTableScene,
         {BetsHeader, Music(kLobbyMusic), PlayerManagers, game::AddProfileWindowTemplates, BetsTableWindows}},
        // The mini-roulette tables list and table, downloadable scenes known by their references.
        {game::kMiniRouletteTablesSceneName, game::BuildMiniRouletteTablesScene,
         {BetsHeader, Music(kLobbyMusic), PlayerManagers, game::AddProfileWindowTemplates}},
        {game::kMiniRouletteTableSceneName, game::BuildMiniRouletteTableScene,
         {BetsHeader, Music(kLobbyMusic), PlayerManagers, game::AddProfileWindowTemplates, RouletteTableWindows}},
    };
}

void RegisterScenes(platform::SceneManager& scenes) {
    // New players play the game tutorial: every scene's tutorial coordinator carries it.
    game::InstallGameTutorial();
    // A player's first quest pass window tours it.
    game::InstallQuestPassTutorial();
    // And their first album visit opens a prepared pack.
    game::InstallStickersTutorial();
    game::RegisterStartupScenes(scenes);
    game::RegisterLobbyScenes(scenes);
    // Registering a name again replaces its builder.
    for (auto& contents : ClientScenes())
        scenes.Register(contents.scene, [build = contents.build, carries = contents.carries] {
            build();
            for (const auto& carry : carries) carry();
        });
}

}  // namespace client
