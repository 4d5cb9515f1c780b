/*
 * Provides the one program-wide ListenBote through a function-local static.
 */
#include "lists/ui/listenbote.h"

namespace km {

ListenBote &ListenBote::instanz()
{
    // A function-local static is built on the first call and then shared by every caller, so all
    // windows connect to and emit from the same object.
    static ListenBote bote;
    return bote;
}

} // namespace km
