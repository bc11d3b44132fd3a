/*
 * Builds a Layer from one JSON object in a fixed order: the span of frames, then the keyframes
 * within it, then the content. The helpers share one FieldReader, so the fields read for span and
 * placement are already known when the content reader calls finish() and refuses the rest. Names,
 * drawings and texts are resolved through the LoadContext, and the first problem ends the read
 * with an ArtError.
 */
#include "platform/art/layer_reader.hpp"

#include <string>

#include "platform/art/style_reader.hpp"

namespace latchkey {
namespace {

// An absent ease yields the inherited one: Linear for the layer's first keyframe, the previous
// keyframe's ease for later ones.
Interpolation readEase(FieldReader& fields, Interpolation inherited) {
  auto ease = fields.string("ease");
  if (!ease) return inherited;
  if (*ease == "linear") return Interpolation::Linear;
  if (*ease == "hold") return Interpolation::Hold;
  if (*ease == "easeIn") return Interpolation::EaseIn;
  if (*ease == "easeOut") return Interpolation::EaseOut;
  if (*ease == "easeInOut") return Interpolation::EaseInOut;
  // No return follows because fail() is declared as never returning.
  fields.at("ease").fail(inQuotes(*ease) + " is not linear, hold, easeIn, easeOut or easeInOut");
}

// Overwrites only the fields that are present. Whatever the caller put in the placement stays, and
// that is how a keyframe inherits from the one before it.
void readPlacement(FieldReader& fields, Placement& p) {
  if (auto v = fields.number("x")) p.x = *v;
  if (auto v = fields.number("y")) p.y = *v;
  if (auto v = fields.number("scale")) {
    // Refused because the result would otherwise depend on the order of reading: scaleX, read
    // later, would silently win over scale.
    if (fields.has("scaleX") || fields.has("scaleY"))
      fields.at("scale").fail("cannot be given together with scaleX or scaleY");
    p.scaleX = p.scaleY = *v;
  }
  // One axis may be given alone; the other keeps its inherited value.
  if (auto v = fields.number("scaleX")) p.scaleX = *v;
  if (auto v = fields.number("scaleY")) p.scaleY = *v;
  if (auto v = fields.number("rotation")) p.rotation = *v;
  if (auto v = fields.number("alpha")) {
    if (*v < 0 || *v > 1) fields.at("alpha").fail("must be from 0 to 1");
    p.alpha = *v;
  }
}

// Without "frames" the layer spans the whole symbol. The number 3 gives 3..3 and [2, 5] gives
// 2..5, both ends included.
void readSpan(FieldReader& fields, int frameCount, Layer& layer) {
  layer.firstFrame = 1;
  layer.lastFrame = frameCount;
  const nlohmann::json* frames = fields.any("frames");
  if (!frames) return;
  Where where = fields.at("frames");
  if (frames->is_number_integer()) {
    layer.firstFrame = layer.lastFrame = frames->get<int>();
  } else if (frames->is_array() && frames->size() == 2 && (*frames)[0].is_number_integer() &&
             (*frames)[1].is_number_integer()) {
    layer.firstFrame = (*frames)[0].get<int>();
    layer.lastFrame = (*frames)[1].get<int>();
  } else {
    where.fail("must be a frame number or [first, last]");
  }
  // With first <= last settled here, the next test needs only the lower bound of the first frame
  // and the upper bound of the last.
  if (layer.firstFrame > layer.lastFrame) where.fail("the first frame comes after the last");
  if (layer.firstFrame < 1 || layer.lastFrame > frameCount)
    where.fail("frames " + std::to_string(layer.firstFrame) + ".." +
               std::to_string(layer.lastFrame) + " are outside the symbol's frames 1.." +
               std::to_string(frameCount));
}

// The layer's own placement fields form the keyframe at its first frame, so keys is not empty
// after this. Each entry of "keys" starts as a copy of the one before it: with frames [2, 10], x 5
// and a key {frame 6, y 3}, the keyframes are frame 2 at x 5 and frame 6 at x 5, y 3. Needs the
// span from readSpan().
void readKeys(FieldReader& fields, Layer& layer) {
  Keyframe first{layer.firstFrame, {}, Interpolation::Linear};
  readPlacement(fields, first.placement);
  first.toNext = readEase(fields, Interpolation::Linear);
  layer.keys.push_back(first);

  const nlohmann::json* keys = fields.array("keys");
  if (!keys) return;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    FieldReader key((*keys)[i], fields.at("keys").index(i));
    // Refers into layer.keys, so it must not be used after the push_back below, which may move the
    // elements.
    const Keyframe& before = layer.keys.back();
    std::optional<int> frame = key.integer("frame");
    if (!frame) key.where().fail("missing field \"frame\"");
    // Frames must rise strictly. As the first keyframe sits on firstFrame, this also keeps later
    // ones from falling before the span.
    if (*frame <= before.frame)
      key.at("frame").fail("frame " + std::to_string(*frame) + " does not come after frame " +
                           std::to_string(before.frame));
    if (*frame > layer.lastFrame)
      key.at("frame").fail("frame " + std::to_string(*frame) + " is outside the layer's frames " +
                           std::to_string(layer.firstFrame) + ".." +
                           std::to_string(layer.lastFrame));
    Keyframe next = before;
    next.frame = *frame;
    readPlacement(key, next.placement);
    next.toNext = readEase(key, before.toNext);
    key.finish("a keyframe");
    layer.keys.push_back(next);
  }
}

// Expects "svg" to be present, as readLayer() has checked; a value that is not a string is refused
// before the dereference.
void readDrawing(FieldReader& fields, Layer& layer, LoadContext& context) {
  layer.kind = Layer::Kind::Drawing;
  std::string path = *fields.string("svg");
  if (path.empty()) fields.at("svg").fail("must name an SVG file");
  layer.svg = context.drawing(path, fields.at("svg"));
  // The document's own size is the default for each side separately: giving only a width leaves
  // the height unchanged rather than scaling it in proportion.
  layer.width = layer.svg->width();
  layer.height = layer.svg->height();
  if (auto width = fields.number("width")) {
    if (*width <= 0) fields.at("width").fail("must be above 0");
    layer.width = *width;
  }
  if (auto height = fields.number("height")) {
    if (*height <= 0) fields.at("height").fail("must be above 0");
    layer.height = *height;
  }
  // Must come after the last read, or a valid field would be reported as unknown.
  fields.finish("a drawing layer");
}

void readChild(FieldReader& fields, Layer& layer, LoadContext& context) {
  layer.kind = Layer::Kind::Child;
  layer.name = *fields.string("child");
  if (layer.name.empty()) fields.at("child").fail("must be an instance name");
  std::optional<std::string> symbol = fields.string("symbol");
  if (!symbol) fields.where().fail("a child layer needs \"symbol\"");
  // The symbol may still be unfilled at this point, since only its name is registered before
  // layers are read. Keep the pointer, but do not rely on its layers or frame count here.
  layer.symbol = context.symbol(*symbol);
  if (!layer.symbol) fields.where().fail("unknown symbol " + inQuotes(*symbol));
  fields.finish("a child layer");
}

// A keyed text takes every language's text from the file's translation table.
void readTranslatedText(FieldReader& fields, Layer& layer, const LoadContext& context) {
  layer.key = *fields.string("key");
  const Translations* table = context.translations();
  if (!table) fields.at("key").fail("a translated text needs the library's \"translations\"");
  if (!table->hasKey(layer.key)) fields.at("key").fail("unknown text key " + inQuotes(layer.key));
  // The texts for the different languages are gathered in one shared map, while the plain text
  // field holds that of the table's first language.
  auto byLanguage = std::make_shared<TextByLanguage>();
  for (const std::string& language : table->languages())
    byLanguage->emplace(language, table->text(layer.key, language));
  layer.text = table->text(layer.key, table->languages().front());
  layer.translated = std::move(byLanguage);
}

void readText(FieldReader& fields, Layer& layer, const LoadContext& context) {
  layer.kind = Layer::Kind::Text;
  // "key" and "text" cannot both be here, because readLayer() accepts just one kind of content.
  // That makes "text" certain to be present in the other branch.
  if (fields.has("key")) {
    if (fields.has("literal")) fields.at("literal").fail("a translated text is not literal");
    readTranslatedText(fields, layer, context);
  } else {
    layer.text = *fields.string("text");
    layer.literal = fields.boolean("literal").value_or(false);
  }
  if (auto name = fields.string("name")) layer.name = *name;
  readTextStyle(fields, layer.style);
  fields.finish("a text layer");
}

}  // namespace

Layer readLayer(const nlohmann::json& value, const Where& where, int frameCount,
                LoadContext& context) {
  FieldReader fields(value, where);
  // Counts the content fields with has(), which leaves them unread for the reader chosen below. A
  // layer with "svg" and "text" counts 2 and one with neither kind of content counts 0; both are
  // refused.
  int kinds = int(fields.has("svg")) + int(fields.has("child")) + int(fields.has("text")) +
              int(fields.has("key"));
  if (kinds != 1)
    where.fail("a layer needs exactly one of \"svg\", \"child\", \"text\" or \"key\"");

  Layer layer;
  // The span comes first because the keyframes start at its first frame and are checked against
  // its last.
  readSpan(fields, frameCount, layer);
  readKeys(fields, layer);
  if (fields.has("svg"))
    readDrawing(fields, layer, context);
  else if (fields.has("child"))
    readChild(fields, layer, context);
  else
    readText(fields, layer, context);
  return layer;
}

}  // namespace latchkey
