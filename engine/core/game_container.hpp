// The escape-game engine: one GameContainer per loaded game. It owns the game timeline
// `gameMc`, whose labelled frames are the scenes, binds one scene handler to every label
// it knows, and holds every mechanism's state as members, as the games expect: the
// progress variables and their store, the title screens, the HUD, the inventory bar,
// navigation and item use, the puzzle kit, sound and the completion screen.
//
// A game derives from it and supplies tables (GameConfig), its scenes (contentScenes: each
// scene's kind, which tells the container what to record on entry, and what it then wires),
// plus its two mini-puzzle boards.
// Member and handler names follow the games' own vocabulary (`languge`, `checkEmpyplace`).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_services.hpp"
#include "engine/core/game_config.hpp"
#include "platform/sound/sound_service.hpp"
#include "platform/stage/clip.hpp"
#include "platform/store/key_value_store.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/time/tween.hpp"

namespace latchkey {
class FallbackStore;
class ScrollBar;
}  // namespace latchkey

namespace latchkey::engine {

class SceneRoutes;
class SoundPanelController;

// Rooms record the scene, close-ups record it and the room they return to, inspect views do
// neither (play never resumes in one).
enum class SceneKind { Room, CloseUp, InspectView };

class GameContainer {
 public:
  using SceneHandler = std::function<void()>;
  // The slot clips `i1`..`i34` of the engine's inventory bar; a game's bar uses up to this
  // many (GameConfig::inventorySlots).
  static constexpr int kSlotCount = 34;

  // One of the game's rooms, close-ups and inspect views: on entry the container runs the
  // record steps of its kind, then `wire` (none: the scene only records itself).
  struct ContentScene {
    SceneKind kind = SceneKind::Room;
    std::string room;  // close-ups: the room "downbtn" returns to
    SceneHandler wire;
  };

  GameContainer(EngineServices services, GameConfig config);
  virtual ~GameContainer();
  GameContainer(const GameContainer&) = delete;
  GameContainer& operator=(const GameContainer&) = delete;

  // The clip named "gamecontainer" that the module root holds; its child is `gameMc`.
  const Clip::Ptr& clip() const { return containerClip_; }
  const GameConfig& config() const { return config_; }
  EngineServices& services() { return services_; }

  // ---- scene dispatch --------------------------------------------------------------------
  Clip::Ptr gameMc;
  std::string currentlabel;  // the config's first room until a scene records itself
  std::string backFrame;
  std::string lastFrame;
  std::string lastobj;

  void init();
  void gameHandler1();
  void bindSceneHandlers();
  void enablefalse();
  void enabletrue();
  bool inputLocked() const { return inputLocked_; }
  // Shows the scene's labelled frame and stops there; an unknown label changes nothing.
  void goToScene(std::string_view label);
  // The label of the frame gameMc shows ("" between labels).
  std::string currentScene() const;
  // The labels of gameMc that have a scene handler: every scene the game can show.
  std::vector<std::string> knownScenes();
  // The first steps of every room (no backRoom) and close-up or mini-puzzle handler.
  void recordScene(std::optional<std::string> backRoom = std::nullopt);
  // A child of gameMc by dotted path, or null.
  Clip* find(std::string_view path) const;

  // ---- progress store --------------------------------------------------------------------
  std::unique_ptr<KeyValueStore> sharedobj;
  int timeCount = 0;
  bool pausevar = false;
  int fbseen = 0;

  // A progress variable's value; throws std::out_of_range for a name outside the game's set.
  int var(std::string_view name) const;
  // Sets it and writes it through to the store at once.
  void setVar(std::string_view name, int value);
  bool hasVar(std::string_view name) const;
  bool saved() const;  // the store holds the "saved" marker
  void writeSavedMarker();
  // Loads the progress; saved values play cannot have written are dropped and reported.
  void sharedfun();
  void resets();
  void clearStore();
  // Whether play can be resumed in the scene: a room, close-up or mini-puzzle the game shows.
  bool resumable(std::string_view label);
  // False once the save file could not be opened or written: play goes on in memory.
  bool savingProgress() const;
  // While progress is not being saved, a notice over play says so in the chosen language.
  void showNotSavingNotice();

  // ---- title, language and instructions screens ------------------------------------------
  static const std::array<std::string, 21> LanguageArray;
  std::string languge = "english";
  Clip::Ptr mc_Indication;

  void addHandler();
  void stopContinue();
  void startHandler();
  void instHandler();
  void LangFun();
  void selectLanguageFun(Event& e);
  void Titlecontinuefun(Event& e);
  void LanguageFun();
  void btnPlayclickfun(Event& e);
  void btnPlayclickfun1(Event& e);
  void btnContinueclickfun(Event& e);
  void backbtnclickfun(Event& e);
  // Shows the frame labelled with the chosen language; a clip without it is left alone.
  void applyLanguage(Clip* clip) const;
  // The translated texts of the game's clips follow languge.
  void showTextsInLanguage();
  // languge becomes the player's language (English when the app names none of the twenty).
  void startInPlayersLanguage();

