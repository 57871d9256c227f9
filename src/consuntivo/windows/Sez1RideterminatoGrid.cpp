#include "consuntivo/windows/Sez1RideterminatoGrid.h"

#include "consuntivo/windows/ImputaCons.h"
#include "consuntivo/windows/Sez1SpendingColumns.h"
#include "core/Globals.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QTableView>

void PreparaGrigliaRideterminatoSez1(DeclarationGrid& griglia) {
    griglia.mostraSolo({QStringLiteral("Cod_Gruppo"), QStringLiteral("Cod_Spesa"), QStringLiteral("Descr_Breve"),
                        QStringLiteral("Ore"), QStringLiteral("Val_Att")});
    // An empty caption stands for the field's name: a blank one heads
    // nothing.
    for (const char* campo : {"Cod_Gruppo", "Cod_Spesa", "Descr_Breve"})
        griglia.intestazione(QLatin1String(campo), QStringLiteral(" "));
    griglia.intestazione(QStringLiteral("Ore"), QStringLiteral("Ore"));
    griglia.intestazione(QStringLiteral("Val_Att"), QStringLiteral("V.A."));
}

void CaricaGrigliaRideterminatoSez1(DeclarationGrid& griglia, qint32 IdAttivita, const int (&larghezze)[5]) {
    griglia.imposta(QStringLiteral("SELECT * FROM Qry_Val_Att_e_Ore_Provvi WHERE IdAttivita = ") +
                    QString::number(IdAttivita) +
                    QStringLiteral(" AND AnnoSolare = 0 AND Quadrimestre = 60 ORDER BY Cod_Gruppo, Cod_Spesa"));
    // The stored query gives the value (15) before the hours (16): the grid
    // shows the hours first.
    QTableView* vista = griglia.vista();
    QHeaderView* intestazione = vista->horizontalHeader();
    if (intestazione->count() > 16 && intestazione->visualIndex(15) < intestazione->visualIndex(16))
        intestazione->moveSection(intestazione->visualIndex(16), intestazione->visualIndex(15));
    LarghezzeColonne(*vista,
                     {{11, larghezze[0]},
                      {13, larghezze[1]},
                      {14, larghezze[2]},
                      {15, larghezze[3]},
                      {16, larghezze[4]}},
                     14);
}

bool ImputaRideterminatoSez1(DeclarationGrid& griglia, qint32 IdAttivita,
                             std::function<kl::Variant(int colonna)> cellaMacroVoce) {
    if (griglia.cellaCorrente(0).isNull()) {
        kl::MsgBox(QStringLiteral("Selezionare una riga dalla tabella."), kl::vbCritical,
                   QStringLiteral("Inserisci/Modifica"));
        return false;
    }
    g_Provenienza = QStringLiteral("RICONOSCIUTORIDETERMINATO");
    ApertoreImputaCons apertore;
    apertore.cellaSpesa = [&griglia](int colonna) { return griglia.cellaCorrente(colonna); };
    apertore.cellaMacroVoce = std::move(cellaMacroVoce);
    ImputaCons::mostra(apertore);
    if (g_conferma != QLatin1String("CONFERMA")) return false;
    const int gruppo = kl::CByte(griglia.cellaCorrente(11));
    const int spesa = kl::CByte(griglia.cellaCorrente(13));
    griglia.aggiorna();
    griglia.posiziona({{0, double(IdAttivita)}, {11, double(gruppo)}, {13, double(spesa)}});
    return true;
}
