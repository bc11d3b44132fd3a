// A symbol is the loaded description of a kind of clip: its frames and labels, and the
// layers that say what is drawn and which children exist on which frames. Symbols are
// immutable once a library has loaded; clips are the live instances made from them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stage/geometry.hpp"
#include "platform/stage/text_style.hpp"

namespace latchkey {

class SvgDocument;
struct Symbol;

// Where a layer's content sits in its clip's coordinates on one keyframe.
struct Placement {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// How a property moves from one keyframe to the next.
enum class Interpolation { Linear, Hold, EaseIn, EaseOut, EaseInOut };

struct Keyframe {
  int frame = 1;
  Placement placement;
  Interpolation toNext = Interpolation::Linear;
};

// One text in every language of a translation table, by language name.
using TextByLanguage = std::map<std::string, std::string, std::less<>>;

struct Layer {
  enum class Kind { Drawing, Text, Child };
  Kind kind = Kind::Drawing;
  // Instance name of the child (Child and Text layers); texts may be unnamed.
  std::string name;
  // Child layers: the symbol each instance is made from.
  const Symbol* symbol = nullptr;
  // Drawing layers: the SVG and the size it is drawn at, in the clip's units.
  std::shared_ptr<const SvgDocument> svg;
  double width = 0;
  double height = 0;
  // Text layers: the text shown and how. A translated text shows the language its clip
  // is in (see Clip::setLanguage) and names its key; a literal one is marked as no language
  // text (numbers, symbols, names, or a field code fills in).
  std::string text;
  TextStyle style;
  std::string key;
  std::shared_ptr<const TextByLanguage> translated;
  bool literal = false;
  // Frames on which the layer exists, inclusive; one instance for the whole span.
  int firstFrame = 1;
  int lastFrame = 1;
  // Sorted by frame; the first is at firstFrame.
  std::vector<Keyframe> keys;

  bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
  bool animated() const { return keys.size() > 1; }
  Placement placementAt(int frame) const;
};

struct FrameLabel {
  std::string name;
  int frame = 1;
};

struct Symbol {
  std::string name;
  int frameCount = 1;
  std::vector<FrameLabel> labels;  // in timeline order
  std::vector<Layer> layers;       // bottom to top
  bool autoplay = false;           // instances start playing from frame 1
  std::vector<int> stopFrames;     // a playing instance stops when it arrives on one of these
  bool handCursor = false;         // the pointing hand shows over instances
  std::optional<Rect> hitArea;     // replaces the drawn content as the area that takes touches

  std::optional<int> frameOfLabel(std::string_view label) const;
};

}  // namespace latchkey