  // ---- play HUD and outbound links -------------------------------------------------------
  Clip::Ptr mcGamePlayUI;
  std::string Game_Name;
  std::string Game_url;
  std::string WalkThrough_url;
  TimerId playTimer = 0;
  std::unique_ptr<PortalAds> portalAds;

  void gameHandler();
  void startgame();
  void interaction();
  void timerfun();
  void pauseGame(Event& e);
  void resetpause(Event& e);
  void soundreset();
  void infrmfun(Event& e);
  void infrmfun1(Event& e);
  void fbfun(Event& e);
  void closefun(Event& e);
  void main();
  void showbanner();
  void moregameclickfun(Event& e);
  void moregameclickfun1(Event& e);
  void moregameclickfun2(Event& e);
  void androidfun(Event& e);
  void helpfun(Event& e);
  void WalkThroughfun(Event& e);
  void commentfun(Event& e);
  void google_btnclickfun(Event& e);
  void facebook_btnclickfun(Event& e);
  void twitter_btnclickfun(Event& e);
  // "mm:ss" as the HUD shows it ("00:07", "100:00").
  static std::string timeText(int seconds);

  // ---- inventory bar ---------------------------------------------------------------------
  int inventaryitemcount = 0;
  // The game's bar size: slots 1..slotCount() hold items.
  int slotCount() const { return config_.inventorySlots; }
  std::array<bool, kSlotCount + 1> placed{};  // index = slot number; 0 unused
  std::vector<std::string> strInventoryObject;
  std::vector<double> posXarray;  // index = slot number - 1
  std::vector<double> posYarray;
  std::unique_ptr<ScrollBar> scrollBar;
  Tweens tweens;

  void clickFunction(int frame, const std::string& variable, int base);
  int checkEmpyplace() const;
  void tweenOncompleteFunction(int slot, int frame, Clip::Ptr flying, const std::string& variable);
  void OncompleteFunction(int slot, int frame, Clip::Ptr flying, const std::string& variable);
  void OncompleteFunction1();
  void visiblefalse(int frame);
  void visibletrue(int frame);
  void rearrange();
  void restore();
  void hideinventary();
  // The translation key of an item's name is this prefix and its name in the item table.
  static constexpr std::string_view kItemNameKeyPrefix = "item:";
  // The name of an item frame in the chosen language, else as the item table gives it.
  std::string itemName(std::size_t frame) const;
  void mouseOver(Event& e);
  void mouseOut(Event& e);
  // No item pointed at: the tooltip's card and field hidden.
  void hideTooltip();
  void ScrollbarContentExampleView();
  void update(double fraction);
  // Slot clip `i` k (1..slotCount()) of `mcContent.mcContainer`, or null.
  Clip* slot(int k) const;
  // Each slot's identity text ("i7"), by slot number; it moves with the item.
  std::array<std::string, kSlotCount + 1> strName;
  // b + 1 for the item in flight: its variable changes only when it lands.
  int valueOnArrival = 0;

  // ---- navigation and item use -----------------------------------------------------------
  bool clicked = false;
  Clip::Ptr globalMc;

  void zoomFun(Event& e);
  void downFun(Event& e);
  void upFun(Event& e);
  void upFun1(Event& e);
  void inerwindowfun();
  void removel();
  // The last step of every game: tear play down, unlock input and show "cong" — after a
  // locked 1000 ms when the game's config says so, else at once.
  void endOfPlay();
  // The room-only HUD pieces `bar`, `mcNewGameInfo`, `mcNewGameInfotxt`.
  void showRoomPieces(bool show);
  // Whether a scene label is one of the game's inspect views, by its scene table.
  bool isInspectView(const std::string& label);
  // Whether a scene label is one the game's config names as a room.
  bool isRoom(std::string_view label) const;
  // The scene that a touch on a clip of this name opens, by navigation's rule for names (a
  // room, a hotspot alias, a close-up); null for every other name, "downbtn" and "closeBtn"
  // included. The label may be one the timeline lacks.
  std::optional<std::string> sceneOpenedBy(const std::string& name) const;
  // The ways between the game's scenes, read from its art once.
  const SceneRoutes& sceneRoutes();
  // The stage's release listeners are removed when the game's scope ends; registered once.
  bool stageListenersCleanupRegistered = false;

