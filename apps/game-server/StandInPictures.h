// The account pictures of the stand-in server's invented players: small PNG pictures, one plain colour
// per number, made on request.
#pragma once

#include <string>

namespace gameserver {

// A 64 x 64 PNG picture of one colour chosen by n.
std::string AvatarPng(int n);

}  // namespace gameserver
