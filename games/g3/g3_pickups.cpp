// Where each item is picked up, and the level of its variable once it has been taken. The
// free objects of close-ups are offered on entry (their scene rows say where); objects inside
// scene clips by the clip's end action. `zm12` and `zm30` hold two objects each, offered on
// channels 1 and 2.
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {

const std::vector<engine::Pickup>& g3Pickups() {
  static const std::vector<engine::Pickup> pickups{
      {1, "", 1, "puzzle1"},          {2, "", 1, "puzzle3"},
      {3, "", 1, "puzzle4"},          {4, "", 1, "puzzle5"},
      {14, "", 1, "puzzle11"},        {15, "", 1, "puzzle13"},
      {16, "", 1, "puzzle14"},        {17, "", 1, "puzzle15"},
      {37, "", 1, "puzzle17"},        {38, "", 1, "puzzle18"},
      {31, "", 1, "puzzle34"},        {36, "", 1, "puzzle35"},
      {5, "zm2", 2, "puzzle2"},       {6, "zm6", 1, "puzzle6"},
      {7, "zm7", 1, "puzzle7"},       {8, "zm8", 1, "puzzle8"},
      {13, "zm9", 2, "puzzle9"},      {12, "zm10", 2, "puzzle10"},
      {18, "zm12", 2, "puzzle12", 1}, {11, "zm12", 1, "puzzle55", 2},
      {19, "zm16", 2, "puzzle16"},    {20, "zm19", 1, "puzzle19"},
      {26, "zm20", 2, "puzzle20"},    {22, "zm22", 2, "puzzle22"},
      {23, "zm23", 2, "puzzle23"},    {24, "zm25", 2, "puzzle25"},
      {25, "zm26", 2, "puzzle26"},    {27, "zm28", 2, "puzzle28"},
      {28, "zm30", 2, "puzzle30", 1}, {29, "zm30", 1, "puzzle60", 2},
      {30, "zm31", 1, "puzzle31"},    {33, "zm32", 2, "puzzle32"},
      {32, "zm33", 2, "puzzle33"},    {35, "zm36", 2, "puzzle36"},
      {34, "zm38", 2, "puzzle38"},    {39, "zm39", 1, "puzzle39"},
      {9, "in2", 1, "puzzle46"},      {10, "in3", 1, "puzzle47"},
  };
  return pickups;
}

}  // namespace latchkey::g3