  // ---- puzzle kit ------------------------------------------------------------------------
  // Clips are held weakly: a scene change may remove them while their set-up is remembered.
  struct DialLock {
    std::weak_ptr<Clip> lock;
    int dials = 0;
    std::string variable;
    int valueToWrite = 0;
    std::vector<int> answers;  // entry 0 unused
    std::string clueVariable;
    std::string label;
    std::string prefix;
    std::string sound;
    std::weak_ptr<Clip> button;
  } dialLock;
  struct ClickMove {
    std::weak_ptr<Clip> clip;
    std::string variable;
    int valueToWrite = 0;
    std::string label;
    std::string sound;
  } clickMove;
  struct TakeObject {
    Clip* object = nullptr;
    int frame = 0;
    std::string variable;
    int base = 0;
  };
  std::array<TakeObject, 5> takeObject;  // channels 1..4; 0 unused

  void openLock(Clip* lock, int dials, const std::string& variable, std::vector<int> answers,
                const std::string& clueVariable, const std::string& label,
                const std::string& prefix, const std::string& sound, Clip* button, int base);
  void clk_fun(Event& e);
  void checkfun_open(Event& e);
  void Click_Movefun(Clip* clip, const std::string& variable, const std::string& label,
                     const std::string& sound, int base);
  void object_takenfun(Clip* object, int frame, const std::string& variable, int base);
  void object_takenfun2(Clip* object, int frame, const std::string& variable, int base);
  void object_takenfun3(Clip* object, int frame, const std::string& variable, int base);
  void object_takenfun4(Clip* object, int frame, const std::string& variable, int base);
  // The end-action convention for an object inside a scene clip: hidden once taken, else offered.
  void offerObject(int channel, Clip* object, int frame, const std::string& variable,
                   int takenLevel);

  void zoom61Handler();
  void zoom62Handler();
  void startpuzz61();
  void startpuzz62();
  void hintfun61(Event& e);
  void resetfun61(Event& e);
  void resetfun62(Event& e);
  void skipfun61(Event& e);
  void skipfun62(Event& e);
  void onbtnpuzz61(Event& e);
  void onbtnpuzz62(Event& e);
  void onbtn1puzz61(Event& e);
  void onbtn1puzz62(Event& e);
  void puzzle1Solved61();
  void puzzle1Solved62();

  // ---- sound -----------------------------------------------------------------------------
  double volumse = 1;
  bool bgsoundon = false;
  bool effctsound = false;
  // The player's last word on the music switch; unlike bgsoundon no reset clears it, so
  // the title screens keep to it.
  bool musicWanted = true;
  PlaybackId titleMusic = 0;
  std::unique_ptr<SoundPanelController> soundMc;
  Clip::Ptr _soundmc;

  void playsound(const std::string& name);
  void soundActions(Event& e);

  // ---- completion screen -----------------------------------------------------------------
  void congHandler();
  void btnClosefun(Event& e);
  void andoidfun1(Event& e);
  void andoidfun2(Event& e);
  void andoidfun3(Event& e);
  void playagnfn(Event& e);
  // Stars for the play seconds: 5 up to 900, 4 up to 960, 3 up to 1020, 2 up to 1080, else 1.
  static int ratingFor(int seconds);

  // ---- what the game supplies ------------------------------------------------------------
 protected:
  // The game's rooms, close-ups and inspect views, by scene label; asked for once.
  virtual std::map<std::string, ContentScene> contentScenes() = 0;
  // Starts or restarts the board of mini-puzzle 61 / 62.
  virtual void strt61() = 0;
  virtual void strt62() = 0;
  // Puts the pieces of board 62 back before a reset (only some games need it).
  virtual void resetBoard62() {}

 private:
  void openStore();
  std::optional<std::string> roomFor(const std::string& name) const;
  SceneHandler handlerFor(const std::string& label);
  const std::map<std::string, ContentScene>& scenes();
  // The scenes a player may go to next from this one are rasterised while they look at it.
  void drawAheadFrom(const std::string& scene);
  // A saved level from 0 to `most`, else 0 with the key noted in `dropped` and removed.
  int savedLevel(const std::string& key, int most, std::vector<std::string>& dropped);
  // A write that mends the store after a dropped value; one that fails changes nothing.
  void keepRepair(const std::function<void()>& write);
  // Reports on stderr, in one line, the saved values that were dropped as not valid.
  void reportDropped(const std::vector<std::string>& dropped) const;

  EngineServices services_;
  GameConfig config_;
  Clip::Ptr containerClip_;
  FallbackStore* store_ = nullptr;  // sharedobj, as the store that knows whether it saves
  Clip::Ptr notSavingNotice_;
  std::map<std::string, int, std::less<>> variables_;
  std::optional<std::map<std::string, ContentScene>> scenes_;  // contentScenes, once asked
  std::unique_ptr<SceneRoutes> routes_;                        // sceneRoutes, once asked
  bool inputLocked_ = false;
};

}  // namespace latchkey::engine
