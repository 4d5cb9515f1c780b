#pragma once

// IstOnline: has the computer a connection to the Internet? Asked of the
// desktop's network state; where it cannot say, the answer is yes (the
// download itself then tells).

namespace km {

bool IstOnline();

} // namespace km
