// The testing aids of the automation scripts — `sun`, `spawn` and the hidden card that stands in
// for a seed card the bank does not hold — give a script what no player has. A build configured
// with ROOTSTOCK_TESTING_AIDS=OFF leaves them out (the commands refuse), so that what is meant to
// play as a player does (the automatic player) can be shown to give the same results without them.
#pragma once

namespace app {

#ifdef ROOTSTOCK_NO_TESTING_AIDS
inline constexpr bool kTestingAids = false;
#else
inline constexpr bool kTestingAids = true;
#endif

}  // namespace app
