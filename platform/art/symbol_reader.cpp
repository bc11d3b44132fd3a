/*
 * Fills in a Symbol that was registered by name beforehand, from one of two forms of JSON object.
 * An ordinary symbol states its frame count, labels, stops and layers; a localised one derives a
 * frame, a label and a text layer from each language of the translation table. In both forms the
 * frame count is settled before anything is checked against it. The steps common to both follow,
 * and finish() then refuses the fields that the chosen form did not read.
 */
#include "platform/art/symbol_reader.hpp"

#include <algorithm>
#include <string>

#include "platform/art/layer_reader.hpp"
#include "platform/art/style_reader.hpp"

namespace latchkey {
namespace {

std::string frameRange(int frameCount) {
  return "1.." + std::to_string(frameCount);
}

void readLabels(FieldReader& fields, Symbol& symbol) {
  const nlohmann::json* labels = fields.object("labels");
  if (!labels) return;
  // A second reader over the labels object gives errors that name the label itself. Its finish()
  // is not needed, as the loop reads each key.
  FieldReader each(*labels, fields.at("labels"));
  for (auto it = labels->begin(); it != labels->end(); ++it) {
    int frame = *each.integer(it.key());
    Where where = each.at(it.key());
    if (frame < 1 || frame > symbol.frameCount)
      where.fail("frame " + std::to_string(frame) + " is outside the symbol's frames " +
                 frameRange(symbol.frameCount));
    // A frame carries at most one label, so a second one on the same frame is refused with the
    // name of the first.
    for (const FrameLabel& other : symbol.labels)
      if (other.frame == frame)
        where.fail("frame " + std::to_string(frame) + " already has the label " +
                   inQuotes(other.name));
    symbol.labels.push_back({it.key(), frame});
  }
  // The JSON object is walked in order of names, not frames: "a" on 9 and "b" on 2 arrive as 9, 2
  // and are put right here.
  std::sort(symbol.labels.begin(), symbol.labels.end(),
            [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

// Stops keep the order of the file and may repeat; only their range is checked.
void readStops(FieldReader& fields, Symbol& symbol) {
  const nlohmann::json* stops = fields.array("stopAt");
  if (!stops) return;
  for (std::size_t i = 0; i < stops->size(); ++i) {
    const nlohmann::json& stop = (*stops)[i];
    Where where = fields.at("stopAt").index(i);
    if (!stop.is_number_integer()) where.fail("must be a whole number");
    int frame = stop.get<int>();
    if (frame < 1 || frame > symbol.frameCount)
      where.fail("frame " + std::to_string(frame) + " is outside the symbol's frames " +
                 frameRange(symbol.frameCount));
    symbol.stopFrames.push_back(frame);
  }
}

void readHitArea(FieldReader& fields, Symbol& symbol) {
  const nlohmann::json* area = fields.array("hitArea");
  if (!area) return;
  Where where = fields.at("hitArea");
  // The size is tested first, so the elements read below are known to exist and to be numbers.
  if (area->size() != 4 || !std::all_of(area->begin(), area->end(),
                                        [](const nlohmann::json& v) { return v.is_number(); }))
    where.fail("must be [x, y, width, height]");
  Rect r{(*area)[0].get<double>(), (*area)[1].get<double>(), (*area)[2].get<double>(),
         (*area)[3].get<double>()};
  if (r.empty()) where.fail("must have a width and height above 0");
  symbol.hitArea = r;
}

// Needs symbol.frameCount to be final, since it bounds the frames of each layer. The order in the
// file is kept.
void readLayers(FieldReader& fields, Symbol& symbol, LoadContext& context) {
  const nlohmann::json* layers = fields.array("layers");
  if (!layers) return;
  for (std::size_t i = 0; i < layers->size(); ++i)
    symbol.layers.push_back(
        readLayer((*layers)[i], fields.at("layers").index(i), symbol.frameCount, context));
}

// Children are found by instance name, so two layers must not show the same name at once.
void checkInstanceNames(const FieldReader& fields, const Symbol& symbol) {
  // Compares each named layer with the earlier ones, so an error is reported at the later of the
  // two.
  for (std::size_t j = 0; j < symbol.layers.size(); ++j) {
    const Layer& later = symbol.layers[j];
    if (later.name.empty()) continue;
    for (std::size_t i = 0; i < j; ++i) {
      const Layer& earlier = symbol.layers[i];
      // Spans that do not meet may reuse a name: 1..4 and 5..8 pass, while 1..5 and 3..8 overlap
      // and are reported on frame 3, the larger of the two first frames.
      if (earlier.name != later.name || earlier.lastFrame < later.firstFrame ||
          later.lastFrame < earlier.firstFrame)
        continue;
      int shared = std::max(earlier.firstFrame, later.firstFrame);
      fields.at("layers").index(j).fail("instance name " + inQuotes(later.name) +
                                        " is already used by layers[" + std::to_string(i) +
                                        "] on frame " + std::to_string(shared));
    }
  }
}

// Expects "localised" to be present, which readSymbol() has checked before calling.
void readLocalised(FieldReader& fields, Symbol& symbol, LoadContext& context) {
  std::string key = *fields.string("localised");
  const Translations* table = context.translations();
  if (!table)
    fields.at("localised").fail("a localised symbol needs the library's \"translations\"");
  if (!table->hasKey(key)) fields.at("localised").fail("unknown text key " + inQuotes(key));

  TextStyle style;
  if (const nlohmann::json* given = fields.object("style")) {
    FieldReader styleFields(*given, fields.at("style"));
    readTextStyle(styleFields, style);
    styleFields.finish("a text style");
  }
  const std::vector<std::string>& languages = table->languages();
  // With languages en and fr the symbol has 2 frames, labelled "en" on 1 and "fr" on 2. Frames
  // count from 1 and the list from 0, hence frame - 1.
  symbol.frameCount = int(languages.size());
  for (int frame = 1; frame <= symbol.frameCount; ++frame)
    symbol.labels.push_back({languages[frame - 1], frame});
  // Read after the frame count is known and before the texts are added, so the file's own layers
  // come first in the list and keep their indexes in error messages.
  readLayers(fields, symbol, context);
  for (int frame = 1; frame <= symbol.frameCount; ++frame) {
    Layer text;
    text.kind = Layer::Kind::Text;
    text.text = table->text(key, languages[frame - 1]);
    text.key = key;
    text.style = style;
    // Each text covers a single frame, so one language's text shows at a time.
    text.firstFrame = text.lastFrame = frame;
    // Gives the layer the keyframe on its first frame that readLayer() would have made.
    text.keys.push_back({frame, {}, Interpolation::Linear});
    symbol.layers.push_back(std::move(text));
  }
}

}  // namespace

void readSymbol(const nlohmann::json& value, const Where& where, Symbol& symbol,
                LoadContext& context) {
  FieldReader fields(value, where);
  // For a localised symbol "frames", "labels", "autoplay" and "stopAt" are not read, so finish()
  // refuses them as unknown.
  bool localised = fields.has("localised");
  if (localised) {
    readLocalised(fields, symbol, context);
  } else {
    // Must precede labels, stops and layers, which are checked against it. Without "frames" the
    // symbol keeps the count it was created with.
    if (auto frames = fields.integer("frames")) {
      if (*frames < 1) fields.at("frames").fail("must be 1 or more");
      symbol.frameCount = *frames;
    }
    readLabels(fields, symbol);
    if (auto autoplay = fields.boolean("autoplay")) symbol.autoplay = *autoplay;
    readStops(fields, symbol);
    readLayers(fields, symbol, context);
  }
  if (auto hand = fields.boolean("handCursor")) symbol.handCursor = *hand;
  readHitArea(fields, symbol);
  checkInstanceNames(fields, symbol);
  fields.finish(localised ? "a localised symbol" : "a symbol");
}

}  // namespace latchkey
