/*
 * Checks the two ways in which art follows a language. A localised symbol has one frame per
 * language, labelled with the language's name, and is switched by sending it to that label. A
 * translated text layer instead keeps its key and looks for a language on the clips above it,
 * changing whenever one of them is given another. The tests also read the translation table behind
 * both and the marks a loaded text layer keeps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/art/library.hpp"

namespace latchkey {
namespace {

using ::testing::ElementsAre;

class LocalisedButton : public ::testing::Test {
 protected:
  void SetUp() override {
    library = Library::load(LATCHKEY_TEST_FIXTURES "/art/chest/lib.json");
    button = library->create("btnPlay");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use button
    // without checking it.
    ASSERT_NE(button, nullptr);
  }

  // The pointers belong to the button's children, and a frame change may replace those, so call
  // this again after each gotoAndStop.
  std::vector<const Clip*> textsShown() const {
    std::vector<const Clip*> texts;
    for (const Clip::Ptr& c : button->children())
      if (c->isText()) texts.push_back(c.get());
    return texts;
  }

  // Declared before button and so destroyed after it, because a clip refers to its symbol inside
  // the library.
  std::unique_ptr<const Library> library;
  Clip::Ptr button;
};

TEST_F(LocalisedButton, HasOneFrameForEachLanguageLabelledWithItsName) {
  EXPECT_EQ(button->totalFrames(), 3);
  std::vector<std::string> labels;
  for (const FrameLabel& l : button->labels())
    labels.push_back(l.name + "@" + std::to_string(l.frame));
  EXPECT_THAT(labels, ElementsAre("english@1", "arabic@2", "french@3"));
}

TEST_F(LocalisedButton, ShowsTheTextOfTheLanguageItIsSentTo) {
  struct Case {
    const char* language;
    const char* text;
  };
  for (Case c : {Case{"english", "Play"}, Case{"arabic", "العب"}, Case{"french", "Jouer"}}) {
    ASSERT_TRUE(button->gotoAndStop(c.language));
    std::vector<const Clip*> texts = textsShown();
    // Exactly one text proves that those of the other languages are absent from this frame.
    ASSERT_EQ(texts.size(), 1u) << c.language;
    EXPECT_EQ(texts[0]->text(), c.text);
    EXPECT_EQ(texts[0]->textStyle()->size, 20);
    EXPECT_EQ(texts[0]->textStyle()->align, TextAlign::Centre);
    EXPECT_EQ(texts[0]->textStyle()->colour, 0xffffffffu);
  }
}

TEST_F(LocalisedButton, DrawsItsGivenLayersBeneathTheTextOnEveryFrame) {
  const Symbol& symbol = *library->symbol("btnPlay");
  ASSERT_EQ(symbol.layers.front().kind, Layer::Kind::Drawing);
  // The drawing spans frames 1 to 3, one for each language of the table.
  EXPECT_EQ(symbol.layers.front().firstFrame, 1);
  EXPECT_EQ(symbol.layers.front().lastFrame, 3);
  EXPECT_TRUE(symbol.handCursor);
  // Layers are listed from the bottom up, so the texts after the first layer are drawn over it.
  for (std::size_t i = 1; i < symbol.layers.size(); ++i)
    EXPECT_EQ(symbol.layers[i].kind, Layer::Kind::Text);
}

// A keyed text follows the language of the clip it sits in or of its nearest ancestor that
// has one, including a text first made on a later frame and one that changes afterwards.
TEST(TranslatedText, ShowsTheLanguageOfItsNearestAncestor) {
  auto library = Library::load(LATCHKEY_TEST_FIXTURES "/art/chest/sign.json");
  Clip::Ptr holder = Clip::createEmpty("holder");
  Clip::Ptr sign = library->create("Sign");
  holder->addChild(sign);
  sign->gotoAndStop(2);
  // The reference is used until the end of the test, so sign has to stay on frame 2 from here on.
  Clip& word = *sign->child("word");
  ASSERT_TRUE(word.isTranslatedText());
  EXPECT_EQ(word.text(), "Quit") << "without a language, the table's first";

  holder->setLanguage("french");
  EXPECT_EQ(word.text(), "Quitter");
  sign->setLanguage("arabic");
  EXPECT_EQ(word.text(), "خروج") << "the nearer language wins";
  sign->setLanguage("");
  // With sign's own language gone, the holder's French shows through again.
  EXPECT_EQ(word.text(), "Quitter");

  holder->setLanguage("klingon");
  // The fallback is the first language of the table, not the one shown before.
  EXPECT_EQ(word.text(), "Quit") << "a language the table lacks shows the first";

  Clip::Ptr later = library->create("Sign");
  holder->addChild(later);
  // The language is set while "later" has not yet reached the frame with its word, so the text
  // must ask its ancestors when it is made.
  holder->setLanguage("arabic");
  later->gotoAndStop(2);
  EXPECT_EQ(later->child("word")->text(), "خروج") << "made on a later frame";

  // Setting a text by hand cuts the link to the key, so later language changes no longer touch it.
  word.setText("Stop");
  EXPECT_FALSE(word.isTranslatedText());
  EXPECT_EQ(word.text(), "Stop") << "a text set by code stays";
  EXPECT_EQ(sign->child("number")->text(), "42");
  EXPECT_FALSE(sign->child("number")->isTranslatedText());
}

TEST(TranslatedText, KeepsTheMarksTheArtChecksRead) {
  auto library = Library::load(LATCHKEY_TEST_FIXTURES "/art/chest/sign.json");
  const Symbol& sign = *library->symbol("Sign");
  // The three layers cover a text with a key, a text marked literal, and a text with neither mark.
  EXPECT_EQ(sign.layers[0].key, "quit");
  EXPECT_FALSE(sign.layers[0].literal);
  EXPECT_TRUE(sign.layers[1].key.empty());
  EXPECT_TRUE(sign.layers[1].literal);
  EXPECT_TRUE(sign.layers[2].key.empty());
  EXPECT_FALSE(sign.layers[2].literal);
  auto chest = Library::load(LATCHKEY_TEST_FIXTURES "/art/chest/lib.json");
  for (const Layer& layer : chest->symbol("btnPlay")->layers) {
    if (layer.kind == Layer::Kind::Text) {
      // A localised symbol makes one text layer per language, and they all carry the key they came
      // from.
      EXPECT_EQ(layer.key, "play");
    }
  }
}

TEST(LibraryTranslations, AreTheTableTheLocalisedSymbolsCameFrom) {
  auto library = Library::load(LATCHKEY_TEST_FIXTURES "/art/chest/lib.json");
  const Translations* table = library->translations();
  ASSERT_NE(table, nullptr);
  EXPECT_THAT(table->languages(), ElementsAre("english", "arabic", "french"));
  EXPECT_EQ(table->languageNumber("arabic"), 2);
  // Language numbers start at 1, like the frames, which leaves 0 to mean unknown.
  EXPECT_EQ(table->languageNumber("klingon"), 0);
  EXPECT_TRUE(table->hasKey("quit"));
  // Keys are case-sensitive.
  EXPECT_FALSE(table->hasKey("Quit"));
  EXPECT_EQ(table->text("quit", "french"), "Quitter");
  // Asking the table directly is strict and throws, whereas a translated clip falls back to the
  // first language.
  EXPECT_THROW(table->text("quit", "klingon"), std::out_of_range);
  EXPECT_THROW(table->text("jump", "english"), std::out_of_range);
}

}  // namespace
}  // namespace latchkey
