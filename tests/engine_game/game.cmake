# The engine's fixture game, for the build tree's test program alone: no menu button, so it
# plays only with --game EG. Its art and settings are the test fixtures'.
latchkey_game(EG
  CLASS latchkey::testing::FixtureGame
  HEADER fixture_game.hpp
  LIBRARY latchkey_fixture_game
  DATA tests/fixtures/engine_game)
