#include "registers/windows/RevElenco.h"

#include "platform/ui/Twips.h"
#include "registers/RevisoreScelto.h"

#include <QTableView>

namespace rev_elenco {

// The three columns shown, in twips; the identifier is hidden.
const QList<int> kLarghezze{3519, 4207, 3889};

}  // namespace rev_elenco

RevElenco::RevElenco() {
    imposta({
        .titolo = QStringLiteral("Elenco Revisori in anagrafe"),
        .aiuto = 30010,
        .sorgente = QStringLiteral("SELECT CodiceFiscale,Cognome,Nome,IdRevisore FROM RevisoreAnagrafica ORDER BY "
                                   "Cognome,Nome"),
        .nessunoTrovato = QStringLiteral("Nessun Revisore trovato "),
        .selezionare = QStringLiteral("Selezionare un Revisore oppure Uscire"),
        .chiave = 3,
        .scelta = &g_RevisoreScelto,
        .larghezze = rev_elenco::kLarghezze,
        .nascosta = 3,
    });
    // The shared layout is sized for narrower columns: the list and the
    // window grow by what the auditor's columns need beyond the grid.
    auto* griglia = control<QTableView>(QStringLiteral("GrdAllievi"));
    int colonne = 0;
    for (const int twips : rev_elenco::kLarghezze) colonne += kl::twipsToPixelsX(twips);
    const int oltre = std::max(0, colonne + 60 - griglia->width());
    griglia->resize(griglia->width() + oltre, griglia->height());
    resize(width() + oltre, height());
}

#include "moc_RevElenco.cpp"
