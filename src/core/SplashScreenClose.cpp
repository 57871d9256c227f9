#include "core/SplashScreenClose.h"

#include "core/Globals.h"

namespace {

std::function<void()>& splashUnloader() {
    static std::function<void()> unloader;
    return unloader;
}

}  // namespace

void ImpostaChiusuraSplashScreen(std::function<void()> chiusura) { splashUnloader() = std::move(chiusura); }

void ChiudiSplashScreen() {
    if (!g_SplashVisibile) return;
    if (splashUnloader()) splashUnloader()();
    g_SplashVisibile = false;
}
