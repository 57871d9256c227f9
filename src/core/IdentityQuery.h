#pragma once

#include <QString>

namespace kl {
class HttpTransfer;
}

// The identity of the person using the program, as the identity service
// hands it out: its page (URL in KL5500.ini, section "CONNESSIONE", key
// "BRINA") is fetched with the caller's transfer object and its text read.
// A positive answer reads "RISPOSTA: OK" (any letter case), ";" and the
// identity, returned without surrounding blanks. Any other answer gives the
// empty text. A failure (the page cannot be fetched, a positive answer
// without ";", an identity holding a NUL or a line break, TestoDiRisposta,
// its description naming the field) is shown ("Errore in Modulo.General::Brina2 :number -
// description", title "ERRORE") and gives the empty text.
//
// The wait yields to the event loop, so the calling window stays live; the
// caller does not start a second query meanwhile.
QString Brina2(kl::HttpTransfer& trasferimento);
