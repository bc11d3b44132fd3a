// Where each item is picked up. Every pickup goes through take-object channel 1 with
// `puzzle` K as its variable; items inside scene clips are offered by the clip's end action.
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {

const std::vector<Pickup>& g2Pickups() {
  static const std::vector<Pickup> pickups{
      {1, "", 1},         {2, "", 1},         {3, "zm4_mc", 2},   {4, "zm6_mc", 2},
      {5, "", 1},         {6, "zm8_mc", 2},   {7, "zm9_mc", 2},   {8, "", 1},
      {9, "", 1},         {10, "", 1},        {11, "zm13_mc", 1},  // the key box opens at 0
      {12, "zm14_mc", 2}, {13, "", 1},        {14, "zm16_mc", 2}, {15, "zm18_mc", 2},
      {16, "", 1},        {17, "", 1},        {18, "", 1},        {19, "", 1},
      {20, "", 1},        {21, "zm24_mc", 2}, {22, "zm26_mc", 2}, {23, "zm27_mc", 2},
      {24, "zm29_mc", 2}, {25, "", 1},        {26, "zm32_mc", 2},
  };
  return pickups;
}

}  // namespace latchkey::g2
