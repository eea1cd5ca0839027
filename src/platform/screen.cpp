/*
 * Keeps one shared silent screen, built on first call and returned by reference.
 */
#include "platform/screen.h"

namespace platform {

Screen& silentScreen() {
    static SilentScreen screen;
    return screen;
}

}  // namespace platform
