#include "shell/display_check.h"

namespace optica {

// A Windows session always has its desktop to open the window on.
bool HasDisplay()
{
    return true;
}

}  // namespace optica
