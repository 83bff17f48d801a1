#include "font_warm_up.h"

#ifdef VANTOR_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vantor {

std::jthread warmUpFonts()
{
#ifdef VANTOR_HAS_FONTCONFIG
    // Loads the configuration and the font caches into fontconfig's process-wide state, which
    // is safe to build from any thread.
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

} // namespace vantor
