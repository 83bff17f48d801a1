#include "live_region.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/val.h>
#endif

namespace vantor {

void LiveRegion::tell()
{
    if (m_news.isEmpty())
        return;
#ifdef __EMSCRIPTEN__
    using emscripten::val;
    val document = val::global("document");
    val region = document.call<val>("getElementById", std::string("news"));
    if (!region.isNull()) {
        // New elements are what a log region reads out; the last event's go.
        region.call<void>("replaceChildren");
        for (const QString& sentence : m_news) {
            val line = document.call<val>("createElement", std::string("p"));
            line.set("textContent", sentence.toStdString());
            region.call<void>("append", line);
        }
    }
#endif
    m_news.clear();
}

} // namespace vantor
