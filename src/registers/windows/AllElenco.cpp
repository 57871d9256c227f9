#include "registers/windows/AllElenco.h"

AllElenco::AllElenco() {
    imposta({QStringLiteral("Elenco Allievi"), 21000,
             QStringLiteral("SELECT CodFiscale, Cognome, Nome FROM AllieviAnagrafica ORDER BY Cognome, Nome"),
             QStringLiteral("Nessun allievo trovato "), QStringLiteral("Selezionare un allievo oppure Uscire")});
}

#include "moc_AllElenco.cpp"
