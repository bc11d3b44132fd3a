/*
 * Builds the launcher from its settings and art, then paces it with a one-second clock that the
 * root's first frame starts. Ticks count only while the pause panel is down. Going to the
 * background silences the sound and raises that panel, whose resume callback hands control to the
 * open game or to the menu music.
 */
#include "launcher/launcher.hpp"

#include "launcher/data.hpp"
#include "launcher/launcher_art.hpp"
#include "launcher/wait_clip.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey::launcher {

// The initialisers read services_, not the moved-from parameter, which works because services_ is
// declared first.
Launcher::Launcher(LauncherServices services)
    : services_(std::move(services)),
      settings_(readLauncherSettings(services_.assetsDir / "launcher" / "settings.json")),
      library_(loadLauncherArt(services_.assetsDir / "launcher" / "art" / "library.json")),
      root_(library_->create("AdMobPushExample", "root")),
      languageStore_(services_.savesDir),
      clockScope_(services_.scheduler) {
  Data::timeCount = 0;
  languageMenu_ = std::make_unique<LanguageMenu>(
      *root_, languageStore_,
      startingLanguage(services_.languageForThisRun, languageStore_.chosen(),
                       services_.systemLanguage));
  root_->setFrameAction(1, [this] { firstFrame(); });
  ads_ = std::make_unique<LauncherAds>(services_.makeAds(settings_.ads, root_));
  pausePanel_ = std::make_unique<PausePanel>(*root_->child("pauseMclip"), *ads_,
                                             [this] { resumeOpenGame(); });
  bindWaitClip(*root_->child("waitMc"), *ads_, *pausePanel_);
  music_ = std::make_unique<MenuMusic>(services_.sound, services_.scheduler);
  gameMc_ = std::make_unique<HomeMenu>(*root_->child("gameMc"), *this, services_.menuGames);
  ads_->AdMobExample1();
  // Comes last: the first frames use the ads, the language menu and the music.
  services_.stage.root().addChild(root_);
}

Launcher::~Launcher() {
  // The clock's callback holds this, so it ends first.
  clockScope_.end();
  root_->removeFromParent();
  Data::stageIns = nullptr;
}

void Launcher::firstFrame() {
  root_->stop();
  Data::stageIns = root_.get();
  services_.scheduler.every(clockScope_, 1000, [this] { timerfun(); });
  ads_->preloadInterstitialAd();
  ads_->mainpageadscallfun();
  ads_->AdMobExample1();
}

void Launcher::deactfun() {
  services_.sound.stopAll();
  pausePanel_->raise();
}

void Launcher::timerfun() {
  if (pausePanel_->paused()) return;
  // Counts 300 and 600 preload, 360 and 720 play the wait clip; 1800 divides by both and only
  // plays the clip, which is tested first.
  ++Data::timeCount;
  // No sound is stopped here: the games' background loops would end within a second and
  // nothing would start them again.
  if (Data::timeCount % 360 == 0)
    root_->child("waitMc")->gotoAndPlay(2);
  else if (Data::timeCount % 300 == 0)
    ads_->preloadInterstitialAd();
}

void Launcher::resumeOpenGame() {
  // On a game's frame with no module, as during a load, neither branch runs and the menu music
  // stays off.
  if (LoadedModule* game = gameMc_->openGame())
    game->resumeAfterPause();
  else if (!gameMc_->showingGame())
    music_->play();
}

}  // namespace latchkey::launcher
