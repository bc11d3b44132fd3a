# G3 on the app's menu, behind the menu art's button b3.
latchkey_game(G3
  CLASS latchkey::g3::G3Game
  HEADER g3_game.hpp
  LIBRARY latchkey_g3
  MENU_BUTTON b3
  MENU_FRAME s3)
