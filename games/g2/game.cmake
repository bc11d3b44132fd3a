# G2 on the app's menu, behind the menu art's button b2.
latchkey_game(G2
  CLASS latchkey::g2::G2Game
  HEADER g2_game.hpp
  LIBRARY latchkey_g2
  MENU_BUTTON b2
  MENU_FRAME s2)
