# G1 on the app's menu, behind the menu art's button b1.
latchkey_game(G1
  CLASS latchkey::g1::G1Game
  HEADER g1_game.hpp
  LIBRARY latchkey_g1
  MENU_BUTTON b1
  MENU_FRAME s1)
