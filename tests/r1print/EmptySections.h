#pragma once

#include "support/ScriptedDialogs.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

// A section of an R/1 form printed alone without rows: its key, the title
// and text of the information box the form shows then, and the statement
// that empties it (none where the test emptied the lists beforehand).
struct SezioneVuotaR1 {
    const char* sezione;
    const char* titolo;
    const char* messaggio;
    const char* svuota = nullptr;
};

// Prints each section alone after its statement (run by `svuota`): its box
// is expected with its title and the information icon, and must have been
// shown once `stampa` (which prints the key and checks what the form's run
// left) returns.
template <typename Svuota, typename Stampa>
void stampaSezioniVuote(ScriptedDialogs& dialogs, std::initializer_list<SezioneVuotaR1> casi, Svuota svuota,
                        Stampa stampa) {
    for (const SezioneVuotaR1& c : casi) {
        SCOPED_TRACE(c.sezione);
        if (c.svuota) svuota(c.svuota);
        dialogs.expectMessage(QString::fromUtf8(c.messaggio))
            .withTitle(QString::fromUtf8(c.titolo))
            .withIcon(kl::Icon::Information);
        stampa(QString::fromLatin1(c.sezione));
        dialogs.verify();
    }
}
