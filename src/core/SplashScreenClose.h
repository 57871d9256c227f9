#pragma once

#include <functional>

// Closing the start-up splash window before a message of the start-up, so
// that the message is not hidden behind it. The splash window lives in the
// start-up's window library; it installs how it is unloaded, and logic that
// must show a message during the start-up calls ChiudiSplashScreen.

// Installs how the splash window is unloaded (an empty function: none).
void ImpostaChiusuraSplashScreen(std::function<void()> chiusura);

// When the splash window is shown (g_SplashVisibile), unloads it through the
// installed function and clears g_SplashVisibile; otherwise does nothing.
void ChiudiSplashScreen();
