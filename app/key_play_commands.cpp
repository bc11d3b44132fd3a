/*
 * Lets a script play by key and gamepad and check where that leads. The two commands share one
 * sender, which turns a script line into one or two calls on the key play object. The two
 * expectations refresh the focus first, then compare clips by identity and use paths only to word
 * a failure.
 */
#include "app/key_play_commands.hpp"

#include <algorithm>
#include <string>

#include "app/key_play.hpp"
#include "platform/script/script_line.hpp"
#include "platform/script/script_runner.hpp"

namespace latchkey {
namespace {

std::string pathOf(const Clip* clip) {
  if (!clip) return "nothing";
  std::string path;
  // The walk stops at the clip without a parent, so the root's name is left out: root, gameMc,
  // home gives "gameMc.home", and the root itself gives an empty path.
  for (; clip && clip->parent(); clip = clip->parent())
    path = clip->name() + (path.empty() ? "" : "." + path);
  return path;
}

// "key NAME" presses and lets go; "key NAME down" and "key NAME up" do one half, for holding.
void send(const ScriptArgs& a, const char* what, bool (KeyPlay::*input)(std::string_view, bool),
          KeyPlay& keys) {
  if (a.size() == 2 && a[1] != "down" && a[1] != "up")
    throw ScriptFailure(std::string("a ") + what + " goes \"down\" or \"up\", not \"" + a[1] +
                        "\"");
  bool down = a.size() == 1 || a[1] == "down";
  // An unknown name fails here, before the release below, whose result is therefore ignored.
  if (!(keys.*input)(a[0], down))
    throw ScriptFailure(std::string("no ") + what + " is called \"" + a[0] + "\"");
  if (a.size() == 1) (keys.*input)(a[0], false);
}

}  // namespace

// The handlers keep plain pointers, so the runner and the keys must both outlive the last script
// line run.
void addKeyCommands(ScriptRunner& runner, KeyPlay& keys) {
  ScriptRunner* r = &runner;
  KeyPlay* k = &keys;
  r->addCommand("key", {"key NAME [down|up]", {1, 2}, [k](const ScriptArgs& a) {
                          send(a, "key", &KeyPlay::key, *k);
                        }});
  r->addCommand("button", {"button NAME [down|up]", {1, 2}, [k](const ScriptArgs& a) {
                             send(a, "button", &KeyPlay::button, *k);
                           }});
  r->addExpectation("focus",
                    {"expect focus PATH", {1}, [r, k](const ScriptArgs& a) {
                       k->focus().refresh();
                       Clip& wanted = r->resolve(a[0]);
                       if (k->focus().focused() != &wanted)
                         throw ScriptFailure("the focus is on " + pathOf(k->focus().focused()));
                     }});
  r->addExpectation(
      "hint",
      {"expect hint [PATH...]", {}, [r, k](const ScriptArgs& a) {
         k->focus().refresh();
         std::vector<Clip*> ringed = k->focus().ringed(RingLook::Hint);
         std::vector<Clip*> wanted;
         for (const std::string& path : a) wanted.push_back(&r->resolve(path));
         // Order and number count too, and with no PATH the check passes only when nothing is
         // ringed.
         if (ringed == wanted) return;
         std::string found;
         for (Clip* c : ringed) found += " " + pathOf(c);
         throw ScriptFailure("the hint rings" + (found.empty() ? std::string(" nothing") : found));
       }});
}

}  // namespace latchkey
