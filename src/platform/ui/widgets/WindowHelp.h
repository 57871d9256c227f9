#pragma once

#include <functional>

namespace kl {

// What F1 in a window does with the window's help context number. The
// program sets it at its start to open the help topic (MostraAiuto, in
// core: this layer cannot call it); without it F1 does nothing.
using WindowHelp = std::function<void(int helpContext)>;
void setWindowHelp(WindowHelp help);
// Shows the topic through the hook; a context of 0 (none) shows nothing.
void showWindowHelp(int helpContext);

}  // namespace kl
