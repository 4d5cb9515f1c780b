#pragma once

// The handlers of the frame's own rows in the command table: pages, side
// panel, toolbar and view switches, the text control's commands and the
// start-up entries. Other subsystems set the handlers of their rows through
// Form1::befehle() and then call Form1::menuesNeuAufbauen().

namespace km {

class Form1;

void rahmenBefehleSetzen(Form1 &form);

} // namespace km
