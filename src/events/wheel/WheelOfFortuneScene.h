// The wheel-of-fortune scene ("Scenes/WheelsOfFortune") as this library builds it in code: the three
// wheels (bronze, silver, gold) side by side, each a button that focuses it, with its lights, its top
// prize and price labels and the wheel's mark; the free-spin labels and the bronze countdown; the
// spin button ("WheelSpin": tap for one spin, hold for auto spin) and the advert button
// ("WheelAdSpin"). The client adds the top header, whose back button the selector borrows.
#pragma once

namespace game {

void BuildWheelOfFortuneScene();

}  // namespace game
