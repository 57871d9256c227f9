#include "declaration/CoFinancingOnlyTotal.h"

#include "core/CoFinancingOnlyItems.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

double TotaleSpeseSoloCofinanziamento() {
    double totale = 0;
    kl::DebugRetry retry;
    retry.onError([](const kl::AppError& e) { kl::MsgBox(e.description()); });
    const bool eseguito = retry.run([&] {
        totale = 0;
        const auto righe =
            snapshotAperto(g_dbKL5500,
                           QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Tot_Spesa FROM TabGrdMaturatoQR_Provvi"));
        for (; !righe->eof(); righe->moveNext())
            if (SpesaSoloCofinanziamento(kl::CInt(righe->field("Cod_Gruppo")), kl::CInt(righe->field("Cod_Spesa"))))
                totale += kl::CDbl(righe->field("Tot_Spesa"));
    });
    if (!eseguito) kl::EndProgram();
    return totale;
}
