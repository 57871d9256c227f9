#include "registers/windows/DocElenco.h"

DocElenco::DocElenco() {
    imposta({QStringLiteral("Elenco Docenti"), 21100,
             QStringLiteral("SELECT CodFiscale, Cognome, Nome FROM QryDocAnag ORDER BY Cognome"),
             QStringLiteral("Nessun docente trovato "), QStringLiteral("Selezionare un docente oppure Uscire")});
}

#include "moc_DocElenco.cpp"
