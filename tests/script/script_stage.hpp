// A small room built in code for driving with scripts, with the runner's default root
// at the room as a game's root would be.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/script/script_runner.hpp"
#include "platform/stage/stage.hpp"
#include "tests/support/symbols_in_code.hpp"

namespace latchkey::testing {

inline Symbol box(std::string name, double w, double h, int frames = 1) {
  return boxSymbol(std::move(name), w, h, frames);
}

// A child on the first frame only, as every fixture here needs.
inline Layer child(std::string instance, const Symbol& symbol, double x, double y) {
  return childLayer(std::move(instance), symbol, 1, 1, x, y);
}

// The room (at 100,100) holds a door (10,10 40x40, frames "closed" 1 and "open" 3) and,
// over the door's right half, a picture (20,10 40x40); a key (300,10 20x20) to drag to a
// lock (500,200 40x40); a crate out beyond the stage's right edge, and a caption
// (0,300).
class ScriptStage : public ::testing::Test {
 protected:
  ScriptStage() {
    door = box("Door", 40, 40, 3);
    door.labels = {{"closed", 1}, {"open", 3}};
    picture = box("Picture", 40, 40);
    key = box("Key", 20, 20);
    lock = box("Lock", 40, 40);
    crate = box("Crate", 40, 40);
    room = box("Room", 700, 380);
    room.layers = {child("door", door, 10, 10), child("picture", picture, 20, 10),
                   child("key", key, 300, 10), child("lock", lock, 500, 200),
                   child("crate", crate, 750, 10)};
    roomClip = Clip::create(room, "room");
    roomClip->setPosition(100, 100);
    stage.root().addChild(roomClip);
    roomClip->addChild(Clip::createText("caption", "A cold room", TextStyle{}));
    roomClip->child("caption")->setPosition(0, 300);
  }

  Clip& at(std::string_view path) { return *roomClip->find(path); }

  // Records "listener:event:target" for the event heard on the clip.
  void listen(Clip& clip, EventType type, const std::string& as) {
    clip.on(type, HandlerKey::named(this, as + std::to_string(int(type))),
            [this, as](Event& e) { heard.push_back(as + ":" + e.target->name()); });
  }

  // The message the run stopped with, or "" when it ran clean.
  std::string failureOf(std::string_view script) {
    try {
      runner.runText(script, "walk.txt");
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "";
  }

  Scheduler scheduler;
  Stage stage{scheduler};
  Renderer renderer;
  Symbol door, picture, key, lock, crate, room;
  Clip::Ptr roomClip;
  ScriptRunner runner{stage, scheduler, renderer, [this]() -> Clip& { return *roomClip; }};
  std::vector<std::string> heard;
};

}  // namespace latchkey::testing
