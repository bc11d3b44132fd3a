// Where each item is picked up. Every pickup goes through take-object channel 1, with
// `puzzle` K as its variable; objects inside scene clips are offered by the clip's end action.
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {

const std::vector<Pickup>& g1Pickups() {
  static const std::vector<Pickup> pickups{
      {1, "", 1},         {2, "zm2_mc", 1},   {3, "zm3_mc", 1},   {4, "zm4_mc", 2},
      {5, "", 1},         {6, "", 1},         {7, "", 1},         {8, "", 1},
      {9, "zm9_mc", 2},   {10, "zm10_mc", 2}, {11, "zm11_mc", 2}, {12, "zm12_mc", 2},
      {13, "", 1},        {14, "zm14_mc", 1}, {15, "zm16_mc", 2}, {16, "", 1},
      {17, "zm18_mc", 2}, {18, "", 1},        {19, "zm20_mc", 2}, {20, "zm21_mc", 2},
      {21, "", 1},        {22, "", 1},        {23, "", 1},        {24, "zm25_mc", 2},
      {25, "", 1},        {26, "zm27_mc", 1}, {27, "", 1},        {28, "zm29_mc", 1},
      {30, "", 1},        {31, "", 1},        {32, "", 1},        {33, "zm34_mc", 2},
      {34, "", 1},        {35, "zm36_mc", 2}, {36, "", 1},        {37, "", 1},
      {38, "in3_mc", 1},  {39, "in4_mc", 1},
  };
  return pickups;
}

}  // namespace latchkey::g1
