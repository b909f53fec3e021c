// The registry's two name tables, in the order the game compares them.
#include "console/registry_tables.h"

#include <array>

namespace vyrex {

namespace {

using G = GameState;

// The array length is part of the type, so adding or removing a row means changing 47 as well. A
// row too many does not compile, but a row too few does: the spare slot is value-initialised to an
// empty name and a null float member pointer, which a lookup of an empty word would match. The
// type of the field picks the variant alternative, not the suffix of the name, so the two must be
// kept in step by hand.
constexpr std::array<VariableName, 47> kWriteTable{{
    {"constphi!", &G::constphi}, {"dx!", &G::dx}, {"dy!", &G::dy}, {"dz!", &G::dz},
    {"sdx!", &G::sdx}, {"sdy!", &G::sdy}, {"sdz!", &G::sdz}, {"sortit%", &G::sortit},
    {"dxspeed!", &G::dxspeed}, {"dyspeed!", &G::dyspeed}, {"dzspeed!", &G::dzspeed},
    {"theta!", &G::theta}, {"phi!", &G::phi}, {"stheta!", &G::stheta}, {"sphi!", &G::sphi},
    {"speed!", &G::speed}, {"accelerate!", &G::accelerate}, {"speedvar!", &G::speedvar},
    {"iniy%", &G::iniy}, {"jumpdown%", &G::jumpdown}, {"jumpspeed!", &G::jumpspeed},
    {"ac%", &G::ac}, {"eac%", &G::eac}, {"mac%", &G::mac}, {"bac%", &G::bac},
    {"inispeed", &G::inispeed}, {"downn%", &G::downn}, {"col%", &G::col},
    {"levellimit%", &G::levellimit}, {"levellimit2%", &G::levellimit2}, {"obj%", &G::obj},
    {"spiker%", &G::spiker}, {"grad%", &G::grad}, {"zero%", &G::zero}, {"gravity%", &G::gravity},
    {"wall%", &G::wall}, {"fixfps%", &G::fixfps}, {"steps!", &G::steps}, {"mouseon%", &G::mouseon},
    {"var1!", &G::var1}, {"var2!", &G::var2}, {"var3!", &G::var3}, {"var4!", &G::var4},
    {"var1$", &G::var1str}, {"printx%", &G::printx}, {"printy%", &G::printy},
    {"printc%", &G::printc},
}};

// jumpdown%, levellimit% and levellimit2% are write-only; adx!, ady!, lb% and rb% read-only.
constexpr std::array<VariableName, 48> kReadTable{{
    {"sortit%", &G::sortit}, {"constphi!", &G::constphi}, {"dx!", &G::dx}, {"dy!", &G::dy},
    {"dz!", &G::dz}, {"sdx!", &G::sdx}, {"sdy!", &G::sdy}, {"sdz!", &G::sdz},
    {"dxspeed!", &G::dxspeed}, {"dyspeed!", &G::dyspeed}, {"dzspeed!", &G::dzspeed},
    {"theta!", &G::theta}, {"phi!", &G::phi}, {"stheta!", &G::stheta}, {"sphi!", &G::sphi},
    {"speed!", &G::speed}, {"accelerate!", &G::accelerate}, {"speedvar!", &G::speedvar},
    {"iniy%", &G::iniy}, {"jumpspeed!", &G::jumpspeed}, {"ac%", &G::ac}, {"eac%", &G::eac},
    {"mac%", &G::mac}, {"bac%", &G::bac}, {"inispeed", &G::inispeed}, {"downn%", &G::downn},
    {"col%", &G::col}, {"obj%", &G::obj}, {"spiker%", &G::spiker}, {"grad%", &G::grad},
    {"zero%", &G::zero}, {"gravity%", &G::gravity}, {"wall%", &G::wall}, {"fixfps%", &G::fixfps},
    {"steps!", &G::steps}, {"adx!", &G::adx}, {"ady!", &G::ady}, {"lb%", &G::lb}, {"rb%", &G::rb},
    {"mouseon%", &G::mouseon}, {"var1!", &G::var1}, {"var2!", &G::var2}, {"var3!", &G::var3},
    {"var4!", &G::var4}, {"var1$", &G::var1str}, {"printx%", &G::printx}, {"printy%", &G::printy},
    {"printc%", &G::printc},
}};

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run and
// copies no rows.
std::span<const VariableName> WriteTable() { return kWriteTable; }
// Nothing ties the two tables together: a variable that can be both read and written needs a row
// in each. The lengths check out as 47 written names, less 3 write-only, plus 4 read-only, giving
// 48.
std::span<const VariableName> ReadTable() { return kReadTable; }

}  // namespace vyrex
