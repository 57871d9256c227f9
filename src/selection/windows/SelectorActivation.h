#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace kl {
class Window;
}

// The activation of an activity selector, which stays open under the
// editing windows it opens modally. Its activation steps (refresh of the
// state lines and totals, then the reopening of an editing window that asked
// for it) run when the selector is first shown and again right after each
// modal window it opened has closed, whatever activation events the platform
// delivers: the selector's onActivate calls shown(), its modal openings go
// through showModal().
//
// Steps asked for while the steps are running (an editing window reopened by
// the steps themselves has closed) run once more when the running steps end,
// so a chain of reopenings is a loop, not a recursion.
class SelectorActivation {
public:
    explicit SelectorActivation(std::function<void()> steps);

    // The selector was shown or activated: the steps run the first time only.
    void shown();
    // Shows a window modally; once it has closed runs `afterClose` (e.g. a
    // pop-up clearing a flag the steps read), then the steps. Errors of the
    // window's showing reach the caller and skip the rest.
    int showModal(kl::Window& window, const std::function<void()>& afterClose = {});
    // Runs the steps now (or once the running ones end).
    void run();

    bool running() const { return running_; }

private:
    std::function<void()> steps_;
    bool started_ = false;
    bool running_ = false;
    bool pending_ = false;
};

// The reopening step of a selector's activation: when an editing window set
// g_RiapriConsuntivo before closing, it is cleared, g_RiaperturaAutomatica is
// set (and g_SaltaCopiaOre when saltaCopiaOre) and `conferma` runs, pressing
// the selector's own "Conferma" again so that every selection rule runs
// before the editing window comes back. True when it reopened.
bool RiapriSeRichiesto(const std::function<void()>& conferma, bool saltaCopiaOre = false);

// The end of a selector's load: the controls of its component line shown
// only when the directive is not multi-operator (g_DirettivaMultiop), the
// first-activation steps due again (g_PrimaAttivazioneAnagrafe) and no
// reopening pending (g_RiapriConsuntivo and g_RiaperturaAutomatica cleared).
void FineCaricamentoSelettore(const QList<QWidget*>& rigaComponente);
