#pragma once

#include "stage/script.h"
#include "stage/services.h"

// The intro and the loading bar, which cover the menu until the start button is tapped.

namespace merrimix {

void addPreloaderScripts(Scripts& clip, Device& device);
void removePreloader(Clip& hub);

}  // namespace merrimix
